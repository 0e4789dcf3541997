#include "app/Pilot.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

#include "enemies/EnemyShots.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/GameLayers.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderers.h"
#include "engine/ui/Controls.h"
#include "engine/ui/UiDraw.h"
#include "play/GameMnger.h"

namespace zv::app {

namespace {

constexpr float kH = static_cast<float>(Pilot::kHorizon);
// The plane's own collider and the room the pilot keeps besides.
constexpr float kPlaneRadius = 0.35f;
constexpr float kMargin = 0.12f;
// Guided missiles turn after the plane: a little more room for them.
constexpr float kMissileMargin = 0.2f;
// Past a hit, how close a pass still costs something, and how much.
constexpr float kSoft = 0.7f;
constexpr float kHitCost = 1000, kSoftCost = 40;
// How far the pilot looks for the field at all, from the plane.
constexpr float kSight = 16;
// Where the plane may go (the plane's clamp, less a little).
constexpr float kMinX = -4.7f, kMaxX = 4.7f, kMinY = -5.7f, kMaxY = 5.9f;
// Where it likes to be: low, with room to see what comes.
constexpr float kPreferY = -4.2f;
// What a wish costs a world unit away from it.
constexpr float kLaneCost = 2.5f, kHeightCost = 1.0f, kItemCost = 1.6f, kMoveCost = 0.4f, kKeepCost = 0.3f,
                kWallCost = 6;
// Shots of the plane's main gun, world units a frame: how far to lead a moving target.
constexpr float kShotStep = 20.0f / 60.0f;
// The ring of points it weighs each frame, by distance.
constexpr float kRing[] = {0.3f, 0.75f, 1.4f, 2.4f};
constexpr int kDirections = 16;
// The finger rests below the plane, as a thumb does (a share of the screen's height), and
// keeps off the screen's edge (pixels).
constexpr float kFingerBelow = 0.115f, kEdge = 8;
// Frames of the revive flash (2.55 s), less a little; frames a bomb or shield covers.
constexpr int kReviveFrames = 145, kBombFrames = 85, kShieldFrames = 290;
// How often it looks for boss beams that have come up, and for a skill the menu lacked.
constexpr int kLaserLookFrames = 10, kSkillRetryFrames = 60;

// What an item is worth going for: medals most (the gun's power and the skills' stock),
// then the coins by their worth.
struct ItemWorth {
  int layer;
  float worth;
};
constexpr ItemWorth kItemWorth[] = {{kLayerSuperPowerUp, 4},  {kLayerPowerUP, 3}, {kLayerItemCoin, 2},
                                    {kLayerCoin3, 1.4f},       {kLayerCoin2, 1.1f}, {kLayerCoin, 0.8f}};
// Below this worth an item is only taken when nothing is about to get away.
constexpr float kMedalWorth = 3;

float worthOf(int layer) {
  for (const ItemWorth& w : kItemWorth)
    if (w.layer == layer) return w.worth;
  return 0;
}

uint32_t bit(int layer) { return 1u << layer; }
constexpr uint32_t kThreatLayers = (1u << kLayerEnemy) | (1u << kLayerBulletEnemy) | (1u << kLayerMissileEnemy);
constexpr uint32_t kItemLayers = (1u << kLayerCoin) | (1u << kLayerCoin2) | (1u << kLayerCoin3) |
                                 (1u << kLayerPowerUP) | (1u << kLayerSuperPowerUp) | (1u << kLayerItemCoin);

uint64_t keyOf(const Object& o) {
  return (static_cast<uint64_t>(o.handleIndex()) << 32) | o.handleGen();
}

// Over t in [0, span] with d(t) = d0 + w t: the first t at which |d| <= reach (or -1), and
// the least |d| with when it comes.
struct Approach {
  float hit = -1, least = 0, at = 0;
};
Approach approach(glm::vec2 d0, glm::vec2 w, float span, float reach) {
  Approach r;
  const float a = glm::dot(w, w), b = 2 * glm::dot(d0, w), c = glm::dot(d0, d0) - reach * reach;
  if (c <= 0) {
    r.hit = 0;
    return r;
  }
  float tm = a > 1e-12f ? std::clamp(-b / (2 * a), 0.0f, span) : 0.0f;
  r.least = glm::length(d0 + w * tm);
  r.at = tm;
  if (r.least <= reach && a > 1e-12f) {
    const float disc = b * b - 4 * a * c;
    r.hit = std::max(0.0f, (-b - std::sqrt(std::max(disc, 0.0f))) / (2 * a));
  }
  return r;
}

Slider* sliderOf(Object* o) { return o ? o->getComponent<Slider>() : nullptr; }
}  // namespace

Pilot::Pilot() : Pilot(Limits{}) {}
Pilot::Pilot(Limits limits) : limits_(limits) {}

void Pilot::newScene() {
  hud_.clear();
  camera_ = nullptr;
  lasers_.clear();
  laserLook_ = 0;
  tracks_.clear();
  menuStep_ = 0;
  fingerDown_ = false;
  wasDead_ = false;
  invulnerable_ = 0;
  step_ = glm::vec2(0);
  seen_.clear();
  seenNext_ = 0;
}

// ---------------------------------------------------------------- the HUD

Object* Hud::find(const char* name) {
  auto it = found_.find(name);
  if (it != found_.end()) {
    if (it->second) return it->second.get();
    // What was not there stays not there until the next scene: one look only.
    if (it->second.rawIndex() == 0) return nullptr;
  }
  Object* found = nullptr;
  for (const auto& o : world().objects())
    if (o && !o->isAsset() && !o->isBeingDestroyed() && o->name() == name) {
      found = o.get();
      break;
    }
  found_[name] = found;
  return found;
}

bool Hud::shown(const char* name) {
  Object* o = find(name);
  return o && o->activeInHierarchy();
}

bool Hud::press(const char* name) { return tap(find(name)); }

bool Hud::pressIn(const char* parent, const char* child) {
  Object* o = find(parent);
  Transform* t = o && o->activeInHierarchy() ? o->transform().find(child) : nullptr;
  return tap(t ? &t->gameObject() : nullptr);
}

// A finger on the middle of the button as it is drawn: the press goes to whatever is drawn
// on top there, as a player's does, and only counts when that is this button.
bool Hud::tap(Object* o) {
  Button* b = o && o->activeInHierarchy() ? o->getComponent<Button>() : nullptr;
  if (!b || !b->interactable()) return false;
  const std::optional<glm::vec2> at = pressPointOf(*o);
  if (!at || at->x < 0 || at->y < 0 || at->x >= static_cast<float>(Screen::width()) ||
      at->y >= static_cast<float>(Screen::height()))
    return false;
  if (pressAt(*at).button != b) return false;
  return tapAt(*at).button == b;
}

Camera* Pilot::camera() {
  if (!camera_) camera_ = Camera::main();
  return camera_.get();
}

// ---------------------------------------------------------------- what it sees

glm::vec2 Pilot::velocityOf(uint64_t key, glm::vec2 at, glm::vec2 bodyVelocity, bool byBody) {
  Track& t = tracks_[key];
  if (t.frame + 1 != frame_) t.seen = 0;
  t.frame = frame_;
  t.history[t.seen % 6] = at;
  t.seen += 1;
  // Bodies move in fixed steps, not every frame: their velocity says more than one frame's
  // travel; what tweens move is measured over the last frames.
  if (byBody) return bodyVelocity * Time::deltaTime();
  const int n = std::min(t.seen, 6);
  if (n < 2) return bodyVelocity * Time::deltaTime();
  return (at - t.history[(t.seen - n) % 6]) / static_cast<float>(n - 1);
}

void Pilot::see(const glm::vec2& plane) {
  ++frame_;
  threats_.clear();
  items_.clear();
  enemies_.clear();
  beams_.clear();
  for (const Ref<Collider2D>& ref : Physics2D::overlapCircleAll(plane, kSight, kThreatLayers | kItemLayers)) {
    const Collider2D* c = ref.get();
    if (!c || !c->enabled()) continue;
    const Object& o = c->gameObject();
    if (!o.activeInHierarchy() || o.isBeingDestroyed()) continue;
    const Aabb2 box = c->bounds();
    const glm::vec2 at = (box.min + box.max) * 0.5f, half = (box.max - box.min) * 0.5f;
    const int layer = o.layer();
    const Rigidbody2D* rb = c->attachedRigidbody();
    const bool shot = layer == kLayerBulletEnemy || layer == kLayerMissileEnemy;
    const glm::vec2 v = velocityOf(keyOf(o), at, rb ? rb->velocity() : glm::vec2(0), shot && rb);
    if (bit(layer) & kItemLayers) {
      items_.push_back({at, v, worthOf(layer)});
      continue;
    }
    // A shot's box may come at the plane corner first; an enemy's body is about round.
    const float radius = shot ? glm::length(half) : std::max(half.x, half.y);
    float reach = radius + kPlaneRadius + kMargin;
    if (layer == kLayerMissileEnemy) reach += kMissileMargin;
    threats_.push_back({at, v, reach});
    if (layer == kLayerEnemy) enemies_.push_back({at, v});
  }
  // Boss beams are not bodies: they are seen as the player sees them, the charge glow and
  // then the beam down the muzzle's axis.
  if (laserLook_-- <= 0) {
    lasers_.clear();
    for (LaserScript_Enemy* laser : world().findObjectsOfType<LaserScript_Enemy>()) lasers_.emplace_back(laser);
    laserLook_ = kLaserLookFrames;
  }
  for (const Ref<LaserScript_Enemy>& ref : lasers_) {
    const LaserScript_Enemy* laser = ref.get();
    if (!laser) continue;
    const Object& o = laser->gameObject();
    if (!o.activeInHierarchy() || o.isBeingDestroyed()) continue;
    const bool firing = laser->line && laser->line->enabled();
    const bool charging = laser->LaserCharge && laser->LaserCharge->activeInHierarchy();
    const uint64_t key = keyOf(o);
    if (!firing && !charging) {
      tracks_.erase(key);
      continue;
    }
    const glm::vec3 p = o.transform().position(), down3 = -o.transform().up();
    glm::vec2 dir{down3.x, down3.y};
    if (glm::length(dir) < 1e-6f) continue;
    dir = glm::normalize(dir);
    const glm::vec2 origin{p.x, p.y};
    const glm::vec2 v = velocityOf(key, origin, glm::vec2(0), false);
    Track& t = tracks_[key];
    float from = 0;
    if (!firing) {
      t.charged += Time::deltaTime();
      // Seen up to a look late, so the beam may come that much sooner.
      const float left = LaserScript_Enemy::kChargeTime - t.charged - kLaserLookFrames * Time::deltaTime();
      const float perFrame = std::max(Time::deltaTime(), 1e-4f);
      from = std::max(0.0f, left / perFrame);
    }
    beams_.push_back({origin, v, dir, laser->LaserStartSize * 0.5f + kPlaneRadius + kMargin + 0.1f, from});
  }
  // What left the field is forgotten.
  stale_.clear();
  for (const auto& [key, t] : tracks_)
    if (t.frame != frame_) stale_.push_back(key);
  for (uint64_t key : stale_) tracks_.erase(key);
  recall();
}

void Pilot::recall() {
  const int lag = limits_.lagFrames;
  if (lag <= 0) return;
  if (seen_.size() != static_cast<size_t>(lag) + 1) {
    seen_.assign(static_cast<size_t>(lag) + 1, Sight{});
    seenNext_ = 0;
  }
  Sight& now = seen_[seenNext_];
  now.threats = threats_;
  now.items = items_;
  now.enemies = enemies_;
  now.beams = beams_;
  seenNext_ = (seenNext_ + 1) % seen_.size();
  const Sight& then = seen_[seenNext_];
  // What it saw then, carried on as it was moving: what turned or was fired since, it
  // does not know yet.
  const float ahead = static_cast<float>(lag);
  threats_ = then.threats;
  for (Threat& t : threats_) t.at += t.velocity * ahead;
  items_ = then.items;
  for (Item& i : items_) i.at += i.velocity * ahead;
  enemies_ = then.enemies;
  for (Target& e : enemies_) e.at += e.velocity * ahead;
  beams_ = then.beams;
  for (Beam& b : beams_) {
    b.origin += b.velocity * ahead;
    b.from = std::max(0.0f, b.from - ahead);
  }
}

// ---------------------------------------------------------------- weighing a move

float Pilot::danger(const glm::vec2& plane, const glm::vec2& to, float& firstHit) const {
  const glm::vec2 path = to - plane;
  const float distance = glm::length(path);
  const float t1 = distance / limits_.maxStep;
  const glm::vec2 u = distance > 1e-6f ? path / t1 : glm::vec2(0);
  float cost = 0;
  firstHit = -1;
  auto hit = [&](float t) {
    cost += kHitCost * (2 - t / kH);
    if (firstHit < 0 || t < firstHit) firstHit = t;
  };
  for (const Threat& th : near_) {
    if (th.slack - distance > th.reach + kSoft) continue;
    Approach best;
    best.least = 1e9f;
    if (t1 > 0) {
      const Approach a = approach(th.at - plane, th.velocity - u, std::min(t1, kH), th.reach);
      if (a.hit >= 0) best.hit = a.hit;
      if (a.least < best.least) best.least = a.least, best.at = a.at;
    }
    if (t1 < kH && best.hit < 0) {
      const Approach a = approach(th.at + th.velocity * t1 - to, th.velocity, kH - t1, th.reach);
      if (a.hit >= 0) best.hit = t1 + a.hit;
      if (a.least < best.least) best.least = a.least, best.at = t1 + a.at;
    }
    if (best.hit >= 0) {
      hit(best.hit);
    } else {
      const float soft = std::clamp((th.reach + kSoft - best.least) / kSoft, 0.0f, 1.0f);
      cost += kSoftCost * soft * soft * (1 - 0.5f * best.at / kH);
    }
  }
  for (const Beam& b : beams_) {
    for (float t = 0; t <= kH; t += 3) {
      if (t < b.from) continue;
      const glm::vec2 at = t < t1 ? plane + u * t : to;
      const glm::vec2 rel = at - (b.origin + b.velocity * t);
      const float along = glm::dot(rel, b.direction);
      if (along < -0.5f) continue;
      const float off = glm::length(rel - b.direction * along);
      if (off < b.reach) {
        hit(t);
        break;
      }
      if (off < b.reach + kSoft) cost += kSoftCost * 0.2f * (1 - (off - b.reach) / kSoft);
    }
  }
  return cost;
}

glm::vec2 Pilot::wanted(const glm::vec2& plane, float& itemWeight, glm::vec2& item) const {
  // The lane: under the enemy that comes nearest soonest, led by its drift.
  const Target* aim = nullptr;
  float aimScore = 0;
  for (const Target& e : enemies_) {
    if (e.at.y < plane.y + 1 || e.at.y > 11) continue;
    const float score = (e.at.y - plane.y) + 0.6f * std::abs(e.at.x - plane.x);
    if (!aim || score < aimScore) aim = &e, aimScore = score;
  }
  float laneX = 0;
  if (aim) laneX = aim->at.x + aim->velocity.x * ((aim->at.y - plane.y) / kShotStep);
  // A pick-up worth the way, in the lower part of the field.
  itemWeight = 0;
  float itemScore = 0;
  for (const Item& i : items_) {
    if (i.at.y > 4.5f || i.at.y < kMinY || std::abs(i.at.x) > kMaxX + 0.2f) continue;
    const float d = glm::length(i.at - plane);
    if (d > 5) continue;
    // Coins only close by and while no enemy is near to get away; medals always.
    if (i.worth < kMedalWorth && (d > 2.5f || (aim && aim->at.y - plane.y < 8))) continue;
    const float score = d - i.worth;
    if (itemWeight == 0 || score < itemScore) {
      itemWeight = i.worth;
      itemScore = score;
      item = i.at + i.velocity * (d / limits_.maxStep);
    }
  }
  return {std::clamp(laneX, kMinX, kMaxX), kPreferY};
}

Pilot::Plan Pilot::plan(const glm::vec2& plane, bool invulnerable) {
  float itemWeight = 0;
  glm::vec2 item{0};
  const glm::vec2 lane = wanted(plane, itemWeight, item);
  const float laneCost = itemWeight > 0 ? kLaneCost * 0.4f : kLaneCost;

  // Only what can come near a point in reach is weighed at all.
  near_.clear();
  for (Threat th : threats_) {
    th.slack = glm::length(th.at - plane) - glm::length(th.velocity) * kH;
    if (th.slack - kRing[3] <= th.reach + kSoft) near_.push_back(th);
  }

  auto weigh = [&](glm::vec2 to, Plan& best, bool first) {
    to.x = std::clamp(to.x, kMinX, kMaxX);
    to.y = std::clamp(to.y, kMinY, kMaxY);
    float firstHit = -1;
    float cost = invulnerable ? 0 : danger(plane, to, firstHit);
    cost += laneCost * std::abs(to.x - lane.x) + kHeightCost * std::abs(to.y - lane.y);
    if (itemWeight > 0) cost += kItemCost * itemWeight * glm::length(to - item);
    cost += kMoveCost * glm::length(to - plane) + kKeepCost * glm::length(to - lastTo_);
    const float wall = std::max(0.0f, 0.8f - (kMaxX - std::abs(to.x)));
    cost += kWallCost * wall;
    if (first || cost < best.cost) best = {to, cost, firstHit};
  };

  Plan best;
  weigh(plane, best, true);
  for (float r : kRing)
    for (int k = 0; k < kDirections; ++k) {
      const float a = 6.2831853f * static_cast<float>(k) / kDirections;
      weigh(plane + r * glm::vec2(std::cos(a), std::sin(a)), best, false);
    }
  // Straight for what it wants, as far as the ring reaches.
  for (glm::vec2 goal : {itemWeight > 0 ? item : lane}) {
    glm::vec2 d = goal - plane;
    const float len = glm::length(d);
    if (len > kRing[3]) d *= kRing[3] / len;
    weigh(plane + d, best, false);
  }
  return best;
}

// ---------------------------------------------------------------- the hands

bool Pilot::useSkill() {
  switch (menuStep_) {
    case 0: {
      // What the HUD shows: a medal in stock and a skill whose cool-down bar is full.
      const Slider* stock = sliderOf(hud_.find("StarSlider"));
      if (!stock || stock->value() < 1) return false;
      auto full = [&](const char* name) {
        const Slider* s = sliderOf(hud_.find(name));
        return s && s->value() >= s->maxValue() - 1e-3f;
      };
      skill_ = full("BombOnSlider") ? "BombBTN" : full("ShieldOnSlider") ? "ShieldBTN" : nullptr;
      if (!skill_ || !hud_.press("ItemOnBtn")) return false;
      menuStep_ = 1;
      return true;
    }
    case 1:
      menuStep_ = 2;
      // Not in the menu after all: not again for a while.
      if (!hud_.shown(skill_)) skillWait_ = kSkillRetryFrames;
      if (hud_.press(skill_)) {
        const bool bomb = skill_ == std::string("BombBTN");
        (bomb ? used_.bombs : used_.shields) += 1;
        invulnerable_ = std::max(invulnerable_, bomb ? kBombFrames : kShieldFrames);
        Log::info(bomb ? "Autoplay: bomb" : "Autoplay: shield");
      }
      return true;
    default:
      // The menu stays, and the play stands still, until its X takes the press.
      if (hud_.shown("ItemButton") && !hud_.press("ItemUIOff")) return true;
      menuStep_ = 0;
      return true;
  }
}

void Pilot::touchDown(const glm::vec2& plane) {
  Camera* cam = camera();
  if (!cam) return;
  const glm::vec3 s = cam->worldToScreenPoint({plane.x, plane.y, 0});
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  finger_ = {std::clamp(s.x, kEdge * 4, w - kEdge * 4), std::clamp(s.y - kFingerBelow * h, kEdge * 4, h - kEdge * 4)};
  Input::feed({InputEvent::Type::TouchDown, 0, finger_, Key::Escape});
  fingerDown_ = true;
  moved_ = false;
  offTrack_ = 0;
  step_ = glm::vec2(0);
}

void Pilot::lift() {
  if (!fingerDown_) return;
  Input::feed({InputEvent::Type::TouchUp, 0, finger_, Key::Escape});
  fingerDown_ = false;
  moved_ = false;
  step_ = glm::vec2(0);
}

void Pilot::moveFinger(const glm::vec2& plane, const glm::vec2& to, float factor) {
  Camera* cam = camera();
  if (!cam) return;
  const glm::vec3 a = cam->worldToScreenPoint({plane.x, plane.y, 0});
  const glm::vec3 b = cam->worldToScreenPoint({plane.x + 1, plane.y + 1, 0});
  const glm::vec2 perUnit{b.x - a.x, b.y - a.y};
  const glm::vec2 next = finger_ + (to - plane) / std::max(factor, 0.1f) * perUnit;
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  if (next.x < kEdge || next.x > w - kEdge || next.y < kEdge || next.y > h - kEdge) {
    // Out of room: the thumb lifts and comes down again under the plane.
    lift();
    return;
  }
  finger_ = next;
  Input::feed({InputEvent::Type::TouchMove, 0, finger_, Key::Escape});
  expected_ = to;
  moved_ = true;
}

void Pilot::fly(GameMnger& gm) {
  Object* plane = gm.Playerobj.get();
  if (!plane || !plane->activeInHierarchy()) {
    wasDead_ = true;
    lift();
    return;
  }
  if (wasDead_) {
    wasDead_ = false;
    invulnerable_ = kReviveFrames;
  }
  if (menuStep_ > 0) {
    useSkill();
    return;
  }
  if (invulnerable_ > 0) --invulnerable_;
  if (specialWait_ > 0) --specialWait_;
  const bool steerable = gm.PMove && (gm.GS == GameState::Play || gm.GS == GameState::Pause);
  if (!steerable) {
    lift();
    return;
  }
  const glm::vec3 p3 = plane->transform().position();
  const glm::vec2 at{p3.x, p3.y};

  if (moved_) {
    offTrack_ = glm::length(at - expected_) > 0.05f ? offTrack_ + 1 : 0;
    moved_ = false;
    // The plane no longer follows this finger (its drag began when it could not be
    // steered): the thumb lifts and comes down again.
    if (offTrack_ >= 4) {
      lift();
      return;
    }
  }

  see(at);
  const Plan p = plan(at, invulnerable_ > kHorizon);
  lastTo_ = p.to;

  // A charged special while a boss fights.
  if (specialWait_ == 0 && hud_.shown("UIBossHP") && hud_.press("SkillLaser")) {
    used_.specials += 1;
    specialWait_ = 60;
    Log::info("Autoplay: special");
  }
  if (skillWait_ > 0) --skillWait_;
  if (p.firstHit >= 0 && p.firstHit <= kPanicFrames && invulnerable_ == 0 && skillWait_ == 0 && useSkill()) return;

  if (!fingerDown_) {
    touchDown(at);
    return;
  }
  glm::vec2 step = p.to - at;
  const float len = glm::length(step);
  if (len > limits_.maxStep) step *= limits_.maxStep / len;
  // A thumb speeds up and slows down: it cannot turn round at full speed in a frame.
  const glm::vec2 change = step - step_;
  const float turn = glm::length(change);
  if (turn > limits_.maxAccel) step = step_ + change * (limits_.maxAccel / turn);
  step_ = step;
  moveFinger(at, at + step, gm.m_nMoveFactor);
}

}  // namespace zv::app
