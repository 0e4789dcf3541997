#pragma once
// A sub-stage played headless from "Play_01" by the test pilot to a second after the result
// screen has saved the stage's progress, with what it leaves: its end state and its log.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "StageRunFixture.h"
#include "engine/CountingGames.h"
#include "core/EncryptedPlayerPrefs.h"
#include "core/SavedKeys.h"
#include "enemies/BossControl.h"
#include "enemies/Enemy.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/platform/GameService.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "play/GameMnger.h"
#include "player/PlayerMove.h"
#include "title/Title_LevelSelect.h"
#include "content/templates/SideWeapons.h"
#include "weapons/Bullet.h"

namespace zv::test {

// Put on a side weapon's shot template: counts the enemies that its copies touched as they
// died. The enemy is the older of the two, so it takes the hit first and has died when its
// killer hears of the contact. An enemy two copies touch in its last frame counts once.
struct SideKills : Behaviour {
  ZV_CLASS(SideKills)
  struct Tally {
    int kills = 0;
    std::vector<Ref<Object>> dying;  // the counted, until they are gone
  };
  static Tally& tally() {
    static Tally t;
    return t;
  }
  void onTriggerEnter(Collider2D& other) override {
    const Enemy* e = other.gameObject().getComponent<Enemy>();
    if (!e || !e->Edestroyed) return;
    Tally& t = tally();
    for (const Ref<Object>& d : t.dying)
      if (d.get() == &other.gameObject()) return;
    t.dying.emplace_back(&other.gameObject());
    ++t.kills;
  }
};

// How the test pilot flies a run.
struct PilotPlan {
  int plane = 1;
  int medalsAtGo = 0;
  bool ownShots = true;
};

struct EndState {
  bool bossCame = false, bossKilled = false, cleared = false;
  int gs = -1;
  int gamescore = 0, EnemyCount = 0, EnemiesCount = 0, AllEnemiesCount = 0, GetCoinItemNum = 0;
  uint64_t bossOpenFrame = 0, bossAwakeFrame = 0, bossDeadFrame = 0, clearFrame = 0, savedFrame = 0;
  float timeScaleAfter = 0;
  int stageName = 0, subStageName = 0, stars = 0;
  std::string positions;  // every live enemy shot's and item's place, rounded
  int sideKills = 0;       // enemies that died to the plane's side weapon
  int maxPowUP = 0;

  bool operator==(const EndState&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const EndState& s) {
  return os << "boss " << s.bossCame << s.bossKilled << " cleared " << s.cleared << " gs " << s.gs << " score "
            << s.gamescore << " kills " << s.EnemyCount << "/" << s.AllEnemiesCount << " left " << s.EnemiesCount
            << " coin items " << s.GetCoinItemNum << " frames " << s.bossOpenFrame << "/" << s.bossAwakeFrame << "/"
            << s.bossDeadFrame << "/" << s.clearFrame << "/" << s.savedFrame << " side kills " << s.sideKills
            << " medals " << s.maxPowUP;
}

// What a run leaves besides its end state: the log's error lines and the game service.
struct RunLog {
  std::vector<std::string> errors;
  int achievementReports = 0;
  std::string reported;
};

// The life base the title picks for a stage and sub-stage on a difficulty.
inline float titleEnemyHP(int stage, int subStage, int difficulty) {
  World w;
  auto& hub = w.createObject("Hub").addComponent<Title_LevelSelect>();
  hub.StageCurrentNum = stage;
  hub.StageSubNumber = subStage;
  hub.DifficultNum = difficulty;
  hub.StageEnemiesHP();
  return hub.HpPoint;
}

// Plays a sub-stage on easy with the life base the title would pick, unless given one.
inline EndState playStage(uint32_t seed, int stage, int subStage, RunLog* out = nullptr, float enemyHP = 0,
                          PilotPlan plan = {}) {
  const float hp = enemyHP > 0 ? enemyHP : titleEnemyHP(stage, subStage, 0);
  World world;
  LogCapture log;
  auto games = std::make_unique<CountingGameService>(platform().answers(), LocalGameService::Script{});
  CountingGameService* counter = games.get();
  platform().install(std::move(games));
  EndState s;
  GameMnger* gm = openStage(seed, stage, subStage, hp, plan.plane - 1);
  if (!gm) return s;
  if (auto* pilot = world.findObjectOfType<TestPilot>()) {
    pilot->medalsAtGo = plan.medalsAtGo;
    pilot->ownShots = plan.ownShots;
  }
  // The plane's side shots, as its template fires them: the missile, or the pod's own shot.
  SideKills::tally() = {};
  const content::SideTemplate& side = content::planeSideTemplate(plan.plane);
  Ref<Object> sideShot = Resources::load(side.kind == content::SideKind::Pod ? content::kPodShotPath : side.path);
  if (sideShot) sideShot->addComponent<SideKills>();

  const uint64_t limit = 60 * 400;
  for (uint64_t f = 0; f < limit; ++f) {
    world.step(1 / 60.f);
    if (gm->PM) s.maxPowUP = std::max(s.maxPowUP, gm->PM->PowUP);
    BossControl* bc = gm->BossCtrl.get();
    if (!bc) continue;
    if (!s.bossCame && bc->BossOpen) {
      s.bossCame = true;
      s.bossOpenFrame = f;
    }
    if (!s.bossAwakeFrame && bc->BossOBJ && bc->BossOBJ->activeInHierarchy()) s.bossAwakeFrame = f;
    if (!s.bossKilled && gm->BossKilled) {
      s.bossKilled = true;
      s.bossDeadFrame = f;
    }
    if (s.bossKilled && !s.cleared && gm->GS == GameState::Gameover) {
      s.cleared = true;
      s.clearFrame = f;
    }
    // The result screen counts the stars and saves the stage's progress.
    if (s.cleared && !s.savedFrame && EncryptedPlayerPrefs::HasKey("StageName")) s.savedFrame = f;
    if (s.savedFrame && f > s.savedFrame + 60) break;
  }
  s.gs = static_cast<int>(gm->GS);
  s.gamescore = gm->gamescore;
  s.EnemyCount = gm->EnemyCount;
  s.EnemiesCount = gm->EnemiesCount;
  s.AllEnemiesCount = gm->AllEnemiesCount;
  s.GetCoinItemNum = gm->GetCoinItemNum;
  s.timeScaleAfter = Time::timeScale();
  s.stageName = EncryptedPlayerPrefs::GetInt("StageName");
  const std::string subKey = stage == 1 ? "SubStageName" : "SubStageName" + std::to_string(stage - 1);
  s.subStageName = EncryptedPlayerPrefs::GetInt(subKey);
  s.stars = EncryptedPlayerPrefs::GetInt(starKey(0, stage, subStage));
  std::ostringstream pos;
  for (const auto& o : world.objects())
    if (!o->isBeingDestroyed() && o->activeInHierarchy() && (o->compareTag("Items") || o->compareTag("Bullet"))) {
      const glm::vec3 p = o->transform().position();
      pos << o->name() << '@' << static_cast<int>(p.x * 100) << ',' << static_cast<int>(p.y * 100) << ';';
    }
  s.positions = pos.str();
  s.sideKills = SideKills::tally().kills;
  SideKills::tally() = {};
  if (out) {
    for (const LogLine& l : log.lines())
      if (l.level == LogLevel::Error) out->errors.push_back(l.text);
    out->achievementReports = counter->reports;
    out->reported = counter->reported;
  }
  Physics2D::resetLayerCollisions();
  return s;
}

}  // namespace zv::test
