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
  {"1-1 easy, plane 1", 16748852255422056761ull},  // cleared, 3 stars (perfect), score 15,190, kills 38 (38 in the stage), lives lost 0, continues 0, time 1:44.1 (play 1:41.0)
  {"1-2 easy, plane 6", 1700804178581901947ull},  // cleared, 3 stars (perfect), score 9,070, kills 38 (38 in the stage), lives lost 0, continues 0, time 1:27.2 (play 1:24.1)
  {"1-3 easy, plane 11", 8277547200973761916ull},  // cleared, 3 stars (perfect), score 20,020, kills 37 (37 in the stage), lives lost 0, continues 0, time 1:58.0 (play 1:54.8)
  {"1-4 easy, plane 19", 9599376637399288993ull},  // cleared, 3 stars (perfect), score 13,610, kills 45 (45 in the stage), lives lost 0, continues 0, time 1:40.6 (play 1:37.5)
  {"1-5 easy, plane 24", 13382160230473606304ull},  // cleared, 3 stars (perfect), score 50,650, kills 52 (47 in the stage), lives lost 0, continues 0, time 2:33.1 (play 2:29.9)
  {"2-1 easy, plane 1", 15029780819340707097ull},  // cleared, 3 stars (perfect), score 22,680, kills 42 (42 in the stage), lives lost 0, continues 0, time 2:00.8 (play 1:57.6)
  {"2-2 easy, plane 6", 12396385423994478462ull},  // cleared, 3 stars (perfect), score 23,250, kills 46 (46 in the stage), lives lost 0, continues 0, time 1:57.4 (play 1:54.3)
  {"2-3 easy, plane 11", 17268864805659092920ull},  // cleared, 3 stars (perfect), score 29,710, kills 45 (45 in the stage), lives lost 0, continues 0, time 2:18.3 (play 2:15.2)
  {"2-4 easy, plane 19", 17299085936041170748ull},  // cleared, 3 stars, score 25,580, kills 49 (48 in the stage), lives lost 0, continues 0, time 2:08.4 (play 2:05.3)
  {"2-5 easy, plane 24", 10688647912196100218ull},  // cleared, 3 stars, score 47,580, kills 53 (51 in the stage), lives lost 0, continues 0, time 2:34.2 (play 2:31.1)
  {"3-1 easy, plane 1", 12556023045363767737ull},  // cleared, 3 stars (perfect), score 30,950, kills 38 (38 in the stage), lives lost 0, continues 0, time 2:15.5 (play 2:12.4)
  {"3-2 easy, plane 6", 9059986948542345390ull},  // cleared, 3 stars (perfect), score 9,420, kills 41 (41 in the stage), lives lost 0, continues 0, time 1:35.2 (play 1:32.1)
  {"3-3 easy, plane 11", 13774569945155914024ull},  // cleared, 3 stars (perfect), score 33,980, kills 39 (39 in the stage), lives lost 0, continues 0, time 2:24.0 (play 2:20.9)
  {"3-4 easy, plane 19", 10019350520259510065ull},  // cleared, 2 stars, score 9,670, kills 37 (41 in the stage), lives lost 0, continues 0, time 1:39.7 (play 1:36.6)
  {"3-5 easy, plane 24", 9393043036508887459ull},  // cleared, 3 stars, score 67,460, kills 50 (43 in the stage), lives lost 0, continues 0, time 3:08.3 (play 3:05.2)
  {"4-1 easy, plane 1", 2151474664406700159ull},  // cleared, 3 stars, score 11,210, kills 38 (40 in the stage), lives lost 0, continues 0, time 1:46.0 (play 1:42.9)
  {"4-2 easy, plane 6", 6122178485781897946ull},  // cleared, 3 stars (perfect), score 11,050, kills 34 (34 in the stage), lives lost 0, continues 0, time 1:37.3 (play 1:34.1)
  {"4-3 easy, plane 11", 16113095146700881609ull},  // cleared, 2 stars, score 25,850, kills 33 (36 in the stage), lives lost 0, continues 0, time 2:48.8 (play 2:45.7)
  {"4-4 easy, plane 19", 5440774376112099144ull},  // cleared, 3 stars, score 12,270, kills 32 (33 in the stage), lives lost 0, continues 0, time 1:43.1 (play 1:39.9)
  {"4-5 easy, plane 24", 1079338297080676369ull},  // cleared, 3 stars, score 78,910, kills 49 (38 in the stage), lives lost 0, continues 0, time 3:38.2 (play 3:35.1)
  {"5-1 easy, plane 1", 13741647719026079940ull},  // cleared, 3 stars (perfect), score 46,560, kills 36 (36 in the stage), lives lost 0, continues 0, time 3:04.0 (play 3:00.9)
  {"5-2 easy, plane 6", 2110364043051525644ull},  // cleared, 3 stars (perfect), score 15,640, kills 38 (38 in the stage), lives lost 0, continues 0, time 1:44.4 (play 1:41.3)
  {"5-3 easy, plane 11", 15226195301667886042ull},  // cleared, 2 stars, score 34,680, kills 34 (37 in the stage), lives lost 0, continues 0, time 3:15.5 (play 3:12.4)
  {"5-4 easy, plane 19", 12977860529883739486ull},  // cleared, 2 stars, score 17,210, kills 34 (36 in the stage), lives lost 0, continues 0, time 1:43.6 (play 1:40.5)
  {"5-5 easy, plane 24", 18283847434936841267ull},  // cleared, 3 stars, score 59,560, kills 36 (34 in the stage), lives lost 0, continues 0, time 3:52.5 (play 3:49.3)
  {"6-1 easy, plane 1", 11957147928211310435ull},  // cleared, 1 star, score 35,940, kills 42 (53 in the stage), lives lost 0, continues 0, time 3:04.7 (play 3:01.6)
  {"6-2 easy, plane 6", 8502526412830956075ull},  // cleared, 1 star, score 12,060, kills 41 (51 in the stage), lives lost 1, continues 0, time 1:38.1 (play 1:35.0)
  {"6-3 easy, plane 11", 15995796007866997727ull},  // cleared, 1 star, score 24,200, kills 39 (51 in the stage), lives lost 0, continues 0, time 3:28.5 (play 3:25.4)
  {"6-4 easy, plane 19", 4182911932689967552ull},  // cleared, 1 star, score 14,600, kills 34 (56 in the stage), lives lost 0, continues 0, time 1:51.0 (play 1:47.9)
  {"6-5 easy, plane 24", 9611763739678662587ull},  // cleared, 1 star, score 39,720, kills 43 (57 in the stage), lives lost 0, continues 0, time 4:49.7 (play 4:46.6)
  {"7-1 easy, plane 1", 9468645802140676249ull},  // cleared, 1 star, score 24,260, kills 23 (47 in the stage), lives lost 0, continues 0, time 3:12.4 (play 3:09.2)
  {"7-2 easy, plane 6", 17609305097601895564ull},  // cleared, 1 star, score 15,080, kills 29 (50 in the stage), lives lost 0, continues 0, time 1:36.9 (play 1:33.8)
  {"7-3 easy, plane 11", 6656357590417811576ull},  // cleared, 1 star, score 14,540, kills 31 (54 in the stage), lives lost 0, continues 0, time 1:54.4 (play 1:51.3)
  {"7-4 easy, plane 19", 10838354057073545539ull},  // cleared, 1 star, score 14,030, kills 23 (54 in the stage), lives lost 0, continues 0, time 1:59.4 (play 1:56.3)
  {"7-5 easy, plane 24", 9763142619405239363ull},  // cleared, 1 star, score 31,500, kills 21 (51 in the stage), lives lost 1, continues 0, time 4:17.0 (play 4:13.8)
  {"8-1 easy, plane 1", 8630367974809682782ull},  // game over, 0 stars, score 7,400, kills 26 (51 in the stage), lives lost 3, continues 1, time 1:27.8 (play 1:24.6)
  {"8-2 easy, plane 6", 12446610671033474336ull},  // cleared, 1 star, score 14,810, kills 39 (50 in the stage), lives lost 0, continues 0, time 1:42.4 (play 1:39.3)
  {"8-3 easy, plane 11", 6477581721642578756ull},  // cleared, 1 star, score 36,140, kills 30 (49 in the stage), lives lost 0, continues 0, time 3:39.9 (play 3:36.8)
  {"8-4 easy, plane 19", 1377172755385748743ull},  // cleared, 1 star, score 8,720, kills 18 (51 in the stage), lives lost 2, continues 1, time 1:54.5 (play 1:51.4)
  {"8-5 easy, plane 24", 10996532817682842808ull},  // cleared, 1 star, score 35,300, kills 30 (51 in the stage), lives lost 1, continues 0, time 3:41.8 (play 3:38.7)
  {"9-1 easy, plane 1", 3928443153164925295ull},  // cleared, 1 star, score 23,220, kills 32 (53 in the stage), lives lost 2, continues 1, time 3:44.4 (play 3:41.2)
  {"9-2 easy, plane 6", 6861467879160172740ull},  // cleared, 3 stars, score 21,440, kills 49 (50 in the stage), lives lost 0, continues 0, time 1:36.0 (play 1:32.9)
  {"9-3 easy, plane 11", 10714236555553090096ull},  // cleared, 1 star, score 25,940, kills 28 (50 in the stage), lives lost 0, continues 0, time 3:35.4 (play 3:32.3)
  {"9-4 easy, plane 19", 10074612408504832601ull},  // cleared, 1 star, score 9,980, kills 23 (50 in the stage), lives lost 1, continues 0, time 1:51.6 (play 1:48.4)
  {"9-5 easy, plane 24", 16390067871108693741ull},  // cleared, 1 star, score 38,120, kills 26 (50 in the stage), lives lost 2, continues 1, time 4:45.2 (play 4:42.0)
  {"10-1 easy, plane 1", 2219612248629272213ull},  // cleared, 1 star, score 36,130, kills 33 (53 in the stage), lives lost 0, continues 0, time 3:01.8 (play 2:58.7)
  {"10-2 easy, plane 6", 17325404809384676479ull},  // cleared, 1 star, score 14,540, kills 36 (51 in the stage), lives lost 0, continues 0, time 1:50.1 (play 1:46.9)
  {"10-3 easy, plane 11", 11868714635326650304ull},  // cleared, 1 star, score 33,940, kills 24 (51 in the stage), lives lost 0, continues 0, time 3:30.9 (play 3:27.7)
  {"10-4 easy, plane 19", 8141263750097687141ull},  // cleared, 1 star, score 8,180, kills 28 (56 in the stage), lives lost 1, continues 0, time 1:52.7 (play 1:49.5)
  {"10-5 easy, plane 24", 9219881748931940209ull},  // cleared, 1 star, score 44,260, kills 30 (57 in the stage), lives lost 2, continues 1, time 4:04.6 (play 4:01.5)
  {"11-1 easy, plane 1", 2151232160860849211ull},  // cleared, 1 star, score 38,010, kills 26 (51 in the stage), lives lost 0, continues 0, time 3:32.6 (play 3:29.5)
  {"11-2 easy, plane 6", 755012936332116201ull},  // cleared, 1 star, score 16,490, kills 27 (52 in the stage), lives lost 0, continues 0, time 1:49.9 (play 1:46.7)
  {"11-3 easy, plane 11", 17588376422231904501ull},  // cleared, 1 star, score 5,820, kills 14 (51 in the stage), lives lost 0, continues 0, time 1:48.4 (play 1:45.3)
  {"11-4 easy, plane 19", 2646454202505887043ull},  // game over, 0 stars, score 7,190, kills 15 (56 in the stage), lives lost 3, continues 1, time 1:27.3 (play 1:24.2)
  {"11-5 easy, plane 24", 7692730022279094761ull},  // cleared, 1 star, score 48,730, kills 17 (59 in the stage), lives lost 0, continues 0, time 3:47.3 (play 3:44.2)
  {"endless hard, plane 12", 8514542804979702513ull},  // gave up, score 440, kills 3, lives lost 0, continues 0, wave 0, time 1:30.0 (play 1:23.9)
  {"endless hard, plane 23", 7475547508503081122ull},  // gave up, score 1,040, kills 9, lives lost 0, continues 0, wave 0, time 1:30.0 (play 1:23.9)
  {"endless, plane 16", 8766515806139558657ull},  // gave up, score 5,870, kills 30, lives lost 0, continues 0, wave 1, time 1:30.0 (play 1:23.9)
  {"endless, plane 5", 87235148441895881ull},  // gave up, score 4,870, kills 30, lives lost 0, continues 0, wave 1, time 1:30.0 (play 1:23.9)
};

}  // namespace zv::test
