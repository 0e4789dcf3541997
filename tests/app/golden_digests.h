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
  {"1-1 easy, plane 1", 16027286909109118969ull},  // cleared, 3 stars (perfect), score 15,190, kills 38 (38 in the stage), lives lost 0, continues 0, time 1:43.0 (play 1:39.9)
  {"1-2 easy, plane 6", 12564627357247760460ull},  // cleared, 3 stars (perfect), score 7,070, kills 38 (38 in the stage), lives lost 0, continues 0, time 1:26.1 (play 1:23.0)
  {"1-3 easy, plane 11", 1770670704556046183ull},  // cleared, 3 stars (perfect), score 17,520, kills 37 (37 in the stage), lives lost 0, continues 0, time 2:01.9 (play 1:58.7)
  {"1-4 easy, plane 19", 17942352863604213060ull},  // cleared, 3 stars (perfect), score 13,610, kills 45 (45 in the stage), lives lost 0, continues 0, time 1:40.8 (play 1:37.6)
  {"1-5 easy, plane 24", 18009348937777596775ull},  // cleared, 3 stars (perfect), score 50,650, kills 52 (47 in the stage), lives lost 0, continues 0, time 2:33.2 (play 2:30.0)
  {"2-1 easy, plane 1", 617598779418385344ull},  // cleared, 3 stars (perfect), score 23,610, kills 51 (51 in the stage), lives lost 0, continues 0, time 1:55.7 (play 1:52.6)
  {"2-2 easy, plane 6", 4141799788416608033ull},  // cleared, 3 stars (perfect), score 24,930, kills 47 (47 in the stage), lives lost 0, continues 0, time 1:57.4 (play 1:54.3)
  {"2-3 easy, plane 11", 12881166521337834073ull},  // cleared, 3 stars (perfect), score 30,730, kills 54 (54 in the stage), lives lost 0, continues 0, time 2:14.8 (play 2:11.7)
  {"2-4 easy, plane 19", 13285057117375601986ull},  // cleared, 3 stars (perfect), score 33,820, kills 53 (51 in the stage), lives lost 0, continues 0, time 2:06.7 (play 2:03.6)
  {"2-5 easy, plane 24", 4642114523064219301ull},  // cleared, 3 stars, score 50,190, kills 60 (58 in the stage), lives lost 0, continues 0, time 2:35.5 (play 2:32.4)
  {"3-1 easy, plane 1", 1354034269702055988ull},  // cleared, 1 star, score 28,430, kills 48 (58 in the stage), lives lost 0, continues 0, time 2:23.9 (play 2:20.8)
  {"3-2 easy, plane 6", 6348731724305914997ull},  // cleared, 3 stars, score 17,750, kills 62 (63 in the stage), lives lost 0, continues 0, time 1:41.4 (play 1:38.3)
  {"3-3 easy, plane 11", 7623689290929344489ull},  // cleared, 2 stars, score 30,140, kills 57 (61 in the stage), lives lost 0, continues 0, time 2:23.8 (play 2:20.7)
  {"3-4 easy, plane 19", 6365091662788801844ull},  // cleared, 3 stars, score 19,560, kills 58 (61 in the stage), lives lost 0, continues 0, time 1:46.3 (play 1:43.2)
  {"3-5 easy, plane 24", 4782473422931703686ull},  // cleared, 3 stars, score 58,480, kills 66 (66 in the stage), lives lost 0, continues 0, time 3:20.0 (play 3:16.9)
  {"4-1 easy, plane 1", 5433074831734169207ull},  // cleared, 2 stars, score 19,600, kills 57 (63 in the stage), lives lost 0, continues 0, time 1:38.9 (play 1:35.8)
  {"4-2 easy, plane 6", 5863982255838425728ull},  // cleared, 3 stars, score 22,510, kills 67 (68 in the stage), lives lost 0, continues 0, time 1:42.5 (play 1:39.4)
  {"4-3 easy, plane 11", 317249970987774221ull},  // cleared, 3 stars, score 38,430, kills 64 (65 in the stage), lives lost 0, continues 0, time 2:44.7 (play 2:41.6)
  {"4-4 easy, plane 19", 11806293054664520416ull},  // cleared, 2 stars, score 23,640, kills 63 (67 in the stage), lives lost 1, continues 0, time 1:47.6 (play 1:44.5)
  {"4-5 easy, plane 24", 12647143790483543717ull},  // cleared, 3 stars, score 92,110, kills 76 (72 in the stage), lives lost 0, continues 0, time 3:39.2 (play 3:36.1)
  {"5-1 easy, plane 1", 17478251119239736399ull},  // cleared, 3 stars, score 51,670, kills 67 (68 in the stage), lives lost 0, continues 0, time 2:52.4 (play 2:49.2)
  {"5-2 easy, plane 6", 17866657651129363907ull},  // cleared, 3 stars, score 23,790, kills 71 (72 in the stage), lives lost 0, continues 0, time 1:42.7 (play 1:39.5)
  {"5-3 easy, plane 11", 15992715286633535610ull},  // cleared, 3 stars, score 66,230, kills 69 (70 in the stage), lives lost 0, continues 0, time 3:07.0 (play 3:03.9)
  {"5-4 easy, plane 19", 1577869358670293414ull},  // cleared, 1 star, score 17,520, kills 60 (71 in the stage), lives lost 1, continues 0, time 1:48.8 (play 1:45.6)
  {"5-5 easy, plane 24", 11253302750677498136ull},  // cleared, 3 stars, score 68,680, kills 79 (78 in the stage), lives lost 1, continues 0, time 3:51.5 (play 3:48.4)
  {"endless hard, plane 12", 4925730486386451156ull},  // gave up, score 360, kills 3, lives lost 0, continues 0, wave 0, time 1:30.0 (play 1:23.9)
  {"endless hard, plane 23", 9844951953024981345ull},  // gave up, score 1,260, kills 10, lives lost 0, continues 0, wave 0, time 1:30.0 (play 1:23.9)
  {"endless, plane 16", 9492183772055793120ull},  // gave up, score 9,460, kills 38, lives lost 0, continues 0, wave 1, time 1:30.0 (play 1:23.9)
  {"endless, plane 5", 18297235734429246102ull},  // gave up, score 9,440, kills 35, lives lost 0, continues 0, wave 1, time 1:30.0 (play 1:23.9)
};

}  // namespace zv::test
