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
  {"1-1 easy, plane 1", 15684772389128372681ull},  // cleared, 3 stars (perfect), score 13,690, kills 38 (38 in the stage), lives lost 0, continues 0, time 1:46.0 (play 1:42.9)
  {"1-2 easy, plane 6", 11804972800121657538ull},  // cleared, 3 stars (perfect), score 5,570, kills 38 (38 in the stage), lives lost 0, continues 0, time 1:28.8 (play 1:25.7)
  {"1-3 easy, plane 11", 2318875110661140640ull},  // cleared, 3 stars (perfect), score 22,520, kills 37 (37 in the stage), lives lost 0, continues 0, time 1:58.0 (play 1:54.8)
  {"1-4 easy, plane 19", 379637555625750669ull},  // cleared, 3 stars (perfect), score 11,110, kills 45 (45 in the stage), lives lost 0, continues 0, time 1:41.5 (play 1:38.4)
  {"1-5 easy, plane 24", 16065130206923995354ull},  // cleared, 3 stars (perfect), score 45,650, kills 52 (47 in the stage), lives lost 0, continues 0, time 2:40.5 (play 2:37.4)
  {"2-1 easy, plane 1", 5409436023022548061ull},  // cleared, 3 stars, score 16,280, kills 41 (42 in the stage), lives lost 0, continues 0, time 2:00.0 (play 1:56.9)
  {"2-2 easy, plane 6", 4755193077890969791ull},  // cleared, 3 stars (perfect), score 22,250, kills 46 (46 in the stage), lives lost 0, continues 0, time 2:03.9 (play 2:00.8)
  {"2-3 easy, plane 11", 6761676809669419833ull},  // cleared, 3 stars (perfect), score 28,210, kills 45 (45 in the stage), lives lost 0, continues 0, time 2:18.8 (play 2:15.6)
  {"2-4 easy, plane 19", 15083695345645645771ull},  // cleared, 3 stars, score 24,080, kills 49 (48 in the stage), lives lost 0, continues 0, time 2:12.4 (play 2:09.3)
  {"2-5 easy, plane 24", 12047988281093672155ull},  // cleared, 3 stars, score 33,060, kills 51 (51 in the stage), lives lost 0, continues 0, time 2:49.1 (play 2:45.9)
  {"3-1 easy, plane 1", 7192077103048135305ull},  // cleared, 2 stars, score 24,750, kills 36 (38 in the stage), lives lost 0, continues 0, time 2:15.3 (play 2:12.2)
  {"3-2 easy, plane 6", 4802780406162683309ull},  // cleared, 3 stars (perfect), score 12,420, kills 41 (41 in the stage), lives lost 0, continues 0, time 1:34.6 (play 1:31.5)
  {"3-3 easy, plane 11", 3289588842605257643ull},  // cleared, 2 stars, score 24,190, kills 36 (39 in the stage), lives lost 0, continues 0, time 2:24.2 (play 2:21.1)
  {"3-4 easy, plane 19", 2681156563924585763ull},  // cleared, 3 stars, score 10,920, kills 40 (41 in the stage), lives lost 0, continues 0, time 1:39.6 (play 1:36.5)
  {"3-5 easy, plane 24", 699549619897855733ull},  // cleared, 3 stars, score 49,010, kills 46 (43 in the stage), lives lost 0, continues 0, time 3:07.1 (play 3:04.0)
  {"4-1 easy, plane 1", 14930967223352000577ull},  // cleared, 2 stars, score 8,530, kills 35 (40 in the stage), lives lost 0, continues 0, time 1:45.5 (play 1:42.4)
  {"4-2 easy, plane 6", 11931900279013543073ull},  // cleared, 3 stars (perfect), score 10,550, kills 34 (34 in the stage), lives lost 0, continues 0, time 1:36.4 (play 1:33.3)
  {"4-3 easy, plane 11", 2580958598029825641ull},  // cleared, 2 stars, score 28,930, kills 34 (36 in the stage), lives lost 0, continues 0, time 2:53.2 (play 2:50.0)
  {"4-4 easy, plane 19", 9575139826193172576ull},  // cleared, 3 stars, score 13,270, kills 32 (33 in the stage), lives lost 0, continues 0, time 1:41.3 (play 1:38.2)
  {"4-5 easy, plane 24", 165680020537659489ull},  // cleared, 3 stars, score 78,940, kills 46 (38 in the stage), lives lost 0, continues 0, time 3:40.9 (play 3:37.8)
  {"5-1 easy, plane 1", 25482799673434081ull},  // cleared, 1 star, score 18,340, kills 27 (36 in the stage), lives lost 0, continues 0, time 3:05.5 (play 3:02.4)
  {"5-2 easy, plane 6", 14033695762832386111ull},  // cleared, 3 stars (perfect), score 18,140, kills 38 (38 in the stage), lives lost 0, continues 0, time 1:42.9 (play 1:39.8)
  {"5-3 easy, plane 11", 13508595564242159178ull},  // cleared, 1 star, score 32,960, kills 28 (37 in the stage), lives lost 1, continues 0, time 3:24.6 (play 3:21.4)
  {"5-4 easy, plane 19", 3053693233882228861ull},  // cleared, 1 star, score 10,650, kills 23 (36 in the stage), lives lost 0, continues 0, time 1:45.7 (play 1:42.6)
  {"5-5 easy, plane 24", 1876770013998486326ull},  // cleared, 3 stars, score 62,000, kills 33 (34 in the stage), lives lost 0, continues 0, time 4:02.7 (play 3:59.6)
  {"6-1 easy, plane 1", 11517038975616179809ull},  // cleared, 1 star, score 37,700, kills 40 (53 in the stage), lives lost 0, continues 0, time 3:08.0 (play 3:04.8)
  {"6-2 easy, plane 6", 9393218206155087662ull},  // cleared, 2 stars, score 17,180, kills 46 (51 in the stage), lives lost 0, continues 0, time 1:37.3 (play 1:34.2)
  {"6-3 easy, plane 11", 13718457961203109919ull},  // cleared, 1 star, score 36,840, kills 37 (51 in the stage), lives lost 1, continues 0, time 3:36.9 (play 3:33.8)
  {"6-4 easy, plane 19", 13023900611087112180ull},  // cleared, 1 star, score 14,960, kills 37 (56 in the stage), lives lost 0, continues 0, time 1:51.0 (play 1:47.9)
  {"6-5 easy, plane 24", 392218098957767853ull},  // cleared, 1 star, score 41,620, kills 44 (57 in the stage), lives lost 0, continues 0, time 4:52.4 (play 4:49.3)
  {"7-1 easy, plane 1", 13626225876964252505ull},  // cleared, 1 star, score 23,300, kills 30 (47 in the stage), lives lost 0, continues 0, time 3:30.3 (play 3:27.2)
  {"7-2 easy, plane 6", 5794688651406643479ull},  // cleared, 1 star, score 11,040, kills 37 (50 in the stage), lives lost 1, continues 0, time 1:41.7 (play 1:38.5)
  {"7-3 easy, plane 11", 5113893773264257514ull},  // game over, 0 stars, score 3,040, kills 17 (54 in the stage), lives lost 3, continues 1, time 1:28.1 (play 1:25.0)
  {"7-4 easy, plane 19", 2075348323030395850ull},  // cleared, 1 star, score 9,680, kills 24 (54 in the stage), lives lost 1, continues 0, time 1:54.1 (play 1:51.0)
  {"7-5 easy, plane 24", 6132652722718910747ull},  // game over, 0 stars, score 8,740, kills 24 (51 in the stage), lives lost 3, continues 1, time 1:44.2 (play 1:41.0)
  {"8-1 easy, plane 1", 17928098688116304986ull},  // cleared, 1 star, score 21,140, kills 32 (51 in the stage), lives lost 2, continues 1, time 3:27.8 (play 3:24.7)
  {"8-2 easy, plane 6", 11563777394753540492ull},  // cleared, 1 star, score 16,600, kills 39 (50 in the stage), lives lost 1, continues 0, time 1:44.1 (play 1:41.0)
  {"8-3 easy, plane 11", 13975190524470882089ull},  // cleared, 1 star, score 35,920, kills 29 (49 in the stage), lives lost 1, continues 0, time 3:42.6 (play 3:39.5)
  {"8-4 easy, plane 19", 12835631034698838605ull},  // game over, 0 stars, score 5,880, kills 17 (51 in the stage), lives lost 3, continues 1, time 1:06.1 (play 1:03.0)
  {"8-5 easy, plane 24", 14613721796026977597ull},  // cleared, 1 star, score 31,020, kills 23 (51 in the stage), lives lost 0, continues 0, time 3:36.8 (play 3:33.6)
  {"9-1 easy, plane 1", 1253974519376610370ull},  // game over, 0 stars, score 3,160, kills 12 (53 in the stage), lives lost 3, continues 1, time 1:15.1 (play 1:11.9)
  {"9-2 easy, plane 6", 702564472959645849ull},  // cleared, 1 star, score 8,600, kills 20 (50 in the stage), lives lost 2, continues 1, time 1:49.4 (play 1:46.3)
  {"9-3 easy, plane 11", 8980221206387219885ull},  // cleared, 1 star, score 23,320, kills 25 (50 in the stage), lives lost 1, continues 0, time 3:54.9 (play 3:51.7)
  {"9-4 easy, plane 19", 10847334377587788876ull},  // cleared, 1 star, score 7,580, kills 23 (50 in the stage), lives lost 2, continues 1, time 1:54.1 (play 1:51.0)
  {"9-5 easy, plane 24", 15818370409812375503ull},  // game over, 0 stars, score 5,800, kills 10 (50 in the stage), lives lost 3, continues 1, time 1:07.0 (play 1:03.9)
  {"10-1 easy, plane 1", 3428137980616025638ull},  // cleared, 1 star, score 23,460, kills 14 (53 in the stage), lives lost 0, continues 0, time 3:17.3 (play 3:14.1)
  {"10-2 easy, plane 6", 18296263925345168801ull},  // cleared, 1 star, score 13,470, kills 32 (51 in the stage), lives lost 0, continues 0, time 1:49.4 (play 1:46.3)
  {"10-3 easy, plane 11", 845148892818754381ull},  // cleared, 1 star, score 31,660, kills 23 (51 in the stage), lives lost 0, continues 0, time 3:32.1 (play 3:28.9)
  {"10-4 easy, plane 19", 3741257089224163824ull},  // cleared, 1 star, score 3,950, kills 17 (56 in the stage), lives lost 2, continues 1, time 1:55.7 (play 1:52.6)
  {"10-5 easy, plane 24", 7755148900797391561ull},  // cleared, 1 star, score 41,260, kills 22 (57 in the stage), lives lost 0, continues 0, time 4:09.1 (play 4:06.0)
  {"11-1 easy, plane 1", 7325138161466278791ull},  // cleared, 1 star, score 35,200, kills 19 (51 in the stage), lives lost 2, continues 1, time 3:57.8 (play 3:54.7)
  {"11-2 easy, plane 6", 9903906177580617198ull},  // game over, 0 stars, score 4,150, kills 10 (52 in the stage), lives lost 3, continues 1, time 1:24.3 (play 1:21.1)
  {"11-3 easy, plane 11", 15855101353547136396ull},  // game over, 0 stars, score 3,840, kills 6 (51 in the stage), lives lost 3, continues 1, time 1:23.2 (play 1:20.1)
  {"11-4 easy, plane 19", 775004929570686755ull},  // cleared, 1 star, score 3,360, kills 9 (56 in the stage), lives lost 1, continues 0, time 1:54.5 (play 1:51.3)
  {"11-5 easy, plane 24", 2537354209947123641ull},  // game over, 0 stars, score 260, kills 1 (59 in the stage), lives lost 3, continues 1, time 0:58.8 (play 0:55.7)
  {"endless hard, plane 12", 16746975135807706588ull},  // gave up, score 700, kills 5, lives lost 0, continues 0, wave 0, time 1:30.0 (play 1:23.9)
  {"endless hard, plane 23", 17994729924827937328ull},  // gave up, score 2,660, kills 12, lives lost 0, continues 0, wave 0, time 1:30.0 (play 1:23.9)
  {"endless, plane 16", 11064513826891513658ull},  // gave up, score 9,870, kills 27, lives lost 0, continues 0, wave 1, time 1:30.0 (play 1:23.9)
  {"endless, plane 5", 618833787208435927ull},  // gave up, score 10,410, kills 30, lives lost 0, continues 0, wave 1, time 1:30.0 (play 1:23.9)
  {"12-1 easy, plane 1", 6903025932746604548ull},  // cleared, 1 star, score 32,190, kills 25 (55 in the stage), lives lost 0, continues 0, time 3:19.0 (play 3:15.8)
  {"12-2 easy, plane 6", 16612595198341615098ull},  // cleared, 1 star, score 7,080, kills 21 (56 in the stage), lives lost 2, continues 1, time 1:48.6 (play 1:45.5)
  {"12-3 easy, plane 11", 2039391862486230854ull},  // cleared, 1 star, score 4,990, kills 18 (55 in the stage), lives lost 2, continues 1, time 1:47.7 (play 1:44.6)
  {"12-4 easy, plane 19", 2753080683376198257ull},  // cleared, 1 star, score 3,940, kills 14 (56 in the stage), lives lost 0, continues 0, time 1:44.0 (play 1:40.8)
  {"12-5 easy, plane 24", 2844714851702044851ull},  // cleared, 1 star, score 37,650, kills 13 (60 in the stage), lives lost 0, continues 0, time 4:18.3 (play 4:15.1)
  {"13-1 easy, plane 1", 15616056890024322342ull},  // cleared, 1 star, score 37,000, kills 21 (55 in the stage), lives lost 0, continues 0, time 3:26.6 (play 3:23.5)
  {"13-2 easy, plane 6", 1192393170292806829ull},  // cleared, 1 star, score 3,730, kills 17 (55 in the stage), lives lost 1, continues 0, time 1:44.6 (play 1:41.5)
  {"13-3 easy, plane 11", 6759071978364060215ull},  // game over, 0 stars, score 1,810, kills 12 (59 in the stage), lives lost 3, continues 1, time 1:24.4 (play 1:21.3)
  {"13-4 easy, plane 19", 11213123607374126129ull},  // cleared, 1 star, score 2,280, kills 13 (59 in the stage), lives lost 2, continues 1, time 1:47.8 (play 1:44.7)
  {"13-5 easy, plane 24", 16830420881551226889ull},  // cleared, 1 star, score 55,970, kills 17 (61 in the stage), lives lost 2, continues 1, time 4:12.1 (play 4:09.0)
};

}  // namespace zv::test
