#include "content/HudLabels.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"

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
  if (Slider* s = source.get()) write(*this, prefix + std::to_string(static_cast<int>(std::lround(s->value()))));
}

void EndlessWaveLabel::onLateUpdate() {
  GameMnger* gm = GameMnger::find();
  if (!gm || !gm->InfinityMode) {
    write(*this, "");
    return;
  }
  const std::string caption = gm->LLangP && !gm->LLangP->InfistageName.empty() ? gm->LLangP->InfistageName : "WAVE";
  write(*this, caption + " " + std::to_string(gm->ClearWave + 1));
}

void TextCopy::onLateUpdate() {
  if (Text* s = source.get()) write(*this, s->text());
}

void TimedFill::onUpdate() {
  elapsed_ += Time::deltaTime();
  if (Slider* s = gameObject().getComponent<Slider>())
    s->setValue(seconds > 0 ? std::min(elapsed_ / seconds, 1.0f) : 1.0f);
}

}  // namespace zv::content
