// The shield and the bomb with their stock and cool-downs, the start shield, the resets
// that make a skill ready early, the special bars and their button, the hold gauge, the
// skill menu and the control box's fade.
#include <functional>
#include <vector>

#include "PlayFixture.h"
#include "enemies/Enemy.h"
#include "engine/Layers.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "play/ControlBoxArea.h"
#include "player/PlayerMove.h"
#include "text/play/Localizing_Language_Play.h"

using namespace zv;
using namespace zv::test;

namespace {
class SkillsTest : public PlayTest {
 protected:
  GameMnger& play(int stock) {
    GameMnger& g = quietPlay();
    g.StarSlider->setValue(static_cast<float>(stock));
    g.PM->PowUP = stock;
    return g;
  }
  // The frames, from now, on which the dialog came up with this text.
  struct Announcements {
    std::vector<int> frames;
  };
  int framesWatching(GameMnger& g, int n, const std::string& text, Announcements& seen) {
    bool was = g.Dialog->activeSelf() && g.DialogText->text() == text;
    for (int f = 1; f <= n; ++f) {
      frame();
      ++now;
      const bool is = g.Dialog->activeSelf() && g.DialogText->text() == text;
      if (is && !was) seen.frames.push_back(now);
      was = is;
    }
    return now;
  }
  Object& tagged(const char* tag, const char* name = "Shot") {
    Object& o = world.createObject(name);
    o.setTag(tag);
    return o;
  }
  Enemy& enemy(float hp, bool shielded) {
    Object& o = tagged("Enemy", "Enemy");
    Enemy& e = o.addComponent<Enemy>();
    frame();
    e.hp = hp;
    e.Shield = shielded;
    return e;
  }
  int now = 0;
};
}  // namespace

TEST_F(SkillsTest, TheShieldLastsItsTimeAndCoolsDownToSkillCoolTimePlusTwenty) {
  GameMnger& g = play(2);
  ASSERT_FLOAT_EQ(g.SkillCoolTime, 40) << "the default \"Skill\" of 35, plus 5";
  g.ShieldItem();
  EXPECT_TRUE(g.ShieldState && g.PM->Shield && g.PM->shieldEffect->activeSelf());
  EXPECT_FALSE(g.ShieldOn);
  EXPECT_FALSE(g.ShieldBTN_OBJ->activeSelf());
  EXPECT_FLOAT_EQ(g.StarSlider->value(), 1);
  EXPECT_EQ(g.PM->PowUP, 1);
  EXPECT_EQ(g.UsedSkillCount, 1);
  EXPECT_FLOAT_EQ(g.ShieldOnSlider->maxValue(), 60);
  EXPECT_TRUE(g.ShieldTimerText->enabled());

  Ref<Object> shot = &tagged("Bullet");
  frames(148);  // the first step fell at the use itself
  EXPECT_EQ(g.ShieldTimerText->text(), "50%");
  frames(151);
  EXPECT_TRUE(g.PM->Shield) << "until \"ShieldOff\" at 5 s";
  frames(2);
  EXPECT_FALSE(g.ShieldState);
  EXPECT_FALSE(g.PM->Shield);
  EXPECT_FALSE(g.PM->shieldEffect->activeSelf());
  frame();
  EXPECT_FALSE(shot) << "the shield's end clears the enemy shots";
  frame();
  EXPECT_FALSE(g.ShieldTimerText->enabled()) << "the countdown text goes at 0 %";

  Announcements ready;
  framesWatching(g, 60 * 55 - 10, g.LLangP->DialogText9, ready);
  EXPECT_FALSE(g.ShieldOn) << "just short of 60 s";
  EXPECT_FLOAT_EQ(g.ShieldOnSlider->value(), 59);
  framesWatching(g, 20, g.LLangP->DialogText9, ready);
  EXPECT_TRUE(g.ShieldOn);
  EXPECT_TRUE(g.ShieldBTN_OBJ->activeSelf()) << "one point left in the stock";
  ASSERT_EQ(ready.frames.size(), 1u);
  EXPECT_EQ(g.rectTransform->sizeDelta(), glm::vec2(280, 174.77f));
  framesWatching(g, 130, g.LLangP->DialogText9, ready);
  EXPECT_FALSE(g.Dialog->activeSelf()) << "hidden 2 s later";
}

TEST_F(SkillsTest, WithOnePointTheShieldTakesTheBombButtonAndComesBackHidden) {
  GameMnger& g = play(1);
  g.ShieldSlider->setMaxValue(60);
  g.BombBTN_OBJ->setActive(true);
  g.SkillUiCtr();
  ASSERT_FLOAT_EQ(g.BombSlider->value(), 60);
  g.ShieldItem();
  EXPECT_FALSE(g.BombBTN_OBJ->activeSelf());
  EXPECT_FLOAT_EQ(g.BombSlider->value(), 0) << "the ready bomb's slider empties";
  ASSERT_GT(framesUntil([&] { return g.ShieldOn; }, 3700), 0);
  EXPECT_FALSE(g.ShieldBTN_OBJ->activeSelf()) << "the stock is empty";
  EXPECT_FLOAT_EQ(g.ShieldSlider->value(), 0);
  // Used up or cooling: the buttons do nothing, the shield says so.
  g.ShieldItem();
  EXPECT_FALSE(g.ShieldState);
  g.ItemBomb();
  EXPECT_TRUE(g.BombOn);
  g.StarSlider->setValue(1);
  g.ShieldItem();
  log.clear();
  g.ShieldItem();
  EXPECT_TRUE(log.contains("cooling down"));
  EXPECT_EQ(g.UsedSkillCount, 2);
}

TEST_F(SkillsTest, TheBombHitsActiveEnemiesForTenBulletsAndClearsShotsThreeTimes) {
  GameMnger& g = play(2);
  g.PM->BulletPower = 40;
  Enemy& active = enemy(1000, false);
  Enemy& entering = enemy(1000, true);
  Enemy& weak = enemy(300, false);
  Object& hidden = tagged("Enemy", "Hidden");
  Enemy& away = hidden.addComponent<Enemy>();
  frame();
  away.hp = 1000;
  away.Shield = false;
  hidden.setActive(false);
  const int kills = g.EnemyCount;

  Object& first = tagged("Bullet", "Shot0");
  g.ItemBomb();
  EXPECT_FLOAT_EQ(active.BombPower, 400);
  EXPECT_FLOAT_EQ(active.hp, 600);
  EXPECT_FLOAT_EQ(entering.hp, 1000) << "still shielded: not yet in the play field";
  EXPECT_TRUE(weak.Edestroyed);
  EXPECT_EQ(g.EnemyCount, kills + 1);
  EXPECT_FLOAT_EQ(away.hp, 1000) << "inactive objects are not looked up";
  EXPECT_TRUE(first.isBeingDestroyed());
  EXPECT_TRUE(g.PM->Shield);
  EXPECT_FALSE(g.BombOn);
  EXPECT_FLOAT_EQ(g.StarSlider->value(), 1);
  EXPECT_EQ(g.UsedSkillCount, 1);

  // Shots fired after the bomb go at 0.5 s and 1 s; later ones stay.
  frames(18);
  Object& second = tagged("Bullet", "Shot1");
  frames(13);
  EXPECT_FALSE(world.find("Shot1")) << "cleared at 0.5 s";
  frames(12);
  Object& third = tagged("Bullet", "Shot2");
  frames(18);
  EXPECT_FALSE(world.find("Shot2")) << "cleared at 1 s";
  Object& fourth = tagged("Bullet", "Shot3");
  frames(28);
  EXPECT_TRUE(g.PM->Shield);
  frames(3);
  EXPECT_FALSE(g.PM->Shield) << "\"BombShieldOFF\" at 1.5 s";
  EXPECT_TRUE(world.find("Shot3"));
  (void)second;
  (void)third;
  (void)fourth;
}

TEST_F(SkillsTest, TheBombLeavesThePlaneShieldedWhileAShieldRunsAndCoolsDownAnnouncingOnce) {
  GameMnger& g = play(3);
  g.ShieldItem();
  g.ItemBomb();
  frames(95);
  EXPECT_TRUE(g.PM->Shield) << "a shield skill is active at 1.5 s";
  Announcements ready;
  framesWatching(g, 60 * 61, g.LLangP->DialogText11, ready);
  EXPECT_TRUE(g.BombOn);
  EXPECT_EQ(ready.frames.size(), 1u);
  EXPECT_TRUE(g.BombBTN_OBJ->activeSelf());
}

TEST_F(SkillsTest, ShieldEndsAfterTheBossDiedLeaveThePlaneShieldedAndTheShotsInPlace) {
  GameMnger& g = play(2);
  g.ShieldItem();
  g.BossKilled = true;
  Ref<Object> shot = &tagged("Bullet");
  frames(310);
  EXPECT_FALSE(g.ShieldState);
  EXPECT_TRUE(g.PM->Shield);
  EXPECT_TRUE(shot && !shot->isBeingDestroyed());
}

TEST_F(SkillsTest, ResetsEndTheRunningCoolDownSoALaterUseRunsOneAndAnnouncesOnce) {
  struct Case {
    const char* reset;
    std::function<void(GameMnger&)> apply;
  };
  const Case cases[] = {
      {"the drone of index 4", [](GameMnger& g) { g.PM->SkillTimeReset(); }},
      {"the boss's entry",
       [](GameMnger& g) {
         g.PM->Shield = false;
         g.ShieldOn = true;
         g.ShieldState = false;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reset);
    now = 0;
    GameMnger& g = play(5);
    const std::string& readyText = g.LLangP->DialogText9;
    Announcements ready;
    g.ShieldItem();
    framesWatching(g, 20 * 60, readyText, ready);
    c.apply(g);
    ASSERT_TRUE(g.ShieldOn);
    framesWatching(g, 60, readyText, ready);
    g.ShieldItem();  // at 21 s
    ASSERT_FALSE(g.ShieldOn);
    // Where the first cool-down would have ended, and long after: one second a step.
    framesWatching(g, 40 * 60, readyText, ready);
    EXPECT_FALSE(g.ShieldOn);
    EXPECT_TRUE(ready.frames.empty()) << "the first cool-down said nothing";
    EXPECT_NEAR(g.ShieldOnSlider->value(), 40, 1) << "one cool-down counting";
    framesWatching(g, 21 * 60, readyText, ready);
    EXPECT_TRUE(g.ShieldOn);
    EXPECT_EQ(ready.frames.size(), 1u);
  }
}

TEST_F(SkillsTest, AShieldUsedAgainAfterAResetLastsItsWholeTime) {
  GameMnger& g = play(3);
  g.ShieldItem();
  frames(120);
  // The boss's entry ends the shield and makes it ready; the first shield's end is still due.
  g.PM->Shield = false;
  g.ShieldOn = true;
  g.ShieldState = false;
  frames(60);
  g.ShieldItem();  // at 3 s
  frames(130);     // past 5 s, where the first shield would end
  EXPECT_TRUE(g.ShieldState && g.PM->Shield);
  frames(180);  // past 8 s
  EXPECT_FALSE(g.ShieldState || g.PM->Shield);
}

TEST_F(SkillsTest, PlanesTwoFiveAndTwelveAddTheirBombVisuals) {
  const struct {
    int plane;
    const char* visual;
    int copies;
  } cases[] = {{2, "BombP2", 4}, {5, "BombP5", 1}, {12, "BombP12", 1}, {1, "BombP2", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.plane);
    GameMnger& g = play(1);
    g.playerNum = c.plane;
    g.ItemBomb();
    int n = 0;
    for (const auto& o : world.objects())
      if (o && o->name() == std::string(c.visual) + "(Clone)" && !o->isBeingDestroyed()) ++n;
    EXPECT_EQ(n, c.copies);
  }
}

TEST_F(SkillsTest, TheDroneResetEndsTheBombsCoolDownToo) {
  GameMnger& g = play(5);
  g.ItemBomb();
  frames(10 * 60);
  g.PM->SkillTimeReset();
  frames(60);
  g.ItemBomb();
  frames(50 * 60);
  EXPECT_FALSE(g.BombOn) << "the first cool-down would have ended at 60 s";
  EXPECT_NEAR(g.BombOnSlider->value(), 49, 1);
  frames(11 * 60 + 10);
  EXPECT_TRUE(g.BombOn);
}

TEST_F(SkillsTest, TheStartShieldTakesNoStockAndItsEndMakesTheShieldReadyAtOnce) {
  GameMnger& g = play(0);
  g.ShieldItem_StartBuff();
  EXPECT_TRUE(g.StartShieldOn && g.ShieldState && g.PM->Shield);
  EXPECT_FALSE(g.ShieldOn);
  EXPECT_FLOAT_EQ(g.StarSlider->value(), 0);
  frames(600);
  EXPECT_TRUE(g.PM->Shield) << "no timer: it lasts until the first hit";
  g.ShieldOff_StartBuff();
  EXPECT_FALSE(g.StartShieldOn || g.ShieldState);
  EXPECT_TRUE(g.ShieldOn);
  EXPECT_FLOAT_EQ(g.ShieldOnSlider->value(), g.ShieldOnSlider->maxValue());
  EXPECT_FLOAT_EQ(g.ShieldSlider->value(), 0) << "the stock is empty";
  EXPECT_FALSE(g.ShieldBTN_OBJ->activeSelf());
  EXPECT_TRUE(g.PM->Shield) << "the plane clears its own flag";
}

TEST_F(SkillsTest, TheStartShieldsEndStopsACoolDownThatRunsMeanwhile) {
  GameMnger& g = play(3);
  g.ShieldItem();
  frames(120);
  g.ShieldItem_StartBuff();
  frames(60);
  g.ShieldOff_StartBuff();
  g.ShieldItem();
  Announcements ready;
  framesWatching(g, 59 * 60, g.LLangP->DialogText9, ready);
  EXPECT_FALSE(g.ShieldOn);
  EXPECT_TRUE(ready.frames.empty());
  framesWatching(g, 2 * 60, g.LLangP->DialogText9, ready);
  EXPECT_TRUE(g.ShieldOn);
  EXPECT_EQ(ready.frames.size(), 1u);
}

TEST_F(SkillsTest, TheSpecialBarsFillInCascadeToLevelThree) {
  GameMnger& g = play(0);
  g.SpNum = 25;
  struct Step {
    int hits;
    float bar0, bar1, bar2;
    int level;
    const char* caption;
  } steps[] = {
      {3, 75, 0, 0, 0, "SP"}, {1, 100, 25, 0, 1, "Lv1"}, {3, 100, 100, 25, 2, "Lv2"}, {3, 100, 100, 100, 3, "MAX"},
  };
  for (const Step& s : steps) {
    for (int i = 0; i < s.hits; ++i) g.EnemyHitSlider();
    EXPECT_FLOAT_EQ(g.PowUpSlider->value(), s.bar0);
    EXPECT_FLOAT_EQ(g.PowUpSlider1->value(), s.bar1);
    EXPECT_FLOAT_EQ(g.PowUpSlider2->value(), s.bar2);
    EXPECT_EQ(g.SPLevel, s.level);
    EXPECT_EQ(g.SpText->text(), s.caption);
    EXPECT_EQ(g.Eff_SkillLeve1->activeSelf(), s.level == 1);
    EXPECT_EQ(g.Eff_SkillLeve2->activeSelf(), s.level == 2);
    EXPECT_EQ(g.Eff_SkillLeve3->activeSelf(), s.level == 3);
  }
  EXPECT_TRUE(g.SkillLaser->activeSelf()) << "the special button from level 1 on";
  EXPECT_TRUE(g.SpMaxEffectON);
  EXPECT_TRUE(g.MaxGuageIMG->activeSelf());
  // The frame's colour cycle: six colours, 0.05 s each.
  const Color first = g.PowUpSlider3->color();
  EXPECT_EQ(first, rgb(255, 116, 84));
  frames(3);
  EXPECT_EQ(g.PowUpSlider3->color(), rgb(255, 250, 84));
  frames(15);
  EXPECT_EQ(g.PowUpSlider3->color(), rgb(255, 116, 84)) << "round again after 0.3 s";
  g.SpMaxColorEffectOFF();
  frames(6);
  EXPECT_EQ(g.PowUpSlider3->color(), rgb(255, 116, 84));
  EXPECT_FALSE(g.MaxGuageIMG->activeSelf());
}

TEST_F(SkillsTest, AHitThatFillsABarPutsItsWholeGainIntoTheNext) {
  GameMnger& g = play(0);
  g.SpNum = 1;
  g.PowUpSlider->setValue(99);
  g.EnemyHitSlider();
  EXPECT_FLOAT_EQ(g.PowUpSlider->value(), 100);
  EXPECT_FLOAT_EQ(g.PowUpSlider1->value(), 1);
  g.PowUpSlider->setValue(90);
  g.PowUpSlider1->setValue(0);
  g.SpNum = 25;
  g.EnemyHitSlider();
  EXPECT_FLOAT_EQ(g.PowUpSlider->value(), 100) << "no overflow carried";
  EXPECT_FLOAT_EQ(g.PowUpSlider1->value(), 25);
}

TEST_F(SkillsTest, TheSpecialButtonFixesTheLevelAndTheDroneOfIndexNineLiftsIt) {
  struct Case {
    int level;
    bool drone9;
    int LaserLevel, SPLevel;
    bool r1, r2, r3;
  } cases[] = {
      {1, false, 1, 1, true, false, false}, {2, false, 2, 2, false, true, false}, {3, false, 3, 3, false, false, true},
      {1, true, 2, 2, false, true, false},  {2, true, 3, 2, false, false, true},  {3, true, 3, 3, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + (c.drone9 ? " with drone 9" : ""));
    GameMnger& g = play(0);
    g.SPLevel = c.level;
    g.PowUpSlider1->setValue(40);
    g.DronON = c.drone9;
    g.DronIndexL = c.drone9 ? 9 : 0;
    g.SkillLaser->setActive(true);
    // A plane number whose special is the battle cry alone: the bars and flags stay as the
    // button left them.
    g.playerNum = 27;
    g.ChargeSkill();
    EXPECT_FALSE(g.SkillLaser->activeSelf());
    EXPECT_EQ(g.LaserLevel, c.LaserLevel);
    EXPECT_EQ(g.SPLevel, c.SPLevel);
    EXPECT_EQ(g.LaserReady1, c.r1);
    EXPECT_EQ(g.LaserReady2, c.r2);
    EXPECT_EQ(g.LaserReady3, c.r3);
    EXPECT_TRUE(g.LaserTouchON && g.LaserFire);
    if (c.drone9 && c.level == 1) {
      EXPECT_FLOAT_EQ(g.PowUpSlider2->value(), 40) << "the third bar takes the second's fill";
      EXPECT_FLOAT_EQ(g.PowUpSlider1->value(), 100);
    }
  }
}

TEST_F(SkillsTest, TheSpecialButtonWithNoBarSaysSoAndStartsNothing) {
  GameMnger& g = play(0);
  g.ItemUI();
  ASSERT_FLOAT_EQ(Time::timeScale(), 0);
  g.ChargeSkill();
  EXPECT_FALSE(g.LaserFire);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_TRUE(g.PMove && g.ItemMove);
  EXPECT_FALSE(g.ItemButton->activeSelf());
  EXPECT_TRUE(g.Dialog->activeSelf());
  EXPECT_EQ(g.DialogText->text(), g.LLangP->DialogText2);
  EXPECT_EQ(g.rectTransform->sizeDelta(), glm::vec2(230, 174.77f));
  frames(181);
  EXPECT_FALSE(g.Dialog->activeSelf());
}

TEST_F(SkillsTest, TheHoldGaugeReadiesEachLevelOnceAsItFills) {
  GameMnger& g = play(0);
  g.SPLevel = 3;
  g.LaserTouchON = true;
  struct Mark {
    float gauge;
    int level;
    const std::string* text;
  } marks[] = {{50, 1, &g.LLangP->DialogText3}, {120, 2, &g.LLangP->DialogText4}, {200, 3, &g.LLangP->DialogText5}};
  std::vector<int> levels;
  for (int f = 0; f < 300; ++f) {
    const int before = g.LaserLevel;
    g.PowerUPGaugeCtrl();
    if (g.LaserLevel != before) {
      levels.push_back(g.LaserLevel);
      const Mark& m = marks[levels.size() - 1];
      EXPECT_GE(g.gauge, m.gauge);
      EXPECT_EQ(g.DialogText->text(), *m.text);
    }
    frame();
  }
  EXPECT_EQ(levels, (std::vector<int>{1, 2, 3}));
  EXPECT_FLOAT_EQ(g.gauge, 240) << "held at the top";
  EXPECT_TRUE(g.LaserReady3 && !g.LaserReady1 && !g.LaserReady2);
  EXPECT_TRUE(g.PlayerCharge && g.LaserFire);
  EXPECT_EQ(g.rectTransform->sizeDelta(), glm::vec2(240, 180));
  g.LaserTouchON = false;
  g.PowerUPGaugeCtrl();
  EXPECT_FLOAT_EQ(g.gauge, 0);
  EXPECT_FALSE(g.PlayerCharge);
}

TEST_F(SkillsTest, TheSkillMenuPausesThePlayAndItsCloseResumesIt) {
  GameMnger& g = play(1);
  g.SPLevel = 1;
  Camera::main()->transform().setPosition({1, 0, -10});
  g.ItemUI();
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);
  EXPECT_FALSE(g.PMove || g.ItemMove);
  EXPECT_TRUE(g.ItemButton->activeSelf() && g.PauseBtn->activeSelf() && g.ChargeButton->activeSelf());
  EXPECT_TRUE(g.SMissionMenu->activeSelf());
  EXPECT_EQ(Camera::main()->transform().position(), glm::vec3(0, 0, -10));
  EXPECT_FLOAT_EQ(g.ShieldSlider->value(), g.ShieldSlider->maxValue()) << "refreshed from the stock";
  ASSERT_TRUE(g.ShieldBTN_OBJ->getComponent<Button>());
  g.ShieldBTN_OBJ->setActive(true);
  g.ShieldBTN_OBJ->getComponent<Button>()->click();
  EXPECT_TRUE(g.ShieldState) << "the menu's shield button";
  world.find("ItemUIOff")->getComponent<Button>()->click();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_TRUE(g.PMove && g.ItemMove && g.GunFire);
  EXPECT_EQ(g.GS, GameState::Play);
  EXPECT_FALSE(g.ItemButton->activeSelf() || g.ChargeButton->activeSelf() || g.SMissionMenu->activeSelf());
  EXPECT_TRUE(g.PauseBtn->activeSelf());

  // During a special the menu shows the special's locked face.
  g.LaserFire = true;
  g.ItemUI();
  EXPECT_FALSE(g.UIPlay->activeSelf() || g.ChargeBtnObj->activeSelf());
  EXPECT_TRUE(g.ChargeLockBtnObj->activeSelf());
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);
}

TEST_F(SkillsTest, TheControlBoxFadesItsIconsWhileThePlaneIsOverIt) {
  GameMnger& g = play(0);
  auto* box = g.ControlBoxCol->getComponent<ControlBoxArea>();
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->ChargeIMG && box->BombSliderIMG && box->ShieldSliderIMG);
  const Color tint = box->ShieldSliderIMG->color();

  // A trigger in the world where the plane flies over it.
  Object& area = world.createObject("Area");
  area.setLayer(Layers::nameToLayer("Zone"));
  area.addComponent<BoxCollider2D>(BoxCollider2D::Def{.size = {2, 2}, .isTrigger = true});
  auto& fader = area.addComponent<ControlBoxArea>();
  fader.ShieldSliderIMG = box->ShieldSliderIMG;
  fader.ChargeIMG = box->ChargeIMG;
  Object& plane = world.createObject("Plane");
  plane.setLayer(Layers::nameToLayer("Player"));
  plane.transform().setPosition({5, 5, 0});
  plane.addComponent<CircleCollider2D>(CircleCollider2D::Def{.radius = 0.3f, .isTrigger = true});
  plane.addComponent<Rigidbody2D>();
  Physics2D::setLayerCollision(Layers::nameToLayer("Zone"), Layers::nameToLayer("Player"), true);
  frames(2);
  plane.transform().setPosition({0, 0, 0});
  frames(3);
  EXPECT_EQ(fader.layerName, "Player");
  EXPECT_FLOAT_EQ(fader.ShieldSliderIMG->color().a, 0.3f);
  EXPECT_FLOAT_EQ(fader.ShieldSliderIMG->color().r, tint.r) << "only the alpha changes";
  plane.transform().setPosition({5, 5, 0});
  frames(3);
  EXPECT_FLOAT_EQ(fader.ShieldSliderIMG->color().a, 1);
  plane.transform().setPosition({0, 0, 0});
  frames(3);
  fader.IconAlphaCtrl();
  EXPECT_FLOAT_EQ(fader.ChargeIMG->color().a, 1);
  Physics2D::setLayerCollision(Layers::nameToLayer("Zone"), Layers::nameToLayer("Player"), false);
}
