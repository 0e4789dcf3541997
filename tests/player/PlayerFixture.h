#pragma once
// A play without its set-up: the manager's HUD objects, the main camera with the play
// texts, and a plane from its real template, placed where the manager puts it. The
// manager here records the calls the plane makes by name into hooks that other parts of
// the play own; its own set-up, countdown and per-frame work stay off.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "../engine/EngineFixture.h"
#include "content/Content.h"
#include "core/EncryptedPlayerPrefs.h"
#include "engine/Layers.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/GameLayers.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "play/Difficulty.h"
#include "play/GameMnger.h"
#include "player/PlayerMove.h"
#include "text/play/Localizing_Language_Play.h"
#include "weapons/Bullet.h"
#include "weapons/LaserScript.h"
#include "weapons/MissilePlayer.h"
#include "weapons/Spaceship.h"

namespace zv::test {

// The manager with its hooks off; the methods the plane reaches by name are recorded.
class TestHub : public GameMnger {
  ZV_METHODS_BASE(TestHub, GameMnger, CoinGet, CoinGet2, CoinGet3, SkillUiCtr, ShieldOff_StartBuff, ShieldItem,
                  BulletDEL, MissileDEL, StageClearText)
  void onCreate() override {}
  void onStart() override {}
  void onUpdate() override {}

  void CoinGet() { coinBy(coin1, "CoinGet"); }
  void CoinGet2() { coinBy(coin2, "CoinGet2"); }
  void CoinGet3() { coinBy(coin3, "CoinGet3"); }
  void SkillUiCtr() { record("SkillUiCtr"); }
  void ShieldOff_StartBuff() {
    record("ShieldOff_StartBuff");
    StartShieldOn = false;
  }
  void ShieldItem() {
    record("ShieldItem");
    if (StarSlider) StarSlider->setValue(StarSlider->value() - 1);
  }
  void BulletDEL() { record("BulletDEL"); }
  void MissileDEL() { record("MissileDEL"); }
  void StageClearText() { record("StageClearText"); }

 private:
  void coinBy(int n, const char* name) {
    Coin += n;
    record(name);
  }
};

// Stands for the control box's icon fader.
class ControlBoxArea : public Behaviour {
  ZV_METHODS(ControlBoxArea, IconAlphaCtrl)
  void IconAlphaCtrl() { record("IconAlphaCtrl"); }
};

// A test name from a case's caption: letters and digits only.
inline std::string caseName(std::string_view caption) {
  std::string out;
  bool up = true;
  for (char ch : caption) {
    if (std::isalnum(static_cast<unsigned char>(ch))) {
      out += up ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch))) : ch;
      up = false;
    } else {
      up = true;
    }
  }
  return out;
}

// Screen pixels of a world point on the play camera (100 pixels a unit, origin centred).
inline glm::vec2 px(float x, float y) { return {540 + x * 100, 960 + y * 100}; }

class PlayerTest : public EngineTest {
 protected:
  PlayerTest() {
    PlayerPrefs::deleteAll();
    EncryptedPlayerPrefs::configure();
    Time::setTimeScale(1);
    Clock::set({2026, 6, 1, 12, 0, 0});
    content::registerContent();
    Screen::setSize(1080, 1920);
  }
  ~PlayerTest() override {
    Time::setTimeScale(1);
    Clock::useSystem();
    PlayerPrefs::deleteAll();
    Physics2D::resetLayerCollisions();
  }

  // The HUD and the camera; the plane comes with spawnPlane().
  void buildHub() {
    installGameCollisionMatrix();
    auto& cam = world.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 0, -10});
    cam.addComponent<Camera>(Camera::Def{.orthographicSize = 9.6f});
    texts = &cam.addComponent<Localizing_Language_Play>();
    texts->DialogText12 = "Hold longer";
    texts->DialogText13 = "Shield!";
    texts->DialogText17 = "Mission complete!";
    texts->PwerupMessage = "POWER UP";
    texts->BuffListStr1 = "Double coins";
    texts->BuffListStr2 = "Rapid fire";
    texts->BuffListStr3 = "Six medals";
    texts->BuffListStr4 = "Big magnet";
    texts->BuffListStr5 = "Long shield";
    texts->font = Font{"play_font"};

    auto& hubObj = world.createObject("InGameManager");
    hubObj.setTag("Canvas");
    hubObj.addComponent<Canvas>();
    gm = &hubObj.addComponent<TestHub>();
    gm->LLangP = texts;
    gm->GS = GameState::Play;
    gm->ItemMove = true;
    gm->GunFire = true;
    gm->PMove = true;
    gm->LveveNumber = 5;
    auto slider = [&](const char* name, float max, float value) {
      auto& o = world.createObject(name, &hubObj.transform());
      auto& s = o.addComponent<Slider>(Slider::Def{.minValue = 0, .maxValue = max, .value = value, .wholeNumbers = true});
      return &s;
    };
    gm->StarSlider = slider("StarSlider", 10, 0);
    gm->HeartSlider = slider("HeartSlider", 3, 0);
    gm->ShieldOnSlider = slider("ShieldOnSlider", 55, 0);
    gm->BombOnSlider = slider("BombOnSlider", 55, 0);
    gm->PowUpSlider = slider("PowUpSlider", 100, 0);
    gm->PowUpSlider1 = slider("PowUpSlider1", 100, 40);
    auto obj = [&](const char* name, bool active = true) {
      auto& o = world.createObject(name, &hubObj.transform());
      o.setActive(active);
      return Ref<Object>(&o);
    };
    gm->UIInGame = obj("UIInGame");
    gm->Dialog = obj("Dialog", false);
    gm->rectTransform = &gm->Dialog->addComponent<RectTransform>();
    gm->DialogText = &obj("DialogText")->addComponent<Text>();
    gm->ScreenDamageImg = obj("ScreenDamageImg", false);
    gm->ClearText = obj("ClearText", false);
    gm->UIBossHP = obj("UIBossHP");
    gm->ControlBoxOBJ = obj("ControlBox");
    gm->ControlBoxCol = gm->ControlBoxOBJ;
    gm->ControlBoxCol->addComponent<ControlBoxArea>();
    gm->ChargeButton = obj("ChargeButton");
    gm->ItemOnBtn = obj("ItemOnBtn");
    gm->ShieldBTN_OBJ = obj("ShieldBTN", false);
    gm->BombBTN_OBJ = obj("BombBTN", false);
    gm->SkillLaser = obj("SkillLaser", false);
    gm->PauseBtn = obj("PauseBtn");
    gm->SMissionMenu = obj("SMissionMenu");
    gm->BuffCoinsText = obj("BuffCoinsText", false);
    gm->AddHeartEffct = obj("AddHeartEffct", false);
    gm->AddHeart1Pos = obj("AddHeart1Pos");
    gm->AddHeart1Pos->transform().setPosition({1, 1, 0});
    gm->AddHeart3Pos = obj("AddHeart3Pos");
    gm->AddHeart3Pos->transform().setPosition({3, 3, 0});
    gm->Text_Coin = &obj("Text_Coin")->addComponent<Text>();
    gm->Text_Combo = &obj("Text_Combo")->addComponent<Text>();
    gm->Text_GameScore = &obj("Text_GameScore")->addComponent<Text>();
    gm->BuffText = &obj("BuffText")->addComponent<Text>();
    gm->SpText = &obj("SpText")->addComponent<Text>();
    // Items: entry 1 the medal, 8 what the plane leaves when it is lost.
    for (int i = 0; i < 9; ++i) {
      Object& item = world.createAsset("Item" + std::to_string(i));
      item.setTag("Items");
      gm->Items.emplace_back(&item);
    }
    for (int i = 0; i < 5; ++i) gm->coins.emplace_back(&world.createAsset("CoinTemplate" + std::to_string(i)));
  }

  // The stand-in takes the place of the template's own special component on "ShotLaser".
  void useStandInLaser(Object& shotLaser) {
    if (auto* own = shotLaser.getComponent<::zv::LaserScript>()) world.destroy(*own);
    shotLaser.addComponent<LaserScript>();
  }

  // The plane of that number from its template, at the manager's spawn point, started.
  PlayerMove& spawnPlane(int plane = 1) {
    gm->playerNum = plane;
    Ref<Object> tmpl = Resources::load(planeTemplatePath(plane));
    EXPECT_TRUE(tmpl) << planeTemplatePath(plane);
    Object& p = world.instantiate(*tmpl, {0, -8.33f, 0}, glm::quat(1, 0, 0, 0));
    pm = p.getComponent<PlayerMove>();
    gm->PM = pm;
    gm->Playerobj = &p;
    gm->Playerobj_Target = &p;
    frame();  // the plane's start hook
    return *pm;
  }

  // The plane standing still in the field, with the start glide over.
  PlayerMove& planeInField(int plane = 1) {
    spawnPlane(plane);
    Tween::stop(pm->gameObject());
    pm->transform().setPosition({0, 0, 0});
    frame();
    return *pm;
  }

  // A moving object on a layer, made to touch the plane at the next physics step.
  Object& touching(const char* layer, const char* tag = "Untagged", glm::vec2 at = {0, 0}) {
    Object& o = world.createObject(std::string("Touch_") + layer);
    o.setLayer(Layers::nameToLayer(layer));
    o.setTag(tag);
    o.transform().setPosition({at, 0});
    o.addComponent<CircleCollider2D>(CircleCollider2D::Def{.radius = 0.3f, .isTrigger = true});
    o.addComponent<Rigidbody2D>(Rigidbody2D::Def{.bodyType = RigidbodyType2D::Kinematic});
    return o;
  }

  // Frames until the condition holds (at most the limit); -1 when it never does.
  template <class F>
  int framesUntil(F&& cond, int limit = 1200) {
    for (int f = 1; f <= limit; ++f) {
      frame();
      if (cond()) return f;
    }
    return -1;
  }

  float spare() const { return gm->HeartSlider->value(); }

  Localizing_Language_Play* texts = nullptr;
  TestHub* gm = nullptr;
  Ref<PlayerMove> pm;
};

}  // namespace zv::test
