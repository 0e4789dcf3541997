// The title's small behaviours: the title's bob and the title text after it, the planes'
// sway, a slider's label in its forms, the options' sign-in caption and the three-plane
// switcher with the best score that opens its planes.
#include <gtest/gtest.h>

#include "engine/platform/GameService.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "title/TitleFixture.h"
#include "title/TitleSmall.h"

using namespace zv;
using namespace zv::test;
using EPP = EncryptedPlayerPrefs;

namespace {

class SmallBehavioursTest : public TitleTest {
 protected:
  Object& make(const std::string& name, bool active = true) {
    Object& o = world.createObject(name);
    o.setActive(active);
    return o;
  }
};

}  // namespace

// Each showing bobs the object 0.2 up and back at 0.2 a second, and shows the title text
// 0.4 s later; without a title text it only bobs.
TEST_F(SmallBehavioursTest, TheTitleBobsAndItsTextComesAMomentAfterEachShowing) {
  Object& text = make("TitleText", false);
  Object& o = make("Title", false);
  auto& idle = o.addComponent<TitleIdle>();
  idle.titleText = &text;
  o.setActive(true);
  frames(20);
  EXPECT_FALSE(text.activeSelf()) << "not before 0.4 s";
  frames(6);
  EXPECT_TRUE(text.activeSelf());
  float top = 0;
  for (int f = 0; f < 60 * 3; ++f) {
    frame();
    top = std::max(top, o.transform().position().y);
  }
  EXPECT_NEAR(top, 0.2f, 0.01f) << "a second up";
  frames(60 * 1);
  float low = 1;
  for (int f = 0; f < 60 * 2; ++f) {
    frame();
    low = std::min(low, o.transform().position().y);
  }
  EXPECT_NEAR(low, 0.0f, 0.01f) << "and a second back";

  // Hidden and shown again: the text comes again.
  o.setActive(false);
  text.setActive(false);
  o.setActive(true);
  frames(30);
  EXPECT_TRUE(text.activeSelf());

  Object& bare = make("Bare");
  bare.addComponent<TitleIdle>();
  frames(30);  // no title text: nothing to show, nothing said
  EXPECT_FALSE(log.contains("MissingReference"));
}

// The planes sway to x 0.1 in 1.5 s and back, without end.
TEST_F(SmallBehavioursTest, ThePlanesSwayToAndFro) {
  Object& o = make("Planes");
  o.transform().setPosition({-0.5f, -3.3f, 0});
  o.addComponent<TitlePlayerIdle>();
  frames(90 + 1);
  EXPECT_NEAR(o.transform().position().x, 0.1f, 1e-3f);
  frames(45);
  EXPECT_GT(o.transform().position().x, -0.5f);
  EXPECT_LT(o.transform().position().x, 0.1f);
  frames(45);
  EXPECT_NEAR(o.transform().position().x, -0.5f, 1e-2f);
  frames(90);
  EXPECT_NEAR(o.transform().position().x, 0.1f, 1e-2f) << "and again";
  EXPECT_FLOAT_EQ(o.transform().position().y, -3.3f);
}

// The slider's value in its label each frame, by the label's form.
TEST_F(SmallBehavioursTest, ASlidersLabelShowsItsValueInTheLabelsForm) {
  const struct {
    const char* form;
    float value;
    const char* shown;
  } rows[] = {
      {"{0:0.0#}", 0.5f, "0.5"},   {"{0:0.0#}", 0.25f, "0.25"}, {"{0:0.0#}", 1.0f, "1.0"},
      {"{0:0.0#}", 0.125f, "0.13"}, {"{0:0.00}", 0.5f, "0.50"}, {"{0:0}", 2.6f, "3"},
      {"{0:0.#}", 3.0f, "3"},       {"{0}", 0.5f, "0.5"},       {"{0:N}", 0.5f, "0.5"},
  };
  Object& o = make("Slider");
  auto& slider = o.addComponent<Slider>(Slider::Def{.minValue = 0, .maxValue = 10, .value = 0});
  auto& label = make("Label").addComponent<Text>();
  auto& s = o.addComponent<MyUISlider>();
  s.mSlider = &slider;
  s.mText = &label;
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.form) + " " + std::to_string(row.value));
    s.strLabelType = row.form;
    slider.setValue(row.value);
    frame();
    EXPECT_EQ(label.text(), row.shown);
  }
  // Without its slider the label is left as it is.
  label.setText("kept");
  s.mSlider = Ref<Slider>{};
  frame();
  EXPECT_EQ(label.text(), "kept");
}

// The options' caption asks to sign out while signed in, else to sign in, each time they open.
TEST_F(SmallBehavioursTest, TheOptionsCaptionFollowsTheSignIn) {
  LocalGameService::Script script;
  auto games = std::make_unique<LocalGameService>(platform().answers(), script);
  LocalGameService& g = *games;
  platform().install(std::move(games));
  Object& menu = make("OptionMenu", false);
  auto& caption = make("LoginText").addComponent<Text>();
  menu.addComponent<Option>().LoginText = &caption;
  for (bool signedIn : {false, true, false}) {
    g.setSignedIn(signedIn);
    menu.setActive(true);
    EXPECT_EQ(caption.text(), signedIn ? Option::kSignOut : Option::kSignIn);
    menu.setActive(false);
  }
}

// The switcher: plane 1 alone; planes 2 and 3 shown with the lock until the saved best
// score reaches 100 and 200; the choice saved as "Player".
TEST_F(SmallBehavioursTest, TheThreePlaneSwitcherOpensItsPlanesByTheBestScore) {
  const struct {
    const char* name;
    int best;  // -1: none saved
    int plane;
    bool locked;
  } rows[] = {
      {"plane 2, no best score", -1, 2, true}, {"plane 2 at 99", 99, 2, true},  {"plane 2 at 100", 100, 2, false},
      {"plane 3 at 199", 199, 3, true},        {"plane 3 at 200", 200, 3, false},
  };
  Object& host = make("TitleGameManager");
  auto& m = host.addComponent<TitleGameManager>();
  Object *p1 = &make("P1"), *p2 = &make("P2", false), *p3 = &make("P3", false);
  Object *right = &make("Right"), *lock = &make("Lock");
  m.Player01 = p1;
  m.Player02 = p2;
  m.Player03 = p3;
  m.RightButton = right;
  m.LockButton = lock;
  frame();
  m.PlayerChange01();
  EXPECT_TRUE(p1->activeSelf() && !p2->activeSelf() && !p3->activeSelf() && !right->activeSelf() && !lock->activeSelf());
  EXPECT_EQ(m.Ps, 1);
  EXPECT_EQ(EPP::GetInt("Player"), 1);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.best < 0)
      EPP::DeleteKey("BestScore");
    else
      EPP::SetInt("BestScore", row.best);
    row.plane == 2 ? m.callMethod("RightButtonAction") : m.callMethod("PlayerChange03");
    EXPECT_EQ(lock->activeSelf(), row.locked);
    EXPECT_TRUE(right->activeSelf());
    EXPECT_EQ(p2->activeSelf(), row.plane == 2);
    EXPECT_EQ(p3->activeSelf(), row.plane == 3);
    EXPECT_FALSE(p1->activeSelf());
    EXPECT_EQ(m.Ps, row.plane);
    EXPECT_EQ(EPP::GetInt("Player"), row.plane);
  }
  EXPECT_EQ(m.PS, TitleGameManager::PlayerState::PlayerSkin02) << "plane 3 leaves the state as it was";
}
