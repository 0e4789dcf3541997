/*
 * Labels and helpers that poll: each one reads its source anew on its own callback and pushes the
 * result into its own object, so no source has to announce a change. The three text labels share
 * one helper, which leaves an unchanged text alone.
 */
#include "content/HudLabels.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "play/GameMnger.h"
#include "text/play/Localizing_Language_Play.h"

namespace zv::content {

namespace {
void write(Behaviour& self, const std::string& s) {
  if (Text* t = self.gameObject().getComponent<Text>())
    if (t->text() != s) t->setText(s);
}
}  // namespace

void SliderCount::onLateUpdate() {
  // Rounds to the nearest whole number, so a value of 2.6 reads as 3.
  if (Slider* s = source.get()) write(*this, prefix + std::to_string(static_cast<int>(std::lround(s->value()))));
}

void EndlessWaveLabel::onLateUpdate() {
  GameMnger* gm = GameMnger::find();
  if (!gm || !gm->InfinityMode) {
    write(*this, "");
    return;
  }
  const std::string caption = gm->LLangP && !gm->LLangP->InfistageName.empty() ? gm->LLangP->InfistageName : "WAVE";
  // ClearWave is one behind the wave shown: 3 reads "WAVE 4".
  write(*this, caption + " " + std::to_string(gm->ClearWave + 1));
}

void TextCopy::onLateUpdate() {
  if (Text* s = source.get()) write(*this, s->text());
}

void TimedFill::onUpdate() {
  elapsed_ += Time::deltaTime();
  // Works in fractions: 0.5 s of 2 gives 0.25. A `seconds` of zero or less fills the bar at once
  // instead of dividing by it.
  if (Slider* s = gameObject().getComponent<Slider>())
    s->setValue(seconds > 0 ? std::min(elapsed_ / seconds, 1.0f) : 1.0f);
}

void UnderRect::place() {
  Object* r = rect.get();
  Camera* cam = Camera::main();
  const RectTransform* rt = r ? r->getComponent<RectTransform>() : nullptr;
  if (!rt || !cam) return;
  // The canvas laid out for this screen, as the picture is.
  for (Transform* t = &r->transform(); t; t = t->parent())
    if (Canvas* c = t->gameObject().getComponent<Canvas>(); c && c->isRootCanvas()) c->fit();
  glm::vec3 c[4];
  rt->getWorldCorners(c);
  // The distance from the camera to the plane z = 0: a camera at z -10 gives 10.
  const float along = -cam->transform().position().z;
  // Opposite corners are enough: their mean is the centre, their absolute differences the box
  // size.
  const glm::vec3 a = cam->screenToWorldPoint({c[0].x, c[0].y, along});
  const glm::vec3 b = cam->screenToWorldPoint({c[2].x, c[2].y, along});
  transform().setPosition({(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, depth});
  if (BoxCollider2D* box = gameObject().getComponent<BoxCollider2D>()) {
    const glm::vec2 size{std::abs(b.x - a.x), std::abs(b.y - a.y)};
    if (box->size() != size) box->setSize(size);
  }
}

}  // namespace zv::content
