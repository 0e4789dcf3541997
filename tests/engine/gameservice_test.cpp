// The game service stand-in: sign-in, achievements, leaderboards, scripted answers and
// the player's progress kept across a reopen.
#include <fstream>

#include "PlatformFixture.h"
#include "engine/platform/GameService.h"

using namespace zv;
using namespace zv::test;

namespace {

// Has no behaviour of its own; it is the component on whose behalf callbacks are registered, so
// that a test can destroy it and see what happens to a pending answer.
struct Requester : Behaviour {};

// Tests send requests through games(), run frames so that the answers arrive, then read what
// noted() recorded in events() or look at the service's stored state.
class GameServiceTest : public PlatformTest {
 protected:
  // The cast is unchecked: it relies on the fixture's platform using the local service, whose
  // define, script and setSignedIn calls the tests need.
  LocalGameService& games() { return static_cast<LocalGameService&>(platform().games()); }
  Requester& requester() {
    // Made on first use and then shared by every callback of the test. The pointer is not reset
    // when the object is destroyed, so a test that destroys it must not ask for it again.
    if (!requester_) requester_ = &world.createObject("asker").addComponent<Requester>();
    return *requester_;
  }
  // A report whose answer is written down as "ok" or "failed".
  Callback<bool> noted(std::string what) {
    // The text is captured by value because the answer comes in a later frame, when noted() has
    // long returned.
    return {requester(), [what](bool ok) { record(what + (ok ? " ok" : " failed")); }};
  }
  std::vector<AchievementInfo> loaded() {
    std::vector<AchievementInfo> out;
    bool got = false;
    // The callback writes into this function's locals, so the answer has to arrive during the
    // frames run below, before the function returns.
    games().loadAchievements({requester(), [&](std::vector<AchievementInfo> list) {
                                out = std::move(list);
                                got = true;
                              }});
    frames(2);
    EXPECT_TRUE(got);
    return out;
  }
  Requester* requester_ = nullptr;
};

// The result points into the given list and is valid only as long as that list is; an unknown id
// gives nullptr.
const AchievementInfo* find(const std::vector<AchievementInfo>& list, const std::string& id) {
  for (const auto& a : list)
    if (a.id == id) return &a;
  return nullptr;
}

}  // namespace

TEST_F(GameServiceTest, ASignedInPlayerUnlocksAndTheListShowsIt) {
  games().define("ach_a");
  games().define("ach_b");
  EXPECT_TRUE(games().isSignedIn());
  EXPECT_EQ(games().userName(), "Player");
  games().unlock("ach_a", noted("unlock"));
  // Nothing may be heard inside the call itself; the answer is delivered by the next frame.
  EXPECT_TRUE(events().empty());
  frame();
  EXPECT_EQ(events(), std::vector<std::string>{"unlock ok"});
  auto list = loaded();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_TRUE(find(list, "ach_a")->completed);
  EXPECT_FALSE(find(list, "ach_b")->completed);
}

TEST_F(GameServiceTest, ProgressNeverGoesBackAndCompletesAtAHundred) {
  // The id was never defined, so the first report also creates the entry. The later 10 is answered
  // but leaves the 40 standing, and 250 is cut to 100.
  games().reportProgress("p", 40, noted("a"));
  games().reportProgress("p", 10, noted("b"));
  frame();
  EXPECT_DOUBLE_EQ(find(games().achievements(), "p")->percent, 40);
  EXPECT_FALSE(find(games().achievements(), "p")->completed);
  games().reportProgress("p", 250, noted("c"));
  frame();
  EXPECT_DOUBLE_EQ(find(games().achievements(), "p")->percent, 100);
  EXPECT_TRUE(find(games().achievements(), "p")->completed);
}

TEST_F(GameServiceTest, IncrementsCountTowardsTheTotalAndOnlyOnIncrementalOnes) {
  // 4 and 9 make 13, which stops at the total of 10 and completes the achievement. A step count of
  // zero fails even on an incremental one, and the answers keep the order of the calls.
  games().define("kills", 10);
  games().increment("kills", 4, noted("inc"));
  games().increment("kills", 9, noted("inc"));
  games().increment("plain", 1, noted("plain"));
  games().increment("kills", 0, noted("zero"));
  frame();
  EXPECT_EQ(events(), (std::vector<std::string>{"inc ok", "inc ok", "plain failed", "zero failed"}));
  const auto* k = find(games().achievements(), "kills");
  EXPECT_EQ(k->steps, 10);
  EXPECT_TRUE(k->completed);
  EXPECT_TRUE(log.contains("plain is not incremental"));
}

// Signed out, a scripted failure, and no answer at all.
TEST_F(GameServiceTest, ScriptedFailuresAnswerFalseAndEmptyListsAndNeverSaysNothing) {
  struct Case {
    const char* what;
    bool signedIn;
    Outcome answer;
    std::vector<std::string> heard;
  };
  // The signed-out row is scripted to succeed, so its failures can only come from the missing
  // sign-in. The two loads have no failure flag and report one as an empty list.
  const Case cases[] = {
      {"signed out", false, Outcome::Success, {"unlock failed", "score failed", "scores 0", "list 0"}},
      {"failure", true, Outcome::Failure, {"unlock failed", "score failed", "scores 0", "list 0"}},
      {"never", true, Outcome::Never, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // All rows share one service and one event list, so what an earlier row recorded must be
    // cleared first.
    events().clear();
    games().setSignedIn(c.signedIn);
    games().script().answer = c.answer;
    games().unlock("a", noted("unlock"));
    games().reportScore(500, "board", noted("score"));
    games().loadScores("board", {requester(), [](std::vector<ScoreEntry> l) { record("scores " + std::to_string(l.size())); }});
    games().loadAchievements({requester(), [](std::vector<AchievementInfo> l) { record("list " + std::to_string(l.size())); }});
    frames(60);
    EXPECT_EQ(events(), c.heard);
    // A refused or unanswered request must also leave no trace in the stored state. Rows run one
    // after another, so anything stored by one would show up in the next as well.
    EXPECT_TRUE(games().achievements().empty());
    EXPECT_EQ(games().bestScore("board"), 0);
  }
}

TEST_F(GameServiceTest, SigningInIsAnsweredLaterAndSignOutClearsTheUser) {
  games().setSignedIn(false);
  EXPECT_EQ(games().userName(), "");
  // setSignedIn and signOut act at once, while signIn changes the state only when its answer is
  // delivered.
  games().signIn(noted("sign-in"));
  EXPECT_FALSE(games().isSignedIn());
  frame();
  EXPECT_TRUE(games().isSignedIn());
  EXPECT_EQ(events(), std::vector<std::string>{"sign-in ok"});
  games().signOut();
  EXPECT_FALSE(games().isSignedIn());
  EXPECT_EQ(games().userImage(), "");
}

TEST_F(GameServiceTest, TheScriptComesFromTheSettings) {
  Settings::set("games.signedIn", "0");
  Settings::set("games.user", "Ace");
  Settings::set("games.answer", "failed");
  // The settings are written first because the script is built from them in this call.
  auto s = LocalGameService::Script::fromSettings();
  EXPECT_FALSE(s.signedIn);
  EXPECT_EQ(s.userName, "Ace");
  EXPECT_EQ(s.answer, Outcome::Failure);
}

// A boss beaten just before its object goes still gets its achievement counted.
TEST_F(GameServiceTest, AReportCountsEvenWhenItsRequesterIsGone) {
  // The report must be made before the destroy. The service still records it, but the callback is
  // dropped with its requester, which is why no event is expected.
  games().unlock("boss", noted("unlock"));
  destroy(requester().gameObject());
  frames(2);
  EXPECT_TRUE(events().empty());
  ASSERT_NE(find(games().achievements(), "boss"), nullptr);
  EXPECT_TRUE(find(games().achievements(), "boss")->completed);
}

TEST_F(GameServiceTest, TheBoardKeepsTheBestScore) {
  games().reportScore(300, "hi", noted("a"));
  games().reportScore(200, "hi", noted("b"));
  frame();
  std::vector<ScoreEntry> list;
  games().loadScores("hi", {requester(), [&](std::vector<ScoreEntry> l) { list = std::move(l); }});
  frame();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list.back().value, 300);
  EXPECT_EQ(list.back().userName, "Player");
  // The list still holds the entry from the first board, so finding it empty proves that an
  // unknown board was answered with an empty list.
  games().loadScores("other", {requester(), [&](std::vector<ScoreEntry> l) { list = std::move(l); }});
  frame();
  EXPECT_TRUE(list.empty());
}

TEST_F(GameServiceTest, ProgressSurvivesAReopenAndABrokenFileIsMovedAside) {
  auto file = dir / "games.sqlite";
  {
    // Each service lives in its own block, so it is destroyed before the next one opens the same
    // file.
    LocalGameService g(platform().answers(), {});
    ASSERT_TRUE(g.open(file));
    g.define("steps", 5);
    g.increment("steps", 2, {});
    // Both kinds of quote in the id check that it is stored as data and comes back unchanged. The
    // empty callbacks show that a report needs nobody waiting for its answer.
    g.unlock("it's \"done\"", {});
    g.reportScore(1234, "hi", {});
    frame();
  }
  {
    LocalGameService g(platform().answers(), {});
    ASSERT_TRUE(g.open(file));
    const auto* s = find(g.achievements(), "steps");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->steps, 2);
    EXPECT_EQ(s->totalSteps, 5);
    EXPECT_TRUE(find(g.achievements(), "it's \"done\"")->completed);
    EXPECT_EQ(g.bestScore("hi"), 1234);
  }
  {
    // The temporary stream is closed at the end of this statement, so the noise is on disk before
    // the file is opened again.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "not a database at all, just noise";
  }
  LocalGameService g(platform().answers(), {});
  // Opening still succeeds on an unreadable file, starting with no progress, and the damaged file
  // is kept under a new name. Only the start of that name is compared, since the rest is not fixed
  // here.
  EXPECT_TRUE(g.open(file));
  EXPECT_TRUE(g.achievements().empty());
  bool aside = false;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    aside = aside || e.path().filename().string().starts_with("games.sqlite.broken-");
  EXPECT_TRUE(aside);
  EXPECT_TRUE(log.contains("moved to"));
}
