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
  {"6-1 easy, plane 1", 1693458574727455552ull},  // cleared, 1 star, score 23,420, kills 43 (53 in the stage), lives lost 0, continues 0, time 3:03.6 (play 3:00.5)
  {"6-2 easy, plane 6", 5307588273555329872ull},  // cleared, 1 star, score 10,210, kills 40 (51 in the stage), lives lost 0, continues 0, time 1:38.6 (play 1:35.5)
  {"6-3 easy, plane 11", 5566494885720784147ull},  // cleared, 1 star, score 27,100, kills 40 (51 in the stage), lives lost 0, continues 0, time 3:35.1 (play 3:31.9)
  {"6-4 easy, plane 19", 15334369587851473430ull},  // cleared, 1 star, score 9,430, kills 24 (56 in the stage), lives lost 0, continues 0, time 1:51.0 (play 1:47.9)
  {"6-5 easy, plane 24", 1838935676711031114ull},  // game over, 0 stars, score 13,080, kills 31 (57 in the stage), lives lost 3, continues 1, time 3:45.3 (play 3:42.2)
  {"7-1 easy, plane 1", 10058657516170765673ull},  // cleared, 1 star, score 25,220, kills 23 (47 in the stage), lives lost 0, continues 0, time 3:30.7 (play 3:27.5)
  {"7-2 easy, plane 6", 16206276330733239090ull},  // cleared, 1 star, score 12,580, kills 29 (50 in the stage), lives lost 0, continues 0, time 1:36.9 (play 1:33.8)
  {"7-3 easy, plane 11", 9039960716379827098ull},  // cleared, 1 star, score 15,540, kills 28 (54 in the stage), lives lost 0, continues 0, time 1:53.4 (play 1:50.3)
  {"7-4 easy, plane 19", 16930722303913497597ull},  // cleared, 1 star, score 8,880, kills 20 (54 in the stage), lives lost 0, continues 0, time 2:01.1 (play 1:58.0)
  {"7-5 easy, plane 24", 15382118920092942434ull},  // cleared, 1 star, score 31,480, kills 24 (51 in the stage), lives lost 1, continues 0, time 4:17.1 (play 4:14.0)
  {"8-1 easy, plane 1", 3804495897359297333ull},  // cleared, 1 star, score 20,220, kills 30 (51 in the stage), lives lost 2, continues 1, time 3:25.0 (play 3:21.9)
  {"8-2 easy, plane 6", 12064093499766062907ull},  // cleared, 1 star, score 16,670, kills 34 (50 in the stage), lives lost 1, continues 0, time 1:44.6 (play 1:41.5)
  {"8-3 easy, plane 11", 16994650487417626897ull},  // cleared, 1 star, score 17,840, kills 15 (49 in the stage), lives lost 2, continues 1, time 3:42.2 (play 3:39.1)
  {"8-4 easy, plane 19", 14224426828958912821ull},  // cleared, 1 star, score 8,960, kills 25 (51 in the stage), lives lost 0, continues 0, time 1:45.8 (play 1:42.6)
  {"8-5 easy, plane 24", 14889880181541052805ull},  // cleared, 1 star, score 34,040, kills 31 (51 in the stage), lives lost 2, continues 1, time 3:46.2 (play 3:43.1)
  {"9-1 easy, plane 1", 16038651291027138285ull},  // cleared, 1 star, score 27,400, kills 32 (53 in the stage), lives lost 2, continues 1, time 3:44.3 (play 3:41.2)
  {"9-2 easy, plane 6", 15893251082178443281ull},  // cleared, 3 stars (perfect), score 25,340, kills 50 (50 in the stage), lives lost 0, continues 0, time 1:35.7 (play 1:32.6)
  {"9-3 easy, plane 11", 14671590079818981213ull},  // cleared, 1 star, score 26,880, kills 29 (50 in the stage), lives lost 2, continues 1, time 3:26.1 (play 3:23.0)
  {"9-4 easy, plane 19", 15897564152625657585ull},  // game over, 0 stars, score 5,580, kills 25 (50 in the stage), lives lost 3, continues 1, time 1:38.6 (play 1:35.5)
  {"9-5 easy, plane 24", 5218415307673799160ull},  // cleared, 1 star, score 35,460, kills 30 (50 in the stage), lives lost 0, continues 0, time 5:04.0 (play 5:00.9)
  {"10-1 easy, plane 1", 11489509353081829231ull},  // cleared, 1 star, score 29,210, kills 27 (53 in the stage), lives lost 0, continues 0, time 3:01.8 (play 2:58.6)
  {"10-2 easy, plane 6", 3567268878754347571ull},  // cleared, 1 star, score 12,780, kills 34 (51 in the stage), lives lost 0, continues 0, time 1:48.2 (play 1:45.0)
  {"10-3 easy, plane 11", 10758501384830525111ull},  // cleared, 1 star, score 31,060, kills 25 (51 in the stage), lives lost 0, continues 0, time 3:31.1 (play 3:27.9)
  {"10-4 easy, plane 19", 12048934100658310904ull},  // cleared, 1 star, score 6,040, kills 24 (56 in the stage), lives lost 2, continues 1, time 1:55.7 (play 1:52.6)
  {"10-5 easy, plane 24", 3547454645952717187ull},  // cleared, 1 star, score 42,900, kills 32 (57 in the stage), lives lost 2, continues 1, time 3:57.6 (play 3:54.5)
  {"11-1 easy, plane 1", 18011506679122081289ull},  // cleared, 1 star, score 35,410, kills 26 (51 in the stage), lives lost 0, continues 0, time 3:59.6 (play 3:56.4)
  {"11-2 easy, plane 6", 4018610174465223764ull},  // cleared, 1 star, score 14,250, kills 31 (52 in the stage), lives lost 1, continues 0, time 1:52.5 (play 1:49.4)
  {"11-3 easy, plane 11", 6076920765594629874ull},  // cleared, 1 star, score 9,400, kills 18 (51 in the stage), lives lost 0, continues 0, time 1:48.5 (play 1:45.4)
  {"11-4 easy, plane 19", 13213251750174964845ull},  // cleared, 1 star, score 6,920, kills 16 (56 in the stage), lives lost 2, continues 1, time 1:58.1 (play 1:54.9)
  {"11-5 easy, plane 24", 1822795803539198569ull},  // cleared, 1 star, score 44,240, kills 17 (59 in the stage), lives lost 0, continues 0, time 3:47.1 (play 3:43.9)
  {"endless hard, plane 12", 3998036985467113679ull},  // gave up, score 700, kills 5, lives lost 0, continues 0, wave 0, time 1:30.0 (play 1:23.9)
  {"endless hard, plane 23", 1492280923483007679ull},  // gave up, score 2,260, kills 13, lives lost 0, continues 0, wave 0, time 1:30.0 (play 1:23.9)
  {"endless, plane 16", 7523741940916176671ull},  // gave up, score 10,410, kills 30, lives lost 0, continues 0, wave 1, time 1:30.0 (play 1:23.9)
  {"endless, plane 5", 5387806039299032906ull},  // gave up, score 10,910, kills 30, lives lost 0, continues 0, wave 1, time 1:30.0 (play 1:23.9)
};

}  // namespace zv::test
