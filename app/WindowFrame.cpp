/*
 * Composes one frame's draw list and works out the tint that the scene's light and fog give the
 * world. Both read the current world and render settings afresh on each call and keep no state
 * here. The tint is returned apart from the list: buildWindowFrame does not apply it.
 */
#include "app/WindowFrame.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "app/WindowAds.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/Tween.h"

namespace zv::app {

namespace {

float fogAmount(const RenderSettings& s, float distance) {
  switch (s.fogMode) {
    case FogMode::Linear: {
      float span = s.fogEndDistance - s.fogStartDistance;
      // With no width to fade over, the fog is a step at the end distance, which also avoids
      // dividing by zero. Otherwise fog from 10 to 30 gives 0.25 at distance 15.
      if (span <= 0) return distance >= s.fogEndDistance ? 1.0f : 0.0f;
      return std::clamp((distance - s.fogStartDistance) / span, 0.0f, 1.0f);
    }
    case FogMode::Exponential:
      return std::clamp(1.0f - std::exp(-s.fogDensity * distance), 0.0f, 1.0f);
    case FogMode::ExponentialSquared: {
      float d = s.fogDensity * distance;
      return std::clamp(1.0f - std::exp(-d * d), 0.0f, 1.0f);
    }
  }
  return 0;
}

}  // namespace

WorldTint worldTint() {
  WorldTint tint;
  const RenderSettings& s = RenderSystem::current().settings;
  glm::vec3 level(0);
  bool lit = false;
  for (const Light* l : world().findObjectsOfType<Light>()) {
    if (!l->enabled() || l->type() != LightType::Directional) continue;
    Color c = l->color();
    level += glm::vec3(c.r, c.g, c.b) * std::max(l->intensity(), 0.0f);
    lit = true;
  }
  if (lit) {
    glm::vec3 floor(s.ambientSkyColor.r, s.ambientSkyColor.g, s.ambientSkyColor.b);
    // Multiplying cannot brighten past full, so light above 1 goes into add at half strength:
    // white light of intensity 1.5 gives multiply 1 and add 0.25. A level of 0.3 over an ambient
    // of 0.5 gives multiply 0.5.
    glm::vec3 m = glm::clamp(glm::max(level, floor), glm::vec3(0), glm::vec3(1));
    glm::vec3 a = glm::clamp(level - glm::vec3(1), glm::vec3(0), glm::vec3(1)) * 0.5f;
    tint.multiply = {m.x, m.y, m.z, 1};
    float strongest = std::max({a.x, a.y, a.z});
    if (strongest > 0) tint.add = {a.x, a.y, a.z, 1};
  }
  if (s.fog) {
    // Stays in use when there is no main camera.
    float distance = 10;
    if (const Camera* cam = Camera::main()) distance = std::fabs(cam->transform().position().z);
    float amount = fogAmount(s, distance);
    if (amount > 0) tint.fog = s.fogColor.withAlpha(amount);
  }
  return tint;
}

void buildWindowFrame(DrawList& out, const AdOverlay* ad) {
  RenderSystem::current().buildDrawList(out);
  glm::vec2 size(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  // Painted after everything sorted before it, in this order: the banner over the game,
  // the camera's fade over both, the ad card over all.
  AdOverlay::appendBanner(out, size);
  float fade = Tween::cameraFadeAlpha();
  if (fade > 0) {
    const glm::vec2 full[4] = {{0, 0}, {size.x, 0}, size, {0, size.y}};
    out.addPolygon(full, Color::black().withAlpha(std::min(fade, 1.0f)), DrawPass::Overlay, INT_MAX);
  }
  // A null overlay leaves out just the card; the banner does not depend on it.
  if (ad) ad->appendDrawItems(out, size);
}

}  // namespace zv::app
