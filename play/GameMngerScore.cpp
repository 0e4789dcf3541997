// The score and the kill combo, the coins picked up, the stage's score rating, and the
// HUD's message box and muzzle flash.
#include <string>

#include "engine/Format.h"
#include "engine/render/Camera.h"
#include "engine/tween/Chain.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphics.h"
#include "play/GameMnger.h"
#include "play/Hud.h"
#include "play/ResultRules.h"
#include "play/ScoreTitleImg.h"
#include "player/PlayerMove.h"
#include "text/play/Localizing_Language_Play.h"

namespace zv {

using hud::setText;
using hud::show;

namespace {
// The kills in a row before this one at which the multiplier steps up.
struct ComboStep {
  int before;
  int ComboScor;
  const char* caption;
  std::string Localizing_Language_Play::*message;
};
// The match is on the count before the kill, so the 15th, 35th and 60th kills in a row bring X2,
// X3 and X4.
constexpr ComboStep kComboSteps[] = {
    {14, 2, "X2", &Localizing_Language_Play::ComboMessageSRT1},
    {34, 3, "X3", &Localizing_Language_Play::ComboMessageSRT2},
    {59, 4, "X4", &Localizing_Language_Play::ComboMessageSRT3},
};

// The banner's run across the canvas, each leg from where the last one left it.
struct BannerLeg {
  float by, seconds, delay;
  Ease ease;
};
// The offsets add up to zero: 1138 in, a further 1138 out from 1.5 to 2.5 seconds, then an instant
// -2276 at 3 seconds. A changed leg must keep that sum, or the banner starts its next run from
// another place.
constexpr BannerLeg kBannerLegs[] = {
    {1138, 0.5f, 0, Ease::OutElastic},
    {1138, 1, 1.5f, Ease::OutElastic},
    {-2276, 0, 3, Ease::Linear},
};

std::string number(int n) { return formatNumber(std::int64_t{n}); }
}  // namespace

// Adds no points: gamescore must already hold them when this redraws it. The exact match on combo
// announces a step once as the streak passes it, not on each later kill.
void GameMnger::Score() {
  GmaeScore();
  const int before = combo;
  combo = before + 1;
  for (const ComboStep& step : kComboSteps) {
    if (step.before != before) continue;
    ComboScor = step.ComboScor;
    setText(Text_Combo, step.caption);
    ComboTextON();
    if (LLangP) setText(comboMessage, LLangP.get()->*step.message);
    setText(comboX2Text, step.caption);
  }
}

void GameMnger::GmaeScore() { setText(Text_GameScore, number(gamescore)); }

void GameMnger::ComboTextON() {
  if (ComboText)
    for (const BannerLeg& leg : kBannerLegs)
      tw::moveLocalX(ComboText->transform(), leg.by, leg.seconds).ease(leg.ease).delay(leg.delay).relative();
  if (ComboEffect) instantiate(*ComboEffect, transform().position(), transform().rotation());
}

// Coin holds only what this play picked up; the result routines add it to the saved balance in
// Coins.
void GameMnger::CoinGet() {
  Coin += coin1;
  setText(Text_Coin, number(Coin));
}

void GameMnger::CoinGet2() {
  Coin += coin2;
  setText(Text_Coin, number(Coin));
}

void GameMnger::CoinGet3() {
  Coin += coin3;
  setText(Text_Coin, number(Coin));
}

// Sets the point that the result effects share, so it must run before they spawn. It copies the
// camera's x at that moment, or takes 0 without a camera; a later camera move does not shift it.
void GameMnger::GetComeraPosition(float ypos) {
  const Camera* cam = Camera::main();
  EffPOS = {cam ? cam->transform().position().x : 0.f, ypos, -2.f};
}

// A missing template yields nullptr, so callers may pass effects that are not set.
Object* GameMnger::Spawn(const Ref<Object>& tmpl, glm::vec3 at) {
  return tmpl ? &instantiate(*tmpl, at, transform().rotation()) : nullptr;
}

// Relies on the EffPOS that StageClearText set before starting ResultStarCount. With EnemyMaxScore
// at 1000, a score of 960 spawns TitleHighScoEff and TitleEff, while 1000 spawns TitlePerpectEff
// and TitleEff; ScoreStartEff comes at any score.
void GameMnger::StageScoreMessage() {
  const float s = static_cast<float>(gamescore), m = static_cast<float>(EnemyMaxScore);
  if (0.95f * m <= s && s < 0.99f * m) {
    Spawn(TitleHighScoEff, EffPOS);
    Spawn(TitleEff, EffPOS);
  }
  if (m <= s) {
    Spawn(TitlePerpectEff, EffPOS);
    Spawn(TitleEff, EffPOS);
  }
  Spawn(ScoreStartEff, EffPOS);
  if (ScoreTitleText)
    tw::moveLocalX(ScoreTitleText->transform(), 1138, 0.5f).ease(Ease::OutElastic).delay(0.1f).relative();
}

// Writes to the same ScoreTitleImg that StageClearText fills from the star rating, but chooses the
// image by score.
void GameMnger::ScoreMessageText() {
  if (!LLangP || !LLangP->ClearMessage_Clone) return;
  if (auto* rating = LLangP->ClearMessage_Clone->getComponent<ScoreTitleImg>())
    rating->show(ratingImage(static_cast<float>(gamescore), static_cast<float>(EnemyMaxScore)));
}

void GameMnger::ShowDialog(float width, const std::string& text, float hideAfter, float height) {
  show(Dialog, true);
  if (rectTransform) rectTransform->setSizeDelta({width, height});
  setText(DialogText, text);
  callLater(&GameMnger::DialLogHide, hideAfter);
}

// Puts back the fixed box size, since ShowDialog resizes it for each message.
void GameMnger::DialLogHide() {
  show(Dialog, false);
  if (rectTransform) rectTransform->setSizeDelta({150, 174.77f});
}

// The effect belongs to the player, so nothing happens without PM. GunFire is a separate flag that
// callers set alongside this.
void GameMnger::FireEffectOn() {
  if (PM) show(PM->FireEffect, true);
}

void GameMnger::FireEffectOff() {
  if (PM) show(PM->FireEffect, false);
}

}  // namespace zv
