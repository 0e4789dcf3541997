#include "app/Campaign.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <unistd.h>

#include "app/Runner.h"
#include "content/Content.h"
#include "core/EncryptedPlayerPrefs.h"
#include "core/SavedKeys.h"
#include "enemies/BossControl.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Settings.h"

namespace zv::app {

namespace {
namespace fs = std::filesystem;
using EPP = EncryptedPlayerPrefs;

constexpr int kTries = 3;
// At most this many replays for stars before one stage.
constexpr int kReplays = 300;
// A cleared sub-stage is replayed for stars until this many replays in a row win it nothing.
constexpr int kDryReplays = 4;

// What the campaign reads of its save between plays.
struct SaveView {
  int coins = 0;
  int plane = 1;
  int levels[4][2] = {};  // gun, missile, skill, magnet: level and gauge
  bool cleared(int d, int s, int n) const { return stars[d][s - 1][n - 1] > 0; }
  int starsOf(const PlayChoice& c) const { return std::min(stars[c.difficulty][c.stage - 1][c.subStage - 1], 3); }
  // As the title counts them: nothing before 1-1 on easy has a star.
  int counted() const {
    if (stars[0][0][0] < 1) return 0;
    int total = 0;
    for (const auto& d : stars)
      for (const auto& s : d)
        for (int v : s) total += std::clamp(v, 0, 3);
    return total;
  }
  int stars[3][kStages][kSubStages] = {};
  // Each stage as the title opens it: its highest open difficulty and, on that one, the
  // highest open sub-stage (a stage finished on a difficulty opens the next from 1).
  int openDifficulty[kStages] = {}, openSub[kStages] = {};
};

constexpr const char* kLevelKeys[4][2] = {
    {"GunLevel", "GunSlider"}, {"MissileLevel", "MissileSlider"}, {"SkillLevel", "SkillSlider"}, {"MagnetLevel", "MagnetSlider"}};
constexpr const char* kLevelNames[4] = {"gun", "missile", "skill", "magnet"};

SaveView readSave(const fs::path& folder) {
  SaveView v;
  for (int& n : v.openSub) n = 1;
  if (!fs::exists(folder / "prefs.db")) {
    for (auto& l : v.levels) l[0] = 1;
    return v;
  }
  DataDir::setOverride(folder);
  EPP::configure();
  PlayerPrefs::openDefault();
  v.coins = std::max(0, EPP::GetInt("Coin"));
  v.plane = std::clamp(EPP::GetInt("PlayerNum") + 1, 1, kPlanes);
  for (int i = 0; i < 4; ++i) {
    v.levels[i][0] = EPP::GetInt(kLevelKeys[i][0], 1);
    v.levels[i][1] = EPP::GetInt(kLevelKeys[i][1], 0);
  }
  for (int d = 0; d < 3; ++d)
    for (int s = 1; s <= kStages; ++s)
      for (int n = 1; n <= kSubStages; ++n) v.stars[d][s - 1][n - 1] = EPP::GetInt(starKey(d, s, n));
  for (int s = 1; s <= kStages; ++s) {
    const StageProgressKeys& keys = kStageProgressKeys[s - 1];
    v.openSub[s - 1] = EPP::GetInt(std::string(keys.subStage)) + 1;
    v.openDifficulty[s - 1] = EPP::GetInt(std::string(keys.difficulty));
    if (v.openSub[s - 1] > kSubStages) {
      v.openSub[s - 1] = 1;
      v.openDifficulty[s - 1] += 1;
    }
  }
  PlayerPrefs::close();
  DataDir::clearOverride();
  return v;
}

std::string levelsText(const SaveView& v) {
  std::string s;
  for (int i = 0; i < 4; ++i)
    s += std::string(i ? ", " : "") + kLevelNames[i] + " " + std::to_string(v.levels[i][0]) + "." +
         std::to_string(v.levels[i][1]);
  return s;
}

std::string seconds(double s) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f s", s);
  return text;
}

std::string clock(double s) {
  const int minutes = static_cast<int>(s / 60);
  char text[32];
  std::snprintf(text, sizeof text, "%d:%04.1f", minutes, s - 60.0 * minutes);
  return text;
}
}  // namespace

uint32_t campaignSeed(uint32_t seed, int difficulty, int stage, int subStage, int attempt) {
  // One mix per field, so that neighbouring plays get unrelated seeds.
  uint64_t h = 0x9E3779B97F4A7C15ull ^ seed;
  for (int x : {difficulty, stage, subStage, attempt}) {
    h ^= static_cast<uint64_t>(x) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 31;
  }
  return static_cast<uint32_t>(h ^ (h >> 32));
}

int runCampaign(const RunOptions& options) {
  const bool ownFolder = options.dataDir.empty();
  const fs::path folder = ownFolder ? fs::temp_directory_path() / ("zarvoline-campaign-" + std::to_string(::getpid()))
                                    : fs::path(options.dataDir);
  if (ownFolder) fs::remove_all(folder);
  const int top = std::clamp(options.choice.difficulty, 0, 2);

  // The plays in the title's order; a bench plays the chosen difficulty only.
  std::vector<PlayChoice> plays, built;
  {
    World world;
    content::registerContent();
    built = subStagesWithTemplates(top, options.choice.plane);
    for (int s = 1; s <= kStages; ++s)
      for (int d = options.openAll ? top : 0; d <= top; ++d)
        for (const PlayChoice& c : built)
          if (c.stage == s) {
            PlayChoice p = c;
            p.difficulty = d;
            plays.push_back(p);
          }
  }
  if (options.choice.endless) {
    // The endless mode on the campaign's save: one play, after a visit to the shops.
    plays.assign(1, options.choice);
  } else if (options.stageGiven) {
    auto last = std::find_if(plays.begin(), plays.end(), [&](const PlayChoice& p) {
      return p.difficulty == top && p.stage == options.choice.stage && p.subStage == options.choice.subStage;
    });
    if (last == plays.end()) {
      Log::error("Campaign: " + options.choice.stageText() + " has no wave template of its own to end on");
      return kExitRefused;
    }
    plays.erase(last + 1, plays.end());
  }

  const uint32_t seed = options.seed.value_or(1);
  std::vector<std::string> lines;
  int played = 0, cleared = 0, tries = 0, continues = 0, replays = 0, code = 0;
  Autoplay::Outcome endless;
  bool first = options.openAll;
  // One try of a play; false when the run itself failed (its code in `code`).
  auto play = [&](const PlayChoice& p, int attempt, const char* why, bool& done) {
    const SaveView before = readSave(folder);
    RunOptions run = options;
    run.headless = true;
    run.autoplay = true;
    run.autoplayAll = false;
    run.campaign = true;
    run.shop = !options.openAll;
    run.openAll = first;
    first = false;
    run.seconds.reset();
    run.frames.reset();
    run.choice = p;
    run.choice.plane = options.openAll ? options.choice.plane : before.plane;
    // A replay for stars counts on from the tries its sub-stage had.
    run.seed = p.endless ? campaignSeed(seed, p.endlessHard ? 4 : 3, 0, 0, attempt)
                         : campaignSeed(seed, p.difficulty, p.stage, p.subStage, attempt);
    run.dataDir = folder.string();
    RunReport report;
    code = runHeadless(run, &report);
    if (code != kExitDone) return false;
    const SaveView after = readSave(folder);
    const Autoplay::Outcome& o = report.outcome;
    ++tries;
    continues += o.continues;
    done = report.cleared || p.endless;
    const int earned = after.coins - before.coins + o.spent;
    std::string line = report.summary + "; " + why + std::to_string(attempt) +
                       (p.endless ? ", longest wave " + clock(o.longestWave)
                                  : ", groups " + clock(o.groups) + ", kill time " + seconds(o.killTime)) +
                       ", coins earned " + formatNumber(std::int64_t{earned}) +
                       ", spent " + formatNumber(std::int64_t{o.spent}) + ", " + levelsText(after);
    Log::info("Campaign: " + line);
    lines.push_back(line);
    endless = o;
    return true;
  };
  for (const PlayChoice& p : plays) {
    const SaveView before = readSave(folder);
    if (!options.openAll && !p.endless && before.cleared(p.difficulty, p.stage, p.subStage)) continue;
    // A stage that wants more stars than the save has: first the cleared sub-stages with the
    // fewest stars again, the earliest first, each until four replays in a row win it nothing
    // (a star is often a lucky play away, and a play costs half a second); then, as a
    // player who has bettered what he could, the sub-stages a harder difficulty opened on the
    // stages before (the title's star table asks for more than the campaign's difficulties
    // hold from stage 8 on), the earliest first, each until cleared (at most 3 tries); and
    // when all are given up on and the stars still fall short, again over them all, for as
    // long as a round wins a star.
    if (!options.openAll && !p.endless && p.difficulty == 0 && before.counted() < starsToOpen(p.stage)) {
      using Place = std::tuple<int, int, int>;  // difficulty, stage, sub-stage
      std::set<Place> done;                     // given up on at this gate
      std::map<Place, int> failed;              // tries of a new one that did not clear it
      std::map<Place, int> dry;                 // replays in a row that won a cleared one nothing
      int roundFrom = readSave(folder).counted();  // the stars when this round began
      // Counted from each gate, which a campaign in pieces meets at the start of a piece.
      for (int gate = 0; code == kExitDone && gate < kReplays; ++gate) {
        const SaveView now = readSave(folder);
        if (now.counted() >= starsToOpen(p.stage)) break;
        // Read from the save and this gate's tries, so that a campaign in pieces picks as one
        // run does.
        std::optional<PlayChoice> again;
        for (int s = 1; s <= kStages; ++s)
          for (int d = 0; d <= 2; ++d)
            for (PlayChoice c : built)
              if (c.stage == s) {
                c.difficulty = d;
                c.plane = p.plane;
                const int stars = now.starsOf(c);
                if (stars >= 1 && stars < 3 && !done.contains({d, s, c.subStage}) &&
                    (!again || stars < now.starsOf(*again)))
                  again = c;
              }
        for (int s = 1; s < p.stage && !again; ++s) {
          const int d = now.openDifficulty[s - 1];
          if (d <= top || d > 2) continue;
          for (PlayChoice c : built)
            if (c.stage == s && c.subStage == now.openSub[s - 1] && !done.contains({d, s, c.subStage})) {
              c.difficulty = d;
              c.plane = p.plane;
              again = c;
            }
        }
        // Every one given up on and still short: another round over them all, as a player
        // comes back to a stage, while the last round won a star.
        if (!again && !done.empty() && now.counted() > roundFrom) {
          Log::info("Campaign: " + std::to_string(now.counted()) + " of the " + std::to_string(starsToOpen(p.stage)) +
                    " stars stage " + std::to_string(p.stage) + " asks for; another round of replays");
          roundFrom = now.counted();
          done.clear();
          failed.clear();
          dry.clear();
          --gate;
          continue;
        }
        if (!again) {
          Log::info("Campaign: " + std::to_string(now.counted()) + " of the " + std::to_string(starsToOpen(p.stage)) +
                    " stars stage " + std::to_string(p.stage) + " asks for, and nothing left to replay");
          break;
        }
        const Place at{again->difficulty, again->stage, again->subStage};
        const int had = now.starsOf(*again);
        bool cleared = false;
        ++replays;
        if (!play(*again, kTries + 1 + gate, "for stars, try ", cleared)) break;
        const bool won = readSave(folder).starsOf(*again) > had;
        if (had > 0 ? (won ? dry[at] = 0 : ++dry[at]) >= kDryReplays : !cleared && ++failed[at] >= kTries)
          done.insert(at);
      }
      if (code != kExitDone) break;
    }
    ++played;
    bool ok = false;
    for (int attempt = 1; attempt <= (p.endless ? 1 : kTries) && !ok; ++attempt)
      if (!play(p, attempt, "try ", ok)) break;
    if (code != kExitDone) break;
    if (!ok) {
      Log::info("Campaign: " + p.name() + " not cleared in " + std::to_string(kTries) + " tries");
      // A bench measures every sub-stage; a player cannot go on.
      if (options.openAll) continue;
      break;
    }
    ++cleared;
  }
  if (code == kExitDone) {
    const SaveView end = readSave(folder);
    for (const std::string& line : lines) Log::info(line);
    const std::string last = "Campaign: " + std::to_string(cleared) + " of " + std::to_string(played) +
                             " sub-stages cleared on " + kDifficultyNames[top] + " and below, tries " +
                             std::to_string(tries) + " (" + std::to_string(replays) + " for stars), continues " + std::to_string(continues) + ", coins " +
                             formatNumber(std::int64_t{end.coins}) + ", " + levelsText(end) + ", plane " +
                             std::to_string(end.plane);
    PlayChoice flown = options.choice;
    flown.plane = end.plane;
    if (options.choice.endless)
      Log::info("Campaign: " + flown.name() + " reached wave " + std::to_string(endless.wave) +
                ", its longest wave lasting " + clock(endless.longestWave));
    else
      Log::info(last);
  }
  if (ownFolder) fs::remove_all(folder);
  if (code != kExitDone) return code;
  return cleared == played ? kExitDone : kExitFailed;
}

}  // namespace zv::app
