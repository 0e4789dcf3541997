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
class Slider;
class Button;
class RectTransform;
class Light;
class PlayerMove;
class BossControl;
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
             GmaeScore, DialLogHide, ShieldItem_StartBuff, GoStarGetPopupOff, DronDestroyMoving)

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
  Ref<Object> StartTextObj;
  Ref<Object> Dialog, DialogTextOBJ;
  Ref<Text> DialogText;
  Ref<RectTransform> rectTransform;  // the dialog's rectangle
  Ref<Object> UIBoss, UIBossHP;
  Ref<Slider> UIBossSlider;
  Ref<Text> BossName;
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
  void ContinuMessageObjHide();
  void GameoverBackKey();
  void SceneMove();
  // The coin price of the next continue: 1000, 2000, 4000.
  static int ContinuePrice(int continueCheck);

  // ---- lightning of the storm sub-stages
  void ThunderEffectCtr();
  void ThunderEffectStop();
  Routine ThunderEffect();

  // ---- small HUD helpers the Parts above lean on
  void FireEffectOn();
  void FireEffectOff();
  void GmaeScore();
  void GetComeraPosition(float ypos);
  void DialLogHide();
  void ShieldItem_StartBuff();
  void GoStarGetPopupOff();
  void DronDestroyMoving();
  // The sub-mission hooks of the countdown and the pause screen.
  void SMissionMessage();
  void SMissionING();
  void MissionTutoStart();

 private:
  // The endless score at the start of wave w (0 outside 1 to 16).
  static int InfiStartScore(int wave);
  // The stage template, or the fallback when it is missing.
  Ref<Object> LoadWaveTemplate();
  // Back in the play after the continue offer, for coins or after a video.
  void Revive(bool paid);
  // A replay needs the plane owned or a test flight left.
  bool ReplayAllowed() const;
  // The stored sensitivity, kept in 1 to 2, into the field and the slider.
  void LoadSensitivity();
  void ShowCountdown(const char* text, bool grow);
  // World units of the camera's view as canvas pixels, for the HUD parts that the
  // layout moves by world distances.
  static float UiUnits(float world);

  // The lightning's kept light.
  Color thunderColor_{};
  float thunderIntensity_ = 1;
  bool missionTuto_ = false;
};

}  // namespace zv
