// The selection screen: the stage arrows and the planet, the sub-stage buttons with
// their stars, the difficulty arrows, the lock and hint messages, the gate of the start
// button by the plane, and the enemies' life base of the choice.
#include <algorithm>

#include "core/EncryptedPlayerPrefs.h"
#include "core/SavedKeys.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "hangar/PlayerSelect.h"
#include "play/Hud.h"
#include "text/menu/Localizing_Language.h"
#include "title/Title_LevelSelect.h"
#include "title/TitleUi.h"

namespace zv {

using hud::show;

namespace {
// The life factor by stage (rows 1 to 13) and difficulty (easy, normal, hard).
constexpr float kStageHpFactor[13][3] = {
    {0.9f, 1.2f, 1.5f},       {0.85f, 1.0f, 1.3f},     {0.8f, 0.95f, 1.15f},    {0.85f, 0.85f, 0.85f},
    {0.85f, 0.85f, 0.85f},    {0.85f, 0.85f, 0.85f},   {0.9f, 0.9f, 0.9f},      {0.95f, 0.95f, 0.95f},
    {0.975f, 0.975f, 0.975f}, {1.0f, 1.0f, 1.0f},      {1.05f, 1.05f, 1.05f},   {1.075f, 1.075f, 1.075f},
    {1.1f, 1.1f, 1.1f},
};

// The planet by stage: the camera's colour behind it, its turn, the image of the stage
// and the images that share that face with it. The planet has six faces; face (k-1) mod 6
// carries stages k and k+6, and face 0 stage 13 too.
struct Planet {
  // Painted on the main camera as soon as the stage is chosen; the planet alone turns over time.
  Color background;
  // Degrees about z, 60 to a face: stage 9 is (9-1) mod 6 = 2, so 120.
  float angle;
  // Zero-based index into EarthStage, so stage k shows image k-1.
  int shows;
  // EarthStage indices again. Two places are needed because the face of stages 1, 7 and 13 has two
  // other images to hide; -1 fills the spare place on the other faces, and at() turns it into an
  // empty reference.
  int hides[2];
};
// Takes channels from 0 to 255 and returns them from 0 to 1 with full alpha, so 128 becomes about
// 0.502.
constexpr Color bytes(int r, int g, int b) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1};
}
// Row order is stage order, since planetOf() looks up stage-1. A new stage needs a row here and in
// kStageHpFactor, and the bounds of 13 in planetOf() and StageEnemiesHP() have to move with them.
constexpr Planet kPlanet[13] = {
    {bytes(0, 140, 175), 0, 0, {6, 12}},    {bytes(0, 140, 115), 60, 1, {7, -1}},
    {bytes(128, 108, 89), 120, 2, {8, -1}}, {bytes(120, 130, 130), 180, 3, {9, -1}},
    {bytes(44, 66, 75), 240, 4, {10, -1}},  {bytes(0, 90, 130), 300, 5, {11, -1}},
    {bytes(85, 125, 140), 0, 6, {0, 12}},   {bytes(57, 63, 71), 60, 7, {1, -1}},
    {bytes(35, 38, 41), 120, 8, {2, -1}},   {bytes(0, 110, 160), 180, 9, {3, -1}},
    {bytes(0, 140, 115), 240, 10, {4, -1}}, {bytes(128, 108, 89), 300, 11, {5, -1}},
    {bytes(120, 130, 130), 0, 12, {0, 6}},
};
// The camera's colour when the right arrow goes round to stage 1.
constexpr Color kWrapBackground = bytes(0, 120, 140);

// Null for a stage outside 1 to 13. Both callers then return before touching the camera, the
// images or the planet, so the previous view stays.
const Planet* planetOf(int stage) { return stage >= 1 && stage <= 13 ? &kPlanet[stage - 1] : nullptr; }

template <class T>
Ref<T> at(const std::vector<Ref<T>>& v, int i) {
  // The sign is tested before the cast to size_t; a negative index would otherwise turn into a
  // huge one. Vectors shorter than the tables expect give an empty reference instead of a read
  // past the end.
  return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<size_t>(i)] : Ref<T>();
}

void colour(const Ref<Object>& o, Color c) {
  if (!o) return;
  // An object without an Image component is left as it is.
  if (auto* img = o->getComponent<Image>()) img->setColor(c);
}

void interactable(const Ref<Button>& b, bool on) {
  if (b) b->setInteractable(on);
}
}  // namespace

// ---------------------------------------------------------------- enemy life

void Title_LevelSelect::StageEnemiesHP() {
  const int n = StageSubNumber;
  // With no sub-stage chosen the base is a flat 200, whatever the stage and difficulty.
  if (n == 0) {
    HpPoint = 200;
    return;
  }
  const float s = static_cast<float>(StageCurrentNum);
  // Stage 1, sub-stage 1 gives 0.4 * 10 + 150 = 154. Each further sub-stage adds 4 times the stage
  // number, so the stage weighs far more than the sub-stage.
  float a = s * 0.4f * (10.0f * static_cast<float>(n)) + 150.0f * s;
  if (DifficultNum == 1) a = a + 0.1f * a;
  // Normal adds a tenth of the base and hard two tenths. Only one of the two lines can apply, so
  // the additions do not compound.
  if (DifficultNum == 2) a = a + 2.0f * (0.1f * a);
  // The stage counts a second time here, as 30 percent of the base per stage. Stage 1-1 on normal:
  // 154 becomes 169.4, then 169.4 * 1.3 + 100 = 320.22, and the factor 1.2 makes it about 384.3.
  const float b = a + (0.3f * s) * a + 100.0f;
  // A selection the menus never make keeps the factor 1.
  float f = 1.0f;
  if (StageCurrentNum >= 1 && StageCurrentNum <= 13 && DifficultNum >= 0 && DifficultNum <= 2)
    f = kStageHpFactor[StageCurrentNum - 1][DifficultNum];
  HpPoint = b * f;
}

// ---------------------------------------------------------------- the planet

void Title_LevelSelect::StageRotation() {
  // StageCurrentNum must already hold the new stage when this is called.
  const Planet* p = planetOf(StageCurrentNum);
  if (!p) return;
  if (Camera* cam = Camera::main()) cam->setBackgroundColor(p->background);
  show(at(EarthStage, p->shows), true);
  for (int h : p->hides) show(at(EarthStage, h), false);
  // Stage 1 is the left end of the row, so its left arrow is hidden; StageRotationL() refuses the
  // step there as well.
  show(StageLeftButton, StageCurrentNum != 1);
  if (Earth)
    Tween::rotateTo(*Earth, {{"z", p->angle}, {"time", 2}, {"easetype", "easeInOutBack"}, {"looptype", "none"},
                             {"delay", 0}});
}

// The same picture as StageRotation() without the animation: the planet is set straight to its
// angle. The two have to agree on images and arrow, or the first turn would start from a different
// view.
void Title_LevelSelect::LevelBackColor() {
  const Planet* p = planetOf(StageCurrentNum);
  if (!p) return;
  if (Camera* cam = Camera::main()) cam->setBackgroundColor(p->background);
  show(at(EarthStage, p->shows), true);
  for (int h : p->hides) show(at(EarthStage, h), false);
  // The title opens on the stage a play left it on: its arrows stand as a turn leaves them.
  show(StageLeftButton, StageCurrentNum != 1);
  // All three angles are written here, including the slight tilt about x, whereas the turning
  // tween is given z alone.
  if (Earth) Earth->transform().setEulerAngles({-2.556f, 0, p->angle});
}

// ---------------------------------------------------------------- arrows

void Title_LevelSelect::StageRotationR() {
  SoundPlay(0);
  // The turn round to stage 1 is decided first, so that no stage past the last is looked up.
  const int next = StageCurrentNum + 1;
  // Whichever limit comes first wins. With StageSize 5, stage 4 gives next = 5 and goes round to
  // 1, so this arrow does not reach the stage equal to StageSize.
  const bool wrap = next >= StageSize || next > kStages;
  StageCurrentNum = wrap ? 1 : next;
  // A step to the right starts at the first sub-stage; StageButtonCtrl() below may still move that
  // on to the second.
  StageSelection1();
  StarLoad();
  StopWobble(StageRBtn);
  StopWobble(DifficultButtonR);
  // Must follow the change of stage and precede StageButtonCtrl(): it lowers the difficulty to
  // what the new stage has open, and the star and marker keys are built from that difficulty.
  DifficultBtnCtrl();
  StageButtonCtrl();
  StageRotation();
  if (wrap) {
    // Has to come after StageRotation(), which has just painted the colour from stage 1's row;
    // this one replaces it.
    if (Camera* cam = Camera::main()) cam->setBackgroundColor(kWrapBackground);
    if (Earth)
      Tween::rotateTo(*Earth, {{"z", 0}, {"time", 2.0f}, {"easetype", "easeInOutBack"}, {"looptype", "none"},
                               {"delay", 0}});
  }
  StageEnemiesHP();
  // Runs before StageNameRestart(), whose NeedStar() and StageSelectLoad() can write the start
  // button's interactable state again. The last write stands, so swapping the calls changes the
  // result.
  PlayerLockButton();
  StageNameRestart();
  DiffSelectColor();
  SubStageColor();
}

void Title_LevelSelect::StageRotationL() {
  // Stage 1 has no stage before it (its arrow is hidden there).
  if (StageCurrentNum <= 1) return;
  SoundPlay(0);
  // The upper bound brings a stage number from beyond the last one back into range in a single
  // step.
  StageCurrentNum = std::min(StageCurrentNum - 1, kStages);
  StopWobble(StageRBtn);
  StopWobble(DifficultButtonR);
  StarLoad();
  DifficultBtnCtrl();
  // Going left keeps the chosen sub-stage where it can. At the highest open difficulty it is cut
  // to the last open one: sub-stage 5 on a stage open up to 3 becomes 3. Below that difficulty all
  // sub-stages are open, so nothing is cut. DifficultBtnCtrl() must have run first.
  if (DifficultNum >= OpenDifficulty(StageCurrentNum) && OpenSubStage(StageCurrentNum) < StageSubNumber)
    StageSubNumber = OpenSubStage(StageCurrentNum);
  StageButtonCtrl();
  StageRotation();
  if (StageCurrentNum == 1) show(StageLeftButton, false);
  StageEnemiesHP();
  PlayerLockButton();
  StageNameRestart();
  DiffSelectColor();
  SubStageColor();
}

// ---------------------------------------------------------------- sub-stages

void Title_LevelSelect::SelectSubStage(int n) {
  // The shared path of the five sub-stage buttons, also used by the arrows, so an arrow that ends
  // here plays its sound here too.
  SoundPlay(0);
  StageSubNumber = n;
  // Rain belongs to the fourth sub-stage, except on stage 9. StageButtonCtrl() repeats this rule,
  // and the two must stay equal.
  show(Rain, n == 4 && StageCurrentNum != 9);
  for (int i = 0; i < kSubStages; ++i)
    if (auto mark = at(CheckImg, i)) mark->gameObject().setActive(i == n - 1);
  // Provisional: PlayerLockButton() on the next line decides the state from the selected plane.
  interactable(startbutton, true);
  PlayerLockButton();
  hud::setText(StageNameText, std::to_string(StageCurrentNum) + "-" + std::to_string(n));
}

void Title_LevelSelect::StageSelection1() { SelectSubStage(1); }
void Title_LevelSelect::StageSelection2() { SelectSubStage(2); }
void Title_LevelSelect::StageSelection3() { SelectSubStage(3); }
void Title_LevelSelect::StageSelection4() { SelectSubStage(4); }
void Title_LevelSelect::StageSelection5() { SelectSubStage(5); }

void Title_LevelSelect::StageButtonCtrl() {
  SubStageColor();
  int n = StageSubNumber;
  // Keys are built just for a stage and difficulty in range; otherwise the selection stays where
  // it is.
  const bool known = StageCurrentNum >= 1 && StageCurrentNum <= kStages && DifficultNum >= 0 &&
                     DifficultNum < kDifficulties;
  // Stops at 4 because sub-stage 5 has none after it to move on to.
  if (known && n >= 1 && n <= 4) {
    const std::string star = starKey(DifficultNum, StageCurrentNum, n);
    const std::string marker = advanceMarkerKey(DifficultNum, StageCurrentNum, n);
    // A sub-stage newly starred moves the selection on once; the marker remembers it.
    if (EncryptedPlayerPrefs::HasKey(star) && EncryptedPlayerPrefs::GetInt(star) != 0 &&
        !EncryptedPlayerPrefs::HasKey(marker)) {
      // The key's existence is the signal, not its value, so 0 will do. With 2 starred and
      // unmarked, this call selects 3; coming back to 2 later finds the marker and stays there.
      EncryptedPlayerPrefs::SetInt(marker, 0);
      n += 1;
      StageSubNumber = n;
    }
  }
  for (int i = 0; i < kSubStages; ++i)
    if (auto mark = at(CheckImg, i)) mark->gameObject().setActive(i == n - 1);
  interactable(startbutton, true);
  show(Rain, n == 4 && StageCurrentNum != 9);
}

// ---------------------------------------------------------------- difficulty

void Title_LevelSelect::ShowDifficultyName() {
  // A reference avoids copying the text. Values other than 1 and 2 fall to the easy name.
  const std::string& name =
      DifficultNum == 2 ? DiffcultHardName : (DifficultNum == 1 ? DiffcultNormalName : DiffcultEasyName);
  hud::setText(DifficultText, name);
}

void Title_LevelSelect::DifficultSelectionR() {
  if (DifficultNum >= kDifficulties - 1) return;
  show(StageOpenEff, false);
  // Raised before StarLoad() and the calls after it, since they read DifficultNum for the stars,
  // colours and locks.
  DifficultNum += 1;
  SoundPlay(0);
  StarLoad();
  StageSelection1();
  StopWobble(DifficultButtonR);
  // The cast relies on GameState numbering easy, normal and hard as 0, 1 and 2, in step with
  // DifficultNum.
  GS = static_cast<GameState>(DifficultNum);
  ShowDifficultyName();
  if (DifficultNum == 1) {
    show(DifficultButtonL, true);
  } else {
    // Hard is the right end, so the right arrow goes. On normal it is left as it was, since it had
    // to be visible to be pressed on easy.
    show(DifficultButtonR, false);
    show(DifficultButtonL, true);
  }
  SubStageColor();
  PlayerLockButton();
  StageNameRestart();
  DiffSelectColor();
}

void Title_LevelSelect::DifficultSelectionL() {
  if (DifficultNum <= 0) return;
  show(StageOpenEff, false);
  DifficultNum = std::min(DifficultNum - 1, kDifficulties - 1);
  SoundPlay(0);
  StarLoad();
  StopWobble(DifficultButtonR);
  // Unlike the right arrow, which returns to sub-stage 1, this keeps the current one. The clamp
  // turns an unset 0 into 1, so one mark is lit.
  SelectSubStage(std::clamp(StageSubNumber, 1, kSubStages));
  GS = static_cast<GameState>(DifficultNum);
  ShowDifficultyName();
  if (DifficultNum == 1) {
    show(DifficultButtonR, true);
  } else {
    show(DifficultButtonL, false);
    show(DifficultButtonR, true);
  }
  SubStageColor();
  PlayerLockButton();
  DiffSelectColor();
  StageNameRestart();
}

void Title_LevelSelect::DifficultSelection1() {
  DifficultNum = 1;
  show(Rain, false);
  for (int i = 0; i < kSubStages; ++i)
    if (auto mark = at(CheckImg, i)) mark->gameObject().setActive(i == 0);
  interactable(startbutton, true);
  PlayerLockButton();
  StageNameRestart();
}

void Title_LevelSelect::DifficultBtnCtrl() {
  const int open = OpenDifficulty(StageCurrentNum);
  // Lowers the difficulty but does not raise it: a stage with more open leaves the player's choice
  // alone.
  if (DifficultNum <= open) return;
  DifficultNum = open;
  if (open == 1) {
    GS = GameState::Normal;
    // DifficultNum is already lowered, so the name and the StarLoad() below show the new
    // difficulty. Coming from hard to a stage open up to normal, the hidden right arrow returns
    // and the left one stays.
    ShowDifficultyName();
    show(DifficultButtonR, true);
    StarLoad();
  } else if (open == 0) {
    GS = GameState::Easy;
    ShowDifficultyName();
    show(DifficultButtonL, false);
    show(DifficultButtonR, true);
    StarLoad();
  }
}

void Title_LevelSelect::DiffSelectColor() {
  const Color c = DifficultyColor(DifficultNum);
  if (DifficultText) DifficultText->setColor(c);
  colour(DifficultButtonL, c);
  colour(DifficultButtonR, c);
}

void Title_LevelSelect::SubStageColor() {
  const Color c = DifficultyColor(DifficultNum);
  for (const Ref<Image>& mark : CheckImg)
    if (mark) mark->setColor(c);
}

// ---------------------------------------------------------------- what is open

void Title_LevelSelect::StageNameRestart() {
  hud::setText(StageNameText, std::to_string(StageCurrentNum) + "-" + std::to_string(StageSubNumber));
  // Before StageSelectLoad(), because StageOpenEffOnButton() reads whether NeedStar() has put up
  // the big lock.
  NeedStar();
  StageSelectLoad();
  StageEnemiesHP();
}

// Leaves out NeedStar(), so the tip, the big lock and the stage arrows keep their state.
void Title_LevelSelect::StageNameRestart_Starting() {
  hud::setText(StageNameText, std::to_string(StageCurrentNum) + "-" + std::to_string(StageSubNumber));
  StageSelectLoad();
  StageEnemiesHP();
}

void Title_LevelSelect::NeedStar() {
  const int k = StageCurrentNum;
  if (k == 1) {
    show(GameTipTXT, false);
    show(StageSelectButton, true);
    show(DiffNameUI, true);
    show(StageLockBig, false);
    return;
  }
  if (k < 2 || k > kStages) return;
  // Stage k is judged by the stage before it: enough collected stars, and that stage finished on
  // easy, which shows as an open difficulty of at least 1. For stage 5 both values come from stage
  // 4.
  const int need = StarsNeeded(k - 1);
  const int prev = OpenDifficulty(k - 1);
  bool open = false;
  if (CollectStar < need) {
    // The star hint appears when stars are the sole obstacle. If the stage before is unfinished
    // too, more stars would not open this one, so the hint stays hidden.
    if (prev >= 1)
      NeedStarMessage();
    else
      show(GameTipTXT, false);
  } else {
    show(GameTipTXT, false);
    open = prev >= 1;
  }
  if (open) {
    interactable(startbutton, true);
    show(StageSelectButton, true);
    show(DiffNameUI, true);
    show(StageLockBig, false);
  } else {
    // A closed stage can still be started when InfinityON is set.
    interactable(startbutton, InfinityON);
    show(StageSelectButton, false);
    show(DiffNameUI, false);
    show(StageLockBig, true);
    show(StageOpenEff, false);
  }
  // The usual arrows are restored first, then the last stage replaces the right arrow, with the
  // lock button if some difficulty beyond easy is open there.
  show(StageRBtn, true);
  show(StageLockBtn, false);
  if (k == kStages) {
    show(StageRBtn, false);
    show(StageLockBtn, OpenDifficulty(kStages) != 0);
  }
}

void Title_LevelSelect::StageOpenEffOnButton(int m) {
  Ref<Button> b = at(SubStageButton, m - 1);
  if (!StageOpenEff || !b) return;
  const bool bigLock = StageLockBig && StageLockBig->activeSelf();
  // Under the big lock the effect is held back on the first button, where a stage without progress
  // would put it.
  StageOpenEff->setActive(MainMenuOn && (m != 1 || !bigLock));
  // Both objects are settled before the button's position is read and copied to the effect.
  title_ui::settle(*StageOpenEff);
  title_ui::settle(b->gameObject());
  StageOpenEff->transform().setPosition(b->transform().position());
}

void Title_LevelSelect::StageSelectLoad() {
  const int d = DifficultNum;
  const int D = OpenDifficulty(StageCurrentNum);
  // Progress can stand at 6 after a finished fifth sub-stage until DifficultBtnCtr() moves it to
  // the next difficulty; the clamp reads that as 5, and 0 as 1.
  const int m = std::clamp(OpenSubStage(StageCurrentNum), 1, kSubStages);
  for (int i = 0; i < kSubStages; ++i) {
    const int button = i + 1;
    // Below the highest open difficulty all buttons work, at it those up to m, above it none. With
    // m = 3 at the highest one, buttons 1 to 3 work.
    interactable(at(SubStageButton, i), d < D || (d == D && button <= m));
  }
  for (int i = 0; i < kSubStages - 1; ++i) {
    const int link = i + 1;
    // A link joins two neighbouring buttons, so there is one fewer: m = 3 shows links 1 and 2.
    show(at(ButtonOpenImg, i), d < D || (d == D && link <= m - 1));
  }
  if (d == D) {
    StageOpenEffOnButton(m);
    show(StageLock, false);
  } else if (d > D) {
    for (const Ref<Image>& mark : CheckImg)
      if (mark) mark->gameObject().setActive(false);
    show(StageOpenEff, false);
    show(StageLock, true);
    // Replaces what PlayerLockButton() decided earlier in the same selection.
    interactable(startbutton, InfinityON);
  } else {
    show(StageOpenEff, false);
    show(StageLock, false);
  }
}

// ---------------------------------------------------------------- the start button's gate

void Title_LevelSelect::PlayerLockButton() {
  if (PS) playerIndex = PS->playerIndex;
  const int i = playerIndex;
  // The first plane needs no purchase. Indices are zero-based but locks and test flights are keyed
  // by plane number, so index 5 asks for plane 6. An index beyond 25 counts as unusable.
  bool usable = i == 0;
  if (!usable && i >= 1 && i <= 25)
    usable = (PS && PS->LockOpen(i + 1) != 0) || EncryptedPlayerPrefs::GetInt(testFlightKey(i + 1)) > 0;
  interactable(startbutton, usable);
  show(StartBtn, usable);
  show(PBuyBtnMain, !usable);
  if (!usable) {
    // Planes 2 to 17 are bought with coins, 18 to 26 in the store.
    const bool coins = i >= 1 && i <= 16;
    show(PBuyCoinBtnMain, coins);
    show(PBuyInAppBtnMain, !coins);
  }
  DroneAddButtons(usable);
}

// ---------------------------------------------------------------- hints and messages

void Title_LevelSelect::StopWobble(const Ref<Object>& arrow) {
  if (!arrow) return;
  // Any arrow other than DifficultButtonR is taken for the stage arrow, so pass just these two.
  bool& wobbling = arrow == DifficultButtonR ? wobbleDifficult_ : wobbleStage_;
  if (!wobbling) return;
  // The tween stops before the position is restored; a running one could move the arrow away
  // again.
  Tween::stop(*arrow);
  // The arrow goes back where it stood, not where the wobble left it.
  arrow->transform().setPosition(arrow == DifficultButtonR ? restDifficultArrow_ : restStageArrow_);
  wobbling = false;
}

namespace {
void wobble(Object& arrow) {
  // The move is relative to where the arrow stands, and pingPong brings it back and repeats until
  // stopped. Ignoring the time scale keeps it going while the game is paused.
  Tween::moveBy(arrow, {{"x", 0.2f * title_ui::unitScale(arrow)},
                        {"time", 0.2f},
                        {"easetype", "linear"},
                        {"looptype", "pingPong"},
                        {"delay", 0},
                        {"ignoretimescale", true}});
}
}  // namespace

void Title_LevelSelect::DifficultBtnOpen() {
  if (!DifficultButtonR) return;
  title_ui::settle(*DifficultButtonR);
  // Saved just while the arrow is at rest. A second call during a wobble would otherwise store a
  // shifted position, and StopWobble() would put the arrow there for good.
  if (!wobbleDifficult_) restDifficultArrow_ = DifficultButtonR->transform().position();
  wobbleDifficult_ = true;
  wobble(*DifficultButtonR);
}

void Title_LevelSelect::StageRBtnOpen() {
  if (!StageRBtn) return;
  title_ui::settle(*StageRBtn);
  // The same rule as for the difficulty arrow, with its own flag and position so that both can
  // wobble at once.
  if (!wobbleStage_) restStageArrow_ = StageRBtn->transform().position();
  wobbleStage_ = true;
  wobble(*StageRBtn);
}

void Title_LevelSelect::NeedStarMessage() {
  show(GameTipTXT, true);
  SoundPlay(0);
  if (!GameMessage) return;
  GameMessage->setColor({1, 0.6666667f, 0, 1});
  GameMessage->setFontSize(30);
  if (LLang) GameMessage->setText(LLang->StageOpenMessage(StageCurrentNum));
}

void Title_LevelSelect::LastStageMessage() {
  show(GameTipTXT, true);
  SoundPlay(0);
  if (GameMessage) {
    GameMessage->setColor({1, 0.6666667f, 0, 1});
    GameMessage->setFontSize(30);
    if (LLang) GameMessage->setText(LLang->StageLockMessage);
  }
  show(StageUnlockMenu, false);
}

void Title_LevelSelect::RandomMessage() {
  show(GameTipTXT, false);
  if (GameMessage) {
    // The other two messages leave the shared text orange, so white has to be set again.
    GameMessage->setColor(Color::white());
    GameMessage->setFontSize(30);
  }
  const int tips = LLang ? static_cast<int>(LLang->RendomTipMessage.size()) : 0;
  // Brings the tip number into range without advancing it: with 10 tips, 9 stays and 10 becomes 0.
  // With no tips it is reset, and the next line returns before the list is read.
  if (m_nTutoNum < 1 || m_nTutoNum >= tips) m_nTutoNum = 0;
  if (tips == 0) return;
  hud::setText(GameMessage, LLang->RendomTipMessage[static_cast<size_t>(m_nTutoNum)]);
  show(StageUnlockMenu, false);
  show(StageUnlockEff, false);
}

}  // namespace zv
