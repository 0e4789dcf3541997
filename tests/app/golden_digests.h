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
  {"1-1 easy, plane 1", 5883006107051003671ull},  // cleared, 3 stars (perfect), score 13,190, kills 38 (38 in the stage), lives lost 0, continues 0, time 1:45.4 (play 1:42.3)
  {"1-2 easy, plane 6", 14352935506174896188ull},  // cleared, 3 stars (perfect), score 6,570, kills 38 (38 in the stage), lives lost 0, continues 0, time 1:26.9 (play 1:23.7)
  {"1-3 easy, plane 11", 2524133344138170619ull},  // cleared, 3 stars (perfect), score 18,520, kills 37 (37 in the stage), lives lost 0, continues 0, time 1:58.8 (play 1:55.7)
  {"1-4 easy, plane 19", 12641473890737134808ull},  // cleared, 3 stars (perfect), score 9,110, kills 45 (45 in the stage), lives lost 0, continues 0, time 1:41.2 (play 1:38.1)
  {"1-5 easy, plane 24", 5236300437596981410ull},  // cleared, 3 stars (perfect), score 47,150, kills 52 (47 in the stage), lives lost 0, continues 0, time 2:33.4 (play 2:30.3)
  {"2-1 easy, plane 1", 4785362416761812628ull},  // cleared, 3 stars (perfect), score 19,680, kills 42 (42 in the stage), lives lost 0, continues 0, time 2:05.0 (play 2:01.9)
  {"2-2 easy, plane 6", 9736708171035404022ull},  // cleared, 3 stars (perfect), score 27,250, kills 46 (46 in the stage), lives lost 0, continues 0, time 1:59.7 (play 1:56.5)
  {"2-3 easy, plane 11", 15532951008842453290ull},  // cleared, 3 stars (perfect), score 29,210, kills 45 (45 in the stage), lives lost 0, continues 0, time 2:18.8 (play 2:15.6)
  {"2-4 easy, plane 19", 13079925777151005006ull},  // cleared, 3 stars (perfect), score 32,890, kills 50 (48 in the stage), lives lost 0, continues 0, time 2:06.3 (play 2:03.1)
  {"2-5 easy, plane 24", 6931705151315032934ull},  // cleared, 3 stars (perfect), score 48,850, kills 54 (51 in the stage), lives lost 0, continues 0, time 2:28.5 (play 2:25.4)
  {"3-1 easy, plane 1", 9173099566963309310ull},  // cleared, 3 stars, score 24,450, kills 37 (38 in the stage), lives lost 0, continues 0, time 2:15.6 (play 2:12.5)
  {"3-2 easy, plane 6", 2080397742324910377ull},  // cleared, 3 stars (perfect), score 10,420, kills 41 (41 in the stage), lives lost 0, continues 0, time 1:34.5 (play 1:31.3)
  {"3-3 easy, plane 11", 12171932744819620565ull},  // cleared, 3 stars (perfect), score 33,980, kills 39 (39 in the stage), lives lost 0, continues 0, time 2:23.9 (play 2:20.7)
  {"3-4 easy, plane 19", 11905881165960305877ull},  // cleared, 2 stars, score 11,220, kills 38 (41 in the stage), lives lost 0, continues 0, time 1:40.1 (play 1:37.0)
  {"3-5 easy, plane 24", 14307748742891822244ull},  // cleared, 3 stars, score 68,460, kills 46 (43 in the stage), lives lost 0, continues 0, time 3:10.4 (play 3:07.3)
  {"4-1 easy, plane 1", 11135355520898667981ull},  // cleared, 2 stars, score 8,830, kills 37 (40 in the stage), lives lost 0, continues 0, time 1:46.6 (play 1:43.5)
  {"4-2 easy, plane 6", 14844199262079740465ull},  // cleared, 3 stars (perfect), score 12,550, kills 34 (34 in the stage), lives lost 0, continues 0, time 1:36.6 (play 1:33.5)
  {"4-3 easy, plane 11", 6978566428659139116ull},  // cleared, 3 stars (perfect), score 37,580, kills 36 (36 in the stage), lives lost 0, continues 0, time 2:49.0 (play 2:45.9)
  {"4-4 easy, plane 19", 4813174232832472369ull},  // cleared, 2 stars, score 9,990, kills 30 (33 in the stage), lives lost 0, continues 0, time 1:43.8 (play 1:40.7)
  {"4-5 easy, plane 24", 8124516662652223024ull},  // cleared, 3 stars, score 80,210, kills 47 (38 in the stage), lives lost 0, continues 0, time 3:37.5 (play 3:34.3)
  {"5-1 easy, plane 1", 17762298621942781395ull},  // cleared, 3 stars (perfect), score 41,060, kills 36 (36 in the stage), lives lost 0, continues 0, time 3:06.6 (play 3:03.4)
  {"5-2 easy, plane 6", 6537325832087800707ull},  // cleared, 3 stars (perfect), score 14,640, kills 38 (38 in the stage), lives lost 0, continues 0, time 1:43.9 (play 1:40.7)
  {"5-3 easy, plane 11", 18024363077326780610ull},  // cleared, 2 stars, score 36,540, kills 33 (37 in the stage), lives lost 0, continues 0, time 3:24.4 (play 3:21.3)
  {"5-4 easy, plane 19", 16562428363611020567ull},  // cleared, 1 star, score 17,630, kills 30 (36 in the stage), lives lost 0, continues 0, time 1:46.4 (play 1:43.3)
  {"5-5 easy, plane 24", 10001898600419009096ull},  // cleared, 1 star, score 57,140, kills 27 (34 in the stage), lives lost 0, continues 0, time 3:57.5 (play 3:54.4)
  {"6-1 easy, plane 1", 3900375860174779816ull},  // cleared, 1 star, score 36,620, kills 43 (53 in the stage), lives lost 0, continues 0, time 3:08.9 (play 3:05.7)
  {"6-2 easy, plane 6", 1186391871354367003ull},  // cleared, 2 stars, score 17,680, kills 46 (51 in the stage), lives lost 0, continues 0, time 1:37.9 (play 1:34.8)
  {"6-3 easy, plane 11", 10714289815433077570ull},  // cleared, 1 star, score 41,000, kills 39 (51 in the stage), lives lost 0, continues 0, time 3:29.9 (play 3:26.8)
  {"6-4 easy, plane 19", 7780772441273142605ull},  // cleared, 1 star, score 10,620, kills 27 (56 in the stage), lives lost 0, continues 0, time 1:51.5 (play 1:48.4)
  {"6-5 easy, plane 24", 16744744037297483306ull},  // cleared, 2 stars, score 67,740, kills 50 (57 in the stage), lives lost 0, continues 0, time 4:19.2 (play 4:16.1)
  {"7-1 easy, plane 1", 8036399043931705327ull},  // cleared, 1 star, score 24,580, kills 30 (47 in the stage), lives lost 0, continues 0, time 3:32.0 (play 3:28.9)
  {"7-2 easy, plane 6", 11718515420180004561ull},  // cleared, 1 star, score 17,820, kills 40 (50 in the stage), lives lost 0, continues 0, time 1:48.0 (play 1:44.9)
  {"7-3 easy, plane 11", 18187388711488507654ull},  // cleared, 1 star, score 4,320, kills 22 (54 in the stage), lives lost 2, continues 1, time 2:10.3 (play 2:07.2)
  {"7-4 easy, plane 19", 3870507406271421834ull},  // cleared, 1 star, score 3,120, kills 17 (54 in the stage), lives lost 0, continues 0, time 2:10.8 (play 2:07.7)
  {"7-5 easy, plane 24", 11811542432562548717ull},  // cleared, 1 star, score 55,640, kills 37 (51 in the stage), lives lost 1, continues 0, time 3:46.1 (play 3:42.9)
  {"8-1 easy, plane 1", 3804495897359297333ull},  // cleared, 1 star, score 20,220, kills 30 (51 in the stage), lives lost 2, continues 1, time 3:25.0 (play 3:21.9)
  {"8-2 easy, plane 6", 12064093499766062907ull},  // cleared, 1 star, score 16,670, kills 34 (50 in the stage), lives lost 1, continues 0, time 1:44.6 (play 1:41.5)
  {"8-3 easy, plane 11", 16994650487417626897ull},  // cleared, 1 star, score 17,840, kills 15 (49 in the stage), lives lost 2, continues 1, time 3:42.2 (play 3:39.1)
  {"8-4 easy, plane 19", 14224426828958912821ull},  // cleared, 1 star, score 8,960, kills 25 (51 in the stage), lives lost 0, continues 0, time 1:45.8 (play 1:42.6)
  {"8-5 easy, plane 24", 14889880181541052805ull},  // cleared, 1 star, score 34,040, kills 31 (51 in the stage), lives lost 2, continues 1, time 3:46.2 (play 3:43.1)
  {"9-1 easy, plane 1", 8684624017978784594ull},  // cleared, 1 star, score 19,460, kills 23 (53 in the stage), lives lost 2, continues 1, time 3:53.4 (play 3:50.3)
  {"9-2 easy, plane 6", 11597938443958778950ull},  // cleared, 1 star, score 12,280, kills 27 (50 in the stage), lives lost 0, continues 0, time 1:43.6 (play 1:40.4)
  {"9-3 easy, plane 11", 11362375199640079049ull},  // game over, 0 stars, score 6,200, kills 23 (50 in the stage), lives lost 3, continues 1, time 3:00.7 (play 2:57.6)
  {"9-4 easy, plane 19", 5439099412007280408ull},  // game over, 0 stars, score 1,760, kills 7 (50 in the stage), lives lost 3, continues 1, time 0:59.3 (play 0:56.1)
  {"9-5 easy, plane 24", 2182850758704886816ull},  // cleared, 1 star, score 35,220, kills 22 (50 in the stage), lives lost 2, continues 1, time 4:51.3 (play 4:48.1)
  {"10-1 easy, plane 1", 3802004288724899782ull},  // cleared, 1 star, score 29,760, kills 26 (53 in the stage), lives lost 0, continues 0, time 3:01.9 (play 2:58.7)
  {"10-2 easy, plane 6", 15163499797409291851ull},  // cleared, 1 star, score 14,540, kills 30 (51 in the stage), lives lost 0, continues 0, time 1:50.2 (play 1:47.1)
  {"10-3 easy, plane 11", 5056702865955060905ull},  // cleared, 1 star, score 29,320, kills 19 (51 in the stage), lives lost 0, continues 0, time 3:27.2 (play 3:24.1)
  {"10-4 easy, plane 19", 12044866141097907612ull},  // cleared, 1 star, score 5,780, kills 15 (56 in the stage), lives lost 0, continues 0, time 1:51.0 (play 1:47.9)
  {"10-5 easy, plane 24", 1740344718815764317ull},  // cleared, 1 star, score 38,820, kills 19 (57 in the stage), lives lost 0, continues 0, time 3:57.1 (play 3:54.0)
  {"11-1 easy, plane 1", 1388610062254604142ull},  // cleared, 1 star, score 35,490, kills 22 (51 in the stage), lives lost 0, continues 0, time 3:50.9 (play 3:47.8)
  {"11-2 easy, plane 6", 14100001726879609472ull},  // game over, 0 stars, score 3,440, kills 9 (52 in the stage), lives lost 3, continues 1, time 1:07.7 (play 1:04.6)
  {"11-3 easy, plane 11", 13597417912871904883ull},  // cleared, 1 star, score 5,080, kills 8 (51 in the stage), lives lost 0, continues 0, time 1:48.5 (play 1:45.4)
  {"11-4 easy, plane 19", 3106182721448689735ull},  // cleared, 1 star, score 2,760, kills 6 (56 in the stage), lives lost 2, continues 1, time 1:57.5 (play 1:54.4)
  {"11-5 easy, plane 24", 3492736515500116855ull},  // game over, 0 stars, score 350, kills 2 (59 in the stage), lives lost 3, continues 1, time 1:21.9 (play 1:18.8)
  {"endless hard, plane 12", 5384827092551984623ull},  // gave up, score 440, kills 3, lives lost 0, continues 0, wave 0, time 1:30.0 (play 1:23.9)
  {"endless hard, plane 23", 13643824567806333035ull},  // gave up, score 1,040, kills 9, lives lost 0, continues 0, wave 0, time 1:30.0 (play 1:23.9)
  {"endless, plane 16", 9202848749044079004ull},  // gave up, score 8,620, kills 21, lives lost 0, continues 0, wave 1, time 1:30.0 (play 1:23.9)
  {"endless, plane 5", 10123765874738456076ull},  // gave up, score 10,430, kills 35, lives lost 0, continues 0, wave 1, time 1:30.0 (play 1:23.9)
};

}  // namespace zv::test
