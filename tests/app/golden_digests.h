#pragma once
// The pinned digests of the golden plays (golden_plays_test.cpp), one a play, named as the
// summary line names it. A change of behaviour that changes a play changes its digest: when
// the change is intended, print the table anew and paste it here (the test file says how).
#include <cstdint>

namespace zv::test {

struct GoldenPin {
  const char* play;
  uint64_t digest;
};

inline constexpr GoldenPin kGoldenPins[] = {
  {"1-1 easy, plane 1", 3127294982571802852ull},  // cleared, 3 stars (perfect), score 14,190, kills 38 (38 in the stage), lives lost 0, continues 0, time 1:45.9 (play 1:42.4)
  {"1-2 easy, plane 6", 3178977117951112825ull},  // cleared, 3 stars (perfect), score 5,570, kills 38 (38 in the stage), lives lost 0, continues 0, time 1:27.8 (play 1:24.4)
  {"1-3 easy, plane 11", 13088908590316005402ull},  // cleared, 3 stars (perfect), score 19,020, kills 37 (37 in the stage), lives lost 0, continues 0, time 1:58.7 (play 1:55.3)
  {"1-4 easy, plane 19", 9552938071809302482ull},  // cleared, 3 stars (perfect), score 12,610, kills 45 (45 in the stage), lives lost 0, continues 0, time 1:41.2 (play 1:37.8)
  {"1-5 easy, plane 24", 11966474289683444014ull},  // cleared, 3 stars (perfect), score 50,150, kills 52 (47 in the stage), lives lost 0, continues 0, time 2:34.6 (play 2:31.1)
  {"2-1 easy, plane 1", 10290173122080503143ull},  // cleared, 3 stars (perfect), score 22,680, kills 42 (42 in the stage), lives lost 0, continues 0, time 2:00.3 (play 1:56.8)
  {"2-2 easy, plane 6", 13649538597390751218ull},  // cleared, 3 stars (perfect), score 23,250, kills 46 (46 in the stage), lives lost 0, continues 0, time 1:59.9 (play 1:56.4)
  {"2-3 easy, plane 11", 14426726174073776118ull},  // cleared, 3 stars (perfect), score 27,710, kills 45 (45 in the stage), lives lost 0, continues 0, time 2:18.1 (play 2:14.6)
  {"2-4 easy, plane 19", 9234263420043019670ull},  // cleared, 3 stars (perfect), score 29,890, kills 50 (48 in the stage), lives lost 0, continues 0, time 2:12.5 (play 2:09.0)
  {"2-5 easy, plane 24", 12916570016645751205ull},  // cleared, 3 stars, score 46,040, kills 51 (51 in the stage), lives lost 0, continues 0, time 2:33.6 (play 2:30.2)
  {"3-1 easy, plane 1", 15704221444340962411ull},  // cleared, 2 stars, score 24,050, kills 35 (38 in the stage), lives lost 0, continues 0, time 2:17.5 (play 2:14.0)
  {"3-2 easy, plane 6", 1254384355102536418ull},  // cleared, 3 stars (perfect), score 10,420, kills 41 (41 in the stage), lives lost 0, continues 0, time 1:35.3 (play 1:31.8)
  {"3-3 easy, plane 11", 5103557694074166864ull},  // cleared, 3 stars (perfect), score 32,980, kills 39 (39 in the stage), lives lost 0, continues 0, time 2:24.6 (play 2:21.1)
  {"3-4 easy, plane 19", 17868518595326643822ull},  // cleared, 2 stars, score 10,720, kills 38 (41 in the stage), lives lost 0, continues 0, time 1:40.1 (play 1:36.6)
  {"3-5 easy, plane 24", 937360307206395563ull},  // cleared, 3 stars, score 47,630, kills 46 (43 in the stage), lives lost 0, continues 0, time 3:17.7 (play 3:14.2)
  {"4-1 easy, plane 1", 4114179520930758399ull},  // cleared, 3 stars, score 10,930, kills 38 (40 in the stage), lives lost 0, continues 0, time 1:44.7 (play 1:41.2)
  {"4-2 easy, plane 6", 12409311585520061326ull},  // cleared, 3 stars, score 10,120, kills 33 (34 in the stage), lives lost 0, continues 0, time 1:35.4 (play 1:31.9)
  {"4-3 easy, plane 11", 3170462927576825483ull},  // cleared, 3 stars, score 24,860, kills 35 (36 in the stage), lives lost 0, continues 0, time 2:54.3 (play 2:50.8)
  {"4-4 easy, plane 19", 420835151047901944ull},  // cleared, 3 stars, score 12,550, kills 32 (33 in the stage), lives lost 0, continues 0, time 1:44.3 (play 1:40.8)
  {"4-5 easy, plane 24", 18143105676137564141ull},  // cleared, 3 stars, score 59,810, kills 46 (38 in the stage), lives lost 1, continues 0, time 3:33.6 (play 3:30.1)
  {"5-1 easy, plane 1", 2751729235929817621ull},  // cleared, 1 star, score 31,570, kills 30 (36 in the stage), lives lost 0, continues 0, time 3:07.3 (play 3:03.8)
  {"5-2 easy, plane 6", 10275667632861637534ull},  // cleared, 3 stars (perfect), score 14,640, kills 38 (38 in the stage), lives lost 0, continues 0, time 1:44.2 (play 1:40.7)
  {"5-3 easy, plane 11", 16509986145737446758ull},  // cleared, 2 stars, score 33,420, kills 32 (37 in the stage), lives lost 0, continues 0, time 3:16.7 (play 3:13.2)
  {"5-4 easy, plane 19", 8174370954983166768ull},  // cleared, 2 stars, score 19,210, kills 34 (36 in the stage), lives lost 0, continues 0, time 1:44.5 (play 1:41.0)
  {"5-5 easy, plane 24", 4604051723917071127ull},  // cleared, 2 stars, score 57,640, kills 31 (34 in the stage), lives lost 0, continues 0, time 4:01.3 (play 3:57.9)
  {"6-1 easy, plane 1", 4439661776344579021ull},  // cleared, 2 stars, score 27,630, kills 47 (53 in the stage), lives lost 0, continues 0, time 3:03.2 (play 2:59.8)
  {"6-2 easy, plane 6", 17098159954461507169ull},  // cleared, 3 stars, score 17,360, kills 50 (51 in the stage), lives lost 0, continues 0, time 1:39.5 (play 1:36.0)
  {"6-3 easy, plane 11", 8706361396816226651ull},  // cleared, 1 star, score 44,160, kills 42 (51 in the stage), lives lost 1, continues 0, time 3:28.2 (play 3:24.7)
  {"6-4 easy, plane 19", 6669427534878969599ull},  // cleared, 1 star, score 9,660, kills 26 (56 in the stage), lives lost 0, continues 0, time 1:51.3 (play 1:47.9)
  {"6-5 easy, plane 24", 7187646349924344811ull},  // cleared, 2 stars, score 64,360, kills 50 (57 in the stage), lives lost 0, continues 0, time 7:09.7 (play 7:06.2)
  {"7-1 easy, plane 1", 4792864501909924465ull},  // cleared, 1 star, score 25,780, kills 34 (47 in the stage), lives lost 0, continues 0, time 3:32.6 (play 3:29.1)
  {"7-2 easy, plane 6", 9006033840885289836ull},  // cleared, 1 star, score 13,820, kills 40 (50 in the stage), lives lost 1, continues 0, time 1:50.7 (play 1:47.2)
  {"7-3 easy, plane 11", 3080438259457386621ull},  // cleared, 1 star, score 18,820, kills 42 (54 in the stage), lives lost 0, continues 0, time 1:59.4 (play 1:55.9)
  {"7-4 easy, plane 19", 14630259921451896709ull},  // cleared, 1 star, score 6,760, kills 29 (54 in the stage), lives lost 2, continues 1, time 2:06.7 (play 2:03.2)
  {"7-5 easy, plane 24", 1369325502818417444ull},  // cleared, 1 star, score 53,240, kills 36 (51 in the stage), lives lost 1, continues 0, time 3:44.7 (play 3:41.2)
  {"8-1 easy, plane 1", 12533194513487674412ull},  // cleared, 1 star, score 20,380, kills 32 (51 in the stage), lives lost 2, continues 1, time 3:18.0 (play 3:14.6)
  {"8-2 easy, plane 6", 10498570390643770102ull},  // cleared, 2 stars, score 17,840, kills 46 (50 in the stage), lives lost 2, continues 1, time 1:44.1 (play 1:40.6)
  {"8-3 easy, plane 11", 15770732998561603037ull},  // cleared, 1 star, score 22,370, kills 31 (49 in the stage), lives lost 1, continues 0, time 3:37.2 (play 3:33.8)
  {"8-4 easy, plane 19", 2493320036225765615ull},  // cleared, 1 star, score 6,890, kills 17 (51 in the stage), lives lost 2, continues 1, time 1:50.2 (play 1:46.7)
  {"8-5 easy, plane 24", 10241827678730706722ull},  // game over, 0 stars, score 10,780, kills 24 (51 in the stage), lives lost 3, continues 1, time 1:29.7 (play 1:26.2)
  {"9-1 easy, plane 1", 5202243304098770063ull},  // cleared, 1 star, score 23,520, kills 25 (53 in the stage), lives lost 1, continues 0, time 3:14.9 (play 3:11.4)
  {"9-2 easy, plane 6", 9513939081038263760ull},  // cleared, 1 star, score 14,560, kills 41 (50 in the stage), lives lost 0, continues 0, time 1:37.2 (play 1:33.7)
  {"9-3 easy, plane 11", 9203421962082341002ull},  // game over, 0 stars, score 4,780, kills 14 (50 in the stage), lives lost 3, continues 1, time 3:26.8 (play 3:23.3)
  {"9-4 easy, plane 19", 658509585507046837ull},  // cleared, 1 star, score 8,980, kills 21 (50 in the stage), lives lost 1, continues 0, time 1:51.9 (play 1:48.4)
  {"9-5 easy, plane 24", 13493411437873364028ull},  // cleared, 1 star, score 34,800, kills 23 (50 in the stage), lives lost 1, continues 0, time 5:09.4 (play 5:05.9)
  {"10-1 easy, plane 1", 10575296820426134139ull},  // cleared, 1 star, score 27,040, kills 21 (53 in the stage), lives lost 0, continues 0, time 3:00.4 (play 2:57.0)
  {"10-2 easy, plane 6", 13142890206780993851ull},  // cleared, 1 star, score 11,480, kills 30 (51 in the stage), lives lost 0, continues 0, time 1:51.2 (play 1:47.7)
  {"10-3 easy, plane 11", 4794899939950922904ull},  // cleared, 1 star, score 30,800, kills 23 (51 in the stage), lives lost 0, continues 0, time 3:31.4 (play 3:28.0)
  {"10-4 easy, plane 19", 12029472978917607813ull},  // cleared, 1 star, score 7,170, kills 20 (56 in the stage), lives lost 0, continues 0, time 1:51.4 (play 1:47.9)
  {"10-5 easy, plane 24", 7024586206804768172ull},  // cleared, 1 star, score 42,540, kills 23 (57 in the stage), lives lost 0, continues 0, time 4:03.0 (play 3:59.5)
  {"11-1 easy, plane 1", 2295648291396355315ull},  // cleared, 1 star, score 36,340, kills 18 (51 in the stage), lives lost 0, continues 0, time 3:46.4 (play 3:42.9)
  {"11-2 easy, plane 6", 14327592285402960477ull},  // game over, 0 stars, score 3,290, kills 11 (52 in the stage), lives lost 3, continues 1, time 1:24.7 (play 1:21.2)
  {"11-3 easy, plane 11", 16158403670410219863ull},  // cleared, 1 star, score 3,170, kills 8 (51 in the stage), lives lost 1, continues 0, time 1:50.4 (play 1:47.0)
  {"11-4 easy, plane 19", 9804710111099318222ull},  // cleared, 1 star, score 2,740, kills 8 (56 in the stage), lives lost 1, continues 0, time 1:54.8 (play 1:51.4)
  {"11-5 easy, plane 24", 3702974341850464897ull},  // cleared, 1 star, score 39,490, kills 5 (59 in the stage), lives lost 2, continues 1, time 3:52.6 (play 3:49.1)
  {"endless hard, plane 12", 12417805276139317203ull},  // gave up, score 700, kills 5, lives lost 0, continues 0, wave 0, time 1:30.0 (play 1:23.6)
  {"endless hard, plane 23", 305880877595227228ull},  // gave up, score 2,660, kills 12, lives lost 0, continues 0, wave 0, time 1:30.0 (play 1:23.6)
  {"endless, plane 16", 5916549807023544773ull},  // gave up, score 10,410, kills 30, lives lost 0, continues 0, wave 1, time 1:30.0 (play 1:23.6)
  {"endless, plane 5", 15139470830701171126ull},  // gave up, score 10,410, kills 30, lives lost 0, continues 0, wave 1, time 1:30.0 (play 1:23.6)
  {"12-1 easy, plane 1", 16923511622902675676ull},  // cleared, 1 star, score 27,990, kills 11 (55 in the stage), lives lost 0, continues 0, time 3:21.0 (play 3:17.6)
  {"12-2 easy, plane 6", 13936352746083392785ull},  // cleared, 1 star, score 660, kills 4 (56 in the stage), lives lost 2, continues 1, time 1:48.9 (play 1:45.4)
  {"12-3 easy, plane 11", 15382251902601855735ull},  // cleared, 1 star, score 2,710, kills 10 (55 in the stage), lives lost 0, continues 0, time 1:43.4 (play 1:39.9)
  {"12-4 easy, plane 19", 2409315772956409940ull},  // cleared, 1 star, score 3,330, kills 12 (56 in the stage), lives lost 0, continues 0, time 1:44.3 (play 1:40.8)
  {"12-5 easy, plane 24", 6562479381562922059ull},  // cleared, 1 star, score 37,730, kills 8 (60 in the stage), lives lost 1, continues 0, time 3:48.3 (play 3:44.9)
  {"13-1 easy, plane 1", 3229345490061366946ull},  // cleared, 1 star, score 38,490, kills 15 (55 in the stage), lives lost 0, continues 0, time 3:18.3 (play 3:14.9)
  {"13-2 easy, plane 6", 16651184915896409654ull},  // game over, 0 stars, score 500, kills 5 (55 in the stage), lives lost 3, continues 1, time 1:24.9 (play 1:21.4)
  {"13-3 easy, plane 11", 3128049090837577690ull},  // game over, 0 stars, score 1,420, kills 8 (59 in the stage), lives lost 3, continues 1, time 1:30.0 (play 1:26.6)
  {"13-4 easy, plane 19", 15826530558128556737ull},  // cleared, 1 star, score 680, kills 7 (59 in the stage), lives lost 1, continues 0, time 1:45.0 (play 1:41.5)
  {"13-5 easy, plane 24", 1130475454801392931ull},  // game over, 0 stars, score 1,160, kills 8 (61 in the stage), lives lost 3, continues 1, time 3:25.0 (play 3:21.6)
};

}  // namespace zv::test
