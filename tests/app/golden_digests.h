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
  {"1-1 easy, plane 1", 11552181505710567745ull},  // cleared, 3 stars (perfect), score 13,190, kills 38 (38 in the stage), lives lost 0, continues 0, time 1:45.4 (play 1:42.3)
  {"1-2 easy, plane 6", 13293093154685431719ull},  // cleared, 3 stars (perfect), score 6,570, kills 38 (38 in the stage), lives lost 0, continues 0, time 1:26.9 (play 1:23.7)
  {"1-3 easy, plane 11", 5782596960078818584ull},  // cleared, 3 stars (perfect), score 18,520, kills 37 (37 in the stage), lives lost 0, continues 0, time 1:58.8 (play 1:55.7)
  {"1-4 easy, plane 19", 16500972895900849246ull},  // cleared, 3 stars (perfect), score 9,110, kills 45 (45 in the stage), lives lost 0, continues 0, time 1:41.2 (play 1:38.1)
  {"1-5 easy, plane 24", 8420376792197654538ull},  // cleared, 3 stars (perfect), score 47,150, kills 52 (47 in the stage), lives lost 0, continues 0, time 2:33.4 (play 2:30.3)
  {"2-1 easy, plane 1", 9233600696097234730ull},  // cleared, 3 stars (perfect), score 19,680, kills 42 (42 in the stage), lives lost 0, continues 0, time 2:05.0 (play 2:01.9)
  {"2-2 easy, plane 6", 15345686268762879142ull},  // cleared, 3 stars (perfect), score 27,250, kills 46 (46 in the stage), lives lost 0, continues 0, time 1:59.7 (play 1:56.5)
  {"2-3 easy, plane 11", 4593554207111563981ull},  // cleared, 3 stars (perfect), score 29,210, kills 45 (45 in the stage), lives lost 0, continues 0, time 2:18.8 (play 2:15.6)
  {"2-4 easy, plane 19", 14775314635475848971ull},  // cleared, 3 stars (perfect), score 32,890, kills 50 (48 in the stage), lives lost 0, continues 0, time 2:06.3 (play 2:03.1)
  {"2-5 easy, plane 24", 911653192743402455ull},  // cleared, 3 stars (perfect), score 48,850, kills 54 (51 in the stage), lives lost 0, continues 0, time 2:28.5 (play 2:25.4)
  {"3-1 easy, plane 1", 12399536486935868304ull},  // cleared, 3 stars, score 24,450, kills 37 (38 in the stage), lives lost 0, continues 0, time 2:15.6 (play 2:12.5)
  {"3-2 easy, plane 6", 3646540301909983610ull},  // cleared, 3 stars (perfect), score 10,420, kills 41 (41 in the stage), lives lost 0, continues 0, time 1:34.5 (play 1:31.3)
  {"3-3 easy, plane 11", 11351063717785072147ull},  // cleared, 3 stars (perfect), score 33,980, kills 39 (39 in the stage), lives lost 0, continues 0, time 2:23.9 (play 2:20.7)
  {"3-4 easy, plane 19", 968714857246165978ull},  // cleared, 2 stars, score 11,220, kills 38 (41 in the stage), lives lost 0, continues 0, time 1:40.1 (play 1:37.0)
  {"3-5 easy, plane 24", 6673903530012583845ull},  // cleared, 3 stars, score 68,460, kills 46 (43 in the stage), lives lost 0, continues 0, time 3:10.4 (play 3:07.3)
  {"4-1 easy, plane 1", 2000956472206677380ull},  // cleared, 2 stars, score 8,830, kills 37 (40 in the stage), lives lost 0, continues 0, time 1:46.6 (play 1:43.5)
  {"4-2 easy, plane 6", 10846438425923113268ull},  // cleared, 3 stars (perfect), score 12,550, kills 34 (34 in the stage), lives lost 0, continues 0, time 1:36.6 (play 1:33.5)
  {"4-3 easy, plane 11", 4409767746370432154ull},  // cleared, 3 stars (perfect), score 37,580, kills 36 (36 in the stage), lives lost 0, continues 0, time 2:49.0 (play 2:45.9)
  {"4-4 easy, plane 19", 17705693644114569843ull},  // cleared, 2 stars, score 9,990, kills 30 (33 in the stage), lives lost 0, continues 0, time 1:43.8 (play 1:40.7)
  {"4-5 easy, plane 24", 9402475369143275804ull},  // cleared, 3 stars, score 80,210, kills 47 (38 in the stage), lives lost 0, continues 0, time 3:37.5 (play 3:34.3)
  {"5-1 easy, plane 1", 5113838438044644920ull},  // cleared, 3 stars (perfect), score 41,060, kills 36 (36 in the stage), lives lost 0, continues 0, time 3:06.6 (play 3:03.4)
  {"5-2 easy, plane 6", 12312170099681875467ull},  // cleared, 3 stars (perfect), score 14,640, kills 38 (38 in the stage), lives lost 0, continues 0, time 1:43.9 (play 1:40.7)
  {"5-3 easy, plane 11", 674455153076620875ull},  // cleared, 2 stars, score 36,540, kills 33 (37 in the stage), lives lost 0, continues 0, time 3:24.4 (play 3:21.3)
  {"5-4 easy, plane 19", 14605309712647306250ull},  // cleared, 1 star, score 17,630, kills 30 (36 in the stage), lives lost 0, continues 0, time 1:46.4 (play 1:43.3)
  {"5-5 easy, plane 24", 9220144193688483666ull},  // cleared, 1 star, score 57,140, kills 27 (34 in the stage), lives lost 0, continues 0, time 3:57.5 (play 3:54.4)
  {"6-1 easy, plane 1", 9716731157298113263ull},  // cleared, 1 star, score 36,620, kills 43 (53 in the stage), lives lost 0, continues 0, time 3:08.9 (play 3:05.7)
  {"6-2 easy, plane 6", 9357973745881784355ull},  // cleared, 2 stars, score 17,680, kills 46 (51 in the stage), lives lost 0, continues 0, time 1:37.9 (play 1:34.8)
  {"6-3 easy, plane 11", 7906986545065960710ull},  // cleared, 1 star, score 41,000, kills 39 (51 in the stage), lives lost 0, continues 0, time 3:29.9 (play 3:26.8)
  {"6-4 easy, plane 19", 5911735914291908489ull},  // cleared, 1 star, score 10,620, kills 27 (56 in the stage), lives lost 0, continues 0, time 1:51.5 (play 1:48.4)
  {"6-5 easy, plane 24", 17796643455572737520ull},  // cleared, 2 stars, score 67,740, kills 50 (57 in the stage), lives lost 0, continues 0, time 4:19.2 (play 4:16.1)
  {"7-1 easy, plane 1", 2493304433491258388ull},  // cleared, 1 star, score 24,580, kills 30 (47 in the stage), lives lost 0, continues 0, time 3:32.0 (play 3:28.9)
  {"7-2 easy, plane 6", 4257225092627324185ull},  // cleared, 1 star, score 17,820, kills 40 (50 in the stage), lives lost 0, continues 0, time 1:48.0 (play 1:44.9)
  {"7-3 easy, plane 11", 14452272977560989751ull},  // cleared, 1 star, score 4,320, kills 22 (54 in the stage), lives lost 2, continues 1, time 2:10.3 (play 2:07.2)
  {"7-4 easy, plane 19", 6697337656103260339ull},  // cleared, 1 star, score 3,120, kills 17 (54 in the stage), lives lost 0, continues 0, time 2:10.8 (play 2:07.7)
  {"7-5 easy, plane 24", 6134682327481228788ull},  // cleared, 1 star, score 55,640, kills 37 (51 in the stage), lives lost 1, continues 0, time 3:46.1 (play 3:42.9)
  {"8-1 easy, plane 1", 1847860460647581119ull},  // cleared, 1 star, score 20,220, kills 30 (51 in the stage), lives lost 2, continues 1, time 3:25.0 (play 3:21.9)
  {"8-2 easy, plane 6", 15266935465285452592ull},  // cleared, 1 star, score 16,670, kills 34 (50 in the stage), lives lost 1, continues 0, time 1:44.6 (play 1:41.5)
  {"8-3 easy, plane 11", 7000524820912479798ull},  // cleared, 1 star, score 17,840, kills 15 (49 in the stage), lives lost 2, continues 1, time 3:42.2 (play 3:39.1)
  {"8-4 easy, plane 19", 8847310931373741725ull},  // cleared, 1 star, score 8,960, kills 25 (51 in the stage), lives lost 0, continues 0, time 1:45.8 (play 1:42.6)
  {"8-5 easy, plane 24", 13687617194969217434ull},  // cleared, 1 star, score 34,040, kills 31 (51 in the stage), lives lost 2, continues 1, time 3:46.2 (play 3:43.1)
  {"9-1 easy, plane 1", 1451722465535929442ull},  // cleared, 1 star, score 19,460, kills 23 (53 in the stage), lives lost 2, continues 1, time 3:53.4 (play 3:50.3)
  {"9-2 easy, plane 6", 14281553809534749520ull},  // cleared, 1 star, score 12,280, kills 27 (50 in the stage), lives lost 0, continues 0, time 1:43.6 (play 1:40.4)
  {"9-3 easy, plane 11", 877509059179212250ull},  // game over, 0 stars, score 6,200, kills 23 (50 in the stage), lives lost 3, continues 1, time 3:00.7 (play 2:57.6)
  {"9-4 easy, plane 19", 11912039827361465258ull},  // game over, 0 stars, score 1,760, kills 7 (50 in the stage), lives lost 3, continues 1, time 0:59.3 (play 0:56.1)
  {"9-5 easy, plane 24", 3860682863377053522ull},  // cleared, 1 star, score 35,220, kills 22 (50 in the stage), lives lost 2, continues 1, time 4:51.3 (play 4:48.1)
  {"10-1 easy, plane 1", 12757877882759689302ull},  // cleared, 1 star, score 29,760, kills 26 (53 in the stage), lives lost 0, continues 0, time 3:01.9 (play 2:58.7)
  {"10-2 easy, plane 6", 7567184455708142306ull},  // cleared, 1 star, score 14,540, kills 30 (51 in the stage), lives lost 0, continues 0, time 1:50.2 (play 1:47.1)
  {"10-3 easy, plane 11", 13193860473726640081ull},  // cleared, 1 star, score 29,320, kills 19 (51 in the stage), lives lost 0, continues 0, time 3:27.2 (play 3:24.1)
  {"10-4 easy, plane 19", 12701001314170143956ull},  // cleared, 1 star, score 5,780, kills 15 (56 in the stage), lives lost 0, continues 0, time 1:51.0 (play 1:47.9)
  {"10-5 easy, plane 24", 10527018193006645985ull},  // cleared, 1 star, score 38,820, kills 19 (57 in the stage), lives lost 0, continues 0, time 3:57.1 (play 3:54.0)
  {"11-1 easy, plane 1", 4173178265760862943ull},  // cleared, 1 star, score 35,490, kills 22 (51 in the stage), lives lost 0, continues 0, time 3:50.9 (play 3:47.8)
  {"11-2 easy, plane 6", 13641091447991916846ull},  // game over, 0 stars, score 3,440, kills 9 (52 in the stage), lives lost 3, continues 1, time 1:07.7 (play 1:04.6)
  {"11-3 easy, plane 11", 135518251950183282ull},  // cleared, 1 star, score 5,080, kills 8 (51 in the stage), lives lost 0, continues 0, time 1:48.5 (play 1:45.4)
  {"11-4 easy, plane 19", 11829999796627684047ull},  // cleared, 1 star, score 2,760, kills 6 (56 in the stage), lives lost 2, continues 1, time 1:57.5 (play 1:54.4)
  {"11-5 easy, plane 24", 9213916999870232217ull},  // game over, 0 stars, score 350, kills 2 (59 in the stage), lives lost 3, continues 1, time 1:21.9 (play 1:18.8)
  {"endless hard, plane 12", 16712142688366008947ull},  // gave up, score 700, kills 5, lives lost 0, continues 0, wave 0, time 1:30.0 (play 1:23.9)
  {"endless hard, plane 23", 2537655566713873989ull},  // gave up, score 2,260, kills 13, lives lost 0, continues 0, wave 0, time 1:30.0 (play 1:23.9)
  {"endless, plane 16", 14653850426603659221ull},  // gave up, score 10,410, kills 30, lives lost 0, continues 0, wave 1, time 1:30.0 (play 1:23.9)
  {"endless, plane 5", 2654523781565924169ull},  // gave up, score 10,910, kills 30, lives lost 0, continues 0, wave 1, time 1:30.0 (play 1:23.9)
  {"12-1 easy, plane 1", 5768919692325541122ull},  // cleared, 1 star, score 28,500, kills 20 (55 in the stage), lives lost 0, continues 0, time 3:20.3 (play 3:17.1)
  {"12-2 easy, plane 6", 10941729676087048251ull},  // cleared, 1 star, score 5,050, kills 21 (56 in the stage), lives lost 0, continues 0, time 1:44.0 (play 1:40.8)
  {"12-3 easy, plane 11", 17072151830788875404ull},  // game over, 0 stars, score 3,850, kills 18 (55 in the stage), lives lost 3, continues 1, time 1:19.7 (play 1:16.6)
  {"12-4 easy, plane 19", 8085814368738480059ull},  // cleared, 1 star, score 6,920, kills 14 (56 in the stage), lives lost 0, continues 0, time 1:43.1 (play 1:39.9)
  {"12-5 easy, plane 24", 6755709094565113421ull},  // cleared, 1 star, score 38,370, kills 16 (60 in the stage), lives lost 1, continues 0, time 3:59.9 (play 3:56.7)
  {"13-1 easy, plane 1", 884185404477835086ull},  // cleared, 1 star, score 35,090, kills 13 (55 in the stage), lives lost 0, continues 0, time 3:18.5 (play 3:15.3)
  {"13-2 easy, plane 6", 14476378199876789269ull},  // cleared, 1 star, score 5,260, kills 21 (55 in the stage), lives lost 1, continues 0, time 1:44.6 (play 1:41.5)
  {"13-3 easy, plane 11", 12423068866955053551ull},  // cleared, 1 star, score 38,350, kills 17 (59 in the stage), lives lost 1, continues 0, time 3:30.4 (play 3:27.2)
  {"13-4 easy, plane 19", 748623382063153526ull},  // cleared, 1 star, score 2,030, kills 11 (59 in the stage), lives lost 2, continues 1, time 1:47.7 (play 1:44.6)
  {"13-5 easy, plane 24", 16125001370176498072ull},  // cleared, 1 star, score 56,220, kills 15 (61 in the stage), lives lost 0, continues 0, time 3:59.4 (play 3:56.3)
};

}  // namespace zv::test
