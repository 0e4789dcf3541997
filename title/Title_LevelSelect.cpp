// The hub's creation and start-up, the sound services and the small title components.
#include "title/Title_LevelSelect.h"

#include <algorithm>

#include "core/EncryptedPlayerPrefs.h"
#include "core/SavedKeys.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/tween/Chain.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "enemies/BossControl.h"
#include "hangar/PlayerSelect.h"
#include "play/Hud.h"
#include "play/SceneFlow.h"
#include "services/AdManager.h"
#include "services/GPGSMng.h"
#include "text/menu/Localizing_Language.h"
#include "title/Title_Achieve.h"
#include "title/TitleUi.h"

namespace zv {

using hud::show;

// ---------------------------------------------------------------- the progress view

const std::array<Title_LevelSelect::StageFields, Title_LevelSelect::kStages> Title_LevelSelect::kStageFields = {{
    {&Title_LevelSelect::SubStageID, &Title_LevelSelect::DifficultID, &Title_LevelSelect::StarSubStageID,
     &Title_LevelSelect::Stage1TargetStars, &Title_LevelSelect::StageStar1},
    {&Title_LevelSelect::SubStageID1, &Title_LevelSelect::DifficultID1, &Title_LevelSelect::StarSubStageID1,
     &Title_LevelSelect::Stage2TargetStars, &Title_LevelSelect::StageStar2},
    {&Title_LevelSelect::SubStageID2, &Title_LevelSelect::DifficultID2, &Title_LevelSelect::StarSubStageID2,
     &Title_LevelSelect::Stage3TargetStars, &Title_LevelSelect::StageStar3},
    {&Title_LevelSelect::SubStageID3, &Title_LevelSelect::DifficultID3, &Title_LevelSelect::StarSubStageID3,
     &Title_LevelSelect::Stage4TargetStars, &Title_LevelSelect::StageStar4},
    {&Title_LevelSelect::SubStageID4, &Title_LevelSelect::DifficultID4, &Title_LevelSelect::StarSubStageID4,
     &Title_LevelSelect::Stage5TargetStars, &Title_LevelSelect::StageStar5},
    {&Title_LevelSelect::SubStageID5, &Title_LevelSelect::DifficultID5, &Title_LevelSelect::StarSubStageID5,
     &Title_LevelSelect::Stage6TargetStars, &Title_LevelSelect::StageStar6},
    {&Title_LevelSelect::SubStageID6, &Title_LevelSelect::DifficultID6, &Title_LevelSelect::StarSubStageID6,
     &Title_LevelSelect::Stage7TargetStars, &Title_LevelSelect::StageStar7},
    {&Title_LevelSelect::SubStageID7, &Title_LevelSelect::DifficultID7, &Title_LevelSelect::StarSubStageID7,
     &Title_LevelSelect::Stage8TargetStars, &Title_LevelSelect::StageStar8},
    {&Title_LevelSelect::SubStageID8, &Title_LevelSelect::DifficultID8, &Title_LevelSelect::StarSubStageID8,
     &Title_LevelSelect::Stage9TargetStars, &Title_LevelSelect::StageStar9},
    {&Title_LevelSelect::SubStageID9, &Title_LevelSelect::DifficultID9, &Title_LevelSelect::StarSubStageID9,
     &Title_LevelSelect::Stage10TargetStars, &Title_LevelSelect::StageStar10},
    {&Title_LevelSelect::SubStageID10, &Title_LevelSelect::DifficultID10, &Title_LevelSelect::StarSubStageID10,
     &Title_LevelSelect::Stage11TargetStars, &Title_LevelSelect::StageStar11},
    {&Title_LevelSelect::SubStageID11, &Title_LevelSelect::DifficultID11, &Title_LevelSelect::StarSubStageID11,
     &Title_LevelSelect::Stage12TargetStars, &Title_LevelSelect::StageStar12},
    {&Title_LevelSelect::SubStageID12, &Title_LevelSelect::DifficultID13, &Title_LevelSelect::StarSubStageID12,
     &Title_LevelSelect::Stage13TargetStars, &Title_LevelSelect::StageStar13},
}};

// Stages count from 1 and rows from 0, so stage 13 reads row 12. The member names do not follow
// the stage number: stage 2 reads SubStageID1, and stage 13 reads SubStageID12 with DifficultID13.
// Go through this table instead of composing a name. A stage out of range gives null, which the
// accessors below turn into 0.
const Title_LevelSelect::StageFields* Title_LevelSelect::fieldsOf(int stage) {
  if (stage < 1 || stage > kStages) return nullptr;
  return &kStageFields[static_cast<size_t>(stage - 1)];
}

// For a real stage this is at least 1 once Starting1 has run, since it stores the progress plus
// one; 0 therefore means there is no such stage.
int Title_LevelSelect::OpenSubStage(int stage) const {
  const StageFields* f = fieldsOf(stage);
  return f ? this->*(f->openSub) : 0;
}
int Title_LevelSelect::OpenDifficulty(int stage) const {
  const StageFields* f = fieldsOf(stage);
  return f ? this->*(f->openDiff) : 0;
}
int Title_LevelSelect::CountedSubStage(int stage) const {
  const StageFields* f = fieldsOf(stage);
  return f ? this->*(f->counted) : 0;
}
int Title_LevelSelect::ReachableStars(int stage) const {
  const StageFields* f = fieldsOf(stage);
  return f ? this->*(f->reachable) : 0;
}
// The stars are filed under the stage before the one they open: StarsNeeded(4) is the price of
// stage 5.
int Title_LevelSelect::StarsNeeded(int stage) const {
  const StageFields* f = fieldsOf(stage);
  return f ? this->*(f->starsNeeded) : 0;
}

// Stage 5 opens when CollectStar reaches StarsNeeded(4) and stage 4 has a difficulty of at least 1
// open. The upper bound has to be tested here, because a stage one past the last would still find
// a valid row for its predecessor.
bool Title_LevelSelect::StageOpen(int stage) const {
  if (stage == 1) return true;
  if (stage < 2 || stage > kStages) return false;
  return CollectStar >= StarsNeeded(stage - 1) && OpenDifficulty(stage - 1) >= 1;
}

Color Title_LevelSelect::DifficultyColor(int difficulty) {
  switch (difficulty) {
    case 1:
      return {1, 0.78431374f, 0, 1};
    case 2:
      return {1, 0.39215687f, 0.39215687f, 1};
    default:
      return {0, 1, 0.91764706f, 1};
  }
}

// ---------------------------------------------------------------- creation and start-up

void Title_LevelSelect::onCreate() {
  // The encrypted store is configured before the first read from it, which comes a few lines below
  // in ReadSavedChoice.
  if (!EncryptedPlayerPrefs::configured()) EncryptedPlayerPrefs::configure();
  Camera* cam = Camera::main();
  // The helpers are looked for on the main camera's object when there is one, and on the hub's own
  // object otherwise.
  const Object& home = cam ? cam->gameObject() : gameObject();
  LLang = home.getComponent<Localizing_Language>();
  PDron = home.getComponent<PlayerDronSelect>();
  // The title opens on the last selection from the first moment, for whoever looks
  // before the start-up.
  ReadSavedChoice();
  InfinityON = EncryptedPlayerPrefs::GetInt("infinityON") == 1;
  HardModeNum = EncryptedPlayerPrefs::GetInt("hardmode");
  StartWavesNum = EncryptedPlayerPrefs::GetInt("startWavesNum");
  StartHardWavesNum = EncryptedPlayerPrefs::GetInt("startHardWavesNum");
  TutorialCheck2 = EncryptedPlayerPrefs::GetInt("tutorialCheck2");
  BestScore = EncryptedPlayerPrefs::GetInt("BestScore");
  if (!AS) AS = getComponent<AudioSource>();
  show(IOSPlayBtn, false);
  show(IOSRestroeBtn, false);
}

void Title_LevelSelect::onStart() {
  // Starting1 loads the progress and the selection that the rest of the start-up shows, and
  // Starting2 comes last because it needs the components and the saved endless values gathered in
  // between.
  Starting1();

  if (!TU) TU = getComponent<Title_Upgrade>();
  if (!TA) TA = getComponent<Title_Achieve>();
  if (!PS) PS = getComponent<PlayerSelect>();
  if (!AS) AS = getComponent<AudioSource>();
  if (MainCanv && !BgmAS) BgmAS = MainCanv->getComponent<AudioSource>();

  // Music and effects: a fresh installation has both on, and says so in the store.
  if (PlayerPrefs::hasKey("BgmVol")) {
    BGM = PlayerPrefs::getFloat("BgmVol");
    // Only a stored value of exactly 1 counts as on; 0.5 would mute the music just as 0 does.
    if (BgmAS) BgmAS->setMute(BGM != 1);
  } else {
    PlayerPrefs::setFloat("BgmVol", 1);
    BGM = 1;
    if (BgmAS) BgmAS->setMute(false);
  }
  if (PlayerPrefs::hasKey("SfxVol")) {
    SFX = PlayerPrefs::getFloat("SfxVol");
    if (AS) AS->setMute(SFX != 1);
  } else {
    PlayerPrefs::setFloat("SfxVol", 1);
    SFX = 1;
    if (AS) AS->setMute(false);
  }

  // A screen taller than the design one leaves room above and below: the widgets that
  // sit at the top and bottom edges move out into it.
  if (InfinityUIOBJ) InfiniUiPos = glm::vec2(title_ui::unitsOf(*InfinityUIOBJ));
  if (ModeBIcon) {
    const float x = title_ui::unitsOf(*ModeBIcon).x;
    // d is how far the mode icon stands left of its design place, and it scales the other moves.
    // With d at 0.2 units, UpBackIMG goes down 0.2, AllPlayerOBJ up 0.2 and TitleStarIMG up 0.3.
    // The icon itself must stay put, since TallScreen measures it again later.
    const float d = title_ui::kDesignModeIconX - x;
    ChangedUiPosX = d;
    if (TallScreen()) {
      auto moveY = [](const Ref<Object>& o, float dy) {
        if (!o) return;
        glm::vec3 p = title_ui::unitsOf(*o);
        title_ui::placeAtUnits(*o, {p.x, p.y + dy, 0});
      };
      moveY(UpBackIMG, -d);
      moveY(TitleName, 1.2f * d);
      moveY(AllPlayerOBJ, d);
      moveY(StartButton, -d);
      moveY(TitleStarIMG, 1.5f * d);
      if (TU) moveY(TU->CurrentCoinsUI, 1.5f * d);
      moveY(TextFlightTextObj, d);
      moveY(TextFlightTextObjUp, 0.25f * d);
      // The tutorial widget takes its height from the start button, so this has to follow the
      // button's own move above.
      if (Tutorial_MainUi && StartButton) {
        glm::vec3 p = title_ui::unitsOf(*Tutorial_MainUi);
        title_ui::placeAtUnits(*Tutorial_MainUi, {p.x, title_ui::unitsOf(*StartButton).y, p.z});
      }
    }
  }
  // Dropping the sign of x gives the distance from the middle, so the left-hand layout can use -x
  // whichever side the widget was on.
  auto absXY = [](const Ref<Object>& o) {
    if (!o) return glm::vec3(0);
    glm::vec3 p = title_ui::unitsOf(*o);
    return glm::vec3(std::abs(p.x), p.y, p.z);
  };
  // Measured after the moves for tall screens, so the stored height of the back button already
  // includes its shift.
  UpBackPos = glm::vec2(absXY(UpBackIMG));
  CreditBackPos = glm::vec2(absXY(CreditBackIMG));
  InfiWarpBackPos = absXY(InfiWarpBackIMG);

  // The control side: on the left the back buttons go to the left edge.
  if (PlayerPrefs::hasKey("Controlopt")) {
    ControlOption = EncryptedPlayerPrefs::GetInt("Controlopt");
    if (ControlOption == 1) {
      show(ControlLIMG, true);
      show(ControlRIMG, false);
      // A tall screen mirrors the measured places; the others use fixed design coordinates.
      if (TallScreen()) {
        if (UpBackIMG) title_ui::placeAtUnits(*UpBackIMG, {-UpBackPos.x, UpBackPos.y, 0});
        if (CreditBackIMG) title_ui::placeAtUnits(*CreditBackIMG, {-CreditBackPos.x, CreditBackPos.y, -0.3f});
      } else {
        if (UpBackIMG) title_ui::placeAtUnits(*UpBackIMG, {-3.1f, -4.4f, 0});
        if (CreditBackIMG) title_ui::placeAtUnits(*CreditBackIMG, {-3, -4.6f, -0.3f});
      }
    }
  } else {
    ControlOption = 0;
  }

  if (InfiAllBtnOBJ && ADSGetCoinBtn) InfiAllBtnOBJ->transform().setPosition(ADSGetCoinBtn->transform().position());
  PlayerPrefs::save();

  // The endless mode as the last visit left it.
  InfinityLoad = EncryptedPlayerPrefs::GetInt("infinityON");
  if (InfinityLoad == 1) {
    if (LLang) hud::setText(LLang->InfiIcontext, LLang->StageModeIconStr);
    startRoutine(&Title_LevelSelect::cameraColor);
    InfinityON = true;
    // The same shift GoInfinityMode slides by, applied at once. Its later slide of +InfiniUiPos.x
    // then brings the stage button back to 0.
    if (StageButton) title_ui::placeAtUnits(*StageButton, {-InfiniUiPos.x, 0, 0});
    if (StageModel) StageModel->transform().setPosition({-InfiniUiPos.x, 2.169f, 2.754f});
  } else {
    if (LLang) hud::setText(LLang->InfiIcontext, LLang->InfiModeIconStr);
    StageOpenEffON = true;
    LevelBackColor();
    StageButtonCtrl();
  }
  // Anything but 1 is written back as 0, so the store holds just the two values the mode switch
  // writes.
  EncryptedPlayerPrefs::SetInt("infinityON", InfinityLoad == 1 ? 1 : 0);

  if (LLang) {
    hud::setText(InfinityText, LLang->InfinityTitleSTR);
    hud::setText(InfiScoreTXT, LLang->InfiScoreX2STR);
  }
  BestScore = EncryptedPlayerPrefs::GetInt("BestScore");
  if (LLang) hud::setText(infinityBestScore, LLang->InfinityBestScoreSTR + formatNumber(std::int64_t{BestScore}));
  BestWaveClear = EncryptedPlayerPrefs::GetInt("bestWaveClear");
  BestHardWaveClear = EncryptedPlayerPrefs::GetInt("bestHardWaveClear");
  StartWavesNum = EncryptedPlayerPrefs::GetInt("startWavesNum");
  StartHardWavesNum = EncryptedPlayerPrefs::GetInt("startHardWavesNum");
  InfiScrollPos = EncryptedPlayerPrefs::GetFloat("infiscrollrect");
  InfiHardScrollPos = EncryptedPlayerPrefs::GetFloat("infiHardscrollrect");
  HardModeNum = EncryptedPlayerPrefs::GetInt("hardmode");

  // The endless variant's name and buttons, and the list where each variant left it.
  InfiVariantDisplay();
  if (infiScrollRect) {
    if (HardModeNum != 0)
      infiScrollRect->setVerticalNormalizedPosition(InfiHardScrollPos);
    else
      infiScrollRect->setVerticalNormalizedPosition(StartWavesNum != 0 ? InfiScrollPos : 0);
  }
  const bool hard = HardModeNum != 0;
  // InfiVariantDisplay has already set these texts, colours and images to the same values; what
  // this block adds is the font. A change to how a variant looks has to be made in both places.
  const Color variant = DifficultyColor(hard ? 1 : 0);
  if (InfiDiffTXT) {
    if (LLang) InfiDiffTXT->setFont(LLang->font);
    InfiDiffTXT->setText(hard ? DiffcultNormalName : DiffcultEasyName);
    InfiDiffTXT->setColor(variant);
  }
  if (InfiDiffBtnIMGR) {
    InfiDiffBtnIMGR->setEnabled(!hard);
    if (!hard) InfiDiffBtnIMGR->setColor(variant);
  }
  if (InfiDiffBtnIMGL) {
    InfiDiffBtnIMGL->setEnabled(hard);
    if (hard) InfiDiffBtnIMGL->setColor(variant);
  }
  if (InfiScoreTXT) {
    InfiScoreTXT->setEnabled(hard);
    if (hard && LLang) InfiScoreTXT->setFont(LLang->font);
  }
  if (infiScrollRect)
    infiScrollRect->setVerticalNormalizedPosition(hard ? InfiHardScrollPos : (StartWavesNum != 0 ? InfiScrollPos : 0));

  Starting2();
}

// The saved selection, held to what the menus can choose (a stage past the last or a
// difficulty past hard would index the tables of stages and difficulties); every
// correction is saved.
void Title_LevelSelect::ReadSavedChoice() {
  DifficultNum = EncryptedPlayerPrefs::GetInt("Difficult");
  StageCurrentNum = EncryptedPlayerPrefs::GetInt("Level");
  StageSubNumber = EncryptedPlayerPrefs::GetInt("SubLevel");
  if (DifficultNum < 0 || DifficultNum >= kDifficulties) {
    // A bad difficulty falls back to the easiest, while a bad stage or sub-stage goes to the
    // nearest valid one: difficulty 5 becomes 0, but stage 20 becomes 13 and stage 0 becomes 1.
    DifficultNum = 0;
    EncryptedPlayerPrefs::SetInt("Difficult", DifficultNum);
  }
  if (StageCurrentNum < 1 || StageCurrentNum > kStages) {
    StageCurrentNum = std::clamp(StageCurrentNum, 1, kStages);
    EncryptedPlayerPrefs::SetInt("Level", StageCurrentNum);
  }
  if (StageSubNumber < 1 || StageSubNumber > kSubStages) {
    StageSubNumber = std::clamp(StageSubNumber, 1, kSubStages);
    EncryptedPlayerPrefs::SetInt("SubLevel", StageSubNumber);
  }
  // The cast relies on GameState listing the difficulties in the same order from 0, and on the
  // range check above having run.
  GS = static_cast<GameState>(DifficultNum);
}

void Title_LevelSelect::Starting1() {
  Time::setTimeScale(1);

  // probeInt tells a missing key apart from a stored 0, so 1 is used only when nothing is stored.
  StageID = probeInt("StageName").value_or(1);
  for (int stage = 1; stage <= kStages; ++stage) {
    const StageProgressKeys* keys = stageProgressKeys(stage);
    // A progress outside 0 to 5 is no progress the play writes; held to that range.
    const int p = std::clamp(EncryptedPlayerPrefs::GetInt(keys->subStage), 0, kSubStages);
    // The store holds the sub-stages done and the field the next one open: 0 becomes 1, 3 becomes
    // 4, and a finished stage with 5 becomes 6, one past the last.
    this->*(kStageFields[static_cast<size_t>(stage - 1)].openSub) = p + 1;
  }

  ReadSavedChoice();

  TutorialCheck = EncryptedPlayerPrefs::GetInt("tutorialCheck");
  TutorialCheck2 = EncryptedPlayerPrefs::GetInt("tutorialCheck2");
  // Replaces the selection in memory only, leaving the saved one alone. It must run after
  // ReadSavedChoice, which would otherwise put the saved values back.
  auto forceTutorialSelection = [&] {
    StageID = 1;
    StageCurrentNum = 1;
    StageSubNumber = 1;
    SubStageID1 = 1;
    show(ModeBIcon, false);
  };
  auto hideDroneButtons = [&] {
    if (!PDron) return;
    show(PDron->DronAddBtnROBJ, false);
    show(PDron->DronAddBtnROBJ_L, false);
  };
  // The key's presence is tested first, then its step. A player without the key but with progress
  // in stage 1 skips the tutorial, which works because the loop above has already set SubStageID.
  // The value 6 written here matches none of the steps tested for.
  if (EncryptedPlayerPrefs::HasKey("tutorialCheck")) {
    if (TutorialCheck2 == 4) {
      show(DailyIconOBJ, false);
      show(Tuto_UpgradeMunu, true);
      startRoutine(&Title_LevelSelect::UpgradeHelp1);
    } else if (TutorialCheck2 == 3) {
      startRoutine(&Title_LevelSelect::BackKeyLockOn);
      show(Tuto10000CoinMunu, true);
      CallIfBuilt(FreeCoinsAD.get(), "VideoAdsManager_FreeCoins", "OpenFreeCoinsUI");
      show(DailyIconOBJ, false);
      hideDroneButtons();
    } else if (TutorialCheck2 == 1) {
      forceTutorialSelection();
      show(AchieveIcon, false);
      show(UpgradeFinger, false);
      show(DailyIconOBJ, false);
      hideDroneButtons();
    } else if (TutorialCheck > 0) {
      TutorialCheck2 = 6;
      EncryptedPlayerPrefs::SetInt("tutorialCheck2", TutorialCheck2);
    }
  } else if (SubStageID > 1) {
    TutorialCheck2 = 6;
    EncryptedPlayerPrefs::SetInt("tutorialCheck2", TutorialCheck2);
  } else {
    // A fresh installation: the title sends the player into the first game, which is the
    // in-game tutorial.
    if (AS) AS->setVolume(0);
    SFX = 0;
    // tutostart saves step 1 before it starts the game, so a return to the title with
    // tutorialCheck present takes the branch for step 1 above.
    callLater(&Title_LevelSelect::tutostart, 0.1f);
    // An existing value is kept; 30 is written only when the store has none.
    if (!EncryptedPlayerPrefs::HasKey("BulletP")) EncryptedPlayerPrefs::SetFloat("BulletP", 30.0f);
    forceTutorialSelection();
    show(GoShopIconMain, false);
    show(AchieveIcon, false);
    hideDroneButtons();
    show(DailyIconOBJ, false);
    // Started again by a reload after a cloud operation: still one of each.
    stopRoutine(&Title_LevelSelect::TutoStart1);
    stopRoutine(&Title_LevelSelect::TutoStartBtnOuline);
    startRoutine(&Title_LevelSelect::TutoStart1);
    startRoutine(&Title_LevelSelect::TutoStartBtnOuline);
  }

  for (int stage = 1; stage <= kStages; ++stage) {
    const StageProgressKeys* keys = stageProgressKeys(stage);
    const int d = probeInt(keys->difficulty).value_or(0);
    // A missing key counts as 0, and the clamp keeps the value usable as a difficulty index.
    this->*(kStageFields[static_cast<size_t>(stage - 1)].openDiff) = std::clamp(d, 0, kDifficulties - 1);
  }

  DifficultBtnCtr();
  StarLoad();

  if (!AdM) AdM = AdManager::GetInstance();
  if (AdM) {
    AdM->StarReCheck(true);
    // The count is read after StarReCheck has been called. StageOpen and the checks in Starting2
    // compare against it; without an AdManager it keeps its former value.
    CollectStar = AdM->m_nStarCheckCount;
  }
  // What was earned signed out, or whose report failed, goes to the game service now.
  if (Ref<GPGSMng> gpgs = Singleton<GPGSMng>::GetInstance()) gpgs->SyncAchievements();
  if (LLang) LLang->SysLanguageCtrl();
}

void Title_LevelSelect::Starting2() {
  if (StageRightButton) StageRightButton->setInteractable(true);
  ReachableStarsCount();

  ShowDifficultyName();
  // The hardest difficulty has nothing to its right, so that arrow goes; for difficulty 0 both
  // arrows are left as they were.
  if (DifficultNum == 1) {
    show(DifficultButtonL, true);
    show(DifficultButtonR, true);
  } else if (DifficultNum == 2) {
    show(DifficultButtonR, false);
    show(DifficultButtonL, true);
  }

  // The stage after the selected one has just opened: the right arrow asks to be pressed.
  const int k = StageCurrentNum;
  // With stage 3 selected, this holds when its stars and difficulty open stage 4 and stage 4 is
  // untouched: sub-stage 1 open, difficulty 0. One sub-stage cleared there makes it 2 and ends the
  // hint. The last stage is left out because nothing follows it.
  if (k >= 1 && k <= kStages - 1 && CollectStar >= StarsNeeded(k) && OpenDifficulty(k) >= 1 &&
      OpenSubStage(k + 1) == 1 && OpenDifficulty(k + 1) == 0) {
    StageRBtnOpen();
    if (GameMessage) {
      GameMessage->setColor({1, 0.84313726f, 0, 1});
      GameMessage->setFontSize(25);
      if (LLang) GameMessage->setText(LLang->NewStageOpneStr);
    }
  }

  if (PS) playerIndex = PS->playerIndex;
  PlayerLockButton();

  // The first title after the logo slides its widgets in.
  if (EncryptedPlayerPrefs::GetInt("fromLogo") > 0) {
    show(StartFadeawayEff, true);
    if (AllPlayerOBJ) tw::pause(AllPlayerOBJ->transform());
    // The widget is first displaced by -by and then moved by +by, so it ends where the scene
    // placed it. A by of 10 brings it up from 10 units below, and -10 brings it down from above.
    auto slideIn = [](const Ref<Object>& o, float by, float time, const char* ease, float delay) {
      if (!o) return;
      const float u = title_ui::unitScale(*o);
      title_ui::settle(*o);
      o->transform().translate({0, -by * u, 0}, Transform::Space::World);
      Tween::moveBy(*o, {{"y", by * u}, {"time", time}, {"easetype", ease}, {"delay", delay}});
    };
    slideIn(StageButton, -10, 0.55f, "easeOutBack", 0.8f);
    slideIn(StartButton, 5, 0.55f, "easeOutBack", 0.8f);
    slideIn(AllPlayerOBJ, 10, 1.0f, "easeOutCubic", 0.2f);
    show(GoUpgradBtn, false);
    // The last slide ends at 0.8 + 0.55 = 1.35 seconds, so the button returns once the widgets are
    // at rest.
    callLater(&Title_LevelSelect::GoUpgradBtnUnhide, 1.5f);
  }

  if (TitleStarsText)
    TitleStarsText->setText(formatNumber(std::int64_t{CollectStar}) + "/" + std::to_string(TargetStars));

  StageNameRestart_Starting();
  DiffSelectColor();
  // Started once per title visit: a reload after a cloud operation runs this again.
  if (!startedOnce_) startRoutine(&Title_LevelSelect::InternetOnOff);
  // A best score of 0 is taken as no run yet: the text set in onStart is blanked and the message
  // takes its place.
  if (BestScore == 0) {
    hud::setText(infinityBestScore, "");
    show(InfiMessage, true);
    if (LLang) hud::setText(InfiMessageText, LLang->InfiMessageSTR);
  } else {
    show(InfiMessage, false);
  }

  // The rating prompt's three stages, each once.
  if (MainMenuOn) {
    const std::optional<int> opened = probeInt("GStoreOpended");
    auto prompt = [&](int stage) {
      callLater(&Title_LevelSelect::GStorePopUp, 1);
      EncryptedPlayerPrefs::SetInt("GStoreOpended", stage);
    };
    // Each prompt needs the one before it: 9 stars with nothing stored gives 1, then 31 stars
    // gives 2 and 41 gives 3. An empty optional equals neither 1 nor 2, so the later prompts
    // cannot come first. The step is saved when the prompt is scheduled, not when it appears.
    if (CollectStar >= 8 && CollectStar <= 10 && (!opened || *opened == 0))
      prompt(1);
    else if (CollectStar >= 30 && CollectStar <= 32 && opened == 1)
      prompt(2);
    else if (CollectStar >= 40 && CollectStar <= 42 && opened == 2)
      prompt(3);
  }

  int* unlocks[] = {&stage2Unlock, &stage3Unlock, &stage4Unlock, &stage5Unlock,
                    &stage6Unlock, &stage7Unlock, &stage8Unlock};
  // Stage 2 goes to entry 0 and stage 8 to entry 6, so the loop's bounds and the array must grow
  // together.
  for (int s = 2; s <= 8; ++s) *unlocks[s - 2] = EncryptedPlayerPrefs::GetInt(stageUnlockKey(s));

  RandomBuffTextOn();
  NeedStar();
  if (InfinityLoad == 1) show(StageOpenEff, false);

  // These moves loop without end, so a reload must not add a second set on top.
  if (!startedOnce_) {
    for (const Ref<Object>& coin : {Coin3IconEffOBJ, Coin4IconEffOBJ, Coin5IconEffOBJ})
      if (coin) tw::moveX(coin->transform(), title_ui::worldOf(*coin, {2, 0, 0}).x, 2).ease(Ease::Linear).loops(-1);
  }
  // Set only after both tests of it above; set any earlier, it would keep the loops from starting
  // on the first visit.
  startedOnce_ = true;

  SetAdMobSoundMode(false);
  BannerRequest();
}

// ---------------------------------------------------------------- sounds

void Title_LevelSelect::SoundPlay(int n) {
  // A number outside the list is ignored, so a scene with fewer clips stays silent instead of
  // failing. The one source is shared, so a new sound replaces the last one.
  if (!AS || n < 0 || n >= static_cast<int>(Sound.size())) return;
  AS->setClip(Sound[static_cast<size_t>(n)]);
  AS->play();
}

void Title_LevelSelect::SetAdMobSoundMode(bool on) {
  BGM = PlayerPrefs::hasKey("BgmVol") ? PlayerPrefs::getFloat("BgmVol") : 1.0f;
  AudioListener::setPause(on);
  // The listener is already paused or resumed for all sound here. With the music off, both mute
  // flags stay as the settings left them; with it on, effects that are switched off are not
  // unmuted either.
  if (BGM == 0) return;
  if (BgmAS) BgmAS->setMute(on);
  SFX = PlayerPrefs::hasKey("SfxVol") ? PlayerPrefs::getFloat("SfxVol") : 1.0f;
  if (SFX != 0 && AS) AS->setMute(on);
}

void Title_LevelSelect::tutostart() {
  EncryptedPlayerPrefs::SetInt("tutorialCheck2", 1);
  if (auto* flow = world().findObjectOfType<zv::SceneMoveTitle>()) flow->StartButton();
}

void Title_LevelSelect::onDestroy() { Log::info("tl onDestroy:" + std::to_string(m_nTutoNum)); }

// ---------------------------------------------------------------- calls into later parts

bool Title_LevelSelect::CallIfBuilt(Component* target, std::string_view owner, std::string_view method) {
  // The method is looked up by name before it is called, so a missing component or method gives
  // false. On success the result is that of the called method.
  if (target && target->methods().find(method)) return target->callMethod(method);
  const std::string what = std::string(target ? std::string_view(target->typeName()) : owner) + "." + std::string(method);
  // insert reports whether the name is new, so each missing call is logged once however often it
  // is tried.
  if (saidMissing_.insert(what).second) Log::info("Title: " + what + " is not in this scene");
  return false;
}

// Returns true when the screen is absent, so a caller can leave early on it; unlike CallIfBuilt it
// logs each time.
bool Title_LevelSelect::ScreenMissing(const Ref<Object>& screen, std::string_view what) {
  if (screen) return false;
  Log::info("Title: this scene has no " + std::string(what) + " screen");
  return true;
}

void Title_LevelSelect::BannerRequest() {
  // AdM may still be empty, so the manager is fetched for this call only and not kept; without one
  // no banner is asked for.
  Ref<AdManager> ads = AdM ? AdM : AdManager::GetInstance();
  if (ads) ads->ShowBannerAD();
}

// The same test as d > 0 in onStart. Without the mode icon there is nothing to measure, and the
// screen counts as a normal one.
bool Title_LevelSelect::TallScreen() const {
  return ModeBIcon && title_ui::unitsOf(*ModeBIcon).x < title_ui::kDesignModeIconX;
}

// Callers show the daily icon while this is below 30: at 29 it still appears, at 30 it does not.
int Title_LevelSelect::DailyDaysTaken() const { return EncryptedPlayerPrefs::GetInt("dailyrewardNum"); }

// ---------------------------------------------------------------- small components

void Title_CollectStars::onStart() {
  if (!TL) TL = getComponent<Title_LevelSelect>();
  CollectstarsText();
}

// The reachable total is the hub's own, so the two counters on the title never disagree.
void Title_CollectStars::CollectstarsText() {
  if (!TitleStarsText) return;
  // The collected count comes from the store, not from the hub's CollectStar; without a hub the
  // total reads 0.
  const int collected = EncryptedPlayerPrefs::GetInt("collectStar");
  const int target = TL ? TL->TargetStars : 0;
  TitleStarsText->setText(formatNumber(std::int64_t{collected}) + " / " + std::to_string(target));
}

}  // namespace zv
