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
  {"1-1 easy, plane 1", 7643980227940587999ull},  // cleared, 3 stars (perfect), score 14,190, kills 38 (38 in the stage), lives lost 0, continues 0, time 1:44.1 (play 1:41.0)
  {"1-2 easy, plane 6", 2606202070624779647ull},  // cleared, 3 stars (perfect), score 6,070, kills 38 (38 in the stage), lives lost 0, continues 0, time 1:27.4 (play 1:24.3)
  {"1-3 easy, plane 11", 1035475691529832059ull},  // cleared, 3 stars (perfect), score 19,020, kills 37 (37 in the stage), lives lost 0, continues 0, time 1:58.6 (play 1:55.4)
  {"1-4 easy, plane 19", 10866729648420431588ull},  // cleared, 3 stars (perfect), score 11,110, kills 45 (45 in the stage), lives lost 0, continues 0, time 1:40.6 (play 1:37.5)
  {"1-5 easy, plane 24", 7943731230418412973ull},  // cleared, 3 stars (perfect), score 49,650, kills 52 (47 in the stage), lives lost 0, continues 0, time 2:33.6 (play 2:30.4)
  {"2-1 easy, plane 1", 17818477609231356220ull},  // cleared, 3 stars (perfect), score 22,680, kills 42 (42 in the stage), lives lost 0, continues 0, time 2:00.2 (play 1:57.1)
  {"2-2 easy, plane 6", 10584403058020008521ull},  // cleared, 3 stars (perfect), score 24,750, kills 46 (46 in the stage), lives lost 0, continues 0, time 1:57.2 (play 1:54.1)
  {"2-3 easy, plane 11", 14125508687025525740ull},  // cleared, 3 stars (perfect), score 27,710, kills 45 (45 in the stage), lives lost 0, continues 0, time 2:17.8 (play 2:14.6)
  {"2-4 easy, plane 19", 6784508061751777721ull},  // cleared, 3 stars (perfect), score 28,440, kills 50 (48 in the stage), lives lost 0, continues 0, time 2:08.7 (play 2:05.6)
  {"2-5 easy, plane 24", 10091607685344267269ull},  // cleared, 3 stars (perfect), score 47,850, kills 54 (51 in the stage), lives lost 0, continues 0, time 2:25.9 (play 2:22.7)
  {"3-1 easy, plane 1", 11033155809918168795ull},  // cleared, 2 stars, score 23,350, kills 34 (38 in the stage), lives lost 0, continues 0, time 2:16.3 (play 2:13.1)
  {"3-2 easy, plane 6", 14061386268130300165ull},  // cleared, 3 stars (perfect), score 9,420, kills 41 (41 in the stage), lives lost 0, continues 0, time 1:34.6 (play 1:31.5)
  {"3-3 easy, plane 11", 16157274917719437957ull},  // cleared, 3 stars (perfect), score 34,980, kills 39 (39 in the stage), lives lost 0, continues 0, time 2:24.1 (play 2:20.9)
  {"3-4 easy, plane 19", 4942682944290725484ull},  // cleared, 2 stars, score 10,720, kills 38 (41 in the stage), lives lost 0, continues 0, time 1:39.6 (play 1:36.5)
  {"3-5 easy, plane 24", 13523907179605579285ull},  // cleared, 3 stars, score 68,960, kills 46 (43 in the stage), lives lost 0, continues 0, time 3:12.3 (play 3:09.2)
  {"4-1 easy, plane 1", 7322965535935982369ull},  // cleared, 2 stars, score 11,310, kills 36 (40 in the stage), lives lost 0, continues 0, time 1:45.6 (play 1:42.5)
  {"4-2 easy, plane 6", 13992693674748655577ull},  // cleared, 3 stars, score 8,620, kills 33 (34 in the stage), lives lost 0, continues 0, time 1:35.4 (play 1:32.3)
  {"4-3 easy, plane 11", 17164077200298312547ull},  // cleared, 3 stars, score 25,360, kills 35 (36 in the stage), lives lost 0, continues 0, time 2:55.1 (play 2:52.0)
  {"4-4 easy, plane 19", 4120493880183030697ull},  // cleared, 3 stars, score 13,390, kills 32 (33 in the stage), lives lost 0, continues 0, time 1:43.8 (play 1:40.7)
  {"4-5 easy, plane 24", 9255583769026784676ull},  // cleared, 3 stars (perfect), score 88,210, kills 50 (38 in the stage), lives lost 0, continues 0, time 3:41.0 (play 3:37.9)
  {"5-1 easy, plane 1", 3193460290810767148ull},  // cleared, 1 star, score 31,070, kills 30 (36 in the stage), lives lost 0, continues 0, time 3:04.7 (play 3:01.6)
  {"5-2 easy, plane 6", 131729504584921768ull},  // cleared, 3 stars, score 14,280, kills 37 (38 in the stage), lives lost 0, continues 0, time 1:44.1 (play 1:41.0)
  {"5-3 easy, plane 11", 10812277207230683445ull},  // cleared, 2 stars, score 32,620, kills 34 (37 in the stage), lives lost 0, continues 0, time 3:19.4 (play 3:16.2)
  {"5-4 easy, plane 19", 16263458560312721365ull},  // cleared, 3 stars, score 19,650, kills 35 (36 in the stage), lives lost 0, continues 0, time 1:43.6 (play 1:40.5)
  {"5-5 easy, plane 24", 11242370125847917715ull},  // cleared, 2 stars, score 58,540, kills 31 (34 in the stage), lives lost 0, continues 0, time 4:01.0 (play 3:57.9)
  {"6-1 easy, plane 1", 12754790098033131384ull},  // cleared, 1 star, score 23,080, kills 38 (53 in the stage), lives lost 0, continues 0, time 3:08.3 (play 3:05.2)
  {"6-2 easy, plane 6", 16477516504554268339ull},  // cleared, 3 stars (perfect), score 23,440, kills 51 (51 in the stage), lives lost 0, continues 0, time 1:38.5 (play 1:35.4)
  {"6-3 easy, plane 11", 3979288149909637138ull},  // cleared, 2 stars, score 41,160, kills 44 (51 in the stage), lives lost 0, continues 0, time 3:28.0 (play 3:24.9)
  {"6-4 easy, plane 19", 17069516640649949989ull},  // cleared, 1 star, score 12,690, kills 30 (56 in the stage), lives lost 0, continues 0, time 1:50.5 (play 1:47.4)
  {"6-5 easy, plane 24", 6879389020441787156ull},  // cleared, 2 stars, score 39,420, kills 54 (57 in the stage), lives lost 2, continues 1, time 4:15.8 (play 4:12.6)
  {"7-1 easy, plane 1", 7241024679732504010ull},  // cleared, 1 star, score 28,060, kills 36 (47 in the stage), lives lost 0, continues 0, time 3:32.8 (play 3:29.7)
  {"7-2 easy, plane 6", 2901555433322959530ull},  // cleared, 1 star, score 17,600, kills 42 (50 in the stage), lives lost 0, continues 0, time 1:44.9 (play 1:41.8)
  {"7-3 easy, plane 11", 13612805811751869508ull},  // cleared, 1 star, score 11,320, kills 38 (54 in the stage), lives lost 0, continues 0, time 1:56.3 (play 1:53.2)
  {"7-4 easy, plane 19", 8705147778590038019ull},  // cleared, 1 star, score 8,320, kills 28 (54 in the stage), lives lost 0, continues 0, time 1:59.6 (play 1:56.5)
  {"7-5 easy, plane 24", 8314355494761914255ull},  // cleared, 1 star, score 30,960, kills 27 (51 in the stage), lives lost 2, continues 1, time 3:49.4 (play 3:46.2)
  {"8-1 easy, plane 1", 2386435759767485571ull},  // game over, 0 stars, score 8,720, kills 27 (51 in the stage), lives lost 3, continues 1, time 1:27.6 (play 1:24.5)
  {"8-2 easy, plane 6", 13183533423196417583ull},  // cleared, 2 stars, score 18,240, kills 43 (50 in the stage), lives lost 2, continues 1, time 1:47.1 (play 1:43.9)
  {"8-3 easy, plane 11", 14302548649409049228ull},  // cleared, 1 star, score 40,380, kills 34 (49 in the stage), lives lost 0, continues 0, time 3:36.1 (play 3:32.9)
  {"8-4 easy, plane 19", 6468832551481315057ull},  // cleared, 1 star, score 10,020, kills 22 (51 in the stage), lives lost 0, continues 0, time 1:45.2 (play 1:42.0)
  {"8-5 easy, plane 24", 15368272724355751888ull},  // cleared, 1 star, score 28,640, kills 26 (51 in the stage), lives lost 2, continues 1, time 3:41.4 (play 3:38.3)
  {"9-1 easy, plane 1", 5966779724694177331ull},  // cleared, 1 star, score 26,000, kills 28 (53 in the stage), lives lost 2, continues 1, time 3:18.5 (play 3:15.4)
  {"9-2 easy, plane 6", 7077405927688528159ull},  // cleared, 1 star, score 13,980, kills 36 (50 in the stage), lives lost 0, continues 0, time 1:37.2 (play 1:34.0)
  {"9-3 easy, plane 11", 17567608664909458735ull},  // cleared, 1 star, score 22,880, kills 21 (50 in the stage), lives lost 2, continues 1, time 3:31.8 (play 3:28.7)
  {"9-4 easy, plane 19", 6219264700716276004ull},  // game over, 0 stars, score 2,760, kills 7 (50 in the stage), lives lost 3, continues 1, time 0:59.4 (play 0:56.3)
  {"9-5 easy, plane 24", 13301482364179132746ull},  // game over, 0 stars, score 4,620, kills 15 (50 in the stage), lives lost 3, continues 1, time 1:25.4 (play 1:22.2)
  {"10-1 easy, plane 1", 15188497786754541765ull},  // cleared, 1 star, score 27,940, kills 22 (53 in the stage), lives lost 0, continues 0, time 3:01.9 (play 2:58.7)
  {"10-2 easy, plane 6", 7463545236394315273ull},  // cleared, 1 star, score 12,730, kills 30 (51 in the stage), lives lost 0, continues 0, time 1:50.2 (play 1:47.1)
  {"10-3 easy, plane 11", 5269628564406266158ull},  // cleared, 1 star, score 28,380, kills 20 (51 in the stage), lives lost 0, continues 0, time 3:38.2 (play 3:35.1)
  {"10-4 easy, plane 19", 1565117677333620225ull},  // cleared, 1 star, score 3,780, kills 13 (56 in the stage), lives lost 0, continues 0, time 1:51.0 (play 1:47.9)
  {"10-5 easy, plane 24", 2586905398531117372ull},  // cleared, 1 star, score 42,140, kills 23 (57 in the stage), lives lost 2, continues 1, time 4:04.5 (play 4:01.3)
  {"11-1 easy, plane 1", 1676702429190355391ull},  // cleared, 1 star, score 34,050, kills 17 (51 in the stage), lives lost 0, continues 0, time 4:00.8 (play 3:57.7)
  {"11-2 easy, plane 6", 12403586541263898224ull},  // cleared, 1 star, score 7,800, kills 16 (52 in the stage), lives lost 2, continues 1, time 1:55.0 (play 1:51.9)
  {"11-3 easy, plane 11", 14591696341662439075ull},  // cleared, 1 star, score 5,640, kills 10 (51 in the stage), lives lost 0, continues 0, time 1:48.5 (play 1:45.4)
  {"11-4 easy, plane 19", 14227325458242421666ull},  // cleared, 1 star, score 4,090, kills 9 (56 in the stage), lives lost 2, continues 1, time 1:57.5 (play 1:54.4)
  {"11-5 easy, plane 24", 16691119534443737306ull},  // game over, 0 stars, score 350, kills 2 (59 in the stage), lives lost 3, continues 1, time 1:21.9 (play 1:18.8)
  {"endless hard, plane 12", 10557252790889047478ull},  // gave up, score 600, kills 4, lives lost 0, continues 0, wave 0, time 1:30.0 (play 1:23.9)
  {"endless hard, plane 23", 16605906270040917447ull},  // gave up, score 2,660, kills 12, lives lost 0, continues 0, wave 0, time 1:30.0 (play 1:23.9)
  {"endless, plane 16", 15829645915086285799ull},  // gave up, score 10,410, kills 30, lives lost 0, continues 0, wave 1, time 1:30.0 (play 1:23.9)
  {"endless, plane 5", 11024239894385630102ull},  // gave up, score 10,410, kills 30, lives lost 0, continues 0, wave 1, time 1:30.0 (play 1:23.9)
  {"12-1 easy, plane 1", 16953917495037618596ull},  // cleared, 1 star, score 27,990, kills 11 (55 in the stage), lives lost 0, continues 0, time 3:20.5 (play 3:17.3)
  {"12-2 easy, plane 6", 235701507871775162ull},  // game over, 0 stars, score 660, kills 4 (56 in the stage), lives lost 3, continues 1, time 1:29.5 (play 1:26.4)
  {"12-3 easy, plane 11", 6301895642443060694ull},  // game over, 0 stars, score 4,510, kills 11 (55 in the stage), lives lost 3, continues 1, time 1:35.0 (play 1:31.8)
  {"12-4 easy, plane 19", 10915134813135344323ull},  // cleared, 1 star, score 5,330, kills 10 (56 in the stage), lives lost 0, continues 0, time 1:43.9 (play 1:40.8)
  {"12-5 easy, plane 24", 13028086812470914858ull},  // cleared, 1 star, score 38,580, kills 10 (60 in the stage), lives lost 1, continues 0, time 3:59.6 (play 3:56.5)
  {"13-1 easy, plane 1", 11257915357082536639ull},  // cleared, 1 star, score 38,990, kills 15 (55 in the stage), lives lost 1, continues 0, time 3:20.3 (play 3:17.2)
  {"13-2 easy, plane 6", 4822657906599575000ull},  // cleared, 1 star, score 640, kills 6 (55 in the stage), lives lost 1, continues 0, time 1:44.6 (play 1:41.4)
  {"13-3 easy, plane 11", 11811854649378816882ull},  // cleared, 1 star, score 34,000, kills 9 (59 in the stage), lives lost 1, continues 0, time 4:04.0 (play 4:00.8)
  {"13-4 easy, plane 19", 16816299705097797327ull},  // game over, 0 stars, score 610, kills 7 (59 in the stage), lives lost 3, continues 1, time 1:23.5 (play 1:20.4)
  {"13-5 easy, plane 24", 15749543571256587324ull},  // game over, 0 stars, score 1,160, kills 8 (61 in the stage), lives lost 3, continues 1, time 3:24.8 (play 3:21.7)
};

}  // namespace zv::test
