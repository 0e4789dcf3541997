// The options' sign-in button and the achievement sync it starts: an achievement earned
// while signed out, or whose report failed, reaches the game service once, after a sign-in
// or at the title's start while signed in.
#include "TitleFixture.h"
#include "bosses/BossKit.h"
#include "engine/CountingGames.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Graphics.h"
#include "services/Achievements.h"
#include "services/GPGSMng.h"

using namespace zv;
using namespace zv::test;

namespace {
class TitleSignIn : public TitleTest {
 protected:
  TitleSignIn() { returningPlayer(); }
  // The game service as a phone's would be: the game's achievements listed, nobody
  // necessarily signed in; it counts the reports.
  void service(bool signedIn, Outcome answer = Outcome::Success) {
    LocalGameService::Script s;
    s.signedIn = signedIn;
    s.answer = answer;
    auto g = std::make_unique<CountingGameService>(platform().answers(), s);
    DefineAchievements(*g);
    games = g.get();
    platform().install(std::move(g));
  }
  // The final boss of stage 1 beaten on easy, reported as the play reports it.
  void earnStageOne() {
    EncryptedPlayerPrefs::SetInt("Difficult", 0);
    clear(0, 1, 5, 3);
    BossScript::reportStageAchievement(nullptr, 1);
  }
  bool completedOnService(std::string_view key) const {
    for (const AchievementInfo& a : games->achievements())
      if (a.id == AchievementId(key, false)) return a.completed;
    return false;
  }
  std::string signInLabel() {
    Object* o = world.find("GPGSBtn");
    GPGSBtn* b = o ? o->getComponent<GPGSBtn>() : nullptr;
    return b && b->LoginText ? b->LoginText->text() : "(no sign-in button)";
  }

  CountingGameService* games = nullptr;
};
}  // namespace

TEST_F(TitleSignIn, EarnedSignedOutThenSignedInFromTheOptionsItIsReportedOnce) {
  service(false);
  earnStageOne();
  ASSERT_EQ(stored("achieve003"), kAchievementStatePending);
  openTitle();
  seconds(1.0f);
  EXPECT_EQ(games->reports, 0) << "nobody is signed in";

  ASSERT_TRUE(press("OptionBtn"));
  seconds(1.0f);
  EXPECT_EQ(signInLabel(), "Sign in with Google");
  ASSERT_TRUE(press("GPGSBtn"));
  seconds(1.0f);
  EXPECT_TRUE(games->isSignedIn());
  EXPECT_EQ(signInLabel(), "Sign out with Google");
  EXPECT_EQ(games->reports, 1);
  EXPECT_EQ(games->reported, AchievementId("achieve003", false));
  EXPECT_TRUE(completedOnService("achieve003"));
  EXPECT_EQ(stored("achieve003"), kAchievementStateReported);

  // The next title starts signed in: nothing is sent twice.
  openTitle();
  seconds(1.0f);
  EXPECT_EQ(games->reports, 1);
}

// Signed in at the title's start, whatever is still pending is sent: a report that failed,
// and a stage whose report never answered (its star is there, its key is not).
TEST_F(TitleSignIn, AtTheTitlesStartWhileSignedInWhatIsPendingIsReported) {
  struct Row {
    const char* name;
    Outcome firstAnswer;
  };
  const Row rows[] = {{"a report that failed", Outcome::Failure}, {"a report that never answered", Outcome::Never}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    PlayerPrefs::deleteAll();
    returningPlayer();
    service(true, r.firstAnswer);
    earnStageOne();
    frames(10);
    EXPECT_NE(stored("achieve003"), kAchievementStateReported);
    EXPECT_EQ(games->reports, 1);
    games->script().answer = Outcome::Success;
    openTitle();
    seconds(1.0f);
    EXPECT_EQ(games->reports, 2);
    EXPECT_TRUE(completedOnService("achieve003"));
    EXPECT_EQ(stored("achieve003"), kAchievementStateReported);
  }
}

// Without the sign-in the button changes nothing; a failed sign-in syncs nothing.
TEST_F(TitleSignIn, AFailedSignInSendsNothing) {
  service(false, Outcome::Failure);
  earnStageOne();
  openTitle();
  ASSERT_TRUE(press("OptionBtn"));
  seconds(1.0f);
  ASSERT_TRUE(press("GPGSBtn"));
  seconds(1.0f);
  EXPECT_FALSE(games->isSignedIn());
  EXPECT_EQ(signInLabel(), "Sign in with Google");
  EXPECT_EQ(games->reports, 0);
  EXPECT_EQ(stored("achieve003"), kAchievementStatePending);
}
