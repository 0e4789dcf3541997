/*
 * Moves dropped items and coin symbols with one routine each, and sets the coin label once at the
 * start. Both routines first apply a random drift, then, within magnet reach, a pull that gains
 * speed frame by frame. Items chase the plane and obey the manager's ItemMove; coin symbols chase
 * a fixed point and remove themselves there.
 */
#include "enemies/ItemDrop.h"

#include "core/EncryptedPlayerPrefs.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Graphics.h"
#include "play/GameMnger.h"
#include "player/PlayerMove.h"

namespace zv {

// ---------------------------------------------------------------- ItemDrop

void ItemDrop::onStart() {
  if (GameMnger* gm = GameMnger::find()) GM = gm;
  if (GM) PlayerObj = GM->Playerobj;
  if (PlayerObj) {
    Target = &PlayerObj->transform();
    PM = PlayerObj->getComponent<PlayerMove>();
    // Copied once: a later change of the plane's magnet does not reach items already out.
    if (PM) MagnetMeter = PM->MagnetMeter;
  }
  // The pull's starting speed. One drawn above kTopPullSpeed keeps its value, as the limit only
  // stops further gain: 6 stays 6.
  Speed = Random::range(0.01f, 8.0f);
  RandomY = Random::range(0.04f, 0.07f);
  RandomX = Random::range(-0.03f, 0.03f);
  startRoutine(Moving());
}

Routine ItemDrop::Moving() {
  // The wait sits in the loop header so that each continue below still gives up the frame.
  for (;; co_await nextFrame()) {
    // Pauses, continues and the plane's death hold every item where it is.
    if (!GM || !GM->ItemMove) continue;
    Transform& t = transform();
    const glm::vec3 p = t.position();
    t.setPosition({p.x - RandomX, p.y - RandomY, p.z});
    if (!PlayerObj || !Target) continue;
    if (glm::distance(t.position(), Target->position()) > MagnetMeter) continue;
    if (Speed < kTopPullSpeed) Speed += 0.1f;
    t.setPosition(moveTowards(t.position(), Target->position(), Speed * Time::deltaTime()));
  }
}

// ---------------------------------------------------------------- ItemCoinMoving

void ItemCoinMoving::onStart() {
  Target = kCounter;
  RandomY = Random::range(0.04f, 0.07f);
  RandomX = Random::range(-0.03f, 0.03f);
  startRoutine(&ItemCoinMoving::ItemMoveing);
}

Routine ItemCoinMoving::ItemMoveing() {
  for (;; co_await nextFrame()) {
    Transform& t = transform();
    const glm::vec3 p = t.position();
    t.setPosition({p.x - RandomX, p.y - RandomY, p.z});
    // Measured after the drift but before the pull, so a symbol pulled into range is removed on a
    // later frame.
    const float d = glm::distance(t.position(), Target);
    if (MagnetMeter >= d) {
      if (Speed < kTopPullSpeed) Speed += 0.1f;
      t.setPosition(moveTowards(t.position(), Target, Speed * Time::deltaTime()));
    }
    if (d <= kArrived) {
      destroy(gameObject());
      co_return;
    }
  }
}

// ---------------------------------------------------------------- ItemCoinBuff

void ItemCoinBuff::onStart() {
  // Otherwise the label keeps the text it already has.
  if (GetCoinNumText && EncryptedPlayerPrefs::GetInt("randombuff") == 1) GetCoinNumText->setText(" +100");
}

}  // namespace zv
