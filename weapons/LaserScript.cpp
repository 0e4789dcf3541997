#include "weapons/LaserScript.h"

#include <string>

#include "core/EncryptedPlayerPrefs.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Graphics.h"
#include "play/GameMnger.h"
#include "player/PlayerMove.h"
#include "text/play/Localizing_Language_Play.h"

namespace zv {

namespace {
// Each plane's special routine, and whether the special lasts LaserTime (the gun comes back
// when it ends) or gives the gun back 0.1 s after its start while its volley, skill object
// or drone goes on by itself.
struct Special {
  const char* routine;
  bool timed;
};
constexpr Special kSpecials[26] = {
    {"FireLaser", true},     {"P2FireLaser", true},   {"P3FireLaser", false},  {"P4FireLaser", true},
    {"P5FireLaser", false},  {"P6FireLaser", true},   {"P7FireLaser", true},   {"P8FireLaser", false},
    {"P9FireLaser", false},  {"P10FireLaser", true},  {"P11FireLaser", false}, {"P12FireLaser", true},
    {"P3FireLaser", false},  {"P14FireLaser", true},  {"P15FireLaser", false}, {"P16FireLaser", false},
    {"P4FireLaser", true},   {"P18FireLaser", false}, {"P19FireLaser", true},  {"P20FireLaser", false},
    {"P15FireLaser", false}, {"P22FireLaser", false}, {"P23FireLaser", true},  {"P24FireLaser", true},
    {"P25FireLaser", true},  {"P26FireLaser", true},
};
constexpr float kQuickGunBack = 0.1f;
constexpr float kBattleCryTime = 2;
}  // namespace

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

void LaserScript::ChargingSkill() {
  if (!GM) return;
  if (GM->Dialog) GM->Dialog->setActive(true);
  if (GM->DialogText && GM->LLangP) GM->DialogText->setText(GM->LLangP->DialogText19);
  callLater(&LaserScript::DialLogHide, kBattleCryTime);
  const int plane = GM->playerNum;
  if (plane < 1 || plane > 26) {
    // Nothing would ever end this special and the main gun would stay off for the play.
    world().logOnce("LaserScript.ChargingSkill: plane " + std::to_string(plane) +
                    " has no special; the gun comes back");
    callLater(&LaserScript::LaserOff, kQuickGunBack);
    return;
  }
  const Special& s = kSpecials[plane - 1];
  // By name: the routines come with the specials, and until then the log says once which
  // one is missing. Its first step sets LaserTime for the level, which the LaserOff below
  // reads; without it the gun comes back on the next frame.
  stopRoutine(s.routine);
  startRoutine(s.routine);
  callLater(&LaserScript::LaserOff, s.timed ? LaserTime : kQuickGunBack);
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
