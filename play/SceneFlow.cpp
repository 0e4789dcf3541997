/*
 * Carries the player from the logo over the start screen and the title into a play. Each step
 * writes what the next scene has to know into EncryptedPlayerPrefs and then loads that scene by
 * name, often through callLater, so the saved keys are the link between the scenes. On the title,
 * SceneMoveTitle works on components found on the main camera: it reads the chosen plane and stage
 * from them, saves the choice and loads "Play_01". An endless start wave can first be opened there
 * with coins or a rewarded video, and both ways end in ShowStartWaveButton.
 */
#include "play/SceneFlow.h"

#include <array>

#include "core/EncryptedPlayerPrefs.h"
#include "core/SavedKeys.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "hangar/PlayerSelect.h"
#include "play/Hud.h"
#include "services/AdManager.h"
#include "text/menu/Localizing_Language.h"
#include "title/CoinBalance.h"
#include "title/Title_LevelSelect.h"

namespace zv {

void SceneMoveLogo::onStart() { startRoutine(StartRoutine()); }

void SceneMoveLogo::CoinAni() {
  if (!CoinObj) return;
  // The coin is lifted by 1 at once and the tween brings it down by the same 1, so it settles
  // exactly where it stood. A change to one amount needs the same change to the other.
  CoinObj->transform().translate(glm::vec3(0, 1, 0));
  Tween::moveBy(*CoinObj, {{"y", -1}, {"time", 1.2f}, {"easetype", "easeOutElastic"}, {"delay", 0}});
}

Routine SceneMoveLogo::StartRoutine() {
  // Set here, so the wait is one second whatever the field held before.
  DelayTime = 1;
  co_await seconds(static_cast<float>(DelayTime));
  SceneManager::load(SceneName);
}

void SceneMove_GameTitle::onStart() {
  ToggleFullscreen(true);
  GoMainNew();
}

// Phones are always full screen; the desktop window decides for itself.
void SceneMove_GameTitle::ToggleFullscreen(bool) {}

void SceneMove_GameTitle::GoMainNew() {
  // "fromLogo" is 1 on the way from here to the title; StartButton writes it back to 0 before a
  // play.
  EncryptedPlayerPrefs::SetInt("fromLogo", 1);
  callLater(&SceneMove_GameTitle::SceneMove, 1.5f);
}

namespace {
// How each decoration of the start screen leaves: upward by an amount, at a speed, after a delay.
struct Leave {
  float amount, speed, delay;
};
// GoMainManu loads the next scene 1.8 s after it is called, so a delay has to stay well below that
// for the movement to be seen.
constexpr Leave kLeaving[7] = {{10, 5, 0.3f}, {10, 5, 0.1f}, {10, 5, 0.2f}, {25, 20, 0.7f},
                               {12, 6, 0.5f}, {12, 7, 0.2f}, {12, 7, 0.8f}};
}  // namespace

void SceneMove_GameTitle::GoMainManu() {
  if (TitleOBJ) Tween::moveTo(*TitleOBJ, {{"y", 10}, {"speed", 5}, {"easetype", "easeInOutBack"}});
  if (LogoOBJ) Tween::moveTo(*LogoOBJ, {{"y", -10}, {"speed", 5}, {"easetype", "easeInOutBack"}});
  // Ends at the shorter of the two lists: a decoration beyond the seventh has no entry in the
  // table and stays where it is.
  for (size_t i = 0; i < PlayOBJ.size() && i < std::size(kLeaving); ++i) {
    if (!PlayOBJ[i]) continue;
    // A tween still running on the decoration would go on moving it along with the leaving one.
    Tween::stop(*PlayOBJ[i]);
    Tween::moveBy(*PlayOBJ[i], {{"y", kLeaving[i].amount},
                                {"speed", kLeaving[i].speed},
                                {"delay", kLeaving[i].delay},
                                {"easetype", "easeInOutBack"}});
  }
  if (StartBtnOBJ) StartBtnOBJ->setActive(false);
  EncryptedPlayerPrefs::SetInt("fromLogo", 1);
  callLater(&SceneMove_GameTitle::SceneMove, 1.8f);
}

void SceneMove_GameTitle::StarButton() {
  if (StartBtnOBJ) StartBtnOBJ->setActive(true);
}

void SceneMove_GameTitle::SceneMove() { SceneManager::load("Title"); }

void SceneMove::onPointerDown() { SceneManager::load(SceneName); }

// ---------------------------------------------------------------- the title's start

namespace {
// Analytics names by hangar index; index 0 has none.
constexpr std::array<std::string_view, 26> kAirplaneNames = {
    "",          "sprout",    "forsythia", "cheryblossom", "blackrose",     "muscari", "camellia",
    "rosemary",  "peony",     "orchid",    "dandelion",    "acacia",        "galanthus", "larkspur",
    "tacca",     "gypsophila", "thistle",  "datura",       "geranium",      "gerbera", "trifolium",
    "chrysanthemum", "pentas", "primula",  "surfinia",     "marguerite"};

using hud::show;
}  // namespace

int CountPlay(std::string_view key) {
  int n = 1;
  // The negative value is raised to 0 before the 1 is added: a stored -7 gives 1, a stored 4 gives
  // 5.
  if (EncryptedPlayerPrefs::HasKey(key)) n = std::max(EncryptedPlayerPrefs::GetInt(key), 0) + 1;
  EncryptedPlayerPrefs::SetInt(key, n);
  return n;
}

std::string_view SceneMoveTitle::AirplaneName(int playerIndex) {
  // Both ends are tested before the cast, because a negative int would turn into a huge size_t.
  // With 26 entries the last valid index is 25.
  if (playerIndex < 0 || playerIndex >= static_cast<int>(kAirplaneNames.size())) return "";
  return kAirplaneNames[static_cast<size_t>(playerIndex)];
}

void SceneMoveTitle::onStart() {
  // The store has to be configured before the first read below. RandomMessage comes last because
  // it uses TL and LLang.
  if (!EncryptedPlayerPrefs::configured()) EncryptedPlayerPrefs::configure();
  PS = onMainCamera<PlayerSelect>();
  PDS = onMainCamera<PlayerDronSelect>();
  TL = onMainCamera<Title_LevelSelect>();
  LLang = onMainCamera<Localizing_Language>();
  PlayNumTest = EncryptedPlayerPrefs::GetInt("playnumtest");
  RandomMessage();
}

// Saves the whole choice before the load is queued. PlayerSelect may be missing, in which case the
// plane's keys keep their old values; without Title_LevelSelect the method stops before any stage
// key is written or a play is counted.
void SceneMoveTitle::StartButton() {
  AdManager::GetInstance()->HideBannerAD();
  PS = onMainCamera<PlayerSelect>();
  if (!PS) Log::error("SceneMoveTitle: no PlayerSelect on the main camera");
  setSelectedAirplaneName();
  if (!TL) {
    Log::error("SceneMoveTitle: no Title_LevelSelect on the main camera; no play is started");
    return;
  }
  if (PS) EncryptedPlayerPrefs::SetInt("PlayerNum", PS->playerIndex);
  EncryptedPlayerPrefs::SetInt("Level", TL->StageCurrentNum);
  EncryptedPlayerPrefs::SetInt("Difficult", TL->DifficultNum);
  EncryptedPlayerPrefs::SetInt("SubLevel", TL->StageSubNumber);
  // Called with the three stage keys already saved and before HpPoint is read further down; keep
  // it between them.
  TL->StageEnemiesHP();
  show(TL->BuffMenuOBJ, false);
  TL->SoundPlay(2);

  if (TL->InfinityON) {
    EncryptedPlayerPrefs::SetInt("infinityON", 1);
    // Endless play starts from a fixed 400, where a stage takes HpPoint.
    EncryptedPlayerPrefs::SetFloat("EnemyHP", 400);
    InfinityGameCount = CountPlay("InfinityGameCount");
    show(TL->InfiWarpMenuOBJ, false);
    const float scroll = TL->infiScrollRect ? TL->infiScrollRect->verticalNormalizedPosition() : 0.f;
    // A later wave is flown only when it is free or was paid in this visit: a warp chosen
    // and left unpaid, or the start wave saved by an earlier visit, starts from wave 0.
    const int wave = TL->StartWaveToFly();
    if (wave != TL->ActiveStartWave())
      Log::info("SceneMoveTitle: start wave " + std::to_string(TL->ActiveStartWave()) +
                " is not paid; the play starts from wave 0");
    // Normal and hard mode keep the start wave and the list position under separate keys, so a
    // start in one leaves the other's values alone.
    if (TL->HardModeNum != 0) {
      EncryptedPlayerPrefs::SetInt("startHardWavesNum", wave);
      EncryptedPlayerPrefs::SetFloat("infiHardscrollrect", scroll);
    } else {
      EncryptedPlayerPrefs::SetInt("startWavesNum", wave);
      EncryptedPlayerPrefs::SetFloat("infiscrollrect", scroll);
    }
  } else {
    EncryptedPlayerPrefs::SetInt("infinityON", 0);
    EncryptedPlayerPrefs::SetFloat("EnemyHP", TL->HpPoint);
    CountPlay("StageGameCount");
  }

  if (PS) {
    EncryptedPlayerPrefs::SetFloat("addBulletPower", PS->AddBulletPower);
    EncryptedPlayerPrefs::SetFloat("addMissilePower", PS->AddMissilePower);
  }
  PlayNumTest += 1;
  EncryptedPlayerPrefs::SetInt("playnumtest", PlayNumTest);

  // A locked plane flies on one of its test flights.
  if (PS && PS->playerIndex >= 1 && PS->playerIndex <= 25 && PS->LockOpen(PS->playerIndex + 1) == 0) {
    const std::string key = testFlightKey(PS->playerIndex + 1);
    const int left = EncryptedPlayerPrefs::GetInt(key);
    if (left > 0) EncryptedPlayerPrefs::SetInt(key, left - 1);
  }

  // The picture is switched on first and the load follows 0.1 s later, which leaves time to draw
  // it before the scene changes.
  ShowLoading();
  EncryptedPlayerPrefs::SetInt("fromLogo", 0);
  callLater(&SceneMoveTitle::GoPlayScene, 0.1f);
}

void SceneMoveTitle::ShowLoading() {
  if (LoadingText) {
    if (LLang) {
      LoadingText->setFont(LLang->font);
      LoadingText->setText(LLang->LoadingStr);
    }
    LoadingText->setColor(Color::white());
  }
  show(LoadingIMG, true);
}

// Saves nothing but the plane's index, under a key of its own: no stage choice, no play counter
// and no test flight is touched.
void SceneMoveTitle::StartButton_Preview() {
  if (PS) EncryptedPlayerPrefs::SetInt("previewNum", PS->playerIndex);
  if (TL) TL->SoundPlay(2);
  ShowLoading();
  callLater(&SceneMoveTitle::GoPlayScene, 0.1f);
}

void SceneMoveTitle::StartButton_Coin() {
  if (!TL) return;
  if (!TL->TU) {
    Log::error("SceneMoveTitle: the title hub has no Title_Upgrade");
    return;
  }
  // Hard mode decides both which wave is priced and which of the two unlock fields the purchase
  // sets.
  const bool hard = TL->HardModeNum > 0;
  const int wave = hard ? TL->StartHardWavesNum : TL->StartWavesNum;
  // Wave 10, for example, costs 10 * 100 + 400 = 1400 coins.
  const int price = StartWavePrice(wave);
  // The price is tested here, at the press, against the balance as it is now: the flag
  // of the wave's last refresh may be stale (a buff bought since, a goal claimed).
  TL->InfiGoShopOn = coins::balance() < price;
  // The wave is paid for this visit of the title only: what is bought lives in the hub.
  if (TL->InfiGoShopOn ||
      !coins::buy(TL->TU.get(), price, [this, hard, wave] { (hard ? TL->UnlockWaveNumHard : TL->UnlockWaveNum) = wave; })) {
    // Reached when the balance is too small, and also when coins::buy itself refuses; the start
    // button stays as it was.
    TL->GoShopMenu_Mini();
    return;
  }
  ShowStartWaveButton();
}

// Uses TL without a test, so a caller has to make sure it is set; both callers return early when
// it is not.
void SceneMoveTitle::ShowStartWaveButton() {
  show(TL->InfiStartBtnOBJ, true);
  show(TL->InfiAdsStartBtnOBJ, false);
  // glm::quat takes w first, so (1, 0, 0, 0) is no rotation.
  if (TL->InfiStartBtnEff && TL->InfiStartBtnOBJ)
    instantiate(*TL->InfiStartBtnEff, TL->InfiStartBtnOBJ->transform().position(), glm::quat(1, 0, 0, 0));
}

void SceneMoveTitle::ReadyButton() {
  if (!TL) return;
  TL->SoundPlay(0);
  // A stage goes straight to the buff menu. Endless play shows the warp menu first, and
  // ReadyButton_Infi opens the buff menu.
  if (!TL->InfinityON) {
    TL->GoBuffMenu();
  } else {
    show(TL->DailyIconOBJ, false);
    TL->GoInfinityWarp();
  }
}

void SceneMoveTitle::ReadyButton_Infi() {
  if (!TL) return;
  TL->SoundPlay(0);
  if (TL->BuffBuyCoin) TL->BuffBuyCoin->setInteractable(true);
  TL->GoBuffMenu();
}

void SceneMoveTitle::OnBtnUnityAds() {
  // Works as a latch: it stays false until the answer arrives, so further presses during a request
  // do nothing. m_bResultOut is cleared before the routine starts, or its loop could end on an
  // earlier answer.
  if (!m_bReadyToPush) return;
  m_bReadyToPush = false;
  m_bResultOut = false;
  startRoutine(&SceneMoveTitle::ShowRewardAD);
}

Routine SceneMoveTitle::ShowRewardAD() {
  // Every request ends in an answer (a video watched, or none to be had), and only while
  // this component lives.
  AdManager::GetInstance()->ShowRewardAD(15, {*this, [this](int code) {
                                               // The callback only stores the answer. The routine
                                               // looks every half second and changes the menu
                                               // itself, so the button may appear up to about 0.5 s
                                               // after the answer.
                                               m_nResult = code;
                                               m_bReadyToPush = true;
                                               m_bResultOut = true;
                                             }});
  while (!m_bResultOut) co_await seconds(0.5f);
  UpdateButton();
}

void SceneMoveTitle::UpdateButton() {
  if (!m_bResultOut) return;
  m_bResultOut = false;
  if (!TL) return;
  // Done for every answer, before the code is tested; only code 0 goes on to show the start button
  // and unlock the warp.
  TL->SetAdMobSoundMode(false);
  if (m_nResult != 0) return;
  ShowStartWaveButton();
  TL->UnlockWarp = true;
}

void SceneMoveTitle::TestFlightPlay() {
  EncryptedPlayerPrefs::SetInt("Level", 1);
  EncryptedPlayerPrefs::SetInt("Difficult", 0);
  EncryptedPlayerPrefs::SetInt("SubLevel", 1);
  if (TL) TL->StageEnemiesHP();
  // Written after StageEnemiesHP, so 260 is the value that stands when the play loads.
  EncryptedPlayerPrefs::SetFloat("EnemyHP", 260);
  if (auto* as = getComponent<AudioSource>()) as->play();
  callLater(&SceneMoveTitle::GoPlayScene, 0.1f);
}

void SceneMoveTitle::GoPlayScene() { SceneManager::load("Play_01"); }

void SceneMoveTitle::setSelectedAirplaneName() {
  PS = onMainCamera<PlayerSelect>();
  if (!PS) {
    Log::error("SceneMoveTitle: no PlayerSelect on the main camera; no plane name is written");
    return;
  }
  // Index 0 or an unknown one saves an empty name, which replaces the one from an earlier play.
  EncryptedPlayerPrefs::SetString("china_airplanetype", AirplaneName(PS->playerIndex));
}

void SceneMoveTitle::RandomMessage() {
  if (!TL) return;
  show(TL->GameTipTXT, false);
  // Text and picture are tested separately, so a tip that lacks one still shows the other.
  auto showTip = [&](int i) {
    if (TL->TipMessageTXT && LLang && i < static_cast<int>(LLang->RendomTipMessage.size()))
      TL->TipMessageTXT->setText(LLang->RendomTipMessage[static_cast<size_t>(i)]);
    if (i < static_cast<int>(LoadingTipOBJ.size())) show(LoadingTipOBJ[static_cast<size_t>(i)], true);
  };
  // The first-run tutorial has a tip of its own, and the rotation waits for it.
  if (TL->TutorialCheck2 < 3) {
    // Returning here leaves "m_nTutoNum" as it is, so the rotation does not advance during the
    // tutorial.
    showTip(8);
    return;
  }
  const int t = EncryptedPlayerPrefs::GetInt("m_nTutoNum");
  // The tips come in a fixed order, not at random: 0, 1, 2 up to 6, then 0 again, one step each
  // time the title starts. A stored value outside 1 to 6, such as 9, shows tip 0 and saves 1.
  showTip(t >= 1 && t <= 6 ? t : 0);
  const int next = t >= 1 && t <= 5 ? t + 1 : (t == 6 ? 0 : 1);
  EncryptedPlayerPrefs::SetInt("m_nTutoNum", next);
}

}  // namespace zv
