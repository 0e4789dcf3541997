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
  {"1-1 easy, plane 1", 7413214192216455933ull},  // cleared, 3 stars (perfect), score 13,690, kills 38 (38 in the stage), lives lost 0, continues 0, time 1:46.0 (play 1:42.9)
  {"1-2 easy, plane 6", 10212653341869335294ull},  // cleared, 3 stars (perfect), score 5,570, kills 38 (38 in the stage), lives lost 0, continues 0, time 1:28.8 (play 1:25.7)
  {"1-3 easy, plane 11", 12187821714566262304ull},  // cleared, 3 stars (perfect), score 22,520, kills 37 (37 in the stage), lives lost 0, continues 0, time 1:58.0 (play 1:54.8)
  {"1-4 easy, plane 19", 7710756852991821055ull},  // cleared, 3 stars (perfect), score 11,110, kills 45 (45 in the stage), lives lost 0, continues 0, time 1:41.5 (play 1:38.4)
  {"1-5 easy, plane 24", 187907684482968016ull},  // cleared, 3 stars (perfect), score 45,650, kills 52 (47 in the stage), lives lost 0, continues 0, time 2:40.5 (play 2:37.4)
  {"2-1 easy, plane 1", 2830624570949232961ull},  // cleared, 3 stars, score 16,280, kills 41 (42 in the stage), lives lost 0, continues 0, time 2:00.0 (play 1:56.9)
  {"2-2 easy, plane 6", 17889072822440761989ull},  // cleared, 3 stars (perfect), score 22,250, kills 46 (46 in the stage), lives lost 0, continues 0, time 2:03.9 (play 2:00.8)
  {"2-3 easy, plane 11", 3625766255692200957ull},  // cleared, 3 stars (perfect), score 28,210, kills 45 (45 in the stage), lives lost 0, continues 0, time 2:18.8 (play 2:15.6)
  {"2-4 easy, plane 19", 18258596191790997961ull},  // cleared, 3 stars, score 24,080, kills 49 (48 in the stage), lives lost 0, continues 0, time 2:12.4 (play 2:09.3)
  {"2-5 easy, plane 24", 12742371357511971587ull},  // cleared, 3 stars, score 33,060, kills 51 (51 in the stage), lives lost 0, continues 0, time 2:49.1 (play 2:45.9)
  {"3-1 easy, plane 1", 12208420663077050027ull},  // cleared, 2 stars, score 24,750, kills 36 (38 in the stage), lives lost 0, continues 0, time 2:15.3 (play 2:12.2)
  {"3-2 easy, plane 6", 2154160645196988301ull},  // cleared, 3 stars (perfect), score 12,420, kills 41 (41 in the stage), lives lost 0, continues 0, time 1:34.6 (play 1:31.5)
  {"3-3 easy, plane 11", 13084467924672860167ull},  // cleared, 2 stars, score 24,190, kills 36 (39 in the stage), lives lost 0, continues 0, time 2:24.2 (play 2:21.1)
  {"3-4 easy, plane 19", 10732484890927483703ull},  // cleared, 3 stars, score 10,920, kills 40 (41 in the stage), lives lost 0, continues 0, time 1:39.6 (play 1:36.5)
  {"3-5 easy, plane 24", 15039618179365682027ull},  // cleared, 3 stars, score 49,010, kills 46 (43 in the stage), lives lost 0, continues 0, time 3:07.1 (play 3:04.0)
  {"4-1 easy, plane 1", 10418392926611015215ull},  // cleared, 2 stars, score 8,530, kills 35 (40 in the stage), lives lost 0, continues 0, time 1:45.5 (play 1:42.4)
  {"4-2 easy, plane 6", 16111894603224026461ull},  // cleared, 3 stars (perfect), score 10,550, kills 34 (34 in the stage), lives lost 0, continues 0, time 1:36.4 (play 1:33.3)
  {"4-3 easy, plane 11", 13681016854340866763ull},  // cleared, 2 stars, score 28,930, kills 34 (36 in the stage), lives lost 0, continues 0, time 2:53.2 (play 2:50.0)
  {"4-4 easy, plane 19", 398601755794125876ull},  // cleared, 3 stars, score 13,270, kills 32 (33 in the stage), lives lost 0, continues 0, time 1:41.3 (play 1:38.2)
  {"4-5 easy, plane 24", 12308159739673741911ull},  // cleared, 3 stars, score 78,940, kills 46 (38 in the stage), lives lost 0, continues 0, time 3:40.9 (play 3:37.8)
  {"5-1 easy, plane 1", 584194310874778743ull},  // cleared, 1 star, score 18,340, kills 27 (36 in the stage), lives lost 0, continues 0, time 3:05.5 (play 3:02.4)
  {"5-2 easy, plane 6", 6455681086299735931ull},  // cleared, 3 stars (perfect), score 18,140, kills 38 (38 in the stage), lives lost 0, continues 0, time 1:42.9 (play 1:39.8)
  {"5-3 easy, plane 11", 822937005678177762ull},  // cleared, 1 star, score 32,960, kills 28 (37 in the stage), lives lost 1, continues 0, time 3:24.6 (play 3:21.4)
  {"5-4 easy, plane 19", 5353341532228412635ull},  // cleared, 1 star, score 10,650, kills 23 (36 in the stage), lives lost 0, continues 0, time 1:45.7 (play 1:42.6)
  {"5-5 easy, plane 24", 3858741851507057334ull},  // cleared, 3 stars, score 62,000, kills 33 (34 in the stage), lives lost 0, continues 0, time 4:02.7 (play 3:59.6)
  {"6-1 easy, plane 1", 3422307842364932645ull},  // cleared, 1 star, score 37,700, kills 40 (53 in the stage), lives lost 0, continues 0, time 3:08.0 (play 3:04.8)
  {"6-2 easy, plane 6", 12265161658002486210ull},  // cleared, 2 stars, score 17,180, kills 46 (51 in the stage), lives lost 0, continues 0, time 1:37.3 (play 1:34.2)
  {"6-3 easy, plane 11", 4958452206857174067ull},  // cleared, 1 star, score 36,840, kills 37 (51 in the stage), lives lost 1, continues 0, time 3:36.9 (play 3:33.8)
  {"6-4 easy, plane 19", 4583520196166258994ull},  // cleared, 1 star, score 14,960, kills 37 (56 in the stage), lives lost 0, continues 0, time 1:51.0 (play 1:47.9)
  {"6-5 easy, plane 24", 3190644772054893521ull},  // cleared, 1 star, score 41,620, kills 44 (57 in the stage), lives lost 0, continues 0, time 4:52.4 (play 4:49.3)
  {"7-1 easy, plane 1", 16553528915275223293ull},  // cleared, 1 star, score 23,300, kills 30 (47 in the stage), lives lost 0, continues 0, time 3:30.3 (play 3:27.2)
  {"7-2 easy, plane 6", 9868936446610231025ull},  // cleared, 1 star, score 11,040, kills 37 (50 in the stage), lives lost 1, continues 0, time 1:41.7 (play 1:38.5)
  {"7-3 easy, plane 11", 17926188793809516454ull},  // game over, 0 stars, score 3,040, kills 17 (54 in the stage), lives lost 3, continues 1, time 1:28.1 (play 1:25.0)
  {"7-4 easy, plane 19", 16986535341767848154ull},  // cleared, 1 star, score 9,680, kills 24 (54 in the stage), lives lost 1, continues 0, time 1:54.1 (play 1:51.0)
  {"7-5 easy, plane 24", 3865992514465263761ull},  // game over, 0 stars, score 8,740, kills 24 (51 in the stage), lives lost 3, continues 1, time 1:44.2 (play 1:41.0)
  {"8-1 easy, plane 1", 7153169261599008740ull},  // cleared, 1 star, score 21,140, kills 32 (51 in the stage), lives lost 2, continues 1, time 3:27.8 (play 3:24.7)
  {"8-2 easy, plane 6", 411135866838098210ull},  // cleared, 1 star, score 16,600, kills 39 (50 in the stage), lives lost 1, continues 0, time 1:44.1 (play 1:41.0)
  {"8-3 easy, plane 11", 951799537353133095ull},  // cleared, 1 star, score 35,920, kills 29 (49 in the stage), lives lost 1, continues 0, time 3:42.6 (play 3:39.5)
  {"8-4 easy, plane 19", 11117919954263109113ull},  // game over, 0 stars, score 5,880, kills 17 (51 in the stage), lives lost 3, continues 1, time 1:06.1 (play 1:03.0)
  {"8-5 easy, plane 24", 9624866517018984353ull},  // cleared, 1 star, score 31,020, kills 23 (51 in the stage), lives lost 0, continues 0, time 3:36.8 (play 3:33.6)
  {"9-1 easy, plane 1", 7975976246739091154ull},  // game over, 0 stars, score 3,160, kills 12 (53 in the stage), lives lost 3, continues 1, time 1:15.1 (play 1:11.9)
  {"9-2 easy, plane 6", 9947686353681548859ull},  // cleared, 1 star, score 8,600, kills 20 (50 in the stage), lives lost 2, continues 1, time 1:49.4 (play 1:46.3)
  {"9-3 easy, plane 11", 12295411125193085105ull},  // cleared, 1 star, score 23,320, kills 25 (50 in the stage), lives lost 1, continues 0, time 3:54.9 (play 3:51.7)
  {"9-4 easy, plane 19", 1735092707609990086ull},  // cleared, 1 star, score 7,580, kills 23 (50 in the stage), lives lost 2, continues 1, time 1:54.1 (play 1:51.0)
  {"9-5 easy, plane 24", 11294414372867478511ull},  // game over, 0 stars, score 5,800, kills 10 (50 in the stage), lives lost 3, continues 1, time 1:07.0 (play 1:03.9)
  {"10-1 easy, plane 1", 9944182571770070084ull},  // cleared, 1 star, score 23,460, kills 14 (53 in the stage), lives lost 0, continues 0, time 3:17.3 (play 3:14.1)
  {"10-2 easy, plane 6", 9217410802175133467ull},  // cleared, 1 star, score 13,470, kills 32 (51 in the stage), lives lost 0, continues 0, time 1:49.4 (play 1:46.3)
  {"10-3 easy, plane 11", 11566923875668228287ull},  // cleared, 1 star, score 31,660, kills 23 (51 in the stage), lives lost 0, continues 0, time 3:32.1 (play 3:28.9)
  {"10-4 easy, plane 19", 9094229154356647822ull},  // cleared, 1 star, score 3,950, kills 17 (56 in the stage), lives lost 2, continues 1, time 1:55.7 (play 1:52.6)
  {"10-5 easy, plane 24", 17617556918315605905ull},  // cleared, 1 star, score 41,260, kills 22 (57 in the stage), lives lost 0, continues 0, time 4:09.1 (play 4:06.0)
  {"11-1 easy, plane 1", 4860224567754100191ull},  // cleared, 1 star, score 35,200, kills 19 (51 in the stage), lives lost 2, continues 1, time 3:57.8 (play 3:54.7)
  {"11-2 easy, plane 6", 14946536666837405316ull},  // game over, 0 stars, score 4,150, kills 10 (52 in the stage), lives lost 3, continues 1, time 1:24.3 (play 1:21.1)
  {"11-3 easy, plane 11", 2278963611096850640ull},  // game over, 0 stars, score 3,840, kills 6 (51 in the stage), lives lost 3, continues 1, time 1:23.2 (play 1:20.1)
  {"11-4 easy, plane 19", 5834777609148968069ull},  // cleared, 1 star, score 3,360, kills 9 (56 in the stage), lives lost 1, continues 0, time 1:54.5 (play 1:51.3)
  {"11-5 easy, plane 24", 10813266687847205579ull},  // game over, 0 stars, score 260, kills 1 (59 in the stage), lives lost 3, continues 1, time 0:58.8 (play 0:55.7)
  {"endless hard, plane 12", 6664147320433920432ull},  // gave up, score 700, kills 5, lives lost 0, continues 0, wave 0, time 1:30.0 (play 1:23.9)
  {"endless hard, plane 23", 16994271189723804080ull},  // gave up, score 2,660, kills 12, lives lost 0, continues 0, wave 0, time 1:30.0 (play 1:23.9)
  {"endless, plane 16", 14426503168829992226ull},  // gave up, score 9,870, kills 27, lives lost 0, continues 0, wave 1, time 1:30.0 (play 1:23.9)
  {"endless, plane 5", 4147954328000990675ull},  // gave up, score 10,410, kills 30, lives lost 0, continues 0, wave 1, time 1:30.0 (play 1:23.9)
  {"12-1 easy, plane 1", 551708504955714740ull},  // cleared, 1 star, score 32,190, kills 25 (55 in the stage), lives lost 0, continues 0, time 3:19.0 (play 3:15.8)
  {"12-2 easy, plane 6", 16263055197027074498ull},  // cleared, 1 star, score 7,080, kills 21 (56 in the stage), lives lost 2, continues 1, time 1:48.6 (play 1:45.5)
  {"12-3 easy, plane 11", 17233237274528442610ull},  // cleared, 1 star, score 4,990, kills 18 (55 in the stage), lives lost 2, continues 1, time 1:47.7 (play 1:44.6)
  {"12-4 easy, plane 19", 12225378197917381265ull},  // cleared, 1 star, score 3,940, kills 14 (56 in the stage), lives lost 0, continues 0, time 1:44.0 (play 1:40.8)
  {"12-5 easy, plane 24", 6201016016717291407ull},  // cleared, 1 star, score 37,650, kills 13 (60 in the stage), lives lost 0, continues 0, time 4:18.3 (play 4:15.1)
  {"13-1 easy, plane 1", 7971140783465409330ull},  // cleared, 1 star, score 37,000, kills 21 (55 in the stage), lives lost 0, continues 0, time 3:26.6 (play 3:23.5)
  {"13-2 easy, plane 6", 13216091243485137993ull},  // cleared, 1 star, score 3,730, kills 17 (55 in the stage), lives lost 1, continues 0, time 1:44.6 (play 1:41.5)
  {"13-3 easy, plane 11", 17898681337653303847ull},  // game over, 0 stars, score 1,810, kills 12 (59 in the stage), lives lost 3, continues 1, time 1:24.4 (play 1:21.3)
  {"13-4 easy, plane 19", 1212730915403534215ull},  // cleared, 1 star, score 2,280, kills 13 (59 in the stage), lives lost 2, continues 1, time 1:47.8 (play 1:44.7)
  {"13-5 easy, plane 24", 5916712114577442155ull},  // cleared, 1 star, score 55,970, kills 17 (61 in the stage), lives lost 2, continues 1, time 4:12.1 (play 4:09.0)
};

}  // namespace zv::test
