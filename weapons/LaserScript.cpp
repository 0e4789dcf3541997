#include "weapons/LaserScript.h"

#include "core/EncryptedPlayerPrefs.h"
#include "engine/World.h"
#include "play/GameMnger.h"
#include "player/PlayerMove.h"

namespace zv {

void LaserScript::onStart() {
  if (!EncryptedPlayerPrefs::configured()) EncryptedPlayerPrefs::configure();
  line = getComponent<LineRenderer>();
  if (line) {
    line->setEnabled(false);
    line->setSortingOrder(1);
  }
  AS = getComponent<AudioSource>();
  if (LaserMuzzle) LaserMuzzle->setActive(false);
  if (GameMnger* gm = GameMnger::find()) GM = gm;
  if (GM) PM = GM->PM;
  if (PM) LaserPower = PM->BulletPower * 0.8f;
}

void LaserScript::LaserOff() {
  if (!GM) return;
  GM->LaserFire = false;
  if (GM->GS == GameState::Play) {
    GM->GunFire = true;
    GM->FireEffectOn();
  }
}

void LaserScript::LaserHide() {
  if (GM) GM->LaserFire = false;
  if (line) line->setEnabled(false);
  if (LaserMuzzle) LaserMuzzle->setActive(false);
}

void LaserScript::SoundPlay(int Nem) {
  if (!AS || Nem < 0 || Nem >= static_cast<int>(Sound.size())) return;
  AS->setClip(Sound[static_cast<size_t>(Nem)]);
  AS->play();
}

void LaserScript::DialLogHide() {
  if (GM && GM->Dialog) GM->Dialog->setActive(false);
}

}  // namespace zv
