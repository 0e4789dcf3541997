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
  {"1-1 easy, plane 1", 10831584652469112165ull},  // cleared, 3 stars (perfect), score 13,190, kills 38 (38 in the stage), lives lost 0, continues 0, time 1:45.4 (play 1:42.3)
  {"1-2 easy, plane 6", 9327695511540046081ull},  // cleared, 3 stars (perfect), score 6,570, kills 38 (38 in the stage), lives lost 0, continues 0, time 1:26.9 (play 1:23.7)
  {"1-3 easy, plane 11", 18055444362162315890ull},  // cleared, 3 stars (perfect), score 18,520, kills 37 (37 in the stage), lives lost 0, continues 0, time 1:58.8 (play 1:55.7)
  {"1-4 easy, plane 19", 15189410032281444350ull},  // cleared, 3 stars (perfect), score 9,110, kills 45 (45 in the stage), lives lost 0, continues 0, time 1:41.2 (play 1:38.1)
  {"1-5 easy, plane 24", 9327886804011963673ull},  // cleared, 3 stars (perfect), score 47,150, kills 52 (47 in the stage), lives lost 0, continues 0, time 2:33.4 (play 2:30.3)
  {"2-1 easy, plane 1", 4130375713148215177ull},  // cleared, 3 stars, score 21,300, kills 50 (51 in the stage), lives lost 0, continues 0, time 1:58.6 (play 1:55.4)
  {"2-2 easy, plane 6", 10002506327905389515ull},  // cleared, 3 stars (perfect), score 24,430, kills 47 (47 in the stage), lives lost 0, continues 0, time 1:56.2 (play 1:53.0)
  {"2-3 easy, plane 11", 6049388039200325881ull},  // cleared, 3 stars, score 26,680, kills 53 (54 in the stage), lives lost 0, continues 0, time 2:15.5 (play 2:12.4)
  {"2-4 easy, plane 19", 10621572287967226118ull},  // cleared, 3 stars, score 28,890, kills 52 (51 in the stage), lives lost 0, continues 0, time 2:11.1 (play 2:08.0)
  {"2-5 easy, plane 24", 6400367466890179678ull},  // cleared, 3 stars (perfect), score 49,160, kills 61 (58 in the stage), lives lost 0, continues 0, time 2:27.5 (play 2:24.4)
  {"3-1 easy, plane 1", 13833096890326414713ull},  // cleared, 3 stars, score 38,560, kills 56 (58 in the stage), lives lost 0, continues 0, time 2:34.5 (play 2:31.3)
  {"3-2 easy, plane 6", 14175677260151644854ull},  // cleared, 3 stars, score 20,250, kills 62 (63 in the stage), lives lost 0, continues 0, time 1:43.1 (play 1:40.0)
  {"3-3 easy, plane 11", 8752560999553855968ull},  // cleared, 3 stars, score 33,900, kills 59 (61 in the stage), lives lost 0, continues 0, time 2:27.7 (play 2:24.5)
  {"3-4 easy, plane 19", 14987638609309290557ull},  // cleared, 3 stars, score 19,960, kills 59 (61 in the stage), lives lost 0, continues 0, time 1:48.1 (play 1:45.0)
  {"3-5 easy, plane 24", 2698362782320358693ull},  // cleared, 3 stars, score 74,000, kills 69 (66 in the stage), lives lost 0, continues 0, time 3:20.9 (play 3:17.8)
  {"4-1 easy, plane 1", 15737951830010392491ull},  // cleared, 2 stars, score 20,000, kills 59 (63 in the stage), lives lost 0, continues 0, time 1:37.8 (play 1:34.7)
  {"4-2 easy, plane 6", 5452492317512426988ull},  // cleared, 3 stars, score 24,990, kills 67 (68 in the stage), lives lost 0, continues 0, time 1:42.9 (play 1:39.8)
  {"4-3 easy, plane 11", 16304811213316393978ull},  // cleared, 3 stars, score 38,410, kills 64 (65 in the stage), lives lost 0, continues 0, time 2:44.1 (play 2:41.0)
  {"4-4 easy, plane 19", 4053319147601481018ull},  // cleared, 2 stars, score 21,550, kills 58 (67 in the stage), lives lost 0, continues 0, time 1:44.5 (play 1:41.4)
  {"4-5 easy, plane 24", 4302831646245691664ull},  // cleared, 3 stars, score 113,110, kills 82 (72 in the stage), lives lost 0, continues 0, time 3:55.7 (play 3:52.5)
  {"5-1 easy, plane 1", 18266841780466381254ull},  // cleared, 3 stars (perfect), score 60,020, kills 68 (68 in the stage), lives lost 0, continues 0, time 2:53.0 (play 2:49.9)
  {"5-2 easy, plane 6", 16735695699123396290ull},  // cleared, 3 stars, score 24,790, kills 71 (72 in the stage), lives lost 0, continues 0, time 1:41.7 (play 1:38.6)
  {"5-3 easy, plane 11", 11572243471171630896ull},  // cleared, 2 stars, score 54,670, kills 65 (70 in the stage), lives lost 1, continues 0, time 3:09.2 (play 3:06.1)
  {"5-4 easy, plane 19", 15026570565537162146ull},  // cleared, 1 star, score 20,440, kills 60 (71 in the stage), lives lost 1, continues 0, time 1:47.8 (play 1:44.7)
  {"5-5 easy, plane 24", 5488187595374622984ull},  // cleared, 3 stars, score 70,430, kills 75 (78 in the stage), lives lost 1, continues 0, time 3:53.7 (play 3:50.6)
  {"12-1 easy, plane 1", 2557775784120851820ull},  // cleared, 2 stars, score 70,830, kills 63 (67 in the stage), lives lost 1, continues 0, time 3:06.7 (play 3:03.6)
  {"12-2 easy, plane 6", 17825219109668167277ull},  // cleared, 3 stars, score 28,700, kills 68 (70 in the stage), lives lost 0, continues 0, time 1:36.5 (play 1:33.3)
  {"12-3 easy, plane 11", 6251874897872576986ull},  // cleared, 1 star, score 22,250, kills 58 (70 in the stage), lives lost 0, continues 0, time 1:39.8 (play 1:36.6)
  {"12-4 easy, plane 19", 17020960451255379408ull},  // cleared, 1 star, score 22,240, kills 56 (70 in the stage), lives lost 0, continues 0, time 1:43.5 (play 1:40.3)
  {"12-5 easy, plane 24", 10825011745421985012ull},  // cleared, 2 stars, score 128,410, kills 68 (76 in the stage), lives lost 1, continues 0, time 3:44.2 (play 3:41.1)
  {"13-1 easy, plane 1", 9443616895260860239ull},  // cleared, 2 stars, score 84,820, kills 59 (68 in the stage), lives lost 2, continues 1, time 3:11.8 (play 3:08.7)
  {"13-2 easy, plane 6", 13770496809213923429ull},  // cleared, 2 stars, score 31,580, kills 62 (71 in the stage), lives lost 1, continues 0, time 1:31.8 (play 1:28.7)
  {"13-3 easy, plane 11", 12180163443036114552ull},  // cleared, 1 star, score 80,570, kills 55 (68 in the stage), lives lost 0, continues 0, time 3:23.4 (play 3:20.2)
  {"13-4 easy, plane 19", 13027650548386857631ull},  // cleared, 1 star, score 20,350, kills 53 (74 in the stage), lives lost 2, continues 1, time 1:48.3 (play 1:45.2)
  {"13-5 easy, plane 24", 2831214251626425694ull},  // cleared, 1 star, score 125,320, kills 55 (74 in the stage), lives lost 0, continues 0, time 3:53.6 (play 3:50.5)
  {"endless hard, plane 12", 17055009176498027338ull},  // gave up, score 440, kills 3, lives lost 0, continues 0, wave 0, time 1:30.0 (play 1:23.9)
  {"endless hard, plane 23", 4016490866259880478ull},  // gave up, score 1,040, kills 9, lives lost 0, continues 0, wave 0, time 1:30.0 (play 1:23.9)
  {"endless, plane 16", 4211284205616678111ull},  // gave up, score 8,620, kills 21, lives lost 0, continues 0, wave 1, time 1:30.0 (play 1:23.9)
  {"endless, plane 5", 8646774376393528014ull},  // gave up, score 10,430, kills 35, lives lost 0, continues 0, wave 1, time 1:30.0 (play 1:23.9)
};

}  // namespace zv::test
