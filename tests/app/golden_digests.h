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
  {"1-1 easy, plane 1", 17241120682159720557ull},  // cleared, 3 stars (perfect), score 13,190, kills 38 (38 in the stage), lives lost 0, continues 0, time 1:44.3 (play 1:40.8)
  {"1-2 easy, plane 6", 13622968425019848470ull},  // cleared, 3 stars (perfect), score 6,570, kills 38 (38 in the stage), lives lost 0, continues 0, time 1:27.2 (play 1:23.7)
  {"1-3 easy, plane 11", 1866527460413295969ull},  // cleared, 3 stars (perfect), score 18,520, kills 37 (37 in the stage), lives lost 0, continues 0, time 1:58.6 (play 1:55.1)
  {"1-4 easy, plane 19", 16391743270227937679ull},  // cleared, 3 stars (perfect), score 11,610, kills 45 (45 in the stage), lives lost 0, continues 0, time 1:41.2 (play 1:37.7)
  {"1-5 easy, plane 24", 3095321110968272509ull},  // cleared, 3 stars (perfect), score 48,150, kills 52 (47 in the stage), lives lost 0, continues 0, time 2:33.6 (play 2:30.1)
  {"2-1 easy, plane 1", 8347085435548179782ull},  // cleared, 3 stars (perfect), score 19,680, kills 42 (42 in the stage), lives lost 0, continues 0, time 2:05.2 (play 2:01.8)
  {"2-2 easy, plane 6", 6429816971375462111ull},  // cleared, 3 stars (perfect), score 20,250, kills 46 (46 in the stage), lives lost 0, continues 0, time 2:02.2 (play 1:58.8)
  {"2-3 easy, plane 11", 2184477789656694889ull},  // cleared, 3 stars (perfect), score 26,710, kills 45 (45 in the stage), lives lost 0, continues 0, time 2:19.2 (play 2:15.7)
  {"2-4 easy, plane 19", 8877387226044773624ull},  // cleared, 3 stars (perfect), score 32,890, kills 50 (48 in the stage), lives lost 0, continues 0, time 2:07.1 (play 2:03.7)
  {"2-5 easy, plane 24", 12724834906956334364ull},  // cleared, 3 stars (perfect), score 46,350, kills 54 (51 in the stage), lives lost 0, continues 0, time 2:26.0 (play 2:22.5)
  {"3-1 easy, plane 1", 17677661016696831574ull},  // cleared, 2 stars, score 22,750, kills 36 (38 in the stage), lives lost 0, continues 0, time 2:17.7 (play 2:14.2)
  {"3-2 easy, plane 6", 12175022289393569045ull},  // cleared, 3 stars (perfect), score 10,920, kills 41 (41 in the stage), lives lost 0, continues 0, time 1:36.1 (play 1:32.6)
  {"3-3 easy, plane 11", 7306251740044837287ull},  // cleared, 3 stars (perfect), score 34,980, kills 39 (39 in the stage), lives lost 0, continues 0, time 2:24.4 (play 2:20.9)
  {"3-4 easy, plane 19", 9124424882368349535ull},  // cleared, 2 stars, score 11,220, kills 38 (41 in the stage), lives lost 0, continues 0, time 1:40.6 (play 1:37.1)
  {"3-5 easy, plane 24", 3115714711891314743ull},  // cleared, 3 stars, score 48,530, kills 43 (43 in the stage), lives lost 0, continues 0, time 3:11.2 (play 3:07.7)
  {"4-1 easy, plane 1", 6863996032288848146ull},  // cleared, 2 stars, score 7,210, kills 37 (40 in the stage), lives lost 0, continues 0, time 1:47.6 (play 1:44.1)
  {"4-2 easy, plane 6", 10313347583933555849ull},  // cleared, 3 stars (perfect), score 14,050, kills 34 (34 in the stage), lives lost 0, continues 0, time 1:36.4 (play 1:33.0)
  {"4-3 easy, plane 11", 1207187118711660959ull},  // cleared, 3 stars (perfect), score 36,580, kills 36 (36 in the stage), lives lost 0, continues 0, time 2:49.3 (play 2:45.8)
  {"4-4 easy, plane 19", 11861738438568368443ull},  // cleared, 2 stars, score 10,490, kills 30 (33 in the stage), lives lost 0, continues 0, time 1:44.5 (play 1:41.0)
  {"4-5 easy, plane 24", 4501010762055786618ull},  // cleared, 3 stars, score 64,010, kills 48 (38 in the stage), lives lost 0, continues 0, time 3:38.7 (play 3:35.2)
  {"5-1 easy, plane 1", 5855000930017198677ull},  // cleared, 3 stars (perfect), score 45,900, kills 36 (36 in the stage), lives lost 0, continues 0, time 3:01.8 (play 2:58.3)
  {"5-2 easy, plane 6", 353385368893835929ull},  // cleared, 3 stars (perfect), score 16,140, kills 38 (38 in the stage), lives lost 0, continues 0, time 1:44.3 (play 1:40.8)
  {"5-3 easy, plane 11", 2127829326157796925ull},  // cleared, 2 stars, score 34,480, kills 32 (37 in the stage), lives lost 0, continues 0, time 3:26.2 (play 3:22.7)
  {"5-4 easy, plane 19", 5962009217947500592ull},  // cleared, 1 star, score 17,630, kills 30 (36 in the stage), lives lost 0, continues 0, time 1:46.8 (play 1:43.3)
  {"5-5 easy, plane 24", 1678058350416999915ull},  // cleared, 1 star, score 57,520, kills 28 (34 in the stage), lives lost 0, continues 0, time 3:55.0 (play 3:51.6)
  {"6-1 easy, plane 1", 4848303041224370332ull},  // cleared, 1 star, score 33,940, kills 40 (53 in the stage), lives lost 0, continues 0, time 3:08.2 (play 3:04.8)
  {"6-2 easy, plane 6", 5141190048594122212ull},  // cleared, 1 star, score 14,100, kills 38 (51 in the stage), lives lost 0, continues 0, time 1:37.8 (play 1:34.4)
  {"6-3 easy, plane 11", 11898797314099413061ull},  // cleared, 1 star, score 42,440, kills 39 (51 in the stage), lives lost 0, continues 0, time 3:33.8 (play 3:30.4)
  {"6-4 easy, plane 19", 13438711612115944598ull},  // cleared, 1 star, score 9,940, kills 31 (56 in the stage), lives lost 0, continues 0, time 1:51.3 (play 1:47.9)
  {"6-5 easy, plane 24", 16244939275786404405ull},  // cleared, 1 star, score 40,480, kills 48 (57 in the stage), lives lost 0, continues 0, time 4:47.5 (play 4:44.0)
  {"7-1 easy, plane 1", 7157967164851231894ull},  // cleared, 1 star, score 21,500, kills 21 (47 in the stage), lives lost 0, continues 0, time 3:21.3 (play 3:17.8)
  {"7-2 easy, plane 6", 7244391173570390184ull},  // cleared, 1 star, score 13,080, kills 29 (50 in the stage), lives lost 0, continues 0, time 1:36.6 (play 1:33.2)
  {"7-3 easy, plane 11", 8302731327368034996ull},  // cleared, 1 star, score 13,820, kills 27 (54 in the stage), lives lost 0, continues 0, time 1:56.7 (play 1:53.2)
  {"7-4 easy, plane 19", 2745690281468211599ull},  // cleared, 1 star, score 6,160, kills 22 (54 in the stage), lives lost 0, continues 0, time 1:59.2 (play 1:55.8)
  {"7-5 easy, plane 24", 17076250095452796957ull},  // cleared, 1 star, score 31,960, kills 22 (51 in the stage), lives lost 1, continues 0, time 4:18.0 (play 4:14.6)
  {"8-1 easy, plane 1", 12893380938949493177ull},  // cleared, 1 star, score 22,340, kills 34 (51 in the stage), lives lost 2, continues 1, time 3:18.0 (play 3:14.5)
  {"8-2 easy, plane 6", 6562200212163475920ull},  // cleared, 1 star, score 15,440, kills 39 (50 in the stage), lives lost 0, continues 0, time 1:38.1 (play 1:34.7)
  {"8-3 easy, plane 11", 4986297232550465407ull},  // cleared, 1 star, score 39,120, kills 32 (49 in the stage), lives lost 0, continues 0, time 3:36.5 (play 3:33.0)
  {"8-4 easy, plane 19", 15102172693925459118ull},  // cleared, 1 star, score 10,100, kills 21 (51 in the stage), lives lost 0, continues 0, time 1:51.6 (play 1:48.1)
  {"8-5 easy, plane 24", 3401958298690055693ull},  // game over, 0 stars, score 7,320, kills 19 (51 in the stage), lives lost 3, continues 1, time 1:16.7 (play 1:13.3)
  {"9-1 easy, plane 1", 16402839162781608977ull},  // game over, 0 stars, score 14,100, kills 31 (53 in the stage), lives lost 3, continues 1, time 2:28.8 (play 2:25.3)
  {"9-2 easy, plane 6", 9707010413155887262ull},  // cleared, 3 stars, score 24,640, kills 49 (50 in the stage), lives lost 0, continues 0, time 1:35.4 (play 1:32.0)
  {"9-3 easy, plane 11", 9549209985447381238ull},  // cleared, 1 star, score 25,060, kills 31 (50 in the stage), lives lost 1, continues 0, time 3:39.6 (play 3:36.2)
  {"9-4 easy, plane 19", 4158307347303458728ull},  // cleared, 1 star, score 7,540, kills 24 (50 in the stage), lives lost 0, continues 0, time 1:49.8 (play 1:46.3)
  {"9-5 easy, plane 24", 7883699943010063220ull},  // cleared, 1 star, score 35,380, kills 28 (50 in the stage), lives lost 1, continues 0, time 5:05.1 (play 5:01.6)
  {"10-1 easy, plane 1", 16636948822779548434ull},  // cleared, 1 star, score 33,320, kills 33 (53 in the stage), lives lost 0, continues 0, time 3:00.5 (play 2:57.0)
  {"10-2 easy, plane 6", 10085793392794077454ull},  // cleared, 1 star, score 20,940, kills 42 (51 in the stage), lives lost 0, continues 0, time 1:41.3 (play 1:37.9)
  {"10-3 easy, plane 11", 8210413328251684785ull},  // cleared, 1 star, score 31,040, kills 23 (51 in the stage), lives lost 0, continues 0, time 3:32.1 (play 3:28.7)
  {"10-4 easy, plane 19", 638416539989794238ull},  // cleared, 1 star, score 6,040, kills 24 (56 in the stage), lives lost 2, continues 1, time 1:56.0 (play 1:52.6)
  {"10-5 easy, plane 24", 12717453339424319115ull},  // cleared, 1 star, score 41,100, kills 24 (57 in the stage), lives lost 0, continues 0, time 4:00.0 (play 3:56.6)
  {"11-1 easy, plane 1", 3714344545916094526ull},  // cleared, 1 star, score 41,860, kills 28 (51 in the stage), lives lost 0, continues 0, time 3:51.7 (play 3:48.3)
  {"11-2 easy, plane 6", 8323119337268999335ull},  // cleared, 1 star, score 13,500, kills 30 (52 in the stage), lives lost 0, continues 0, time 1:47.9 (play 1:44.5)
  {"11-3 easy, plane 11", 2475111891596575069ull},  // cleared, 1 star, score 6,570, kills 13 (51 in the stage), lives lost 0, continues 0, time 1:49.3 (play 1:45.8)
  {"11-4 easy, plane 19", 17570805111808275953ull},  // cleared, 1 star, score 7,500, kills 13 (56 in the stage), lives lost 0, continues 0, time 1:52.6 (play 1:49.1)
  {"11-5 easy, plane 24", 4888829075165608387ull},  // cleared, 1 star, score 44,510, kills 14 (59 in the stage), lives lost 1, continues 0, time 3:49.0 (play 3:45.5)
  {"endless hard, plane 12", 17257727744324127537ull},  // gave up, score 540, kills 4, lives lost 0, continues 0, wave 0, time 1:30.0 (play 1:23.6)
  {"endless hard, plane 23", 14370017436999976635ull},  // gave up, score 1,040, kills 9, lives lost 0, continues 0, wave 0, time 1:30.0 (play 1:23.6)
  {"endless, plane 16", 7527668546725075147ull},  // gave up, score 8,420, kills 19, lives lost 0, continues 0, wave 1, time 1:30.0 (play 1:24.0)
  {"endless, plane 5", 3292126122731634321ull},  // gave up, score 10,430, kills 35, lives lost 0, continues 0, wave 1, time 1:30.0 (play 1:23.6)
};

}  // namespace zv::test
