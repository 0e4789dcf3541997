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
  {"1-1 easy, plane 1", 16078994555061885107ull},  // cleared, 3 stars (perfect), score 13,690, kills 38 (38 in the stage), lives lost 0, continues 0, time 1:46.0 (play 1:42.9)
  {"1-2 easy, plane 6", 3632393880388921376ull},  // cleared, 3 stars (perfect), score 5,570, kills 38 (38 in the stage), lives lost 0, continues 0, time 1:28.8 (play 1:25.7)
  {"1-3 easy, plane 11", 11519662370717959369ull},  // cleared, 3 stars (perfect), score 22,520, kills 37 (37 in the stage), lives lost 0, continues 0, time 1:58.0 (play 1:54.8)
  {"1-4 easy, plane 19", 1780378387587025072ull},  // cleared, 3 stars (perfect), score 11,110, kills 45 (45 in the stage), lives lost 0, continues 0, time 1:41.5 (play 1:38.4)
  {"1-5 easy, plane 24", 3520907535492149426ull},  // cleared, 3 stars (perfect), score 45,650, kills 52 (47 in the stage), lives lost 0, continues 0, time 2:40.5 (play 2:37.4)
  {"2-1 easy, plane 1", 10601950822655328041ull},  // cleared, 3 stars, score 16,280, kills 41 (42 in the stage), lives lost 0, continues 0, time 2:00.0 (play 1:56.9)
  {"2-2 easy, plane 6", 6901645965150009360ull},  // cleared, 3 stars (perfect), score 22,250, kills 46 (46 in the stage), lives lost 0, continues 0, time 2:03.9 (play 2:00.8)
  {"2-3 easy, plane 11", 17185963249174531913ull},  // cleared, 3 stars (perfect), score 28,210, kills 45 (45 in the stage), lives lost 0, continues 0, time 2:18.8 (play 2:15.6)
  {"2-4 easy, plane 19", 1512203093540820011ull},  // cleared, 3 stars, score 24,080, kills 49 (48 in the stage), lives lost 0, continues 0, time 2:12.4 (play 2:09.3)
  {"2-5 easy, plane 24", 9445217198845815824ull},  // cleared, 3 stars, score 33,060, kills 51 (51 in the stage), lives lost 0, continues 0, time 2:49.1 (play 2:45.9)
  {"3-1 easy, plane 1", 3295883299905682510ull},  // cleared, 2 stars, score 24,750, kills 36 (38 in the stage), lives lost 0, continues 0, time 2:15.3 (play 2:12.2)
  {"3-2 easy, plane 6", 16708845020772916169ull},  // cleared, 3 stars (perfect), score 12,420, kills 41 (41 in the stage), lives lost 0, continues 0, time 1:34.6 (play 1:31.5)
  {"3-3 easy, plane 11", 9150577185452804449ull},  // cleared, 2 stars, score 24,190, kills 36 (39 in the stage), lives lost 0, continues 0, time 2:24.2 (play 2:21.1)
  {"3-4 easy, plane 19", 8473809814200904774ull},  // cleared, 3 stars, score 10,920, kills 40 (41 in the stage), lives lost 0, continues 0, time 1:39.6 (play 1:36.5)
  {"3-5 easy, plane 24", 11722908633668443452ull},  // cleared, 3 stars, score 49,010, kills 46 (43 in the stage), lives lost 0, continues 0, time 3:07.1 (play 3:04.0)
  {"4-1 easy, plane 1", 3747483564697857182ull},  // cleared, 2 stars, score 8,530, kills 35 (40 in the stage), lives lost 0, continues 0, time 1:45.5 (play 1:42.4)
  {"4-2 easy, plane 6", 6032023982288860127ull},  // cleared, 3 stars (perfect), score 10,550, kills 34 (34 in the stage), lives lost 0, continues 0, time 1:36.4 (play 1:33.3)
  {"4-3 easy, plane 11", 14834343087513479004ull},  // cleared, 2 stars, score 28,930, kills 34 (36 in the stage), lives lost 0, continues 0, time 2:53.2 (play 2:50.0)
  {"4-4 easy, plane 19", 5905172162122531655ull},  // cleared, 3 stars, score 13,270, kills 32 (33 in the stage), lives lost 0, continues 0, time 1:41.3 (play 1:38.2)
  {"4-5 easy, plane 24", 12836617026104474595ull},  // cleared, 3 stars, score 78,940, kills 46 (38 in the stage), lives lost 0, continues 0, time 3:40.9 (play 3:37.8)
  {"5-1 easy, plane 1", 7220804894842047404ull},  // cleared, 1 star, score 18,340, kills 27 (36 in the stage), lives lost 0, continues 0, time 3:05.5 (play 3:02.4)
  {"5-2 easy, plane 6", 14576753139575629451ull},  // cleared, 3 stars (perfect), score 18,140, kills 38 (38 in the stage), lives lost 0, continues 0, time 1:42.9 (play 1:39.8)
  {"5-3 easy, plane 11", 7842335809930167628ull},  // cleared, 1 star, score 32,960, kills 28 (37 in the stage), lives lost 1, continues 0, time 3:24.6 (play 3:21.4)
  {"5-4 easy, plane 19", 18168593867304514348ull},  // cleared, 1 star, score 10,650, kills 23 (36 in the stage), lives lost 0, continues 0, time 1:45.7 (play 1:42.6)
  {"5-5 easy, plane 24", 16135169260761502622ull},  // cleared, 3 stars, score 62,000, kills 33 (34 in the stage), lives lost 0, continues 0, time 4:02.7 (play 3:59.6)
  {"6-1 easy, plane 1", 11656812697839765356ull},  // cleared, 1 star, score 23,420, kills 37 (53 in the stage), lives lost 0, continues 0, time 3:07.8 (play 3:04.7)
  {"6-2 easy, plane 6", 1521864169731217049ull},  // cleared, 1 star, score 13,980, kills 43 (51 in the stage), lives lost 0, continues 0, time 1:37.2 (play 1:34.1)
  {"6-3 easy, plane 11", 10226881985758963669ull},  // cleared, 1 star, score 39,600, kills 40 (51 in the stage), lives lost 0, continues 0, time 3:36.6 (play 3:33.5)
  {"6-4 easy, plane 19", 14774374565762885515ull},  // cleared, 1 star, score 11,060, kills 33 (56 in the stage), lives lost 0, continues 0, time 1:51.6 (play 1:48.5)
  {"6-5 easy, plane 24", 4888219407975391907ull},  // cleared, 1 star, score 35,580, kills 43 (57 in the stage), lives lost 2, continues 1, time 5:21.4 (play 5:18.3)
  {"7-1 easy, plane 1", 13553686031251314062ull},  // cleared, 1 star, score 24,700, kills 22 (47 in the stage), lives lost 0, continues 0, time 3:11.6 (play 3:08.5)
  {"7-2 easy, plane 6", 2689718248859386349ull},  // cleared, 1 star, score 8,800, kills 27 (50 in the stage), lives lost 0, continues 0, time 1:36.9 (play 1:33.7)
  {"7-3 easy, plane 11", 12415738648418563489ull},  // cleared, 1 star, score 14,660, kills 29 (54 in the stage), lives lost 0, continues 0, time 1:53.8 (play 1:50.6)
  {"7-4 easy, plane 19", 16629912006723638467ull},  // cleared, 1 star, score 11,360, kills 23 (54 in the stage), lives lost 0, continues 0, time 1:52.4 (play 1:49.3)
  {"7-5 easy, plane 24", 15378460414605198984ull},  // cleared, 1 star, score 33,900, kills 21 (51 in the stage), lives lost 1, continues 0, time 4:07.0 (play 4:03.8)
  {"8-1 easy, plane 1", 993227379017799217ull},  // cleared, 1 star, score 21,140, kills 32 (51 in the stage), lives lost 2, continues 1, time 3:27.8 (play 3:24.7)
  {"8-2 easy, plane 6", 7467616421443578040ull},  // cleared, 1 star, score 16,600, kills 39 (50 in the stage), lives lost 1, continues 0, time 1:44.1 (play 1:41.0)
  {"8-3 easy, plane 11", 8511507447386597781ull},  // cleared, 1 star, score 35,920, kills 29 (49 in the stage), lives lost 1, continues 0, time 3:42.6 (play 3:39.5)
  {"8-4 easy, plane 19", 12375369420500692737ull},  // game over, 0 stars, score 5,880, kills 17 (51 in the stage), lives lost 3, continues 1, time 1:06.1 (play 1:03.0)
  {"8-5 easy, plane 24", 7463887998301731285ull},  // cleared, 1 star, score 31,020, kills 23 (51 in the stage), lives lost 0, continues 0, time 3:36.8 (play 3:33.6)
  {"9-1 easy, plane 1", 10205913289614637446ull},  // cleared, 1 star, score 24,280, kills 32 (53 in the stage), lives lost 2, continues 1, time 3:49.1 (play 3:46.0)
  {"9-2 easy, plane 6", 2187826325645721168ull},  // cleared, 1 star, score 12,580, kills 38 (50 in the stage), lives lost 0, continues 0, time 1:43.6 (play 1:40.4)
  {"9-3 easy, plane 11", 17576137661258299482ull},  // cleared, 1 star, score 28,640, kills 31 (50 in the stage), lives lost 1, continues 0, time 3:24.6 (play 3:21.5)
  {"9-4 easy, plane 19", 12586246072356550948ull},  // cleared, 1 star, score 9,520, kills 26 (50 in the stage), lives lost 1, continues 0, time 1:51.0 (play 1:47.9)
  {"9-5 easy, plane 24", 12491712666433813800ull},  // cleared, 1 star, score 70,560, kills 35 (50 in the stage), lives lost 2, continues 1, time 4:46.9 (play 4:43.7)
  {"10-1 easy, plane 1", 325365923202418689ull},  // cleared, 1 star, score 28,940, kills 31 (53 in the stage), lives lost 0, continues 0, time 2:56.7 (play 2:53.6)
  {"10-2 easy, plane 6", 5473599163939182641ull},  // cleared, 1 star, score 15,330, kills 39 (51 in the stage), lives lost 0, continues 0, time 1:40.1 (play 1:37.0)
  {"10-3 easy, plane 11", 12675917628874138622ull},  // cleared, 1 star, score 33,480, kills 26 (51 in the stage), lives lost 0, continues 0, time 3:35.2 (play 3:32.0)
  {"10-4 easy, plane 19", 8512559099015709724ull},  // cleared, 1 star, score 7,600, kills 21 (56 in the stage), lives lost 0, continues 0, time 1:51.0 (play 1:47.9)
  {"10-5 easy, plane 24", 5037079928535420422ull},  // cleared, 1 star, score 38,000, kills 21 (57 in the stage), lives lost 2, continues 1, time 4:15.1 (play 4:11.9)
  {"11-1 easy, plane 1", 13224739882300391447ull},  // cleared, 1 star, score 32,760, kills 18 (51 in the stage), lives lost 0, continues 0, time 3:47.5 (play 3:44.3)
  {"11-2 easy, plane 6", 14420840108019764621ull},  // game over, 0 stars, score 5,960, kills 13 (52 in the stage), lives lost 3, continues 1, time 0:57.2 (play 0:54.1)
  {"11-3 easy, plane 11", 12504335076380907562ull},  // cleared, 1 star, score 9,810, kills 15 (51 in the stage), lives lost 2, continues 1, time 1:53.2 (play 1:50.1)
  {"11-4 easy, plane 19", 15515094232168174604ull},  // cleared, 1 star, score 8,500, kills 20 (56 in the stage), lives lost 0, continues 0, time 1:52.3 (play 1:49.1)
  {"11-5 easy, plane 24", 2557338642472794705ull},  // cleared, 1 star, score 43,230, kills 18 (59 in the stage), lives lost 2, continues 1, time 3:51.9 (play 3:48.7)
  {"endless hard, plane 12", 9393645834521982055ull},  // gave up, score 460, kills 4, lives lost 0, continues 0, wave 0, time 1:30.0 (play 1:23.9)
  {"endless hard, plane 23", 8324232967950753791ull},  // gave up, score 1,260, kills 10, lives lost 0, continues 0, wave 0, time 1:30.0 (play 1:23.9)
  {"endless, plane 16", 9366253707873488641ull},  // not finished, score 4,900, kills 14, lives lost 0, continues 0, wave 1, time 1:30.0 (play 1:26.9)
  {"endless, plane 5", 14929286683673448645ull},  // gave up, score 6,330, kills 32, lives lost 0, continues 0, wave 1, time 1:30.0 (play 1:23.9)
};

}  // namespace zv::test
