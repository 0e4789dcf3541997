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
  {"1-1 easy, plane 1", 9828300869878584473ull},  // cleared, 3 stars (perfect), score 13,190, kills 38 (38 in the stage), lives lost 0, continues 0, time 1:45.4 (play 1:42.3)
  {"1-2 easy, plane 6", 913182587472890755ull},  // cleared, 3 stars (perfect), score 6,570, kills 38 (38 in the stage), lives lost 0, continues 0, time 1:26.9 (play 1:23.7)
  {"1-3 easy, plane 11", 3939467038644546968ull},  // cleared, 3 stars (perfect), score 18,520, kills 37 (37 in the stage), lives lost 0, continues 0, time 1:58.8 (play 1:55.7)
  {"1-4 easy, plane 19", 15627488586390712718ull},  // cleared, 3 stars (perfect), score 9,110, kills 45 (45 in the stage), lives lost 0, continues 0, time 1:41.2 (play 1:38.1)
  {"1-5 easy, plane 24", 12156749881356183374ull},  // cleared, 3 stars (perfect), score 47,150, kills 52 (47 in the stage), lives lost 0, continues 0, time 2:33.4 (play 2:30.3)
  {"2-1 easy, plane 1", 13487711572428641110ull},  // cleared, 3 stars (perfect), score 19,680, kills 42 (42 in the stage), lives lost 0, continues 0, time 2:05.0 (play 2:01.9)
  {"2-2 easy, plane 6", 9921360018082149434ull},  // cleared, 3 stars (perfect), score 27,250, kills 46 (46 in the stage), lives lost 0, continues 0, time 1:59.7 (play 1:56.5)
  {"2-3 easy, plane 11", 2036268946649060913ull},  // cleared, 3 stars (perfect), score 29,210, kills 45 (45 in the stage), lives lost 0, continues 0, time 2:18.8 (play 2:15.6)
  {"2-4 easy, plane 19", 16243866900588842967ull},  // cleared, 3 stars (perfect), score 32,890, kills 50 (48 in the stage), lives lost 0, continues 0, time 2:06.3 (play 2:03.1)
  {"2-5 easy, plane 24", 7790554913267091647ull},  // cleared, 3 stars (perfect), score 48,850, kills 54 (51 in the stage), lives lost 0, continues 0, time 2:28.5 (play 2:25.4)
  {"3-1 easy, plane 1", 12344694592148696572ull},  // cleared, 3 stars, score 24,450, kills 37 (38 in the stage), lives lost 0, continues 0, time 2:15.6 (play 2:12.5)
  {"3-2 easy, plane 6", 15618212861569722302ull},  // cleared, 3 stars (perfect), score 10,420, kills 41 (41 in the stage), lives lost 0, continues 0, time 1:34.5 (play 1:31.3)
  {"3-3 easy, plane 11", 15263103942299288051ull},  // cleared, 3 stars (perfect), score 33,980, kills 39 (39 in the stage), lives lost 0, continues 0, time 2:23.9 (play 2:20.7)
  {"3-4 easy, plane 19", 11701478640829097922ull},  // cleared, 2 stars, score 11,220, kills 38 (41 in the stage), lives lost 0, continues 0, time 1:40.1 (play 1:37.0)
  {"3-5 easy, plane 24", 6939444247451520177ull},  // cleared, 3 stars, score 68,460, kills 46 (43 in the stage), lives lost 0, continues 0, time 3:10.4 (play 3:07.3)
  {"4-1 easy, plane 1", 8711380201665842936ull},  // cleared, 2 stars, score 8,830, kills 37 (40 in the stage), lives lost 0, continues 0, time 1:46.6 (play 1:43.5)
  {"4-2 easy, plane 6", 6664904344073574756ull},  // cleared, 3 stars (perfect), score 12,550, kills 34 (34 in the stage), lives lost 0, continues 0, time 1:36.6 (play 1:33.5)
  {"4-3 easy, plane 11", 2315312095514649289ull},  // cleared, 3 stars (perfect), score 37,580, kills 36 (36 in the stage), lives lost 0, continues 0, time 2:49.0 (play 2:45.9)
  {"4-4 easy, plane 19", 6786628749089060463ull},  // cleared, 2 stars, score 9,990, kills 30 (33 in the stage), lives lost 0, continues 0, time 1:43.8 (play 1:40.7)
  {"4-5 easy, plane 24", 2883524525775270388ull},  // cleared, 3 stars, score 80,210, kills 47 (38 in the stage), lives lost 0, continues 0, time 3:37.5 (play 3:34.3)
  {"5-1 easy, plane 1", 18318294876793310584ull},  // cleared, 3 stars (perfect), score 41,060, kills 36 (36 in the stage), lives lost 0, continues 0, time 3:06.6 (play 3:03.4)
  {"5-2 easy, plane 6", 14607138526682818367ull},  // cleared, 3 stars (perfect), score 14,640, kills 38 (38 in the stage), lives lost 0, continues 0, time 1:43.9 (play 1:40.7)
  {"5-3 easy, plane 11", 12081882823061021091ull},  // cleared, 2 stars, score 36,540, kills 33 (37 in the stage), lives lost 0, continues 0, time 3:24.4 (play 3:21.3)
  {"5-4 easy, plane 19", 4312939683023363174ull},  // cleared, 1 star, score 17,630, kills 30 (36 in the stage), lives lost 0, continues 0, time 1:46.4 (play 1:43.3)
  {"5-5 easy, plane 24", 5306833338634889422ull},  // cleared, 1 star, score 57,140, kills 27 (34 in the stage), lives lost 0, continues 0, time 3:57.5 (play 3:54.4)
  {"6-1 easy, plane 1", 14146356655002741998ull},  // cleared, 1 star, score 23,420, kills 43 (53 in the stage), lives lost 0, continues 0, time 3:03.6 (play 3:00.5)
  {"6-2 easy, plane 6", 15552338129982287985ull},  // cleared, 1 star, score 10,210, kills 40 (51 in the stage), lives lost 0, continues 0, time 1:38.6 (play 1:35.5)
  {"6-3 easy, plane 11", 2932458277679305361ull},  // cleared, 1 star, score 27,100, kills 40 (51 in the stage), lives lost 0, continues 0, time 3:35.1 (play 3:31.9)
  {"6-4 easy, plane 19", 9574520035398701311ull},  // cleared, 1 star, score 9,430, kills 24 (56 in the stage), lives lost 0, continues 0, time 1:51.0 (play 1:47.9)
  {"6-5 easy, plane 24", 5106232944000488910ull},  // game over, 0 stars, score 13,080, kills 31 (57 in the stage), lives lost 3, continues 1, time 3:45.3 (play 3:42.2)
  {"7-1 easy, plane 1", 14870902542261132730ull},  // cleared, 1 star, score 25,220, kills 23 (47 in the stage), lives lost 0, continues 0, time 3:30.7 (play 3:27.5)
  {"7-2 easy, plane 6", 12759707201787974911ull},  // cleared, 1 star, score 12,580, kills 29 (50 in the stage), lives lost 0, continues 0, time 1:36.9 (play 1:33.8)
  {"7-3 easy, plane 11", 1805682040990798436ull},  // cleared, 1 star, score 15,540, kills 28 (54 in the stage), lives lost 0, continues 0, time 1:53.4 (play 1:50.3)
  {"7-4 easy, plane 19", 470719486133541713ull},  // cleared, 1 star, score 8,880, kills 20 (54 in the stage), lives lost 0, continues 0, time 2:01.1 (play 1:58.0)
  {"7-5 easy, plane 24", 9379142175538437262ull},  // cleared, 1 star, score 31,480, kills 24 (51 in the stage), lives lost 1, continues 0, time 4:17.1 (play 4:14.0)
  {"8-1 easy, plane 1", 13771910297576922892ull},  // cleared, 1 star, score 20,220, kills 30 (51 in the stage), lives lost 2, continues 1, time 3:25.0 (play 3:21.9)
  {"8-2 easy, plane 6", 12669759008318069828ull},  // cleared, 1 star, score 16,670, kills 34 (50 in the stage), lives lost 1, continues 0, time 1:44.6 (play 1:41.5)
  {"8-3 easy, plane 11", 10426350860276358714ull},  // cleared, 1 star, score 17,840, kills 15 (49 in the stage), lives lost 2, continues 1, time 3:42.2 (play 3:39.1)
  {"8-4 easy, plane 19", 8267779782763336881ull},  // cleared, 1 star, score 8,960, kills 25 (51 in the stage), lives lost 0, continues 0, time 1:45.8 (play 1:42.6)
  {"8-5 easy, plane 24", 12502419693787225946ull},  // cleared, 1 star, score 34,040, kills 31 (51 in the stage), lives lost 2, continues 1, time 3:46.2 (play 3:43.1)
  {"9-1 easy, plane 1", 1664012433156113204ull},  // cleared, 1 star, score 27,400, kills 32 (53 in the stage), lives lost 2, continues 1, time 3:44.3 (play 3:41.2)
  {"9-2 easy, plane 6", 13965074718667788783ull},  // cleared, 3 stars (perfect), score 25,340, kills 50 (50 in the stage), lives lost 0, continues 0, time 1:35.7 (play 1:32.6)
  {"9-3 easy, plane 11", 15214213897730721072ull},  // cleared, 1 star, score 26,880, kills 29 (50 in the stage), lives lost 2, continues 1, time 3:26.1 (play 3:23.0)
  {"9-4 easy, plane 19", 2436516738772009080ull},  // game over, 0 stars, score 5,580, kills 25 (50 in the stage), lives lost 3, continues 1, time 1:38.6 (play 1:35.5)
  {"9-5 easy, plane 24", 13923991678473413586ull},  // cleared, 1 star, score 35,460, kills 30 (50 in the stage), lives lost 0, continues 0, time 5:04.0 (play 5:00.9)
  {"10-1 easy, plane 1", 13467432034247176511ull},  // cleared, 1 star, score 29,210, kills 27 (53 in the stage), lives lost 0, continues 0, time 3:01.8 (play 2:58.6)
  {"10-2 easy, plane 6", 4374236128190044334ull},  // cleared, 1 star, score 12,780, kills 34 (51 in the stage), lives lost 0, continues 0, time 1:48.2 (play 1:45.0)
  {"10-3 easy, plane 11", 2556916990232806181ull},  // cleared, 1 star, score 31,060, kills 25 (51 in the stage), lives lost 0, continues 0, time 3:31.1 (play 3:27.9)
  {"10-4 easy, plane 19", 15906264457153563322ull},  // cleared, 1 star, score 6,040, kills 24 (56 in the stage), lives lost 2, continues 1, time 1:55.7 (play 1:52.6)
  {"10-5 easy, plane 24", 12640158258697260989ull},  // cleared, 1 star, score 42,900, kills 32 (57 in the stage), lives lost 2, continues 1, time 3:57.6 (play 3:54.5)
  {"11-1 easy, plane 1", 4610849668722898575ull},  // cleared, 1 star, score 35,410, kills 26 (51 in the stage), lives lost 0, continues 0, time 3:59.6 (play 3:56.4)
  {"11-2 easy, plane 6", 13160609629470678831ull},  // cleared, 1 star, score 14,250, kills 31 (52 in the stage), lives lost 1, continues 0, time 1:52.5 (play 1:49.4)
  {"11-3 easy, plane 11", 12849071083748232387ull},  // cleared, 1 star, score 9,400, kills 18 (51 in the stage), lives lost 0, continues 0, time 1:48.5 (play 1:45.4)
  {"11-4 easy, plane 19", 18272821295038285024ull},  // cleared, 1 star, score 6,920, kills 16 (56 in the stage), lives lost 2, continues 1, time 1:58.1 (play 1:54.9)
  {"11-5 easy, plane 24", 13298258443266072389ull},  // cleared, 1 star, score 44,240, kills 17 (59 in the stage), lives lost 0, continues 0, time 3:47.1 (play 3:43.9)
  {"endless hard, plane 12", 8669435094483080913ull},  // gave up, score 440, kills 3, lives lost 0, continues 0, wave 0, time 1:30.0 (play 1:23.9)
  {"endless hard, plane 23", 11666725208332847897ull},  // gave up, score 1,040, kills 9, lives lost 0, continues 0, wave 0, time 1:30.0 (play 1:23.9)
  {"endless, plane 16", 11160374069134925516ull},  // gave up, score 8,620, kills 21, lives lost 0, continues 0, wave 1, time 1:30.0 (play 1:23.9)
  {"endless, plane 5", 12548411393958428232ull},  // gave up, score 10,430, kills 35, lives lost 0, continues 0, wave 1, time 1:30.0 (play 1:23.9)
};

}  // namespace zv::test
