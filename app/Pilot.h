#pragma once
// The autoplay pilot's eyes and hands in a play. It sees the field as the physics world
// holds it (the colliders on the enemy, enemy-shot, enemy-missile and item layers, where
// they are and how they move) and the boss beams and the HUD as they are shown; it acts as
// a player does: one finger that drags the plane through the touch input, and taps on the
// HUD's skill buttons. It never writes into the game.
//
// Each frame it plans a little way ahead: for a ring of points the plane could fly to, it
// follows the plane there at the finger's speed and every threat along its own motion for
// the next 0.6 s, and takes the point that keeps clear of them, nearest to where it wants
// to be (under the enemy to shoot, on a medal or coin worth taking, low in the field).
// When no point is clear of a hit that is coming, it uses the bomb or the shield; while a
// boss is on screen it fires the special as soon as one is charged.
//
// Its limits are a choice: the autoplay's pilot sees each frame as it is and its finger
// moves at a quick thumb's top speed at once; the campaign's flies as a good player does,
// seeing the field a fifth of a second late (it judges what it saw carried on as it was
// moving) and with a finger that must speed up and slow down.
#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Ref.h"

namespace zv {
class Button;
class Camera;
class GameMnger;
class LaserScript_Enemy;
class Object;
}  // namespace zv

namespace zv::app {

// The HUD's buttons and panels by object name, found once per scene, hidden or not; what
// a player sees of them and taps.
class Hud {
 public:
  Object* find(const char* name);
  bool shown(const char* name);
  // Taps the button on the named object where it is drawn, when it is shown, can be
  // pressed and nothing drawn over it takes the press there.
  bool press(const char* name);
  // The same for a child of the named object ("A/B" descends), where the name alone is
  // not one object's.
  bool pressIn(const char* parent, const char* child);
  void clear() { found_.clear(); }

 private:
  bool tap(Object* button);
  std::unordered_map<std::string, Ref<Object>> found_;
};

// What the player can do. The defaults are the autoplay's.
struct PilotLimits {
  int lagFrames = 0;            // how late it sees the field, in frames
  float maxStep = 0.22f;        // the finger's top speed, world units a frame
  float maxAccel = 1e9f;        // how much the finger's step may change a frame
};

class Pilot {
 public:
  using Limits = PilotLimits;
  // The campaign's: 12 frames (0.2 s) late; 0.13 units a frame (7.8 a second, the field's
  // width in 1.4 s) reached in a tenth of a second.
  static constexpr Limits kPlayer{12, 0.13f, 0.022f};

  Pilot();
  explicit Pilot(Limits limits);

  // After a frame of the play: looks at the field and queues the finger's next move or a
  // button press for the next frame.
  void fly(GameMnger& gm);
  // Takes the finger off the screen (when the plane cannot be steered).
  void lift();
  // The HUD belongs to the scene that is loaded: found again after a scene change.
  void newScene();

  struct Used {
    int shields = 0, bombs = 0, specials = 0;
  };
  const Used& used() const { return used_; }
  bool fingerDown() const { return fingerDown_; }
  // The finger's last move, as the plane's travel in world units.
  glm::vec2 lastStep() const { return step_; }
  Hud& hud() { return hud_; }

  // The finger's top speed, as the plane's travel in world units a frame (about 13 units,
  // some 1300 pixels, a second): quick, as a player's thumb is.
  static constexpr float kMaxStep = Limits{}.maxStep;
  // How far ahead it looks, in frames.
  static constexpr int kHorizon = 36;
  // A hit this close (in frames) that no move avoids calls for a skill.
  static constexpr float kPanicFrames = 9;

 private:
  struct Threat {
    glm::vec2 at{0}, velocity{0};  // velocity: world units a frame
    float reach = 0;               // the centre distance at which it hits the plane
    float slack = 0;               // how far it stays from the plane's place over the horizon, at least
  };
  // A boss beam: a ray from its muzzle, lethal from `from` frames on.
  struct Beam {
    glm::vec2 origin{0}, velocity{0}, direction{0, -1};
    float reach = 0;
    float from = 0;
  };
  struct Track {
    glm::vec2 history[6]{};
    int seen = 0;          // frames in a row it was seen
    uint64_t frame = 0;    // the last frame it was seen
    float charged = 0;     // a beam's charge time, scaled seconds
  };
  struct Plan {
    glm::vec2 to{0};
    float cost = 0;
    float firstHit = -1;  // frames until the chosen point's first hit, -1 for none
  };

  void see(const glm::vec2& plane);
  glm::vec2 velocityOf(uint64_t key, glm::vec2 at, glm::vec2 bodyVelocity, bool byBody);
  Plan plan(const glm::vec2& plane, bool invulnerable);
  float danger(const glm::vec2& plane, const glm::vec2& to, float& firstHit) const;
  glm::vec2 wanted(const glm::vec2& plane, float& itemWeight, glm::vec2& item) const;

  Camera* camera();
  // Opens the skill menu, presses a skill, closes the menu: one tap a frame.
  bool useSkill();
  void moveFinger(const glm::vec2& plane, const glm::vec2& to, float factor);
  void touchDown(const glm::vec2& plane);

  void recall();

  Limits limits_;
  std::vector<Threat> threats_;
  std::vector<Threat> near_;  // those that may come at any point the plane can reach
  std::vector<Beam> beams_;
  struct Item {
    glm::vec2 at{0}, velocity{0};
    float worth = 0;
  };
  std::vector<Item> items_;
  struct Target {
    glm::vec2 at{0}, velocity{0};
  };
  std::vector<Target> enemies_;
  // What it saw in one frame; the last `lagFrames` + 1 of them are kept in a ring, and it
  // acts on the oldest.
  struct Sight {
    std::vector<Threat> threats;
    std::vector<Item> items;
    std::vector<Target> enemies;
    std::vector<Beam> beams;
  };
  std::unordered_map<uint64_t, Track> tracks_;
  std::vector<uint64_t> stale_;
  uint64_t frame_ = 0;

  Hud hud_;
  Ref<Camera> camera_;
  // The boss beams, looked for now and then: a beam charges for seconds before it fires.
  std::vector<Ref<LaserScript_Enemy>> lasers_;
  int laserLook_ = 0;
  int menuStep_ = 0;        // 0: no skill under way; else the next tap of the skill menu
  const char* skill_ = nullptr;
  int specialWait_ = 0;     // frames before the special button is tried again
  int skillWait_ = 0;       // frames before the skill menu is tried again
  int invulnerable_ = 0;    // frames the revive flash, a bomb or a shield still cover the plane
  bool wasDead_ = false;

  bool fingerDown_ = false;
  int offTrack_ = 0;        // frames the plane has not followed the finger
  glm::vec2 finger_{0};     // screen pixels
  glm::vec2 expected_{0};   // where the last move should have put the plane
  glm::vec2 lastTo_{0};
  glm::vec2 step_{0};       // the finger's last step, world units
  bool moved_ = false;
  std::vector<Sight> seen_;
  size_t seenNext_ = 0;
  Used used_;
};

}  // namespace zv::app
