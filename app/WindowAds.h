#pragma once
// The rewarded video of the ads stand-in as the window shows it: a dark card over the
// game that says it stands in for a video, with the seconds to the reward and a close
// button. Closing it before the countdown ends skips the ad; when the countdown ends the
// video has been watched and the card goes. Every press and the back key go to the card
// while it is up. It counts real time, as the game pauses itself for an ad. The
// placement's name goes to the log. The stand-in's banner, while shown, is a strip at
// the bottom of the screen.
#include <glm/vec2.hpp>
#include <string>

namespace zv {
class DrawList;
class LocalAds;
}  // namespace zv

namespace zv::app {

class AdOverlay {
 public:
  static constexpr float kVideoSeconds = 5;

  explicit AdOverlay(float videoSeconds = kVideoSeconds) : length_(videoSeconds) {}
  AdOverlay(const AdOverlay&) = delete;
  AdOverlay& operator=(const AdOverlay&) = delete;

  // Plays the videos of the current world's ads stand-in from now on; false when the
  // world's ads service is not the stand-in (a real service shows its own).
  bool attach();
  // Stops playing them; a video on screen fails, as its player has gone.
  void detach();

  bool active() const { return active_; }
  const std::string& placement() const { return placement_; }
  // Whole seconds left, as the countdown shows them.
  int secondsLeft() const;

  void begin(const std::string& placement);
  void update(float realSeconds);
  // A press at a point of the game's screen: the close button skips the ad.
  void press(glm::vec2 screen, glm::vec2 screenSize);
  // The back key does what the close button does.
  void back();

  // The card's close button on a screen of that size (screen pixels, y up).
  struct Box {
    glm::vec2 min{0}, max{0};
    bool contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < max.x && p.y < max.y; }
  };
  static Box closeButton(glm::vec2 screenSize);
  // The card, painted over everything already in the list.
  void appendDrawItems(DrawList& out, glm::vec2 screenSize) const;
  // The banner strip of the current world's ads stand-in while it is shown (over the
  // game, under the card). It only shows: a press on it goes to the game.
  static Box bannerStrip(glm::vec2 screenSize);
  static void appendBanner(DrawList& out, glm::vec2 screenSize);

 private:
  LocalAds* standIn() const;
  void end(bool watched);

  float length_;
  float elapsed_ = 0;
  bool active_ = false, attached_ = false;
  std::string placement_;
};

}  // namespace zv::app
