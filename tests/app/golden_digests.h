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
  {"1-1 easy, plane 1", 11812890027123100857ull},  // cleared, 3 stars (perfect), score 13,190, kills 38 (38 in the stage), lives lost 0, continues 0, time 1:45.4 (play 1:42.3)
  {"1-2 easy, plane 6", 10527004666402490174ull},  // cleared, 3 stars (perfect), score 6,570, kills 38 (38 in the stage), lives lost 0, continues 0, time 1:26.9 (play 1:23.7)
  {"1-3 easy, plane 11", 7793517839607896465ull},  // cleared, 3 stars (perfect), score 18,520, kills 37 (37 in the stage), lives lost 0, continues 0, time 1:58.8 (play 1:55.7)
  {"1-4 easy, plane 19", 10062478428792809942ull},  // cleared, 3 stars (perfect), score 9,110, kills 45 (45 in the stage), lives lost 0, continues 0, time 1:41.2 (play 1:38.1)
  {"1-5 easy, plane 24", 10258975719763732192ull},  // cleared, 3 stars (perfect), score 47,150, kills 52 (47 in the stage), lives lost 0, continues 0, time 2:33.4 (play 2:30.3)
  {"2-1 easy, plane 1", 9395291098959703110ull},  // cleared, 3 stars (perfect), score 19,680, kills 42 (42 in the stage), lives lost 0, continues 0, time 2:05.0 (play 2:01.9)
  {"2-2 easy, plane 6", 13227933744098320696ull},  // cleared, 3 stars (perfect), score 27,250, kills 46 (46 in the stage), lives lost 0, continues 0, time 1:59.7 (play 1:56.5)
  {"2-3 easy, plane 11", 6558991465053376072ull},  // cleared, 3 stars (perfect), score 29,210, kills 45 (45 in the stage), lives lost 0, continues 0, time 2:18.8 (play 2:15.6)
  {"2-4 easy, plane 19", 11431335557820166016ull},  // cleared, 3 stars (perfect), score 32,890, kills 50 (48 in the stage), lives lost 0, continues 0, time 2:06.3 (play 2:03.1)
  {"2-5 easy, plane 24", 4225269823256656396ull},  // cleared, 3 stars (perfect), score 48,850, kills 54 (51 in the stage), lives lost 0, continues 0, time 2:28.5 (play 2:25.4)
  {"3-1 easy, plane 1", 3633002541428842148ull},  // cleared, 3 stars, score 24,450, kills 37 (38 in the stage), lives lost 0, continues 0, time 2:15.6 (play 2:12.5)
  {"3-2 easy, plane 6", 10558583710090375919ull},  // cleared, 3 stars (perfect), score 10,420, kills 41 (41 in the stage), lives lost 0, continues 0, time 1:34.5 (play 1:31.3)
  {"3-3 easy, plane 11", 12349647840058260363ull},  // cleared, 3 stars (perfect), score 33,980, kills 39 (39 in the stage), lives lost 0, continues 0, time 2:23.9 (play 2:20.7)
  {"3-4 easy, plane 19", 3962528794527838075ull},  // cleared, 2 stars, score 11,220, kills 38 (41 in the stage), lives lost 0, continues 0, time 1:40.1 (play 1:37.0)
  {"3-5 easy, plane 24", 13139182204573318562ull},  // cleared, 3 stars, score 68,460, kills 46 (43 in the stage), lives lost 0, continues 0, time 3:10.4 (play 3:07.3)
  {"4-1 easy, plane 1", 14582647917945020271ull},  // cleared, 2 stars, score 8,830, kills 37 (40 in the stage), lives lost 0, continues 0, time 1:46.6 (play 1:43.5)
  {"4-2 easy, plane 6", 4113231893959118283ull},  // cleared, 3 stars (perfect), score 12,550, kills 34 (34 in the stage), lives lost 0, continues 0, time 1:36.6 (play 1:33.5)
  {"4-3 easy, plane 11", 2112253997453008091ull},  // cleared, 3 stars (perfect), score 37,580, kills 36 (36 in the stage), lives lost 0, continues 0, time 2:49.0 (play 2:45.9)
  {"4-4 easy, plane 19", 17635461861733557635ull},  // cleared, 2 stars, score 9,990, kills 30 (33 in the stage), lives lost 0, continues 0, time 1:43.8 (play 1:40.7)
  {"4-5 easy, plane 24", 13178086264706429098ull},  // cleared, 3 stars, score 80,210, kills 47 (38 in the stage), lives lost 0, continues 0, time 3:37.5 (play 3:34.3)
  {"5-1 easy, plane 1", 14562172571065082893ull},  // cleared, 3 stars (perfect), score 41,060, kills 36 (36 in the stage), lives lost 0, continues 0, time 3:06.6 (play 3:03.4)
  {"5-2 easy, plane 6", 6549241315621060981ull},  // cleared, 3 stars (perfect), score 14,640, kills 38 (38 in the stage), lives lost 0, continues 0, time 1:43.9 (play 1:40.7)
  {"5-3 easy, plane 11", 17034476635972141116ull},  // cleared, 2 stars, score 36,540, kills 33 (37 in the stage), lives lost 0, continues 0, time 3:24.4 (play 3:21.3)
  {"5-4 easy, plane 19", 1304046844627798429ull},  // cleared, 1 star, score 17,630, kills 30 (36 in the stage), lives lost 0, continues 0, time 1:46.4 (play 1:43.3)
  {"5-5 easy, plane 24", 46105246226475486ull},  // cleared, 1 star, score 57,140, kills 27 (34 in the stage), lives lost 0, continues 0, time 3:57.5 (play 3:54.4)
  {"6-1 easy, plane 1", 5861578912162329626ull},  // cleared, 1 star, score 23,420, kills 43 (53 in the stage), lives lost 0, continues 0, time 3:03.6 (play 3:00.5)
  {"6-2 easy, plane 6", 15934109235801371366ull},  // cleared, 1 star, score 10,210, kills 40 (51 in the stage), lives lost 0, continues 0, time 1:38.6 (play 1:35.5)
  {"6-3 easy, plane 11", 7172258679326374373ull},  // cleared, 1 star, score 27,100, kills 40 (51 in the stage), lives lost 0, continues 0, time 3:35.1 (play 3:31.9)
  {"6-4 easy, plane 19", 7027055659113112289ull},  // cleared, 1 star, score 9,430, kills 24 (56 in the stage), lives lost 0, continues 0, time 1:51.0 (play 1:47.9)
  {"6-5 easy, plane 24", 7116399809980230396ull},  // game over, 0 stars, score 13,080, kills 31 (57 in the stage), lives lost 3, continues 1, time 3:45.3 (play 3:42.2)
  {"7-1 easy, plane 1", 9503717950063947255ull},  // cleared, 1 star, score 25,220, kills 23 (47 in the stage), lives lost 0, continues 0, time 3:30.7 (play 3:27.5)
  {"7-2 easy, plane 6", 16341884895662929548ull},  // cleared, 1 star, score 12,580, kills 29 (50 in the stage), lives lost 0, continues 0, time 1:36.9 (play 1:33.8)
  {"7-3 easy, plane 11", 6596075907690535764ull},  // cleared, 1 star, score 15,540, kills 28 (54 in the stage), lives lost 0, continues 0, time 1:53.4 (play 1:50.3)
  {"7-4 easy, plane 19", 8080204348484597903ull},  // cleared, 1 star, score 8,880, kills 20 (54 in the stage), lives lost 0, continues 0, time 2:01.1 (play 1:58.0)
  {"7-5 easy, plane 24", 14659902535292781352ull},  // cleared, 1 star, score 31,480, kills 24 (51 in the stage), lives lost 1, continues 0, time 4:17.1 (play 4:14.0)
  {"8-1 easy, plane 1", 17503965091048495506ull},  // cleared, 1 star, score 20,220, kills 30 (51 in the stage), lives lost 2, continues 1, time 3:25.0 (play 3:21.9)
  {"8-2 easy, plane 6", 6987260172617879321ull},  // cleared, 1 star, score 16,670, kills 34 (50 in the stage), lives lost 1, continues 0, time 1:44.6 (play 1:41.5)
  {"8-3 easy, plane 11", 17245727862935919867ull},  // cleared, 1 star, score 17,840, kills 15 (49 in the stage), lives lost 2, continues 1, time 3:42.2 (play 3:39.1)
  {"8-4 easy, plane 19", 10270180835830958611ull},  // cleared, 1 star, score 8,960, kills 25 (51 in the stage), lives lost 0, continues 0, time 1:45.8 (play 1:42.6)
  {"8-5 easy, plane 24", 3888426131933787555ull},  // cleared, 1 star, score 34,040, kills 31 (51 in the stage), lives lost 2, continues 1, time 3:46.2 (play 3:43.1)
  {"9-1 easy, plane 1", 7061487825295808503ull},  // cleared, 1 star, score 27,400, kills 32 (53 in the stage), lives lost 2, continues 1, time 3:44.3 (play 3:41.2)
  {"9-2 easy, plane 6", 7722749178307741183ull},  // cleared, 3 stars (perfect), score 25,340, kills 50 (50 in the stage), lives lost 0, continues 0, time 1:35.7 (play 1:32.6)
  {"9-3 easy, plane 11", 3365825458089883615ull},  // cleared, 1 star, score 26,880, kills 29 (50 in the stage), lives lost 2, continues 1, time 3:26.1 (play 3:23.0)
  {"9-4 easy, plane 19", 7593338188575706991ull},  // game over, 0 stars, score 5,580, kills 25 (50 in the stage), lives lost 3, continues 1, time 1:38.6 (play 1:35.5)
  {"9-5 easy, plane 24", 1312728690199666958ull},  // cleared, 1 star, score 35,460, kills 30 (50 in the stage), lives lost 0, continues 0, time 5:04.0 (play 5:00.9)
  {"10-1 easy, plane 1", 13324098101097151565ull},  // cleared, 1 star, score 29,210, kills 27 (53 in the stage), lives lost 0, continues 0, time 3:01.8 (play 2:58.6)
  {"10-2 easy, plane 6", 13002993423127349977ull},  // cleared, 1 star, score 12,780, kills 34 (51 in the stage), lives lost 0, continues 0, time 1:48.2 (play 1:45.0)
  {"10-3 easy, plane 11", 6825674054957685285ull},  // cleared, 1 star, score 31,060, kills 25 (51 in the stage), lives lost 0, continues 0, time 3:31.1 (play 3:27.9)
  {"10-4 easy, plane 19", 9056769579057474258ull},  // cleared, 1 star, score 6,040, kills 24 (56 in the stage), lives lost 2, continues 1, time 1:55.7 (play 1:52.6)
  {"10-5 easy, plane 24", 13546415498234773425ull},  // cleared, 1 star, score 42,900, kills 32 (57 in the stage), lives lost 2, continues 1, time 3:57.6 (play 3:54.5)
  {"11-1 easy, plane 1", 18040033700997001555ull},  // cleared, 1 star, score 35,410, kills 26 (51 in the stage), lives lost 0, continues 0, time 3:59.6 (play 3:56.4)
  {"11-2 easy, plane 6", 407446656676594814ull},  // cleared, 1 star, score 14,250, kills 31 (52 in the stage), lives lost 1, continues 0, time 1:52.5 (play 1:49.4)
  {"11-3 easy, plane 11", 7460349528604657444ull},  // cleared, 1 star, score 9,400, kills 18 (51 in the stage), lives lost 0, continues 0, time 1:48.5 (play 1:45.4)
  {"11-4 easy, plane 19", 7681232535495683371ull},  // cleared, 1 star, score 6,920, kills 16 (56 in the stage), lives lost 2, continues 1, time 1:58.1 (play 1:54.9)
  {"11-5 easy, plane 24", 15681766301721398559ull},  // cleared, 1 star, score 44,240, kills 17 (59 in the stage), lives lost 0, continues 0, time 3:47.1 (play 3:43.9)
  {"endless hard, plane 12", 3452832022456551461ull},  // gave up, score 700, kills 5, lives lost 0, continues 0, wave 0, time 1:30.0 (play 1:23.9)
  {"endless hard, plane 23", 4672421463277004007ull},  // gave up, score 2,260, kills 13, lives lost 0, continues 0, wave 0, time 1:30.0 (play 1:23.9)
  {"endless, plane 16", 1834515049903519179ull},  // gave up, score 10,410, kills 30, lives lost 0, continues 0, wave 1, time 1:30.0 (play 1:23.9)
  {"endless, plane 5", 11257760196097741965ull},  // gave up, score 10,910, kills 30, lives lost 0, continues 0, wave 1, time 1:30.0 (play 1:23.9)
  {"12-1 easy, plane 1", 4564619218189798145ull},  // cleared, 1 star, score 28,500, kills 20 (55 in the stage), lives lost 0, continues 0, time 3:20.3 (play 3:17.1)
  {"12-2 easy, plane 6", 13889430645477860875ull},  // cleared, 1 star, score 5,050, kills 21 (56 in the stage), lives lost 0, continues 0, time 1:44.0 (play 1:40.8)
  {"12-3 easy, plane 11", 16894818176833578042ull},  // game over, 0 stars, score 3,850, kills 18 (55 in the stage), lives lost 3, continues 1, time 1:19.7 (play 1:16.6)
  {"12-4 easy, plane 19", 2178999756933491137ull},  // cleared, 1 star, score 6,920, kills 14 (56 in the stage), lives lost 0, continues 0, time 1:43.1 (play 1:39.9)
  {"12-5 easy, plane 24", 5952099836730318319ull},  // cleared, 1 star, score 39,220, kills 14 (60 in the stage), lives lost 1, continues 0, time 3:49.6 (play 3:46.4)
  {"13-1 easy, plane 1", 8446701295229755401ull},  // cleared, 1 star, score 35,090, kills 13 (55 in the stage), lives lost 0, continues 0, time 3:18.5 (play 3:15.3)
  {"13-2 easy, plane 6", 3701021157438881252ull},  // cleared, 1 star, score 5,260, kills 21 (55 in the stage), lives lost 1, continues 0, time 1:44.6 (play 1:41.5)
  {"13-3 easy, plane 11", 11956454484191016236ull},  // cleared, 1 star, score 38,350, kills 17 (59 in the stage), lives lost 1, continues 0, time 3:30.4 (play 3:27.2)
  {"13-4 easy, plane 19", 5724870873712383350ull},  // cleared, 1 star, score 2,030, kills 11 (59 in the stage), lives lost 2, continues 1, time 1:47.7 (play 1:44.6)
  {"13-5 easy, plane 24", 917885392989596560ull},  // cleared, 1 star, score 56,220, kills 15 (61 in the stage), lives lost 0, continues 0, time 3:59.4 (play 3:56.3)
};

}  // namespace zv::test
