#pragma once
// The in-game manager of "Play_01": one component on the object tagged "Canvas", found by
// that tag by every enemy, boss, weapon and item and by the plane. It holds the play
// state, the difficulty factors, the counters and the HUD, and runs a play from its
// set-up through the countdown, pause, continue and game over to leaving the scene.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/audio/Audio.h"
#include "engine/render/Color.h"

namespace zv {

class Text;
class Image;
class Slider;
class Button;
class RectTransform;
class Light;
class PlayerMove;
class BossControl;
struct Bitmap;
class Localizing_Language_Play;

// The play states; compared as numbers: Play or Pause is a value of at most 1.
enum class GameState : int { Play = 0, Pause = 1, End = 2, Gameover = 3, Gohome = 4, Starting = 5, PopUp = 6 };

class GameMnger : public Behaviour {
  ZV_METHODS(GameMnger, PauseUiON, ComeBackPlay, ResumeCountTime, OnEscape, OffEscape, GameExit,
             ContronOptionR, ContronOptionL, KeyInputCheck, GameOverText, ContinueTimer, ContinueTimerStop,
             ContinueTimerRestart, Continue, ContinueAds, AdsRestart, ShowRewardAD, ADShow_And_GoGameOverUi,
             GoGameOverUi, AD_Replay, AD_Replay_withGiveup, AD_GoTitle, AD_GoTitle_withGiveup, Replay, GoTitle,
             GetDoubleCoin, GetDoubleCoin2, DoubleCoinOuline, SkipDelay, ContinuMessageObjHide, GameoverBackKey,
             SceneMove, StartBGMPlay, BossSoundStart, SoundOff, SetNoADPrice, DronCtrl, DronCtrl_2test,
             PlayerLoading, ThunderEffect, ThunderEffectCtr, ThunderEffectStop, FireEffectOn, FireEffectOff,
             GmaeScore, DialLogHide, ShieldItem_StartBuff, GoStarGetPopupOff, DronDestroyMoving,
             // score, combo and coins
             ComboTextON, CoinGet, CoinGet2, CoinGet3, StageScoreMessage, ScoreMessageText,
             // skills
             ShieldItem, ItemBomb, ShieldOff_StartBuff, ShieldOff, BombShieldOFF, BulletDEL, MissileDEL, EnemiesDEL,
             SkillUiCtr, EnemyHitSlider, SpMaxColorEffect, SpMaxColorEffectOFF, SpMaxColor, ChargeSkill,
             NonPowerText, PowerUPGaugeCtrl, ItemUI, ItemUIOff, ItemUiControl, ItemLaser, ClickFire, ClickPowerUp,
             LaserReadyEffectOFF, ShieldCoolTime, BombCoolTime, ShieldTimer,
             // results
             StageClearText, Star1On, Star2On, Star3On, StarSave, ResultStarCount, ResultCoinsGetCount,
             ResultCoinsGameOver, ResultScoreCount, ResultAchieveKill, ResultAchieveSkill, ResultAchieveCombo,
             ResultKillEnemies, GoStarGetPopup, LastClearStageCheck,
             // the game-over screen's skip
             GameOverSkip,
             // sub-missions, the in-play tutorial and the share button
             SMissionMessage, SMissionING, SMissionResult, MissionTutoStart, MTutoNextBtn, TutoStart, TutoAutoShield,
             tutoEnemyInstant, SetShareSNS, CheckShareReward, Screenshot, ScreenshotRoutine,
             Clear_SavedScreenShots)

  // ---- state
  GameState GS = GameState::Play;
  bool PMove = false, ItemMove = false, GunFire = false, LaserFire = false;
  bool PlayerDestroyed = false, BossKilled = false, m_bStageClear = false;
  int ContinueCheck = 0;
  bool ADSContinueCheck = false;  // a continue ad is running
  bool bPaused = false;           // the app went to the background

  // ---- the play choice
  int DifficultNum = 0, LveveNumber = 0, LveveSubNumber = 0;
  bool InfinityMode = false;
  int Hardmod = 0, StartWavesNum = 0, ClearWave = 0, TempWaveNum = 0;
  bool Infi_Clear = false;
  int ScoreNember = 1;
  int playerNum = 0;

  // ---- difficulty factors, set at "GO" and read by every enemy when it starts
  float EHpPoint = 0, shotDelay = 1, SemiAutoShotTime = 1, EBulletSpeed = 1;
  int BulletShotNum = 0;

  // ---- counters
  int EnemiesCount = 0, AllEnemiesCount = 0, EnemyCount = 0, DestroyedEnemiesNum = 0;
  bool EnemyMissing = false;
  int gamescore = 0, EnemyMaxScore = 0, combo = 0, Bestcombo = 0, ComboScor = 1;
  int Coin = 0, Coins = 0, AddCoins = 0, coin1 = 1, coin2 = 5, coin3 = 10;
  int CollectStar = 0;
  int GetCoinItemNum = 0;

  // ---- skills
  float SpNum = 1;
  int SPLevel = 0, LaserLevel = 0;
  float gauge = 0;
  bool LaserTouchON = false, LaserReady1 = false, LaserReady2 = false, LaserReady3 = false;
  bool SpMaxEffectON = false, ShieldOn = false, ShieldState = false, StartShieldOn = false, BombOn = false;
  bool b_DuringSkill = false, P26SkillON = false;
  float SkillCoolTime = 35, ShieldTime = 0;
  int UsedSkillCount = 0;

  // ---- the plane
  Ref<PlayerMove> PM;
  Ref<Object> Playerobj, Playerobj_Target;
  Ref<Transform> Target;
  float m_nMoveFactor = 1;  // steering sensitivity, 1 to 2

  // ---- drones
  bool DronON = false;
  int DronOnOff = 0, DronOnOff_L = 0, DronIndex = 0, DronIndexL = 0, TempDron_R = 0, TempDron_L = 0;

  // ---- references
  Ref<BossControl> BossCtrl;
  Ref<Localizing_Language_Play> LLangP;
  Ref<AudioSource> AS;
  Ref<Light> MainLight;
  Ref<Object> LevelModel;  // the wave template's instance
  Ref<Object> ThunderImg;  // the lightning flash overlay

  // ---- templates (scene data)
  std::vector<Ref<Object>> DronObj, EMhitEffect, Items, InfiWaves, coins;
  Ref<Object> MhitEffect;
  std::vector<AudioClip> Sound;
  Ref<Object> Score_Canvas;
  Ref<Text> ScoreText;
  Ref<Object> Boss_explosion;  // the boss's last blast

  float SFXVol = 1;

  // ---- HUD
  Ref<Object> UIInGame, UIPlay, UIPause, UIEscape, PauseBtn, ItemButton, ChargeButton, ReplayBtn;
  Ref<Object> ControlBoxOBJ, ControlSelectR_OBJ, ControlSelectL_OBJ, ControlBoxCol;
  Ref<RectTransform> Controlrt;
  float ControlPosNum = 0;
  Ref<Object> SMissionMenu;
  Ref<Text> CurrentWaveText, StartText, Text_GameScore, Text_Combo;
  Ref<Object> WaveClearUI;  // the endless wave-clear banner
  Ref<Text> WaveClearText, WaveNextText;
  Ref<Object> StartTextObj;
  Ref<Object> Dialog, DialogTextOBJ;
  Ref<Text> DialogText;
  Ref<RectTransform> rectTransform;  // the dialog's rectangle
  Ref<Object> UIBoss, UIBossHP;
  Ref<Object> BossAttackSlider, BossDefenceSlider, SpGroup, LowQualityLevel, TempBackground;  // boss panel bars, HUD group, backgrounds
  Ref<Slider> UIBossSlider;
  Ref<Text> BossName;
  Ref<Text> BossAttText, BossDefText;  // the labels of the boss panel's two bars
  Ref<Text> SMissionNameText;         // the sub-mission panel's title
  Ref<Slider> HeartSlider, MoveFactorSlider, StarSlider;
  Ref<Slider> ShieldSlider, BombSlider, ShieldOnSlider, BombOnSlider;
  Ref<Object> ShieldBTN_OBJ;
  Ref<Object> BombBTN_OBJ, BuffCoinsText, ItemCoinTextOBJ, ScreenDamageImg, SkillLaser, ClearText;
  Ref<Text> BuffText, Text_Coin, SpText;
  Ref<Slider> PowUpSlider, PowUpSlider1;
  Ref<Object> AddHeart1Pos, AddHeart3Pos, AddHeartEffct;
  Ref<Object> StarGetPopupObj;
  bool ClearGohomeBtnON = false;
  float ChangedUiPosX = 0;
  glm::vec3 EffPOS{0};

  // ---- score, combo and the messages of the HUD
  Ref<Text> comboX2Text, comboMessage;
  Ref<Object> ComboText;  // the combo banner, parked left of the screen
  Ref<Object> ComboEffect, ScoreStartEff, TitleEff, TitleHighScoEff, TitlePerpectEff;  // templates
  Ref<Object> ScoreTitleText;

  // ---- skills: the shield and bomb buttons, the special bars and the skill menu
  Ref<Text> ShieldTimerText;
  std::vector<Ref<Object>> PlayerBombObj;  // the bomb's extra visuals of planes 2, 5 and 12
  Ref<Slider> PowUpSlider2;
  Ref<Image> PowUpSlider3;  // the gauge's frame
  Ref<Object> Eff_SkillLeve1, Eff_SkillLeve2, Eff_SkillLeve3, MaxGuageIMG;
  Ref<Object> ChargeBtnObj, ChargeLockBtnObj;
  bool PlayerCharge = false;

  // ---- results
  int StageStar = 0, BonusStar = 0, BestStageStar = 0;
  bool FirstClear = false;
  int AllKillCount = 0;
  bool MissionComplete = false;
  int MissionNum = 0;  // the assigned sub-mission, 0..5

  // ---- sub-missions
  int MissionRandom = 0;  // the saved "MissionOk" as read at the assignment
  Ref<Text> SMissionText, SMissionResultText;
  Ref<Object> TutorialUI, Tuto_PauseObj, PauseIconOBJ;
  Ref<Text> TutorialHelpText;
  int NextCount = 0;  // page of the mission tutorial

  // ---- the in-play tutorial
  Ref<Object> ControlTutorialUI, HomeBtn, RemoveAdBtn;
  std::vector<Ref<Object>> ResultStar;
  Ref<Object> StageClearImg, GoHomeObj, UIShare, FirstClearIconObj;
  Ref<Text> ResultStarText, StageCoinsText, BonusCoinsText, FirstClearTxt, FirstClearCoinTxt, MissionText,
      MissionBonusText;
  Ref<Text> InfiStageCoinsText, InfiBonusCoinsText, InfiResultCoin, InfiResultScore, INfiesultBestScoreText,
      InfiTitleScoreText;
  Ref<Text> CoinGameOver, ResultCoinGameOver;

  // ---- continue, game over, results
  Ref<Object> UIContinue, OBJ_ContineCount, OBJ_ContinuCoine, OBJ_ContineCoinBtn, OBJ_ContinueAdBtn;
  glm::vec3 Pos_ContineCount{0};
  Ref<Text> ContinueCountText, Text_ContinueCoin, CoinContinueText;
  Ref<Button> CoinContinueBtn, GameOverReplayBtn;
  Ref<Object> GameOverSkipBtn, GameOverImg, UIInfinityGameOver, ItemOnBtn;
  Ref<Object> DoubleCoinBtnObj, DoubleCoinEff;
  Ref<Text> ResultDoubleCoinTxt, ResultCoin;
  Ref<Object> NoADBtn_inResult, NoADBtn_SuccessinResult;
  Ref<Text> NoADPriceText, NoADPriceText_Success;
  int DoubleCoins = 0;
  bool m_bDoubleCoin = false;
  int m_nContiuneADType = 0;
  bool m_bReadyToPush = true;
  bool m_bResultOut = false;
  int m_nResult = 0;
  Stopwatch swGameTime;

  // ---- the rest of the set-up
  std::string ScreenshotName = "screenshot.png";
  int m_nSNS_ShareCount = 0;
  int TutorialCheck = 0;
  std::string strlevel_Number;
  int m_nlevel_mode = 0;

  // ---- hooks
  void onCreate() override;
  void onStart() override;
  void onUpdate() override;
  void onApplicationPause(bool paused) override;
  void onDestroy() override {}

  // ---- set-up, music and sound
  void PlayerLoading();
  void DronCtrl();
  void DronCtrl_2test();
  void StartBGMPlay();
  void BossSoundStart();
  void SoundPlay(int n);
  void SoundOff();
  void SetAdMobSoundMode(bool bAdMobOn);
  void NoAD(bool suc);
  void SetNoADPrice();
  int width() const;
  int height() const;

  // ---- countdown
  Routine readySetGoTimer(float wait);

  // ---- play states and pause
  void PauseUiON();
  void ComeBackPlay();
  Routine ResumeCountTime();
  void OnEscape();
  void OffEscape();
  void GameExit();
  void ContronOptionR();
  void ContronOptionL();
  Routine KeyInputCheck();

  // ---- continue, game over and leaving
  void GameOverText();
  Routine ContinueTimer();
  void ContinueTimerStop();
  void ContinueTimerRestart();
  void Continue();
  void ShowContinueAD(int nType);
  void ShowDoubleCoinAD(int nType);
  void ContinueAds();
  void AdsRestart();
  Routine ShowRewardAD();
  void UpdateButton();
  void ADShow_And_GoGameOverUi();
  void GoGameOverUi();
  void AD_Replay();
  void AD_Replay_withGiveup();
  void AD_GoTitle();
  void AD_GoTitle_withGiveup();
  void Replay();
  void GoTitle();
  void GetDoubleCoin();
  Routine GetDoubleCoin2();
  Routine DoubleCoinOuline();
  void SkipDelay();
  void GameOverSkip();
  void ContinuMessageObjHide();
  void GameoverBackKey();
  void SceneMove();
  // The coin price of the next continue: 1000, 2000, 4000.
  // The manager of the running play, on the object tagged "Canvas"; null outside a play.
  static GameMnger* find();
  static int ContinuePrice(int continueCheck);

  // ---- lightning of the storm sub-stages
  void ThunderEffectCtr();
  void ThunderEffectStop();
  Routine ThunderEffect();

  // ---- score, combo, coins and the HUD's messages
  // One enemy killed by the player, after it has added its worth to gamescore.
  void Score();
  void GmaeScore();
  void ComboTextON();
  void CoinGet();
  void CoinGet2();
  void CoinGet3();
  void GetComeraPosition(float ypos);
  void StageScoreMessage();
  void ScoreMessageText();
  void DialLogHide();
  void FireEffectOn();
  void FireEffectOff();

  // ---- skills
  void ShieldItem();
  void ItemBomb();
  void ShieldItem_StartBuff();
  void ShieldOff_StartBuff();
  void ShieldOff();
  void BombShieldOFF();
  void BulletDEL();
  void MissileDEL();
  void EnemiesDEL();
  void SkillUiCtr();
  void EnemyHitSlider();
  void SpMaxColorEffect();
  void SpMaxColorEffectOFF();
  Routine SpMaxColor();
  void ChargeSkill();
  void NonPowerText();
  void PowerUPGaugeCtrl();
  void ItemUI();
  void ItemUIOff();
  void ItemUiControl();
  void ItemLaser();
  void ClickFire();
  void ClickPowerUp();
  void LaserReadyEffectOFF();
  Routine ShieldCoolTime();
  Routine BombCoolTime();
  Routine ShieldTimer();

  // ---- results, stars and records
  void StageClearText();
  void Star1On();
  void Star2On();
  void Star3On();
  // The sub-stage's saved stars into BestStageStar (0 when none, which makes this a first clear).
  int StarLoad();
  void StarSave();
  Routine ResultStarCount();
  Routine ResultCoinsGetCount();
  Routine ResultCoinsGameOver();
  Routine ResultScoreCount();
  void ResultAchieveKill();
  void ResultAchieveSkill();
  void ResultAchieveCombo();
  void ResultKillEnemies();
  void GoStarGetPopup();
  void GoStarGetPopupOff();
  void DronDestroyMoving();
  void LastClearStageCheck();
  // An ad result handed in directly.
  void Result(int value);

  // ---- sub-missions
  // Assigns this play's mission: the open one again, or a fresh draw.
  void SMissionMessage();
  // The mission's status into SMissionResultText (the pause and skill menus).
  void SMissionING();
  // The clear screen's evaluation: sets MissionComplete when MissionNum's rule holds.
  void SMissionResult();
  // A mission was assigned in this play: only then does the clear screen judge one.
  bool MissionAssigned() const { return missionAssigned_; }
  void MissionTutoStart();
  void MTutoNextBtn();

  // ---- the in-play tutorial of stage 1
  Routine TutoStart();
  Routine TutoAutoShield();
  Routine tutoEnemyInstant();

  // ---- the share button and the screen captures
  // The share button: the reward when due, then the capture and the share.
  void SetShareSNS();
  // 100 coins, at most ten rewarded shares a day.
  void CheckShareReward();
  void ShareScreenshotWithText(const std::string& text);
  Routine delayedShare(std::string path, std::string text);
  // A second capture path, under a time-stamped name.
  void Screenshot();
  Routine ScreenshotRoutine();
  void Save_Screenshot(const Bitmap& image);
  Routine DelayedShare_Image(std::string path);
  void PhoneShare_Image(const std::string& path);
  // Deletes every ".png" in the data folder.
  void Clear_SavedScreenShots();
  // A capture that never shows up (a full disk, a name the file system refuses) is given
  // up after this long, so its poll ends.
  static constexpr float kShareWaitSeconds = 5;
  static constexpr float kSharePoll = 0.05f;


  // The plane is down and waits on the continue offer; the game over has not come yet.
  bool ContinueOfferOpen() const;
  // The continue video came on screen / is no longer wanted.
  void ContinueVideoShown();
  void DropContinueVideo();

 private:
  // The endless score at the start of wave w (0 outside 1 to 16).
  static int InfiStartScore(int wave);
  // The stage template, or the fallback when it is missing.
  Ref<Object> LoadWaveTemplate();
  // Back in the play after the continue offer, for coins or after a video.
  void Revive(bool paid);
  // A replay needs the plane owned or a test flight left.
  bool ReplayAllowed() const;
  // The way out (REPLAY, TITLE, QUIT) comes up; its quit waits a moment before it takes a tap.
  void ShowEscape();
  static constexpr double kQuitLockSeconds = 0.5;
  // This play's game-over coins into the balance, once.
  void BankGameOverCoins();
  // The stored sensitivity, kept in 1 to 2, into the field and the slider.
  void LoadSensitivity();
  void ShowCountdown(const char* text, bool grow);
  // World units of the camera's view as canvas pixels, for the HUD parts that the
  // layout moves by world distances.
  static float UiUnits(float world);

  // Shows a message in the dialog box and hides it after a while.
  void ShowDialog(float width, const std::string& text, float hideAfter, float height = 174.77f);
  // The hold gauge's "level k ready": the flag, the level, the dialog and the ready effect.
  void LaserReadyLevel(int k, const std::string& text, bool bigDialog);
  Object* Spawn(const Ref<Object>& tmpl, glm::vec3 at);
  // One skill's cool-down on its two sliders, a step a second; it ends early when a reset
  // makes the skill ready meanwhile.
  Routine CoolDown(Ref<Slider> button, Ref<Slider> hud, bool GameMnger::*ready);
  // The shield's part that the skill and the start shield share.
  void ShieldUp();
  // One line of a result count: its sound and its number.
  void Tally(const Ref<Text>& text, int amount);
  // Counts a text up from `from` until `amount` is added, `step` at a time.
  Routine CountUp(Ref<Text> text, int from, int amount, int step, int sound, float wait, bool extraFrame);
  float SkillFull() const { return SkillCoolTime + 20; }
  float Stock() const;

  // The lightning's kept light.
  Color thunderColor_{};
  float thunderIntensity_ = 1;
  bool missionTuto_ = false;
  bool missionAssigned_ = false;
  // The lesson's practice wave held back, and its medal highlight.
  Ref<Object> tutoWave_, tutoHighlight_;
  // The results of a play (stage clear or game over) bank its coins once.
  bool resultsStarted_ = false;
  // Real time at which the way out last came up.
  double escapeShownAt_ = -1e9;
  // The game-over coin count runs; its coins are banked (once, by the count or a skip).
  bool gameOverCounting_ = false, gameOverBanked_ = false;
  // The continue countdown was stopped for a video and waits to run again.
  bool offerHeld_ = false;
};

}  // namespace zv
