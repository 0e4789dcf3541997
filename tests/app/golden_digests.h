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
  {"1-1 easy, plane 1", 15941630947580500709ull},  // cleared, 3 stars (perfect), score 15,190, kills 38 (38 in the stage), lives lost 0, continues 0, time 1:44.1 (play 1:41.0)
  {"1-2 easy, plane 6", 2959646544207133459ull},  // cleared, 3 stars (perfect), score 9,070, kills 38 (38 in the stage), lives lost 0, continues 0, time 1:27.2 (play 1:24.1)
  {"1-3 easy, plane 11", 9451611992448861608ull},  // cleared, 3 stars (perfect), score 20,020, kills 37 (37 in the stage), lives lost 0, continues 0, time 1:58.0 (play 1:54.8)
  {"1-4 easy, plane 19", 17526392193122656835ull},  // cleared, 3 stars (perfect), score 13,610, kills 45 (45 in the stage), lives lost 0, continues 0, time 1:40.6 (play 1:37.5)
  {"1-5 easy, plane 24", 12905650848894956172ull},  // cleared, 3 stars (perfect), score 50,650, kills 52 (47 in the stage), lives lost 0, continues 0, time 2:33.1 (play 2:29.9)
  {"2-1 easy, plane 1", 9261155299854555447ull},  // cleared, 3 stars (perfect), score 22,680, kills 42 (42 in the stage), lives lost 0, continues 0, time 2:00.8 (play 1:57.6)
  {"2-2 easy, plane 6", 4911756337200508316ull},  // cleared, 3 stars (perfect), score 23,250, kills 46 (46 in the stage), lives lost 0, continues 0, time 1:57.4 (play 1:54.3)
  {"2-3 easy, plane 11", 8592847565285453424ull},  // cleared, 3 stars (perfect), score 29,710, kills 45 (45 in the stage), lives lost 0, continues 0, time 2:18.3 (play 2:15.2)
  {"2-4 easy, plane 19", 8277155394846403584ull},  // cleared, 3 stars, score 25,580, kills 49 (48 in the stage), lives lost 0, continues 0, time 2:08.4 (play 2:05.3)
  {"2-5 easy, plane 24", 9363591231611188386ull},  // cleared, 3 stars, score 47,580, kills 53 (51 in the stage), lives lost 0, continues 0, time 2:34.2 (play 2:31.1)
  {"3-1 easy, plane 1", 16331561739658380849ull},  // cleared, 3 stars (perfect), score 30,950, kills 38 (38 in the stage), lives lost 0, continues 0, time 2:15.5 (play 2:12.4)
  {"3-2 easy, plane 6", 7020976823850829818ull},  // cleared, 3 stars (perfect), score 9,420, kills 41 (41 in the stage), lives lost 0, continues 0, time 1:35.2 (play 1:32.1)
  {"3-3 easy, plane 11", 10672534290232802524ull},  // cleared, 3 stars (perfect), score 33,980, kills 39 (39 in the stage), lives lost 0, continues 0, time 2:24.0 (play 2:20.9)
  {"3-4 easy, plane 19", 14955692704266289103ull},  // cleared, 2 stars, score 9,670, kills 37 (41 in the stage), lives lost 0, continues 0, time 1:39.7 (play 1:36.6)
  {"3-5 easy, plane 24", 10593533560004640621ull},  // cleared, 3 stars, score 67,460, kills 50 (43 in the stage), lives lost 0, continues 0, time 3:08.3 (play 3:05.2)
  {"4-1 easy, plane 1", 16209450176450850317ull},  // cleared, 3 stars, score 11,210, kills 38 (40 in the stage), lives lost 0, continues 0, time 1:46.0 (play 1:42.9)
  {"4-2 easy, plane 6", 16028341892649425896ull},  // cleared, 3 stars (perfect), score 11,050, kills 34 (34 in the stage), lives lost 0, continues 0, time 1:37.3 (play 1:34.1)
  {"4-3 easy, plane 11", 7139453934128329681ull},  // cleared, 2 stars, score 25,850, kills 33 (36 in the stage), lives lost 0, continues 0, time 2:48.8 (play 2:45.7)
  {"4-4 easy, plane 19", 5808809775374987748ull},  // cleared, 3 stars, score 12,270, kills 32 (33 in the stage), lives lost 0, continues 0, time 1:43.1 (play 1:39.9)
  {"4-5 easy, plane 24", 15032000706483616947ull},  // cleared, 3 stars, score 78,910, kills 49 (38 in the stage), lives lost 0, continues 0, time 3:38.2 (play 3:35.1)
  {"5-1 easy, plane 1", 2419628019480672328ull},  // cleared, 3 stars (perfect), score 46,560, kills 36 (36 in the stage), lives lost 0, continues 0, time 3:04.0 (play 3:00.9)
  {"5-2 easy, plane 6", 2762267113239948482ull},  // cleared, 3 stars (perfect), score 15,640, kills 38 (38 in the stage), lives lost 0, continues 0, time 1:44.4 (play 1:41.3)
  {"5-3 easy, plane 11", 355293408765130114ull},  // cleared, 2 stars, score 34,680, kills 34 (37 in the stage), lives lost 0, continues 0, time 3:15.5 (play 3:12.4)
  {"5-4 easy, plane 19", 2175235420846091700ull},  // cleared, 2 stars, score 17,210, kills 34 (36 in the stage), lives lost 0, continues 0, time 1:43.6 (play 1:40.5)
  {"5-5 easy, plane 24", 16300972542775507815ull},  // cleared, 3 stars, score 59,560, kills 36 (34 in the stage), lives lost 0, continues 0, time 3:52.5 (play 3:49.3)
  {"6-1 easy, plane 1", 11034604604126122687ull},  // cleared, 1 star, score 35,940, kills 42 (53 in the stage), lives lost 0, continues 0, time 3:04.7 (play 3:01.6)
  {"6-2 easy, plane 6", 17976697392184471983ull},  // cleared, 1 star, score 12,060, kills 41 (51 in the stage), lives lost 1, continues 0, time 1:38.1 (play 1:35.0)
  {"6-3 easy, plane 11", 2593295942250909345ull},  // cleared, 1 star, score 24,200, kills 39 (51 in the stage), lives lost 0, continues 0, time 3:28.5 (play 3:25.4)
  {"6-4 easy, plane 19", 12199820280447970176ull},  // cleared, 1 star, score 14,600, kills 34 (56 in the stage), lives lost 0, continues 0, time 1:51.0 (play 1:47.9)
  {"6-5 easy, plane 24", 2553604411110919501ull},  // cleared, 1 star, score 39,720, kills 43 (57 in the stage), lives lost 0, continues 0, time 4:49.7 (play 4:46.6)
  {"7-1 easy, plane 1", 13100975050819346065ull},  // cleared, 1 star, score 24,260, kills 23 (47 in the stage), lives lost 0, continues 0, time 3:12.4 (play 3:09.2)
  {"7-2 easy, plane 6", 11489523687020090968ull},  // cleared, 1 star, score 15,080, kills 29 (50 in the stage), lives lost 0, continues 0, time 1:36.9 (play 1:33.8)
  {"7-3 easy, plane 11", 861909837680729608ull},  // cleared, 1 star, score 14,540, kills 31 (54 in the stage), lives lost 0, continues 0, time 1:54.4 (play 1:51.3)
  {"7-4 easy, plane 19", 7155080595777756963ull},  // cleared, 1 star, score 14,030, kills 23 (54 in the stage), lives lost 0, continues 0, time 1:59.4 (play 1:56.3)
  {"7-5 easy, plane 24", 10854382087010720861ull},  // cleared, 1 star, score 31,500, kills 21 (51 in the stage), lives lost 1, continues 0, time 4:17.0 (play 4:13.8)
  {"8-1 easy, plane 1", 17783990939406045473ull},  // game over, 0 stars, score 7,400, kills 26 (51 in the stage), lives lost 3, continues 1, time 1:27.8 (play 1:24.6)
  {"8-2 easy, plane 6", 12263657335430662892ull},  // cleared, 1 star, score 14,810, kills 39 (50 in the stage), lives lost 0, continues 0, time 1:42.4 (play 1:39.3)
  {"8-3 easy, plane 11", 15364021451166568586ull},  // cleared, 1 star, score 36,140, kills 30 (49 in the stage), lives lost 0, continues 0, time 3:39.9 (play 3:36.8)
  {"8-4 easy, plane 19", 8471105559599819192ull},  // cleared, 1 star, score 8,720, kills 18 (51 in the stage), lives lost 2, continues 1, time 1:54.5 (play 1:51.4)
  {"8-5 easy, plane 24", 17614181804332702396ull},  // cleared, 1 star, score 35,300, kills 30 (51 in the stage), lives lost 1, continues 0, time 3:41.8 (play 3:38.7)
  {"9-1 easy, plane 1", 11108685781608391221ull},  // cleared, 1 star, score 23,220, kills 32 (53 in the stage), lives lost 2, continues 1, time 3:44.4 (play 3:41.2)
  {"9-2 easy, plane 6", 11908459163793377230ull},  // cleared, 3 stars, score 21,440, kills 49 (50 in the stage), lives lost 0, continues 0, time 1:36.0 (play 1:32.9)
  {"9-3 easy, plane 11", 16773165210179569416ull},  // cleared, 1 star, score 25,940, kills 28 (50 in the stage), lives lost 0, continues 0, time 3:35.4 (play 3:32.3)
  {"9-4 easy, plane 19", 7621338548194623379ull},  // cleared, 1 star, score 9,980, kills 23 (50 in the stage), lives lost 1, continues 0, time 1:51.6 (play 1:48.4)
  {"9-5 easy, plane 24", 4214846150688943752ull},  // cleared, 1 star, score 38,120, kills 26 (50 in the stage), lives lost 2, continues 1, time 4:45.2 (play 4:42.0)
  {"10-1 easy, plane 1", 9734243036510624327ull},  // cleared, 1 star, score 36,130, kills 33 (53 in the stage), lives lost 0, continues 0, time 3:01.8 (play 2:58.7)
  {"10-2 easy, plane 6", 3809063521826498161ull},  // cleared, 1 star, score 14,540, kills 36 (51 in the stage), lives lost 0, continues 0, time 1:50.1 (play 1:46.9)
  {"10-3 easy, plane 11", 16185809552990260400ull},  // cleared, 1 star, score 33,940, kills 24 (51 in the stage), lives lost 0, continues 0, time 3:30.9 (play 3:27.7)
  {"10-4 easy, plane 19", 2926952743242621541ull},  // cleared, 1 star, score 8,180, kills 28 (56 in the stage), lives lost 1, continues 0, time 1:52.7 (play 1:49.5)
  {"10-5 easy, plane 24", 5234454655865659855ull},  // cleared, 1 star, score 44,260, kills 30 (57 in the stage), lives lost 2, continues 1, time 4:04.6 (play 4:01.5)
  {"11-1 easy, plane 1", 2157438194770240955ull},  // cleared, 1 star, score 38,010, kills 26 (51 in the stage), lives lost 0, continues 0, time 3:32.6 (play 3:29.5)
  {"11-2 easy, plane 6", 5530756050245925241ull},  // cleared, 1 star, score 16,490, kills 27 (52 in the stage), lives lost 0, continues 0, time 1:49.9 (play 1:46.7)
  {"11-3 easy, plane 11", 17855866675602490319ull},  // cleared, 1 star, score 5,820, kills 14 (51 in the stage), lives lost 0, continues 0, time 1:48.4 (play 1:45.3)
  {"11-4 easy, plane 19", 14195413424574433915ull},  // game over, 0 stars, score 7,190, kills 15 (56 in the stage), lives lost 3, continues 1, time 1:27.3 (play 1:24.2)
  {"11-5 easy, plane 24", 413805334647363123ull},  // cleared, 1 star, score 48,730, kills 17 (59 in the stage), lives lost 0, continues 0, time 3:47.3 (play 3:44.2)
  {"endless hard, plane 12", 8179517733334895162ull},  // gave up, score 440, kills 3, lives lost 0, continues 0, wave 0, time 1:30.0 (play 1:23.9)
  {"endless hard, plane 23", 12478213871732844979ull},  // gave up, score 1,040, kills 9, lives lost 0, continues 0, wave 0, time 1:30.0 (play 1:23.9)
  {"endless, plane 16", 11828475458026122824ull},  // gave up, score 5,870, kills 30, lives lost 0, continues 0, wave 1, time 1:30.0 (play 1:23.9)
  {"endless, plane 5", 16141178649404708124ull},  // gave up, score 4,870, kills 30, lives lost 0, continues 0, wave 1, time 1:30.0 (play 1:23.9)
};

}  // namespace zv::test
