#pragma once
// A plane of the play in the field with its gun switch off, its two shot templates
// watched: every copy notes which template it came from, where it stands, its turn and
// the power it carries, in the frame it was made.
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "PlayerFixture.h"
#include "engine/audio/Audio.h"
#include "player/MainGuns.h"

namespace zv::test {

struct ShotSeen {
  char tmpl;       // 'N' the normal template, 'P' the power template
  glm::vec3 at;    // world position at creation
  float degrees;   // world turn about z, counter-clockwise
  float power;
  uint64_t frame;
};

inline std::vector<ShotSeen>& shotsSeen() {
  static std::vector<ShotSeen> v;
  return v;
}

inline float turnOf(const glm::quat& q) {
  const glm::vec3 up = q * glm::vec3(0, 1, 0);
  return glm::degrees(std::atan2(-up.x, up.y));
}

// Put on a template; its copies report themselves.
struct ShotWatch : Component {
  ZV_CLASS(ShotWatch)
  char tmpl = '?';
  void onCreate() override {
    const Bullet* b = getComponent<Bullet>();
    shotsSeen().push_back({tmpl, transform().position(), turnOf(transform().rotation()), b ? b->power : 0.0f,
                           Time::frameCount()});
  }
};

// Counts its object's activations.
struct EnableCount : Component {
  ZV_CLASS(EnableCount)
  int n = 0;
  void onEnable() override { ++n; }
};

// Counts the copies made of a template.
struct CopyCount : Component {
  ZV_CLASS(CopyCount)
  void onCreate() override { record("copy:" + tag); }
  std::string tag;
};

// Frames a scaled wait of t seconds takes at the fixed 1/60 s: the first frame whose time
// has reached it.
inline int framesFor(float t) { return static_cast<int>(std::ceil(static_cast<double>(t) * 60.0 - 1e-6)); }

class GunTest : public PlayerTest {
 protected:
  GunTest() {
    shotsSeen().clear();
    buildHub();
    gm->GunFire = false;
  }
  ~GunTest() override { shotsSeen().clear(); }

  // The plane in the field at (0, 0), its gun off, at the medal stock given, its powers
  // worked out for it and nothing fired yet. A number outside 1 to 26 flies plane 1's
  // template.
  //
  // With `gun` given, the plane's start-up starts no gun of its own and that gun is started
  // on the plane instead, so a gun can be flown by a plane that does not select it.
  PlayerMove& arm(int plane, int powUp = 0, std::optional<MainGunId> gun = std::nullopt) {
    gm->playerNum = gun ? 0 : plane;
    const bool known = plane >= 1 && plane <= 26;
    Ref<Object> tmpl = Resources::load(planeTemplatePath(known ? plane : 1));
    Object& p = world.instantiate(*tmpl, {0, 0, 0}, glm::quat(1, 0, 0, 0));
    pm = p.getComponent<PlayerMove>();
    gm->PM = pm;
    gm->Playerobj = &p;
    gm->Playerobj_Target = &p;
    frame();
    gm->playerNum = plane;
    if (gun) pm->startRoutine(MainGuns::start(*gun, *pm));
    Tween::stop(pm->gameObject());
    pm->transform().setPosition({0, 0, 0});
    frame();
    watch(pm->bullet, 'N');
    watch(pm->bullet2, 'P');
    pm->PowUP = powUp;
    pm->WeaponPower();
    shotsSeen().clear();
    AudioLog::clear();
    return *pm;
  }

  // Takes the plane out of the world, ready for the next arm().
  void disarm() {
    gm->GunFire = false;
    destroy(pm->gameObject());
    clearShots();
    frame();
  }

  // Takes every shot copy out of the world (the templates stay).
  void clearShots() {
    for (const auto& o : world.objects())
      if (o && !o->isAsset() && !o->isBeingDestroyed() && o->getComponent<ShotWatch>()) destroy(*o);
  }

  glm::vec3 muzzle() const { return pm->shotPosition->position(); }
  float period() const { return pm->spaceship->shotDelay; }

  // The shots of the next `frames` frames, one volley per frame that made any.
  std::vector<std::vector<ShotSeen>> volleysOver(int frames) {
    const size_t from = shotsSeen().size();
    frames_(frames);
    std::map<uint64_t, std::vector<ShotSeen>> byFrame;
    for (size_t i = from; i < shotsSeen().size(); ++i) byFrame[shotsSeen()[i].frame].push_back(shotsSeen()[i]);
    std::vector<std::vector<ShotSeen>> out;
    for (auto& [f, v] : byFrame) out.push_back(v);
    return out;
  }

  // The frames, counted from the switch going on, in which a volley was made.
  std::vector<int> volleyFrames(int frames) {
    const uint64_t start = Time::frameCount();
    std::vector<int> out;
    for (const auto& v : volleysOver(frames)) out.push_back(static_cast<int>(v.front().frame - start));
    return out;
  }

  int shotSounds() const { return AudioLog::plays("sfx_shot"); }

  // The frames of the next `frames` that made shots or played the shot sound, counted from
  // now: what was made in each and how many shot sounds it played.
  struct FrameFire {
    int frame;
    std::vector<ShotSeen> shots;
    int sounds;
  };
  std::vector<FrameFire> fireOver(int frames) {
    std::vector<FrameFire> out;
    for (int f = 1; f <= frames; ++f) {
      const size_t from = shotsSeen().size();
      const int sounds = shotSounds();
      frame();
      FrameFire ff{f, {shotsSeen().begin() + static_cast<long>(from), shotsSeen().end()}, shotSounds() - sounds};
      if (!ff.shots.empty() || ff.sounds) out.push_back(std::move(ff));
    }
    return out;
  }

 private:
  static void watch(const Ref<Bullet>& b, char tmpl) {
    if (b && !b->gameObject().getComponent<ShotWatch>()) b->gameObject().addComponent<ShotWatch>().tmpl = tmpl;
  }
  void frames_(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
};

}  // namespace zv::test
