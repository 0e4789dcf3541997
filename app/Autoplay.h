#pragma once
// The built-in pilot of `zarvoline --autoplay`: on the title it chooses plane 1, stage 1-1
// on easy and presses the start button; in the play it lets the countdown run, steers the
// plane in a slow figure of eight and, before the run's time is up, pauses and gives up
// to the title. It prints every scene it reaches and every play state it sees.
#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

namespace zv::app {

class Autoplay {
 public:
  // `seconds`: the run's length, so the pilot can be back on the title before it ends;
  // without one it stays kPlaySeconds in the play scene, whatever happens there, and then
  // asks the game to quit on the title.
  explicit Autoplay(std::optional<double> seconds);

  // Looks at the frame just stepped and queues what the pilot does next.
  void afterFrame();

  const std::vector<std::string>& scenes() const { return scenes_; }
  const std::vector<std::string>& states() const { return states_; }
  bool backOnTitle() const { return backOnTitle_; }
  // "Autoplay: scenes Logo > Start > ...; play states Starting > Play > ..."
  std::string report() const;

  static constexpr double kPlaySeconds = 30;
  // How long before the end of the run the pilot gives up: enough to reach the title.
  static constexpr double kGiveUpMargin = 3;
  static constexpr int kTitleWaitFrames = 30;

 private:
  void onTitle();
  void inPlay();
  void steer();
  void giveUp();

  std::optional<double> seconds_;
  int64_t frame_ = 0;
  int64_t sceneFrame_ = 0;    // frames since the current scene loaded
  int64_t playFrames_ = 0;    // frames in the play state
  std::string scene_;
  int state_ = -1;
  bool started_ = false, played_ = false, backOnTitle_ = false;
  bool fingerDown_ = false, paused_ = false, gaveUp_ = false;
  std::vector<std::string> scenes_, states_;
  // What the plane picked up, seen as rises of the play's coin count and medal stock.
  int coinsSeen_ = 0, medalsSeen_ = 0, coinPickUps_ = 0, medalPickUps_ = 0;
  glm::vec2 finger_{0, 0};  // where the held finger is on the screen
};

}  // namespace zv::app
