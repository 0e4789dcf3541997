#pragma once
// The special-attack component on the plane's child "ShotLaser": its beam (a line
// renderer of its own), its sounds, the damage rate and width of the beam, the spark of a
// beam hit and the special's duration, which skill objects read when they start. Plane
// 17's main gun draws its beam with this component's line and width.
//
// What stands here is what the plane, its gun and the special button lean on: the
// start-up, the hand-over from the button (ChargingSkill: the battle cry, the plane's
// special started by name, the delayed LaserOff that gives the gun back), the end of a
// special (LaserOff) and the beam's hiding at a shot-down (LaserHide). The special
// routines themselves come with the specials.
#include <vector>

#include "engine/Object.h"
#include "engine/audio/Audio.h"
#include "engine/render/Renderers.h"

namespace zv {

class GameMnger;
class PlayerMove;

class LaserScript : public Behaviour {
  ZV_METHODS(LaserScript, LaserOff, LaserHide, DialLogHide)
  Ref<GameMnger> GM;
  Ref<PlayerMove> PM;
  Ref<LineRenderer> line;
  std::vector<AudioClip> Sound;  // 0 the line laser's hum
  Ref<AudioSource> AS;
  float LaserPower = 0;  // damage per second of frame time
  float LaserTime = 0;   // seconds of game time the current special lasts
  float LaserSize = 0;   // the beam's width, start and end alike
  Ref<Object> LaserHit;  // the spark at the beam's end on a damaging tick
  Ref<Object> LaserMuzzle;

  void onStart() override;

  // The special button's hand-over, once the hub has fixed the level of this use.
  void ChargingSkill();

  // The end of a special: the gun comes back when the play runs.
  void LaserOff();
  // The plane was shot down: the beam goes at once.
  void LaserHide();
  void SoundPlay(int Nem);
  void DialLogHide();
};

}  // namespace zv
