#pragma once
// The title's small behaviours: the bob of the title and the sway of its planes, the value
// label of a slider, the sign-in caption of the options, and an early three-plane switcher.
#include <string>

#include "engine/Object.h"

namespace zv {

class GameMnger;
class Slider;
class Text;

// Bobs its object up and down for as long as it is shown; the title text under it comes
// on a moment after each showing.
class TitleIdle : public Behaviour {
  ZV_METHODS(TitleIdle, Setacitive)
  Ref<Object> titleText;

  void onEnable() override;
  void Setacitive();
};

// Sways its object to and fro along x, without end.
class TitlePlayerIdle : public Behaviour {
  ZV_CLASS(TitlePlayerIdle)
  void onStart() override;
};

// A slider's value in its label, every frame.
class MyUISlider : public Behaviour {
  ZV_METHODS(MyUISlider, ChangeValue)
  Ref<Slider> mSlider;
  Ref<Text> mText;
  // The label's form: "{0}", or "{0:0.0#}" style, as many '0' decimals always shown and
  // as many '#' more when they are not 0.
  std::string strLabelType = "{0:0.0#}";
  // Kept from the scene; no behaviour reads them.
  float MinValue = 0, MaxValue = 1;
  int _Count = 0;
  float _CeilValue = 0, _SliderValue = 0.1f;

  void onUpdate() override { ChangeValue(); }
  void ChangeValue();
  // The value in a label form as above; a form it cannot read shows the value's general form.
  static std::string Format(const std::string& form, float value);
};

// The options' sign-in caption, set each time the options open.
class Option : public Behaviour {
  ZV_CLASS(Option)
  static constexpr const char* kSignIn = "Sign in with Google";
  static constexpr const char* kSignOut = "Sign out with Google";
  Ref<Text> LoginText;
  void onEnable() override;
};

// Three planes shown one at a time; the second and third open with the best score.
class TitleGameManager : public Behaviour {
  ZV_METHODS(TitleGameManager, PlayerChange01, PlayerChange02, PlayerChange03, RightButtonAction)
  enum class PlayerState { PlayerSkin01 = 0, PlayerSkin02 = 1, PlayerSkin03 = 2 };
  Ref<GameMnger> GM;  // kept from the scene, not read
  Ref<Object> Player01, Player02, Player03, RightButton, LockButton;
  PlayerState PS = PlayerState::PlayerSkin01;
  int Ps = 0;
  float score = 0, BestScore = 0;
  int Coin = 0;  // kept from the scene, not read

  void onStart() override;
  void PlayerChange01();
  void PlayerChange02();
  void PlayerChange03();
  void RightButtonAction() { PlayerChange02(); }

 private:
  // The best score opens planes 2 and 3 at these scores.
  static constexpr float kOpens2 = 100, kOpens3 = 200;
  void SavePlayer(int n);
  // The saved best score, or `score` when there is none.
  float SavedBestScore() const;
};

}  // namespace zv
