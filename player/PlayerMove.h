#pragma once
// The controller of the player's plane, the same for all 26 planes: its stats from the
// saved upgrades, the timed buff, the spare lives, touch steering, pick-ups, hits, death,
// revive and the stage-clear fly-out. What differs per plane is the plane number the
// manager read and the values of each plane template.
#include <glm/glm.hpp>
#include <vector>

#include "engine/Object.h"
#include "engine/audio/Audio.h"
#include "engine/render/Renderers.h"

namespace zv {

class Spaceship;
class Bullet;
class MissilePlayer;
class GameMnger;
class Localizing_Language_Play;
class Slider;
class Collider2D;

class PlayerMove : public Behaviour {
  ZV_METHODS(PlayerMove, PlayerStartMoveOff, PlayerLifeCtrl, PlayerChargeON, PlayerChargeOFF, BuffCoin,
             MagnetTimer, MagneticCtrl, PlayerON, StageClear, StageClear_UIShow_withAD_2,
             ShieldEndEffect, SkillTimeReset, DialLogHide, DialLogHide2, ScreenDamageOff, GameOverUiON,
             ClearTextON, StageClearText, EndingAnimation, ShowContinueAD, coinGetEffect, PowEffect, MagEffect,
             RestartEffect, PlayerTextDrop, PowerUPGet, ItemGetColor, RestartShieldEff, BigCoinCount,
             NoneBossStageClear, TutorialClear, PalyerSelectShot, WeaponPower, BombFire, PlayerDrag)

  Ref<Spaceship> spaceship;
  Ref<GameMnger> GM;
  Ref<Renderer> RD;
  Ref<Localizing_Language_Play> LLangP;
  Ref<AudioSource> AS;
  Ref<Bullet> bullet;
  Ref<Bullet> bullet2;
  Ref<MissilePlayer> Missile;  // empty when the side template is a pod
  bool Shield = false;
  bool ClearMoving = false;
  bool PlyerDamage = false;
  Ref<Transform> shotPosition;
  Ref<Object> LaserGun;
  // The special-attack component of LaserGun. Until that component is in the build it is
  // found by its class name and spoken to by method name.
  Ref<Behaviour> LS;
  Texture texture;
  Ref<Object> PlayerText;
  Ref<Slider> StarSlider;
  Ref<Slider> HeartSlider;
  int PlayerLife = 0;
  int PlayerLifeDaily = 0;
  glm::vec3 screenPoint{0};
  glm::vec3 offset{0};
  int PowUP = 0;
  Ref<Object> CoinGetEffect, PowGetEffect, MagGetEffect, RestartEff, ShieldEndEff;
  Ref<Object> LaserCharge;
  Ref<Object> LaserReadyEff;
  Ref<Object> shieldEffect;
  Ref<Object> MagnetEffect;
  Ref<Object> FireEffect;
  Ref<Object> ChargeShotEff;
  Ref<Object> BuffWingEff;
  int RandomBuffNum = 0;
  float MagnetMeter = 0;
  float BuffMagnetMeter = 0;
  bool Magnetinc = false;
  float BulletSpeed = 20;
  float BulletPower = 30;
  float PowUpPower = 1;
  float MissileSpeed = -6;
  float MissileDelay = 3.5f;
  float MissilePower = 60;
  int PlayerDestroyed = 0;
  std::vector<AudioClip> Sound;  // 0 coin pick-up, 1 the shot, 3 charge
  float m_nMoveFactor = 0, m_dwMoveRate = 0;
  glm::vec3 m_vTempPosition{0};
  glm::vec3 m_vMovePosition{0};
  glm::vec3 m_vStartPosition{0};
  float m_dwStartTouchX = 0, m_dwStartTouchY = 0;
  bool _isPlayerMove = false;
  bool _isGameOver = false;
  bool _isLastMove = false;
  bool UsedAutoShield = false;
  bool PDestroyed = false;

  // Declared for the scene data; nothing reads them.
  bool LaserON = false;
  float _speed = 4, speed = 4;
  bool CollectCoin = false;
  Ref<Slider> MoveFactorSlider;
  int PMoveLockNum = 0;
  int AutoShieldCount = 0;

  // ---- start-up, buff, lives, steering
  void onStart() override;
  void onUpdate() override;
  void onDisable() override;
  void onPointerDown() override;
  void onTriggerEnter(Collider2D& col) override;

  Routine PlayerStartMoveOff();
  void PlayerLifeCtrl();
  void Buff();
  void SoundPlay(int Nem);
  void PlayerChargeON();
  void PlayerChargeOFF();
  void BuffCoin();
  void MagnetTimer();
  void MagneticCtrl();
  // The relative drag worked by the mouse pointer, held to the screen. Nothing calls it
  // (the touch drag steers), so it is not in the method table either.
  void MovePlayer();

  // ---- fire selection, power and the bomb, by plane number
  void PalyerSelectShot();
  void MaxMissilePow();
  void WeaponPower();
  void BombFire();

  // ---- hits, death, revive, stage clear
  void OnDamage(glm::vec3 hitPoint, float damage);
  void PlayerON();
  void StageClear();
  void StageClear_UIShow_withAD_2();
  void ShieldEndEffect();
  void SkillTimeReset();
  void DialLogHide();
  void DialLogHide2();
  void ScreenDamageOff();
  void GameOverUiON();
  void ClearTextON();
  void StageClearText();
  void EndingAnimation();
  void ShowContinueAD();
  void NoneBossStageClear();
  void TutorialClear();
  void coinGetEffect();
  void PowEffect();
  void MagEffect();
  void RestartEffect();
  void PlayerTextDrop();
  void PowerUPGet();
  Routine ItemGetColor();
  Routine RestartShieldEff();
  Routine BigCoinCount();
  Routine PlayerDrag();

  // Guards of this play's stage clear: the sequence runs once, and so does the result.
  bool stageClearStarted() const { return m_bClearStarted; }
  bool stageClearResultShown() const { return m_bResultShown; }
  // Coins already credited by big coins whose count-up has not reached the text yet.
  int bigCoinsUncounted() const { return m_nCoinsUncounted; }

 private:
  enum class HitSource : std::uint8_t { EnemyBody, EnemyBullet, EnemyMissile, Laser };

  void relativeDrag();
  void offsetDrag();
  void clampToField();
  void applyStats();
  void applyBuffRow(int buff);
  void buffCoins();
  void buffShotDelay();
  void buffMedals();
  void buffMagnet();
  void buffShield();
  void giveSpareLives();

  void takeHit(HitSource source, Object* other);
  void shieldedHit(HitSource source, Object* other);
  void shotDown(HitSource source, Object* other);
  void pickCoin(int kind, Object& coin);
  void pickMedal(int medals, int score, Object& medal);
  void pickBigCoin(Object& item);
  void dropMedal();
  void showDialog(float width, const std::string& text, float hideAfter);
  void cameraShake(float duration, float strength);
  void spawnAtPlane(const Ref<Object>& tmpl, bool withRotation);
  int spareLives() const;
  void setSpareLives(int n);
  void showSkillButtons();
  // Clears the material's texture (the plane shows white) or puts the plane's own back.
  void setFlash(bool white);
  // White for a while, then the plane's own look for a while, so many times.
  Routine flashes(int times, float white, float own);
  float moveFactor() const;

  bool m_bClearStarted = false;
  bool m_bClearPending = false;  // asked for while the plane was down; the revive runs it
  bool m_bResultShown = false;
  int m_nCoinsUncounted = 0;
};

}  // namespace zv
