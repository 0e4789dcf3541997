// Effect templates and the sprite table: every sprite is a named placeholder shape.
#include "content/Content.h"
#include "content/Looks.h"
#include "engine/Scene.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprites.h"

namespace zv::content {

void registerSprites() {
  Sprites::define("plane", {Shape::Triangle, {0.9f, 1.0f}, rgb(90, 200, 255)});
  Sprites::define("muzzle_flash", {Shape::Circle, {0.3f, 0.3f}, rgb(255, 240, 150)});
  Sprites::define("shield", {Shape::Circle, {1.4f, 1.4f}, rgb(120, 220, 255, 90)});
  Sprites::define("drone", {Shape::Circle, {0.4f, 0.4f}, rgb(160, 255, 160)});
  Sprites::define("enemy_a", {Shape::Circle, {0.9f, 0.9f}, rgb(220, 70, 70)});
  Sprites::define("ground_block", {Shape::Rectangle, {kGroundWidth, 47.5f}, rgb(40, 90, 110)});
  Sprites::define("ground_stripe", {Shape::Rectangle, {kGroundWidth, 0.6f}, rgb(60, 120, 140)});
  Sprites::define("star", {Shape::Triangle, {1.0f, 1.0f}, rgb(255, 220, 60)});
  Sprites::define("icon_heart", {Shape::Circle, {0.5f, 0.5f}, rgb(255, 80, 120)});
  // The title's free-coin gift, shut and opened, the coins' light over the opened one, and
  // the stage result's mark of a first clear won before (a silver rosette with a tick).
  Sprites::define("gift_box", {Shape::Rectangle, {3.2f, 3.2f}, rgb(200, 60, 80)});
  Sprites::define("gift_box_open", {Shape::Rectangle, {3.2f, 3.2f}, rgb(255, 215, 60)});
  Sprites::define("gift_shine", {Shape::Rectangle, {3.6f, 3.6f}, rgb(255, 250, 180, 120)});
  Sprites::define("icon_first_clear", {Shape::Rectangle, {0.5f, 0.5f}, rgb(128, 128, 128)});
  // The helps' finger pointing at what to press.
  Sprites::define("icon_finger", {Shape::Rectangle, {0.9f, 0.9f}, rgb(255, 220, 80, 220)});
}

void registerEffectTemplates() {
  // A short burst that removes itself: the look of every small effect until each has its own.
  auto burst = [](Color c) {
    return [c](ObjectBuilder& root) {
      root.add<ParticleSystem>({.duration = 0.5f,
                                .loop = false,
                                .startLifetime = 0.4f,
                                .startSpeed = 2.0f,
                                .startSize = 0.2f,
                                .startColor = c,
                                .rateOverTime = 0,
                                .burstCount = 12,
                                .stopAction = StopAction::Destroy,
                                .useUnscaledTime = true});
    };
  };
  for (int i = 0; i < 4; ++i) Resources::define("Prefab/MissileHit" + std::to_string(i), burst(rgb(255, 200, 80)));
  Resources::define("Prefab/InfiStartBtnEff", burst(rgb(255, 255, 120)));
  Resources::define("Prefab/DoubleCoinEff", burst(rgb(255, 220, 60)));
  // The combo step and the score rating of the results.
  // The lesson's ring around the medal: it stays until the lesson takes it away.
  Resources::define("Prefab/Tutorial/TutoSelect", [](ObjectBuilder& root) {
    root.add<ParticleSystem>({.duration = 1.0f,
                              .loop = true,
                              .startLifetime = 0.6f,
                              .startSpeed = 1.0f,
                              .startSize = 0.25f,
                              .startColor = rgb(255, 255, 160),
                              .rateOverTime = 20});
  });
  Resources::define("Prefab/Effect/Combo", burst(rgb(255, 200, 80)));
  Resources::define("Prefab/Effect/ScoreStart", burst(rgb(255, 255, 255)));
  Resources::define("Prefab/Effect/Title", burst(rgb(255, 240, 120)));
  Resources::define("Prefab/Effect/TitleHighScore", burst(rgb(120, 255, 160)));
  Resources::define("Prefab/Effect/TitlePerfect", burst(rgb(255, 120, 255)));
  // The bomb's extra visuals of planes 2, 5 and 12.
  Resources::define("Prefab/Effect/BombP2", burst(rgb(255, 160, 60)));
  Resources::define("Prefab/Effect/BombP5", burst(rgb(255, 90, 60)));
  Resources::define("Prefab/Effect/BombP12", burst(rgb(255, 255, 120)));
}

}  // namespace zv::content
