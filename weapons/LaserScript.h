#pragma once
// The special-attack component on the plane's child "ShotLaser": it takes over from the
// special button, shows the battle cry, starts the plane's special and ends it with the
// delayed "LaserOff". It owns the beam of the line lasers (a line renderer of its own),
// their sounds, damage rate and width, the spark of a beam hit, and the special's duration
// `LaserTime`, which skill objects and skill drones read when they start. Plane 17's main
// gun draws its beam with this component's line and width.
//
// Each plane's special is a routine of its own name (the name the special button's hand-over
// and the revive use), played from the plane's row in weapons/SpecialTables.h by one routine
// per shape.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Object.h"
#include "engine/audio/Audio.h"
#include "engine/render/Renderers.h"

namespace zv {

class GameMnger;
class PlayerMove;

namespace specials {
struct BeamDef;
struct StreamDef;
struct VolleyDef;
struct SpawnDef;
struct Shot;
struct VisualSet;
struct ConsumptionRow;
enum class Group : uint8_t;
enum class VisualSource : uint8_t;
}  // namespace specials

class LaserScript : public Behaviour {
  ZV_METHODS(LaserScript, ChargingSkill, LaserOff, LaserHide, DialLogHide, FireLaser, P2FireLaser, P3FireLaser,
             P4FireLaser, P5FireLaser, P6FireLaser, P7FireLaser, P8FireLaser, P9FireLaser, P10FireLaser,
             P11FireLaser, P12FireLaser, P14FireLaser, P15FireLaser, P16FireLaser, P17FireLaser, P18FireLaser,
             P19FireLaser, P20FireLaser, P22FireLaser, P23FireLaser, P24FireLaser, P25FireLaser, P26FireLaser,
             LaserTimerCount, LaserCtrl)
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

  // The special button's hand-over, once the hub has fixed LaserLevel and set LaserTouchON
  // and LaserFire: the battle cry, the plane's special, and its end.
  void ChargingSkill();
  // The end of a special: the gun comes back when the play runs.
  void LaserOff();
  // The plane was shot down: the beam goes at once, and so does plane 26's slow time.
  void LaserHide();
  void SoundPlay(int Nem);
  void DialLogHide();

  // The specials by plane: 1 and 14 the line laser; 13, 17 and 21 share those of 3, 4 and
  // 15. P17FireLaser is a missile fan no plane starts.
  Routine FireLaser();
  Routine P2FireLaser();
  Routine P3FireLaser();
  Routine P4FireLaser();
  Routine P5FireLaser();
  Routine P6FireLaser();
  Routine P7FireLaser();
  Routine P8FireLaser();
  Routine P9FireLaser();
  Routine P10FireLaser();
  Routine P11FireLaser();
  Routine P12FireLaser();
  Routine P14FireLaser();
  Routine P15FireLaser();
  Routine P16FireLaser();
  Routine P17FireLaser();
  Routine P18FireLaser();
  Routine P19FireLaser();
  Routine P20FireLaser();
  Routine P22FireLaser();
  Routine P23FireLaser();
  Routine P24FireLaser();
  Routine P25FireLaser();
  Routine P26FireLaser();
  // The line laser's narrowing over its last 1.5 s, and its flicker above 2 s.
  Routine LaserTimerCount();
  Routine LaserCtrl();

  // What the special button starts for a plane number: the routine's name (empty for a
  // plane with the battle cry alone) and when "LaserOff" comes.
  static std::string_view SpecialName(int plane);
  static std::optional<specials::Group> SpecialGroup(int plane);

 private:
  // The shapes every special is one of.
  Routine LineLaser(const specials::BeamDef& d, std::string_view name);
  Routine Stream(const specials::StreamDef& d, std::string_view name);
  Routine Volley(const specials::VolleyDef& d, std::string_view name);
  Routine Spawn(const specials::SpawnDef& d, std::string_view name);

  // What every special does first and last.
  bool ready(std::string_view special);
  void preamble();
  // With LaserTouchON and a level 1 to 3: LaserTime for the level; then the bars.
  void takeLevel(const std::array<float, 3>& laserTime, const std::array<specials::ConsumptionRow, 12>& table);
  void consume(const std::array<specials::ConsumptionRow, 12>& table);
  void ending();
  Routine releaseTail();
  void gunBack();
  void gunBackIfPlay();

  // One copy of a template at `from` plus the offset; a missing template is skipped (its
  // look-up has said so, once).
  Object* place(const Ref<Object>& tmpl, const specials::Shot& s, glm::vec3 from, std::string_view what);
  Ref<Object> specialTemplate(std::string_view special);
  void setBeamWidth(float w);
  void endBeamEffects();
  void visualsOut(const specials::VisualSet& v);
  void visualsBack(const specials::VisualSet& v);
  void visualsHide(const specials::VisualSet& v);
  // A play that stops mid-stream ends the special after the copies just made.
  void stopOutsidePlay(const specials::StreamDef& d, bool hideVisuals);
  Ref<Object> visual(specials::VisualSource source);
  void missing(std::string_view special, std::string_view what);
};

}  // namespace zv
