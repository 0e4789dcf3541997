// The special-attack component's frame: start-up, the hand-over from the special button,
// the dispatch by plane number, the steps every special begins and ends with, the bars a
// use eats, and the end of a special. The shapes themselves are in SpecialShapes.cpp.
#include "weapons/LaserScript.h"

#include <string>

#include "core/EncryptedPlayerPrefs.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/World.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "play/GameMnger.h"
#include "play/Hud.h"
#include "player/PlayerMove.h"
#include "text/play/Localizing_Language_Play.h"
#include "weapons/SpecialTables.h"
#include "weapons/Spaceship.h"

namespace zv {

using hud::setText;
using hud::setValue;
using hud::show;
using hud::value;
using specials::Group;

namespace {

// The battle cry stays this long.
constexpr float kBattleCrySeconds = 2;
// The gauge frame's resting colour, which the top-level colour cycle leaves behind.
constexpr Color kGaugeColor{1, 0.454902f, 0.3294118f, 1};

struct Dispatch {
  std::optional<RoutinePtr> routine;  // none: the battle cry alone
  Group group;
};

constexpr Dispatch run(RoutinePtr r, Group g) { return {r, g}; }
constexpr Dispatch kDialogOnly{std::nullopt, Group::T};

// By plane number, 1 to 27. Planes 13, 17 and 21 fly the specials of 3, 4 and 15.
constexpr std::array<Dispatch, 27> kDispatch = {{
    run(&LaserScript::FireLaser, Group::T),     // 1
    run(&LaserScript::P2FireLaser, Group::T),   // 2
    run(&LaserScript::P3FireLaser, Group::Q),   // 3
    run(&LaserScript::P4FireLaser, Group::T),   // 4
    run(&LaserScript::P5FireLaser, Group::Q),   // 5
    run(&LaserScript::P6FireLaser, Group::T),   // 6
    run(&LaserScript::P7FireLaser, Group::T),   // 7
    run(&LaserScript::P8FireLaser, Group::Q),   // 8
    run(&LaserScript::P9FireLaser, Group::Q),   // 9
    run(&LaserScript::P10FireLaser, Group::T),  // 10
    run(&LaserScript::P11FireLaser, Group::Q),  // 11
    run(&LaserScript::P12FireLaser, Group::T),  // 12
    run(&LaserScript::P3FireLaser, Group::Q),   // 13
    run(&LaserScript::P14FireLaser, Group::T),  // 14
    run(&LaserScript::P15FireLaser, Group::Q),  // 15
    run(&LaserScript::P16FireLaser, Group::Q),  // 16
    run(&LaserScript::P4FireLaser, Group::T),   // 17
    run(&LaserScript::P18FireLaser, Group::Q),  // 18
    run(&LaserScript::P19FireLaser, Group::T),  // 19
    run(&LaserScript::P20FireLaser, Group::Q),  // 20
    run(&LaserScript::P15FireLaser, Group::Q),  // 21
    run(&LaserScript::P22FireLaser, Group::Q),  // 22
    run(&LaserScript::P23FireLaser, Group::T),  // 23
    run(&LaserScript::P24FireLaser, Group::T),  // 24
    run(&LaserScript::P25FireLaser, Group::T),  // 25
    run(&LaserScript::P26FireLaser, Group::T),  // 26
    kDialogOnly,                                // 27
}};

const Dispatch* dispatchFor(int plane) {
  if (plane < 1 || plane > static_cast<int>(kDispatch.size())) return nullptr;
  return &kDispatch[static_cast<size_t>(plane - 1)];
}

}  // namespace

std::string_view LaserScript::SpecialName(int plane) {
  const Dispatch* d = dispatchFor(plane);
  return d && d->routine ? d->routine->name() : std::string_view{};
}

std::optional<Group> LaserScript::SpecialGroup(int plane) {
  const Dispatch* d = dispatchFor(plane);
  if (!d || !d->routine) return std::nullopt;
  return d->group;
}

// ---------------------------------------------------------------- start-up and hand-over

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
  if (!GM) {
    Log::error("LaserScript.ChargingSkill: no GameMnger on \"Canvas\" to take the special from");
    return;
  }
  show(GM->Dialog, true);
  if (GM->LLangP) setText(GM->DialogText, GM->LLangP->DialogText19);
  callLater(&LaserScript::DialLogHide, kBattleCrySeconds);

  const Dispatch* d = dispatchFor(GM->playerNum);
  if (!d || !d->routine) {
    // No special to fly (the battle cry alone, or a plane number without a row): the use
    // still ends, or LaserFire would keep the main gun off for the rest of the play.
    if (!d) Log::error("LaserScript.ChargingSkill: plane " + std::to_string(GM->playerNum) + " has no special");
    cancelCall(&LaserScript::LaserOff);
    callLater(&LaserScript::LaserOff, specials::kQuickOff);
    return;
  }
  if (!gameObject().activeInHierarchy()) {
    // The plane is down: nothing can fly now, and the revive ends this use (LaserOff).
    Log::info("LaserScript.ChargingSkill: the plane is down; no special until it is back");
    return;
  }
  // A special started over an earlier one owns the plane from now on: the earlier one's
  // end, fade and flicker would otherwise cut this one short or reshape its beam.
  cancelCall(&LaserScript::LaserOff);
  stopRoutine(&LaserScript::LaserTimerCount);
  stopRoutine(&LaserScript::LaserCtrl);
  stopRoutine(*d->routine);
  // Its first step sets LaserTime for this use before the end is timed by it.
  startRoutine(*d->routine);
  callLater(&LaserScript::LaserOff, specials::endDelay(d->group, LaserTime));
}

void LaserScript::LaserOff() {
  if (!GM) return;
  GM->LaserFire = false;
  gunBackIfPlay();
}

void LaserScript::LaserHide() {
  if (GM) {
    GM->LaserFire = false;
    // The plane's routine dies with it and never reaches its own end: plane 26's slow time
    // must not outlive it, or every later resume would slow the game again.
    GM->P26SkillON = false;
  }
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

// ---------------------------------------------------------------- first and last steps

bool LaserScript::ready(std::string_view special) {
  if (GM && PM) return true;
  world().logOnce("LaserScript." + std::string(special) + ": no hub or plane; the special does nothing");
  return false;
}

void LaserScript::preamble() {
  GM->GunFire = false;
  show(PM->FireEffect, false);
  GM->LaserReady1 = GM->LaserReady2 = GM->LaserReady3 = false;
  PM->PlayerChargeOFF();
  show(PM->LaserReadyEff, false);
  GM->gauge = 0;
  setText(GM->SpText, "SP");
  GM->SpMaxColorEffectOFF();
  GM->SpMaxEffectON = false;
}

void LaserScript::takeLevel(const std::array<float, 3>& laserTime, const specials::ConsumptionTable& table) {
  if (!GM->LaserTouchON) return;
  const int i = specials::levelIndex(GM->LaserLevel);
  if (i >= 0) LaserTime = laserTime[static_cast<size_t>(i)];
  consume(table);
}

void LaserScript::consume(const specials::ConsumptionTable& table) {
  const specials::ConsumptionRow* r = specials::consumptionRow(table, GM->LaserLevel, GM->SPLevel);
  if (!r || !r->changes) return;
  const float second = value(GM->PowUpSlider1), third = value(GM->PowUpSlider2);
  auto apply = [&](const Ref<Slider>& bar, specials::Bar b) {
    switch (b) {
      case specials::Bar::Full: setValue(bar, 100); break;
      case specials::Bar::Empty: setValue(bar, 0); break;
      case specials::Bar::OldSecond: setValue(bar, second); break;
      case specials::Bar::OldThird: setValue(bar, third); break;
      case specials::Bar::Kept: break;
    }
  };
  apply(GM->PowUpSlider, r->first);
  apply(GM->PowUpSlider1, r->second);
  apply(GM->PowUpSlider2, r->third);
  GM->SPLevel = r->after;
  setText(GM->SpText, r->text);
}

void LaserScript::ending() {
  if (GM->PowUpSlider3) GM->PowUpSlider3->setColor(kGaugeColor);
  show(GM->ChargeButton, false);
  GM->LaserTouchON = false;
  // Bars refilled during the special count too.
  if (GM->SPLevel > 0) setText(GM->SpText, "Lv" + std::to_string(GM->SPLevel));
  GM->UsedSkillCount += 1;
}

Routine LaserScript::releaseTail() {
  while (GM && GM->LaserFire) {
    GM->LaserTouchON = false;
    GM->LaserFire = false;
    co_await seconds(0.5f);
    gunBackIfPlay();
    co_await nextFrame();
  }
}

void LaserScript::gunBack() {
  GM->GunFire = true;
  GM->FireEffectOn();
}

void LaserScript::gunBackIfPlay() {
  if (GM && GM->GS == GameState::Play) gunBack();
}

// ---------------------------------------------------------------- copies

void LaserScript::missing(std::string_view special, std::string_view what) {
  world().logOnce("LaserScript." + std::string(special) + ": the plane has no " + std::string(what) +
                  "; that part of the special is skipped");
}

Ref<Object> LaserScript::specialTemplate(std::string_view special) {
  Spaceship* ss = PM ? PM->spaceship.get() : nullptr;
  if (!ss) {
    missing(special, "Spaceship");
    return {};
  }
  if (!ss->bullet3) missing(special, "bullet3 template on its Spaceship");
  return ss->bullet3;
}

Object* LaserScript::place(const Ref<Object>& tmpl, const specials::Shot& s, glm::vec3 from, std::string_view) {
  // The one who looked the template up has said it is missing.
  const Object* t = tmpl.get();
  if (!t) return nullptr;
  glm::quat turn{1, 0, 0, 0};
  switch (s.turn) {
    case specials::Turn::Own: turn = transform().rotation(); break;
    case specials::Turn::None: break;
    case specials::Turn::Template: turn = t->transform().rotation(); break;
    case specials::Turn::Fixed: turn = euler(s.tiltX, s.tiltY, s.degrees); break;
  }
  return &instantiate(*t, from + glm::vec3(s.dx, s.dy, 0), turn);
}

}  // namespace zv
