/*
 * Runs a few independent title behaviours: tweens, captions written into Text widgets, and a plane
 * switch. MyUISlider passes its slider's value through Format every frame, while Option reads the
 * sign-in state only when enabled. The plane switch tests the saved best score to decide the lock
 * on planes 2 and 3, and stores the chosen number under "Player". TitleGameManager configures
 * EncryptedPlayerPrefs in its onStart, before its buttons read or write saved values.
 */
#include "title/TitleSmall.h"

#include <limits>

#include "core/EncryptedPlayerPrefs.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/platform/GameService.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Chain.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "play/Hud.h"

namespace zv {

using hud::show;

void TitleIdle::onEnable() {
  Tween::moveBy(gameObject(), {{"y", 0.2f}, {"speed", 0.2f}, {"easeType", "easeInOutQuad"}, {"loopType", "pingPong"}});
  callLater(&TitleIdle::Setacitive, 0.4f);
}

void TitleIdle::Setacitive() { show(titleText, true); }

void TitlePlayerIdle::onStart() { tw::moveX(transform(), 0.1f, 1.5f).ease(Ease::InOutQuad).loops(-1, Loop::Yoyo); }

void MyUISlider::ChangeValue() {
  if (!mSlider || !mText) return;
  mText->setText(Format(strLabelType, mSlider->value()));
}

std::string MyUISlider::Format(const std::string& form, float value) {
  if (form == "{0}") return formatFloat(value);
  // "{0:" digits '.' zeros hashes "}"
  const std::string head = "{0:", tail = "}";
  // The length test comes first, so the prefix and the closing brace cannot overlap and the substr
  // length below cannot wrap round.
  if (form.size() < head.size() + tail.size() || form.compare(0, head.size(), head) != 0 ||
      form.compare(form.size() - 1, 1, tail) != 0)
    return formatFloat(value);
  const std::string pattern = form.substr(head.size(), form.size() - head.size() - tail.size());
  const size_t dot = pattern.find('.');
  const std::string whole = pattern.substr(0, dot);
  const std::string decimals = dot == std::string::npos ? "" : pattern.substr(dot + 1);
  // The whole part only has to consist of '0' and '#'; its length does not pad the number. An
  // empty pattern, as in "{0:}", ends here too.
  if (whole.empty() || whole.find_first_not_of("0#") != std::string::npos) return formatFloat(value);
  const size_t zeros = decimals.find_first_not_of('0');
  // For "0.0#" the decimals are "0#", so shown is 1 and most is 2: 0.5 becomes "0.50", then "0.5",
  // and 1 becomes "1.0".
  const int shown = static_cast<int>(zeros == std::string::npos ? decimals.size() : zeros);
  if (decimals.find_first_not_of('#', static_cast<size_t>(shown)) != std::string::npos) return formatFloat(value);
  const int most = static_cast<int>(decimals.size());
  std::string text = formatFixed(value, most);
  // The optional decimals go when they are 0.
  for (int cut = most; cut > shown && !text.empty() && text.back() == '0'; --cut) text.pop_back();
  // With only optional decimals, as in "0.##", 1 is cut from "1.00" to "1.", and the bare point
  // goes here.
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

void Option::onEnable() {
  if (LoginText) LoginText->setText(platform().games().isSignedIn() ? kSignOut : kSignIn);
}

void TitleGameManager::onStart() { EncryptedPlayerPrefs::configure(); }

float TitleGameManager::SavedBestScore() const {
  // The play saves its best score as a whole number: read as a float it would never pass
  // its tag, and the planes would never open.
  constexpr int kNone = std::numeric_limits<int>::min();
  // The smallest int stands for an absent key, so a saved best of 0 still counts as saved and does
  // not fall back to score.
  const int best = EncryptedPlayerPrefs::GetInt("BestScore", kNone);
  const float value = best == kNone ? score : static_cast<float>(best);
  Log::info("BestScore " + formatFloat(value));
  return value;
}

void TitleGameManager::SavePlayer(int n) {
  EncryptedPlayerPrefs::SetInt("Player", n);
  Log::info("Player " + std::to_string(EncryptedPlayerPrefs::GetInt("Player")));
}

void TitleGameManager::PlayerChange01() {
  show(Player01, true);
  show(Player02, false);
  show(Player03, false);
  show(RightButton, false);
  show(LockButton, false);
  PS = PlayerState::PlayerSkin01;
  Ps = 1;
  SavePlayer(1);
}

void TitleGameManager::PlayerChange02() {
  show(LockButton, true);
  BestScore = SavedBestScore();
  // The lock is shown first and lifted only here; the threshold itself opens the plane, so 100 is
  // enough and 99 is not.
  if (BestScore >= kOpens2) show(LockButton, false);
  show(RightButton, true);
  show(Player02, true);
  show(Player01, false);
  PS = PlayerState::PlayerSkin02;
  Ps = 2;
  SavePlayer(2);
}

void TitleGameManager::PlayerChange03() {
  show(LockButton, true);
  BestScore = SavedBestScore();
  if (BestScore >= kOpens3) show(LockButton, false);
  show(RightButton, true);
  show(Player03, true);
  show(Player02, false);
  show(Player01, false);
  Ps = 3;
  SavePlayer(3);
}

}  // namespace zv
