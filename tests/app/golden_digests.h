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
  {"1-1 easy, plane 1", 234717446397784588ull},  // cleared, 3 stars (perfect), score 15,190, kills 38 (38 in the stage), lives lost 0, continues 0, time 1:44.1 (play 1:41.0)
  {"1-2 easy, plane 6", 12485674647626910389ull},  // cleared, 3 stars (perfect), score 9,070, kills 38 (38 in the stage), lives lost 0, continues 0, time 1:27.2 (play 1:24.1)
  {"1-3 easy, plane 11", 6163208762130137668ull},  // cleared, 3 stars (perfect), score 20,020, kills 37 (37 in the stage), lives lost 0, continues 0, time 1:58.0 (play 1:54.8)
  {"1-4 easy, plane 19", 16772384358135266492ull},  // cleared, 3 stars (perfect), score 13,610, kills 45 (45 in the stage), lives lost 0, continues 0, time 1:40.6 (play 1:37.5)
  {"1-5 easy, plane 24", 10686880061185561144ull},  // cleared, 3 stars (perfect), score 50,650, kills 52 (47 in the stage), lives lost 0, continues 0, time 2:33.1 (play 2:29.9)
  {"2-1 easy, plane 1", 5086263488652579204ull},  // cleared, 3 stars (perfect), score 22,680, kills 42 (42 in the stage), lives lost 0, continues 0, time 2:00.8 (play 1:57.6)
  {"2-2 easy, plane 6", 3111019322153807982ull},  // cleared, 3 stars (perfect), score 23,250, kills 46 (46 in the stage), lives lost 0, continues 0, time 1:57.4 (play 1:54.3)
  {"2-3 easy, plane 11", 4535410382383137553ull},  // cleared, 3 stars (perfect), score 29,710, kills 45 (45 in the stage), lives lost 0, continues 0, time 2:18.3 (play 2:15.2)
  {"2-4 easy, plane 19", 14891646354294216391ull},  // cleared, 3 stars, score 25,580, kills 49 (48 in the stage), lives lost 0, continues 0, time 2:08.4 (play 2:05.3)
  {"2-5 easy, plane 24", 7068864943029019811ull},  // cleared, 3 stars, score 47,580, kills 53 (51 in the stage), lives lost 0, continues 0, time 2:34.2 (play 2:31.1)
  {"3-1 easy, plane 1", 16248000870647730435ull},  // cleared, 3 stars (perfect), score 30,950, kills 38 (38 in the stage), lives lost 0, continues 0, time 2:15.5 (play 2:12.4)
  {"3-2 easy, plane 6", 5899236065158807106ull},  // cleared, 3 stars (perfect), score 9,420, kills 41 (41 in the stage), lives lost 0, continues 0, time 1:35.2 (play 1:32.1)
  {"3-3 easy, plane 11", 13016371396430453077ull},  // cleared, 3 stars (perfect), score 33,980, kills 39 (39 in the stage), lives lost 0, continues 0, time 2:24.0 (play 2:20.9)
  {"3-4 easy, plane 19", 176606897920830359ull},  // cleared, 2 stars, score 9,670, kills 37 (41 in the stage), lives lost 0, continues 0, time 1:39.7 (play 1:36.6)
  {"3-5 easy, plane 24", 5634406335319513332ull},  // cleared, 3 stars, score 67,460, kills 50 (43 in the stage), lives lost 0, continues 0, time 3:08.3 (play 3:05.2)
  {"4-1 easy, plane 1", 1819708084188493627ull},  // cleared, 3 stars, score 11,210, kills 38 (40 in the stage), lives lost 0, continues 0, time 1:46.0 (play 1:42.9)
  {"4-2 easy, plane 6", 15681145209724306736ull},  // cleared, 3 stars (perfect), score 11,050, kills 34 (34 in the stage), lives lost 0, continues 0, time 1:37.3 (play 1:34.1)
  {"4-3 easy, plane 11", 4043546161485485840ull},  // cleared, 2 stars, score 25,850, kills 33 (36 in the stage), lives lost 0, continues 0, time 2:48.8 (play 2:45.7)
  {"4-4 easy, plane 19", 2071090907837158976ull},  // cleared, 3 stars, score 12,270, kills 32 (33 in the stage), lives lost 0, continues 0, time 1:43.1 (play 1:39.9)
  {"4-5 easy, plane 24", 9988621220678612968ull},  // cleared, 3 stars, score 78,910, kills 49 (38 in the stage), lives lost 0, continues 0, time 3:38.2 (play 3:35.1)
  {"5-1 easy, plane 1", 4212777678412080916ull},  // cleared, 3 stars (perfect), score 46,560, kills 36 (36 in the stage), lives lost 0, continues 0, time 3:04.0 (play 3:00.9)
  {"5-2 easy, plane 6", 17689226433595458199ull},  // cleared, 3 stars (perfect), score 15,640, kills 38 (38 in the stage), lives lost 0, continues 0, time 1:44.4 (play 1:41.3)
  {"5-3 easy, plane 11", 8377694401641733714ull},  // cleared, 2 stars, score 34,680, kills 34 (37 in the stage), lives lost 0, continues 0, time 3:15.5 (play 3:12.4)
  {"5-4 easy, plane 19", 12503432699949510106ull},  // cleared, 2 stars, score 17,210, kills 34 (36 in the stage), lives lost 0, continues 0, time 1:43.6 (play 1:40.5)
  {"5-5 easy, plane 24", 6846165255982294268ull},  // cleared, 3 stars, score 59,560, kills 36 (34 in the stage), lives lost 0, continues 0, time 3:52.5 (play 3:49.3)
  {"6-1 easy, plane 1", 9332324264868295348ull},  // cleared, 1 star, score 22,690, kills 40 (53 in the stage), lives lost 0, continues 0, time 3:08.3 (play 3:05.1)
  {"6-2 easy, plane 6", 8244724728398383722ull},  // cleared, 1 star, score 11,880, kills 39 (51 in the stage), lives lost 0, continues 0, time 1:38.6 (play 1:35.4)
  {"6-3 easy, plane 11", 9483063375077558698ull},  // cleared, 1 star, score 24,280, kills 42 (51 in the stage), lives lost 1, continues 0, time 3:27.7 (play 3:24.6)
  {"6-4 easy, plane 19", 6609162942728066775ull},  // cleared, 1 star, score 10,260, kills 28 (56 in the stage), lives lost 0, continues 0, time 1:51.0 (play 1:47.8)
  {"6-5 easy, plane 24", 14157019285638131467ull},  // cleared, 2 stars, score 67,380, kills 53 (57 in the stage), lives lost 0, continues 0, time 6:20.4 (play 6:17.3)
  {"7-1 easy, plane 1", 7791077772285346073ull},  // cleared, 1 star, score 39,640, kills 36 (47 in the stage), lives lost 0, continues 0, time 3:32.0 (play 3:28.8)
  {"7-2 easy, plane 6", 978971361436657134ull},  // cleared, 3 stars, score 19,580, kills 49 (50 in the stage), lives lost 0, continues 0, time 1:38.8 (play 1:35.6)
  {"7-3 easy, plane 11", 3308068162944884062ull},  // cleared, 1 star, score 5,700, kills 23 (54 in the stage), lives lost 1, continues 0, time 2:07.2 (play 2:04.1)
  {"7-4 easy, plane 19", 14358278709795297475ull},  // cleared, 1 star, score 10,870, kills 25 (54 in the stage), lives lost 0, continues 0, time 1:58.8 (play 1:55.7)
  {"7-5 easy, plane 24", 9635036268689414501ull},  // cleared, 1 star, score 30,780, kills 36 (51 in the stage), lives lost 1, continues 0, time 3:46.2 (play 3:43.0)
  {"8-1 easy, plane 1", 6932039655529451520ull},  // game over, 0 stars, score 7,400, kills 26 (51 in the stage), lives lost 3, continues 1, time 1:27.8 (play 1:24.6)
  {"8-2 easy, plane 6", 223776690943924243ull},  // cleared, 1 star, score 14,810, kills 39 (50 in the stage), lives lost 0, continues 0, time 1:42.4 (play 1:39.3)
  {"8-3 easy, plane 11", 4621214585096754454ull},  // cleared, 1 star, score 36,140, kills 30 (49 in the stage), lives lost 0, continues 0, time 3:39.9 (play 3:36.8)
  {"8-4 easy, plane 19", 6181117305191394474ull},  // cleared, 1 star, score 8,720, kills 18 (51 in the stage), lives lost 2, continues 1, time 1:54.5 (play 1:51.4)
  {"8-5 easy, plane 24", 16415662940865257676ull},  // cleared, 1 star, score 35,300, kills 30 (51 in the stage), lives lost 1, continues 0, time 3:41.8 (play 3:38.7)
  {"9-1 easy, plane 1", 7142970526152972750ull},  // cleared, 1 star, score 21,720, kills 25 (53 in the stage), lives lost 2, continues 1, time 3:17.5 (play 3:14.4)
  {"9-2 easy, plane 6", 354271738808857671ull},  // cleared, 3 stars, score 21,440, kills 49 (50 in the stage), lives lost 0, continues 0, time 1:36.8 (play 1:33.7)
  {"9-3 easy, plane 11", 1870078543920758858ull},  // cleared, 1 star, score 25,940, kills 28 (50 in the stage), lives lost 1, continues 0, time 3:36.4 (play 3:33.2)
  {"9-4 easy, plane 19", 13985296137808155052ull},  // cleared, 1 star, score 8,820, kills 19 (50 in the stage), lives lost 2, continues 1, time 1:55.0 (play 1:51.9)
  {"9-5 easy, plane 24", 6619631878314951658ull},  // cleared, 1 star, score 35,380, kills 23 (50 in the stage), lives lost 1, continues 0, time 4:43.5 (play 4:40.4)
  {"10-1 easy, plane 1", 1457499051263808212ull},  // cleared, 1 star, score 30,580, kills 26 (53 in the stage), lives lost 0, continues 0, time 3:01.9 (play 2:58.7)
  {"10-2 easy, plane 6", 8471830978217969284ull},  // cleared, 1 star, score 20,240, kills 38 (51 in the stage), lives lost 0, continues 0, time 1:40.8 (play 1:37.7)
  {"10-3 easy, plane 11", 15826190050221519313ull},  // cleared, 1 star, score 30,980, kills 19 (51 in the stage), lives lost 0, continues 0, time 3:27.2 (play 3:24.1)
  {"10-4 easy, plane 19", 14737011030722479371ull},  // cleared, 1 star, score 4,520, kills 16 (56 in the stage), lives lost 2, continues 1, time 1:55.7 (play 1:52.6)
  {"10-5 easy, plane 24", 3605007648612050429ull},  // cleared, 1 star, score 41,420, kills 24 (57 in the stage), lives lost 2, continues 1, time 4:04.7 (play 4:01.6)
  {"11-1 easy, plane 1", 13722248030097583738ull},  // cleared, 1 star, score 35,170, kills 17 (51 in the stage), lives lost 1, continues 0, time 3:58.6 (play 3:55.4)
  {"11-2 easy, plane 6", 17927011131651980973ull},  // game over, 0 stars, score 6,720, kills 12 (52 in the stage), lives lost 3, continues 1, time 1:08.5 (play 1:05.3)
  {"11-3 easy, plane 11", 13299293285733175007ull},  // cleared, 1 star, score 6,180, kills 11 (51 in the stage), lives lost 0, continues 0, time 1:48.5 (play 1:45.3)
  {"11-4 easy, plane 19", 2360201035354577647ull},  // cleared, 1 star, score 2,030, kills 7 (56 in the stage), lives lost 2, continues 1, time 1:57.5 (play 1:54.4)
  {"11-5 easy, plane 24", 7784952484948216229ull},  // game over, 0 stars, score 350, kills 2 (59 in the stage), lives lost 3, continues 1, time 1:21.9 (play 1:18.8)
  {"endless hard, plane 12", 14471515451304992763ull},  // gave up, score 460, kills 4, lives lost 0, continues 0, wave 0, time 1:30.0 (play 1:23.9)
  {"endless hard, plane 23", 5184300833466464639ull},  // gave up, score 2,260, kills 13, lives lost 0, continues 0, wave 0, time 1:30.0 (play 1:23.9)
  {"endless, plane 16", 5688496940933876134ull},  // gave up, score 12,410, kills 30, lives lost 0, continues 0, wave 1, time 1:30.0 (play 1:23.9)
  {"endless, plane 5", 16778651248024762753ull},  // gave up, score 11,410, kills 30, lives lost 0, continues 0, wave 1, time 1:30.0 (play 1:23.9)
  {"12-1 easy, plane 1", 8742667947194877665ull},  // cleared, 1 star, score 29,290, kills 13 (55 in the stage), lives lost 0, continues 0, time 3:10.3 (play 3:07.2)
  {"12-2 easy, plane 6", 2693137403547242486ull},  // game over, 0 stars, score 660, kills 4 (56 in the stage), lives lost 3, continues 1, time 1:29.5 (play 1:26.4)
  {"12-3 easy, plane 11", 3590399870002075421ull},  // cleared, 1 star, score 2,530, kills 8 (55 in the stage), lives lost 1, continues 0, time 1:44.6 (play 1:41.5)
  {"12-4 easy, plane 19", 14322198737664981195ull},  // cleared, 1 star, score 1,930, kills 8 (56 in the stage), lives lost 0, continues 0, time 1:43.9 (play 1:40.8)
  {"12-5 easy, plane 24", 16699916627561644987ull},  // game over, 0 stars, score 1,910, kills 8 (60 in the stage), lives lost 3, continues 1, time 1:29.6 (play 1:26.5)
  {"13-1 easy, plane 1", 10933270060922609724ull},  // cleared, 1 star, score 33,790, kills 7 (55 in the stage), lives lost 0, continues 0, time 3:18.2 (play 3:15.0)
  {"13-2 easy, plane 6", 15509835119392718311ull},  // cleared, 1 star, score 2,120, kills 10 (55 in the stage), lives lost 0, continues 0, time 1:43.0 (play 1:39.9)
  {"13-3 easy, plane 11", 1702559853979171935ull},  // cleared, 1 star, score 37,200, kills 16 (59 in the stage), lives lost 1, continues 0, time 3:28.6 (play 3:25.5)
  {"13-4 easy, plane 19", 4054841017366555933ull},  // cleared, 1 star, score 610, kills 7 (59 in the stage), lives lost 2, continues 1, time 1:47.7 (play 1:44.6)
  {"13-5 easy, plane 24", 12998901255547731634ull},  // game over, 0 stars, score 1,660, kills 8 (61 in the stage), lives lost 3, continues 1, time 3:57.5 (play 3:54.4)
};

}  // namespace zv::test
