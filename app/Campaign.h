#pragma once
// `zarvoline --campaign`: the game played from a fresh save as a player would, to check
// that the stages can be cleared and that coins buy what they should. From the folder's
// save (or a fresh one), the pilot plays the sub-stages in the title's order: on each stage
// every difficulty up to the chosen one, its sub-stages in turn (the title opens a harder
// difficulty only once the one below is cleared, and the next stage only with enough
// stars), each until cleared, at most three tries. Before each play it spends its coins at
// the title's shops (title shopper), and it flies within a good player's limits
// (Pilot::kPlayer). One line per play, then a last line.
//
// What is already cleared in the save is not played again, so a campaign can go on in
// pieces (`--stage S-N`: up to that sub-stage on the chosen difficulty), and each play's
// seed comes from the campaign's seed and what it plays: a campaign in pieces plays as the
// one in a single run does.
//
// With `--open-all` it is a bench instead: the chosen difficulty's sub-stages with
// `--plane` as it stands, no shopping.
#include <cstdint>
#include <string>

#include "app/Options.h"

namespace zv::app {

// 0 when every sub-stage it played was cleared, 1 when one was not, else the run's code.
int runCampaign(const RunOptions& options);

// The seed of one try.
uint32_t campaignSeed(uint32_t seed, int difficulty, int stage, int subStage, int attempt);

}  // namespace zv::app
