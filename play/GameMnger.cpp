// The manager's set-up when "Play_01" starts, its music and sound, the lightning and the
// small HUD helpers.
#include "play/GameMnger.h"
#include "play/Hud.h"

#include <algorithm>

#include "core/EncryptedPlayerPrefs.h"
#include "core/SavedKeys.h"
#include "enemies/BossControl.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "play/Difficulty.h"
#include "play/SceneFlow.h"
#include "player/FollowPlayer_Dron.h"
#include "player/PlayerMove.h"
#include "services/AdManager.h"
#include "text/play/Localizing_Language_Play.h"

namespace zv {

// Asked by every shot and enemy as it is made: the answer is kept until the objects tagged
// "Canvas" change.
GameMnger* GameMnger::find() {
  static TagLookupCache<GameMnger> cache;
  // The result is null when no object has the tag or the tagged one lacks this component, so
  // callers test it.
  return cache.get("Canvas", [] {
    Object* canvas = world().findWithTag("Canvas");
    return canvas ? canvas->getComponent<GameMnger>() : nullptr;
  });
}


using hud::enable;
using hud::setText;
using hud::show;

namespace {
// Endless start scores by start wave 1 to 16 (normal variant; the hard one doubles them).
constexpr int kInfiStartScore[16] = {30000,  75000,  140000, 200000, 270000, 350000, 400000, 450000,
                                     500000, 550000, 600000, 650000, 700000, 750000, 800000, 850000};

// The missile-hit effect by plane number; planes not named take effect 0.
struct HitEffectOf {
  int plane, effect;
};
constexpr HitEffectOf kMissileHitEffect[] = {{2, 1},  {6, 1},  {18, 1}, {4, 2},
                                             {10, 3}, {11, 3}, {16, 3}, {25, 3}};

// The stage music rotation: the stored step, the track it plays, the step stored next.
struct BgmStep {
  int track, next;
};
// Steps 0, 1, 2 and 3 play tracks 6, 3, 4 and 5, and step 3 leads back to 0.
constexpr BgmStep kBgmRotation[4] = {{6, 1}, {3, 2}, {4, 3}, {5, 0}};

// The drones with a limited number of uses.
constexpr bool isLimitedDron(int index) { return index >= 9 && index <= 11; }


glm::quat rotationOf(const Component& c) { return c.transform().rotation(); }
}  // namespace

int GameMnger::InfiStartScore(int wave) {
  // onCreate passes the saved wave in unchecked, so the range test guards the table; wave 0 or 17
  // scores 0.
  if (wave < 1 || wave > 16) return 0;
  return kInfiStartScore[wave - 1];
}

float GameMnger::UiUnits(float worldUnits) {
  const Camera* cam = Camera::main();
  const float half = cam && cam->orthographic() ? cam->orthographicSize() : 9.6f;
  // An orthographic size is half the view's height, so the screen's pixels are spread over 2 *
  // half world units. With a half of 9.6 and a screen 1920 pixels high, one world unit is 100
  // pixels.
  return worldUnits * static_cast<float>(Screen::height()) / (2.0f * half);
}

// ---------------------------------------------------------------- creation

void GameMnger::onCreate() {
  // This comes before the first encrypted read below.
  if (!EncryptedPlayerPrefs::configured()) EncryptedPlayerPrefs::configure();
  if (Camera* cam = Camera::main()) LLangP = cam->getComponent<Localizing_Language_Play>();

  DifficultNum = EncryptedPlayerPrefs::GetInt("Difficult");
  // A value of 3 is let through as well; onStart gives it the same letter as 0.
  if (DifficultNum < 0 || DifficultNum > 3) DifficultNum = 0;
  LveveNumber = std::max(EncryptedPlayerPrefs::GetInt("Level"), 1);
  LveveSubNumber = std::max(EncryptedPlayerPrefs::GetInt("SubLevel"), 1);
  ScoreNember = 1;

  Ref<Object> wave;
  if (EncryptedPlayerPrefs::GetInt("infinityON") != 0) {
    InfinityMode = true;
    Hardmod = EncryptedPlayerPrefs::GetInt("hardmode");
    int w = 0;
    if (Hardmod != 0) {
      w = EncryptedPlayerPrefs::GetInt("startHardWavesNum");
      ScoreNember = 2;
    } else {
      w = EncryptedPlayerPrefs::GetInt("startWavesNum");
    }
    // All three counters take the saved wave as it is, even when no template exists for it and the
    // fallback is played.
    StartWavesNum = ClearWave = TempWaveNum = w;
    // A restored or damaged save can hold any wave: only a wave with a template is used.
    if (w >= 0 && w < static_cast<int>(InfiWaves.size()))
      wave = InfiWaves[static_cast<size_t>(w)];
    else
      Log::error("GameMnger: no endless wave " + std::to_string(w) + "; the play starts with " +
                 kFallbackWaveTemplate);
    // Start wave 3 gives 140000, or 280000 in the hard variant.
    gamescore = InfiStartScore(w) * (Hardmod != 0 ? 2 : 1);
    GmaeScore();
  } else {
    InfinityMode = false;
    wave = Resources::load(waveTemplatePath(LveveNumber, LveveSubNumber));
  }
  // Serves both modes: an endless wave that is out of range or has an empty entry, and a stage
  // path that loads nothing.
  if (!wave) wave = Resources::load(kFallbackWaveTemplate);
  if (!wave) {
    Log::error(std::string("GameMnger: no wave template, not even ") + kFallbackWaveTemplate);
    return;
  }
  LevelModel = &instantiate(*wave, glm::vec3(0), rotationOf(*this));
  // The search follows instantiate so that a tagged object brought in by the template can be
  // found.
  if (Object* stage = world().findWithTag("WaveStage")) BossCtrl = stage->getComponent<BossControl>();
}

// ---------------------------------------------------------------- start

void GameMnger::onStart() {
  AS = getComponent<AudioSource>();
  // Has to run before the Playerobj block further down, which takes Target and PM from the plane
  // made here.
  PlayerLoading();
  StartBGMPlay();

  ShieldState = false;
  GS = GameState::Starting;
  ItemMove = true;

  SFXVol = PlayerPrefs::hasKey("SfxVol") ? PlayerPrefs::getFloat("SfxVol") : 1.0f;
  if (AS) AS->setMute(SFXVol != 1.0f);

  // The HUD is laid out for the reference screen; a pause button that sits elsewhere in
  // the view says by how much the top of the HUD has to move.
  if (PauseBtn) {
    float x = PauseBtn->transform().position().x;
    if (Camera* cam = Camera::main()) x = cam->screenToWorldPoint({x, 0, 10}).x;
    // A button at world x 2.4 gives 0.5. The HUD then moves up by 0.5 * 1.3 = 0.65 world units,
    // which UiUnits turns into 65 pixels on a screen 1920 high with a half height of 9.6. At x 2.9
    // nothing moves.
    ChangedUiPosX = 2.9f - x;
  }
  for (const Ref<Object>& o : {UIPlay, OBJ_ContinuCoine})
    if (o) o->transform().translate({0, UiUnits(ChangedUiPosX * 1.3f), 0}, Transform::Space::World);

  // hasKey tells a stored 0 from a choice that was never saved; only the stored 0 turns the dialog
  // round.
  if (EncryptedPlayerPrefs::GetInt("Controlopt") == 0 && PlayerPrefs::hasKey("Controlopt")) {
    for (const Ref<Object>& o : {DialogTextOBJ, Dialog})
      if (o) o->transform().rotate({0, 180, 0});
    if (Dialog)
      if (Camera* cam = Camera::main()) {
        glm::vec3 p = cam->worldToScreenPoint({-0.8f, 0.7f, -0.1f});
        Dialog->transform().setPosition({p.x, p.y, 0});
      }
  }
  if (ControlBoxOBJ && !Controlrt) Controlrt = ControlBoxOBJ->getComponent<RectTransform>();
  if (Controlrt) {
    // Keeps the x from before the flip: a box at 300 is moved to -300, while ControlPosNum stays
    // 300.
    ControlPosNum = Controlrt->anchoredPosition().x;
    if (EncryptedPlayerPrefs::GetInt("playcontrol") == 0)
      Controlrt->setAnchoredPosition({-ControlPosNum, Controlrt->anchoredPosition().y});
  }

  if (OBJ_ContineCount) Pos_ContineCount = OBJ_ContineCount->transform().position();
  if (Dialog) rectTransform = Dialog->getComponent<RectTransform>();

  // Playerobj is empty when not even plane 1 could be loaded; Target and PM are then left as they
  // were.
  if (Playerobj) {
    Target = &Playerobj->transform();
    PM = Playerobj->getComponent<PlayerMove>();
  }

  // SkillCoolTime's own value is the default when nothing is saved, and 5 is added either way. A
  // saved 20 gives 25, and the sliders below then run up to 45.
  SkillCoolTime = EncryptedPlayerPrefs::GetFloat("Skill", SkillCoolTime) + 5;
  ShieldTime = 5;
  for (const Ref<Slider>& s : {ShieldSlider, BombSlider, ShieldOnSlider, BombOnSlider})
    if (s) s->setMaxValue(SkillCoolTime + 20);
  if (ShieldOnSlider) ShieldOnSlider->setValue(0);
  if (BombOnSlider) BombOnSlider->setValue(0);

  Tween::cameraFadeFrom({{"amount", 0.5f}, {"time", 1.2f}});

  show(UIInGame, false);
  Time::setTimeScale(1);
  GunFire = false;
  FireEffectOff();

  Coins = EncryptedPlayerPrefs::GetInt("Coin", Coins);
  LoadSensitivity();
  SetAdMobSoundMode(false);
  DronCtrl();

  startRoutine(readySetGoTimer(0.7f));
  if (LveveNumber == 1) {
    TutorialCheck = EncryptedPlayerPrefs::GetInt("tutorialCheck2");
    if (TutorialCheck == 1) startRoutine(&GameMnger::TutoStart);
  }

  SetNoADPrice();

  static constexpr const char* kDifficultyLetter[3] = {"A", "B", "C"};
  const char* letter = DifficultNum >= 0 && DifficultNum <= 2 ? kDifficultyLetter[DifficultNum] : "A";
  const int sub = LveveSubNumber;
  // Difficulty 1, stage 2, sub-stage 3 gives "B203". The zero is added only for one-digit
  // sub-stages, so sub-stage 10 gives "B210".
  strlevel_Number = std::string(letter) + std::to_string(LveveNumber) + (sub >= 0 && sub < 10 ? "0" : "") +
                    std::to_string(sub);
  EncryptedPlayerPrefs::SetString("china_strlevel_Number", strlevel_Number);
  m_nlevel_mode = EncryptedPlayerPrefs::GetInt("infinityON") + 1;

  swGameTime.restart();
}

// Without a saved value the factor is 1; a saved one is held between 1 and 2, so 3 becomes 2. The
// slider is set to the same figure so that both agree.
void GameMnger::LoadSensitivity() {
  float f = 1;
  if (PlayerPrefs::hasKey("sensitivity")) f = std::clamp(EncryptedPlayerPrefs::GetFloat("sensitivity"), 1.0f, 2.0f);
  m_nMoveFactor = f;
  if (MoveFactorSlider) MoveFactorSlider->setValue(f);
}

void GameMnger::PlayerLoading() {
  // The save counts planes from 0, while the templates and the effect table count from 1: a stored
  // 11 is plane 12.
  playerNum = EncryptedPlayerPrefs::GetInt("PlayerNum") + 1;
  Ref<Object> plane = Resources::load(planeTemplatePath(playerNum));
  if (!plane) {
    // Any plane number a save holds has to fly something: the first plane.
    Log::error("GameMnger: no plane " + planeTemplatePath(playerNum) + "; plane 1 flies instead");
    // The number changes along with the template, so the hit effect chosen below fits the plane
    // that really flies.
    playerNum = 1;
    plane = Resources::load(planeTemplatePath(playerNum));
    if (!plane) return;
  }
  Object& p = instantiate(*plane, {0, -8.33f, 0}, rotationOf(*this));
  Playerobj = &p;
  Playerobj_Target = &p;
  size_t k = 0;
  for (const HitEffectOf& h : kMissileHitEffect)
    if (h.plane == playerNum) k = static_cast<size_t>(h.effect);
  // An effect number beyond the end of the list leaves MhitEffect empty instead of reading past
  // it.
  MhitEffect = k < EMhitEffect.size() ? EMhitEffect[k] : Ref<Object>();
}

// Makes the right drone first, then the left, which depends on how the right one turned out. The
// right slot takes indices 0 to 11, the left only the limited drones 9 to 11.
void GameMnger::DronCtrl() {
  auto templateFor = [&](int index) -> Ref<Object> {
    if (index < 0 || index >= static_cast<int>(DronObj.size())) return {};
    return DronObj[static_cast<size_t>(index)];
  };
  // A limited drone costs one use per play (100 or more: unlimited); none left: no drone.
  auto spendUse = [](int index) {
    if (!isLimitedDron(index)) return true;
    const std::string key = dronLockKey(index + 1);
    const int uses = EncryptedPlayerPrefs::GetInt(key);
    if (uses < 1) return false;
    if (uses < 100) EncryptedPlayerPrefs::SetInt(key, uses - 1);
    return true;
  };

  DronOnOff = EncryptedPlayerPrefs::GetInt("dronOn");
  if (DronOnOff == 1) {
    const int index = EncryptedPlayerPrefs::GetInt("DronNum");
    Ref<Object> tpl = index >= 0 && index <= 11 ? templateFor(index) : Ref<Object>();
    if (!tpl) {
      Log::error("GameMnger: no right drone " + std::to_string(index) + "; the play goes on without it");
    } else {
      DronON = true;
      DronIndex = index;
      // A use is spent only after the template was found, so a missing template costs the player
      // nothing.
      if (spendUse(index)) {
        instantiate(*tpl, transform().position(), rotationOf(*this));
        TempDron_R = index;
      } else {
        // Switches the slot off in the save too, so the next play does not try the used-up drone
        // again.
        EncryptedPlayerPrefs::SetInt("dronOn", 0);
        DronOnOff = 0;
        DronON = false;
      }
    }
  }

  DronOnOff_L = EncryptedPlayerPrefs::GetInt("dronOnL");
  if (DronOnOff_L != 1) return;
  const int index = EncryptedPlayerPrefs::GetInt("DronNumL");
  Ref<Object> tpl = isLimitedDron(index) ? templateFor(index) : Ref<Object>();
  if (!tpl) {
    Log::error("GameMnger: no left drone " + std::to_string(index) + "; the play goes on without it");
    return;
  }
  DronON = true;
  DronIndexL = index;
  if (!spendUse(index)) {
    EncryptedPlayerPrefs::SetInt("dronOnL", 0);
    DronOnOff_L = 0;
    // DronON covers both slots, so it is cleared only if the right slot is off as well.
    if (DronOnOff != 1) DronON = false;
    return;
  }
  // Looked up before the left drone is made, so the search cannot return the left one. If a right
  // drone is found, the left becomes its child.
  Object* right = DronOnOff == 1 ? world().findWithTag("PlayerPet") : nullptr;
  Object& left = instantiate(*tpl, transform().position(), rotationOf(*this));
  if (auto* follow = left.getComponent<FollowPlayer_Dron>()) follow->Left = true;
  if (right) left.transform().setParent(&right->transform());
  TempDron_L = index;
}

// Unlike DronCtrl, it spends no uses, changes no save or slot fields, and accepts any index in
// DronObj on either side.
void GameMnger::DronCtrl_2test() {
  auto spawn = [&](int index, bool isLeft) -> Object* {
    if (index < 0 || index >= static_cast<int>(DronObj.size()) || !DronObj[static_cast<size_t>(index)]) {
      Log::error("GameMnger: no drone " + std::to_string(index));
      return nullptr;
    }
    Object& d = instantiate(*DronObj[static_cast<size_t>(index)], transform().position(), rotationOf(*this));
    if (auto* follow = d.getComponent<FollowPlayer_Dron>()) follow->Left = isLeft;
    return &d;
  };
  if (EncryptedPlayerPrefs::GetInt("dronOn") == 1) spawn(EncryptedPlayerPrefs::GetInt("DronNum"), false);
  if (EncryptedPlayerPrefs::GetInt("dronOnL") == 1) spawn(EncryptedPlayerPrefs::GetInt("DronNumL"), true);
}

// ---------------------------------------------------------------- music and sound

void GameMnger::StartBGMPlay() {
  const int step = EncryptedPlayerPrefs::GetInt("BGMLIST");
  // A step outside the rotation plays nothing and is left in the save.
  if (step < 0 || step > 3) return;
  if (LLangP) LLangP->BgmSoundPlay(kBgmRotation[step].track);
  // The next step is stored even when LLangP is missing and no music was started.
  EncryptedPlayerPrefs::SetInt("BGMLIST", kBgmRotation[step].next);
}

void GameMnger::BossSoundStart() {
  if (LLangP) LLangP->BgmSoundPlay(1);
}

void GameMnger::SoundPlay(int n) {
  if (!AS || n < 0 || n >= static_cast<int>(Sound.size())) return;
  AS->setClip(Sound[static_cast<size_t>(n)]);
  AS->play();
}

void GameMnger::SoundOff() {
  if (AS) AS->stop();
}

// The listener's pause follows the flag in every case, the mutes do not. With a stored BgmVol of 0
// neither source's mute is touched; with only SfxVol at 0, the music is switched and AS keeps its
// state. So the end of an ad does not unmute music the player turned off.
void GameMnger::SetAdMobSoundMode(bool bAdMobOn) {
  AudioListener::setPause(bAdMobOn);
  if (PlayerPrefs::hasKey("BgmVol") && PlayerPrefs::getFloat("BgmVol") == 0) return;
  if (LLangP && LLangP->BGMAS) LLangP->BGMAS->setMute(bAdMobOn);
  if (PlayerPrefs::hasKey("SfxVol") && PlayerPrefs::getFloat("SfxVol") == 0) return;
  if (AS) AS->setMute(bAdMobOn);
}

void GameMnger::NoAD(bool) {
  EncryptedPlayerPrefs::SetInt("NoAD", 1);
  show(NoADBtn_inResult, false);
  show(NoADBtn_SuccessinResult, false);
}

void GameMnger::SetNoADPrice() {
  if (EncryptedPlayerPrefs::GetInt("NoAD") == 1) {
    show(NoADBtn_inResult, false);
    show(NoADBtn_SuccessinResult, false);
    return;
  }
  show(NoADBtn_inResult, true);
  // The price in the save is the fallback; a non-empty one from the ad manager replaces it.
  std::string price = PlayerPrefs::getString(coinPriceKey(7));
  if (Ref<AdManager> ads = AdManager::GetInstance(); ads && !ads->m_strNoAdPrice.empty()) price = ads->m_strNoAdPrice;
  for (const Ref<Text>& t : {NoADPriceText, NoADPriceText_Success})
    if (t) t->setText(price);
}

int GameMnger::width() const { return Screen::width(); }
int GameMnger::height() const { return Screen::height(); }

// ---------------------------------------------------------------- lightning

void GameMnger::ThunderEffectCtr() { startRoutine(&GameMnger::ThunderEffect); }
void GameMnger::ThunderEffectStop() { stopRoutine(&GameMnger::ThunderEffect); }

namespace {
// One cycle of the storm: a flash of an intensity for a while, or the kept light for a while.
struct ThunderStep {
  float intensity;  // 0: the kept light
  float seconds;
};
// Each half holds a burst of three flashes and one of two. The bursts are followed by pauses of
// 15, 25, 20 and 4 seconds, and a full cycle lasts about 65.5 seconds.
constexpr ThunderStep kThunder[20] = {
    {8, 0.05f}, {0, 0.1f},  {6, 0.02f}, {0, 0.4f}, {3, 0.05f}, {0, 15}, {8, 0.03f}, {0, 0.2f}, {4, 0.03f}, {0, 25},
    {8, 0.05f}, {0, 0.1f},  {6, 0.02f}, {0, 0.2f}, {3, 0.02f}, {0, 20}, {8, 0.03f}, {0, 0.2f}, {4, 0.03f}, {0, 4},
};
constexpr Color kFlashColor = rgb(255, 255, 100);
// The kept colour is held at 8 bits a channel, as a colour picker gives it.
Color quantized(Color c) { return rgb(toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)); }
}  // namespace

Routine GameMnger::ThunderEffect() {
  // The kept light is read once, before any flash, so a later change to the light's colour or
  // intensity is overwritten at the next step. A new preset therefore needs the routine stopped
  // and started again, as Block_Loop::StageColorCtr does.
  if (MainLight) {
    thunderColor_ = quantized(MainLight->color());
    thunderIntensity_ = MainLight->intensity();
  }
  co_await seconds(4);
  // Has no end of its own; ThunderEffectStop is what ends it.
  for (;;) {
    for (const ThunderStep& s : kThunder) {
      const bool flash = s.intensity > 0;
      // Tested at every step; without a light, ThunderImg still blinks in the same rhythm.
      if (MainLight) {
        MainLight->setIntensity(flash ? s.intensity : thunderIntensity_);
        MainLight->setColor(flash ? kFlashColor : thunderColor_);
      }
      show(ThunderImg, flash);
      co_await seconds(s.seconds);
    }
  }
}

}  // namespace zv
