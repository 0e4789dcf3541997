// The sign-in button and the game-service manager: a click signs the player in or out on
// the platform, and the label follows what the platform says.
#include "ServicesFixture.h"
#include "engine/ui/Graphics.h"

using namespace zv;
using namespace zv::test;

namespace {
class SignInTest : public ServicesTest {
 protected:
  GPGSBtn& button() {
    Object& o = world.createObject("LoginButton");
    auto& label = o.addComponent<Text>();
    auto& b = o.addComponent<GPGSBtn>();
    b.LoginText = &label;
    frame();  // its start
    return b;
  }
  static std::string label(GPGSBtn& b) { return b.LoginText->text(); }
};
}  // namespace

TEST_F(SignInTest, TheLabelFollowsThePlatformThroughAClickEachWay) {
  adsObject();
  GPGSBtn& b = button();
  ASSERT_TRUE(games().isSignedIn());
  EXPECT_EQ(label(b), "Sign out with Google");

  b.ClickEvent();  // sign out: at once, on the platform too
  EXPECT_FALSE(games().isSignedIn());
  EXPECT_EQ(label(b), "Sign in with Google");
  b.gameObject().setActive(false);
  b.gameObject().setActive(true);
  EXPECT_EQ(label(b), "Sign in with Google") << "the label was no lie";

  games().script().delay = {1, 0.2};
  b.ClickEvent();  // sign in: the platform answers later
  EXPECT_FALSE(games().isSignedIn());
  ASSERT_GT(framesUntil([&] { return games().isSignedIn(); }, 60), 0);
  ASSERT_GT(framesUntil([&] { return label(b) == "Sign out with Google"; }, 60), 0);
  EXPECT_TRUE(Singleton<GPGSMng>::GetInstance()->bLogin());
}

TEST_F(SignInTest, AFailedSignInLeavesTheSignInLabel) {
  adsObject();
  games().setSignedIn(false);
  GPGSBtn& b = button();
  games().script().answer = Outcome::Failure;
  b.ClickEvent();
  frames(60);
  EXPECT_FALSE(games().isSignedIn());
  EXPECT_EQ(label(b), "Sign in with Google");
  EXPECT_FALSE(Singleton<GPGSMng>::GetInstance()->bLogin());
}

TEST_F(SignInTest, TheManagersQueriesAnswerNoneWhileNobodyIsSignedIn) {
  adsObject();
  Ref<GPGSMng> mng = Singleton<GPGSMng>::GetInstance();
  ASSERT_TRUE(mng);
  EXPECT_EQ(mng->GetNameGPGS(), std::optional<std::string>("Player"));
  games().setSignedIn(false);
  EXPECT_EQ(mng->GetNameGPGS(), std::nullopt);
  EXPECT_EQ(mng->GetImageGPGS(), std::nullopt);
  // The facade's start-up marks it as not logged in, once in a run.
  mng->LoginCallBackGPGS(true);
  AdManager::GetInstance();
  frame();
  EXPECT_FALSE(mng->bLogin());
}

TEST_F(SignInTest, TheBestScoreGoesToTheBoardAndItsOutcomeIsLogged) {
  adsObject();
  EncryptedPlayerPrefs::SetInt("BestScore", 4321);
  Singleton<GPGSMng>::GetInstance()->BestScoreRankingSave();
  frames(3);
  EXPECT_EQ(games().bestScore("ZarvolineBestScore"), 4321);
  EXPECT_TRUE(log.contains("리더보드점수저장 성공!"));
  games().setSignedIn(false);
  Singleton<GPGSMng>::GetInstance()->BestScoreRankingSave();
  frames(3);
  EXPECT_TRUE(log.contains("리더보드점수저장 실패!"));
}

TEST_F(SignInTest, WithoutAManagerTheButtonSaysWhatIsMissing) {
  GPGSBtn& b = button();
  b.ClickEvent();
  EXPECT_TRUE(games().isSignedIn());
  EXPECT_TRUE(log.contains("GPGSBtn: no GPGSMng in the scene"));
}
