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
  {"1-1 easy, plane 1", 17836650948723790709ull},  // cleared, 3 stars (perfect), score 15,190, kills 38 (38 in the stage), lives lost 0, continues 0, time 1:44.1 (play 1:41.0)
  {"1-2 easy, plane 6", 331837441281925127ull},  // cleared, 3 stars (perfect), score 9,070, kills 38 (38 in the stage), lives lost 0, continues 0, time 1:27.2 (play 1:24.1)
  {"1-3 easy, plane 11", 15523726794876622318ull},  // cleared, 3 stars (perfect), score 20,020, kills 37 (37 in the stage), lives lost 0, continues 0, time 1:58.0 (play 1:54.8)
  {"1-4 easy, plane 19", 14981394268014295493ull},  // cleared, 3 stars (perfect), score 13,610, kills 45 (45 in the stage), lives lost 0, continues 0, time 1:40.6 (play 1:37.5)
  {"1-5 easy, plane 24", 4048494626656759942ull},  // cleared, 3 stars (perfect), score 50,650, kills 52 (47 in the stage), lives lost 0, continues 0, time 2:33.1 (play 2:29.9)
  {"2-1 easy, plane 1", 5593117947731017049ull},  // cleared, 3 stars (perfect), score 22,680, kills 42 (42 in the stage), lives lost 0, continues 0, time 2:00.8 (play 1:57.6)
  {"2-2 easy, plane 6", 14167206092444787806ull},  // cleared, 3 stars (perfect), score 23,250, kills 46 (46 in the stage), lives lost 0, continues 0, time 1:57.4 (play 1:54.3)
  {"2-3 easy, plane 11", 3026757303346138552ull},  // cleared, 3 stars (perfect), score 29,710, kills 45 (45 in the stage), lives lost 0, continues 0, time 2:18.3 (play 2:15.2)
  {"2-4 easy, plane 19", 15280622169534751336ull},  // cleared, 3 stars, score 25,580, kills 49 (48 in the stage), lives lost 0, continues 0, time 2:08.4 (play 2:05.3)
  {"2-5 easy, plane 24", 420806576040473300ull},  // cleared, 3 stars, score 47,580, kills 53 (51 in the stage), lives lost 0, continues 0, time 2:34.2 (play 2:31.1)
  {"3-1 easy, plane 1", 12470420007243442313ull},  // cleared, 3 stars (perfect), score 30,950, kills 38 (38 in the stage), lives lost 0, continues 0, time 2:15.5 (play 2:12.4)
  {"3-2 easy, plane 6", 5495625700140088694ull},  // cleared, 3 stars (perfect), score 9,420, kills 41 (41 in the stage), lives lost 0, continues 0, time 1:35.2 (play 1:32.1)
  {"3-3 easy, plane 11", 16059114470166033350ull},  // cleared, 3 stars (perfect), score 33,980, kills 39 (39 in the stage), lives lost 0, continues 0, time 2:24.0 (play 2:20.9)
  {"3-4 easy, plane 19", 2198477004806065833ull},  // cleared, 2 stars, score 9,670, kills 37 (41 in the stage), lives lost 0, continues 0, time 1:39.7 (play 1:36.6)
  {"3-5 easy, plane 24", 8909824834785212075ull},  // cleared, 3 stars, score 67,460, kills 50 (43 in the stage), lives lost 0, continues 0, time 3:08.3 (play 3:05.2)
  {"4-1 easy, plane 1", 9511471957853425141ull},  // cleared, 3 stars, score 11,210, kills 38 (40 in the stage), lives lost 0, continues 0, time 1:46.0 (play 1:42.9)
  {"4-2 easy, plane 6", 16490492906965217746ull},  // cleared, 3 stars (perfect), score 11,050, kills 34 (34 in the stage), lives lost 0, continues 0, time 1:37.3 (play 1:34.1)
  {"4-3 easy, plane 11", 4716036245971515145ull},  // cleared, 2 stars, score 25,850, kills 33 (36 in the stage), lives lost 0, continues 0, time 2:48.8 (play 2:45.7)
  {"4-4 easy, plane 19", 15858220844266389766ull},  // cleared, 3 stars, score 12,270, kills 32 (33 in the stage), lives lost 0, continues 0, time 1:43.1 (play 1:39.9)
  {"4-5 easy, plane 24", 5254088871744607543ull},  // cleared, 3 stars, score 78,910, kills 49 (38 in the stage), lives lost 0, continues 0, time 3:38.2 (play 3:35.1)
  {"5-1 easy, plane 1", 9244946057091669660ull},  // cleared, 3 stars (perfect), score 46,560, kills 36 (36 in the stage), lives lost 0, continues 0, time 3:04.0 (play 3:00.9)
  {"5-2 easy, plane 6", 12518553625295882260ull},  // cleared, 3 stars (perfect), score 15,640, kills 38 (38 in the stage), lives lost 0, continues 0, time 1:44.4 (play 1:41.3)
  {"5-3 easy, plane 11", 4733213533519768448ull},  // cleared, 2 stars, score 34,680, kills 34 (37 in the stage), lives lost 0, continues 0, time 3:15.5 (play 3:12.4)
  {"5-4 easy, plane 19", 1325615029266052494ull},  // cleared, 2 stars, score 17,210, kills 34 (36 in the stage), lives lost 0, continues 0, time 1:43.6 (play 1:40.5)
  {"5-5 easy, plane 24", 14836521914898657747ull},  // cleared, 3 stars, score 59,560, kills 36 (34 in the stage), lives lost 0, continues 0, time 3:52.5 (play 3:49.3)
  {"6-1 easy, plane 1", 14735216598880361101ull},  // cleared, 1 star, score 35,940, kills 42 (53 in the stage), lives lost 0, continues 0, time 3:04.7 (play 3:01.6)
  {"6-2 easy, plane 6", 8462651116377836553ull},  // cleared, 1 star, score 12,060, kills 41 (51 in the stage), lives lost 1, continues 0, time 1:38.1 (play 1:35.0)
  {"6-3 easy, plane 11", 13035288290326805471ull},  // cleared, 1 star, score 24,200, kills 39 (51 in the stage), lives lost 0, continues 0, time 3:28.5 (play 3:25.4)
  {"6-4 easy, plane 19", 4023348252061924858ull},  // cleared, 1 star, score 14,600, kills 34 (56 in the stage), lives lost 0, continues 0, time 1:51.0 (play 1:47.9)
  {"6-5 easy, plane 24", 9465568092542157313ull},  // cleared, 1 star, score 39,720, kills 43 (57 in the stage), lives lost 0, continues 0, time 4:49.7 (play 4:46.6)
  {"7-1 easy, plane 1", 17977415271121041651ull},  // cleared, 1 star, score 24,260, kills 23 (47 in the stage), lives lost 0, continues 0, time 3:12.4 (play 3:09.2)
  {"7-2 easy, plane 6", 11112929149178901622ull},  // cleared, 1 star, score 15,080, kills 29 (50 in the stage), lives lost 0, continues 0, time 1:36.9 (play 1:33.8)
  {"7-3 easy, plane 11", 18279520052076740848ull},  // cleared, 1 star, score 14,540, kills 31 (54 in the stage), lives lost 0, continues 0, time 1:54.4 (play 1:51.3)
  {"7-4 easy, plane 19", 3244506112993682491ull},  // cleared, 1 star, score 14,030, kills 23 (54 in the stage), lives lost 0, continues 0, time 1:59.4 (play 1:56.3)
  {"7-5 easy, plane 24", 13844132705958711401ull},  // cleared, 1 star, score 31,500, kills 21 (51 in the stage), lives lost 1, continues 0, time 4:17.0 (play 4:13.8)
  {"8-1 easy, plane 1", 18422086789969458712ull},  // game over, 0 stars, score 7,400, kills 26 (51 in the stage), lives lost 3, continues 1, time 1:27.8 (play 1:24.6)
  {"8-2 easy, plane 6", 6442355698012455808ull},  // cleared, 1 star, score 14,810, kills 39 (50 in the stage), lives lost 0, continues 0, time 1:42.4 (play 1:39.3)
  {"8-3 easy, plane 11", 15331855920177002674ull},  // cleared, 1 star, score 36,140, kills 30 (49 in the stage), lives lost 0, continues 0, time 3:39.9 (play 3:36.8)
  {"8-4 easy, plane 19", 7074484295777567403ull},  // cleared, 1 star, score 8,720, kills 18 (51 in the stage), lives lost 2, continues 1, time 1:54.5 (play 1:51.4)
  {"8-5 easy, plane 24", 130583699137462846ull},  // cleared, 1 star, score 35,300, kills 30 (51 in the stage), lives lost 1, continues 0, time 3:41.8 (play 3:38.7)
  {"9-1 easy, plane 1", 4827312509637351919ull},  // cleared, 1 star, score 23,220, kills 32 (53 in the stage), lives lost 2, continues 1, time 3:44.4 (play 3:41.2)
  {"9-2 easy, plane 6", 4981453411365987932ull},  // cleared, 3 stars, score 21,440, kills 49 (50 in the stage), lives lost 0, continues 0, time 1:36.0 (play 1:32.9)
  {"9-3 easy, plane 11", 13831772710120628328ull},  // cleared, 1 star, score 25,940, kills 28 (50 in the stage), lives lost 0, continues 0, time 3:35.4 (play 3:32.3)
  {"9-4 easy, plane 19", 8156458059656861587ull},  // cleared, 1 star, score 9,980, kills 23 (50 in the stage), lives lost 1, continues 0, time 1:51.6 (play 1:48.4)
  {"9-5 easy, plane 24", 15644997699523875823ull},  // cleared, 1 star, score 38,120, kills 26 (50 in the stage), lives lost 2, continues 1, time 4:45.2 (play 4:42.0)
  {"10-1 easy, plane 1", 14009726518538231357ull},  // cleared, 1 star, score 36,130, kills 33 (53 in the stage), lives lost 0, continues 0, time 3:01.8 (play 2:58.7)
  {"10-2 easy, plane 6", 9932978962733699233ull},  // cleared, 1 star, score 14,540, kills 36 (51 in the stage), lives lost 0, continues 0, time 1:50.1 (play 1:46.9)
  {"10-3 easy, plane 11", 8676770788391711862ull},  // cleared, 1 star, score 33,940, kills 24 (51 in the stage), lives lost 0, continues 0, time 3:30.9 (play 3:27.7)
  {"10-4 easy, plane 19", 2527585040540436533ull},  // cleared, 1 star, score 8,180, kills 28 (56 in the stage), lives lost 1, continues 0, time 1:52.7 (play 1:49.5)
  {"10-5 easy, plane 24", 2956158271066586001ull},  // cleared, 1 star, score 44,260, kills 30 (57 in the stage), lives lost 2, continues 1, time 4:04.6 (play 4:01.5)
  {"11-1 easy, plane 1", 5886970604085518309ull},  // cleared, 1 star, score 38,010, kills 26 (51 in the stage), lives lost 0, continues 0, time 3:32.6 (play 3:29.5)
  {"11-2 easy, plane 6", 13210267997520239569ull},  // cleared, 1 star, score 16,490, kills 27 (52 in the stage), lives lost 0, continues 0, time 1:49.9 (play 1:46.7)
  {"11-3 easy, plane 11", 7336910310770757071ull},  // cleared, 1 star, score 5,820, kills 14 (51 in the stage), lives lost 0, continues 0, time 1:48.4 (play 1:45.3)
  {"11-4 easy, plane 19", 13525213375791769965ull},  // game over, 0 stars, score 7,190, kills 15 (56 in the stage), lives lost 3, continues 1, time 1:27.3 (play 1:24.2)
  {"11-5 easy, plane 24", 9689702424889293777ull},  // cleared, 1 star, score 48,730, kills 17 (59 in the stage), lives lost 0, continues 0, time 3:47.3 (play 3:44.2)
  {"endless hard, plane 12", 677263258613501418ull},  // gave up, score 440, kills 3, lives lost 0, continues 0, wave 0, time 1:30.0 (play 1:23.9)
  {"endless hard, plane 23", 1538349764756815093ull},  // gave up, score 1,040, kills 9, lives lost 0, continues 0, wave 0, time 1:30.0 (play 1:23.9)
  {"endless, plane 16", 1415194721949218226ull},  // gave up, score 5,870, kills 30, lives lost 0, continues 0, wave 1, time 1:30.0 (play 1:23.9)
  {"endless, plane 5", 140099450430347546ull},  // gave up, score 4,870, kills 30, lives lost 0, continues 0, wave 1, time 1:30.0 (play 1:23.9)
};

}  // namespace zv::test
