#pragma once
// The built-in player of `zarvoline --autoplay`: on the title it presses the start button
// (the title starts from the choice keys the runner wrote), in the play its pilot flies
// the plane, takes the continues offered and, once the play is over, leaves its result
// screen for the title. With a time limit it gives up by the pause screen only when the
// time would run out first. At the end it has one summary line of the run.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <map>
#include <memory>

#include "app/PlayChoice.h"
#include "app/Pilot.h"
#include "app/TitleShopper.h"
#include "engine/Ref.h"
#include "play/GameMnger.h"

namespace zv {
class BossControl;
class Enemy;
class GameMnger;
}  // namespace zv

namespace zv::app {

class Autoplay {
 public:
  // `seconds`: the run's length, so the pilot can be back on the title before it ends;
  // `giveUpMargin`: how long the way back takes.
  Autoplay(PlayChoice choice, std::optional<double> seconds, double giveUpMargin = kGiveUpMargin);
  // The campaign's player: its pilot flies within `limits`, and on the title it first
  // spends its coins at the shops (when `shop`).
  Autoplay(PlayChoice choice, Pilot::Limits limits, bool shop);
  // The title's guide and shopper hold on to this player's HUD: it stays where it is made.
  Autoplay(const Autoplay&) = delete;
  Autoplay& operator=(const Autoplay&) = delete;

  // Looks at the frame just stepped and queues what the player does next.
  void afterFrame();

  enum class Result { None, Cleared, GameOver, GaveUp };
  Result result() const { return result_; }
  const std::vector<std::string>& scenes() const { return scenes_; }
  const std::vector<std::string>& states() const { return states_; }
  bool backOnTitle() const { return backOnTitle_; }
  bool played() const { return played_; }
  // The title did not let the play start in time: the run ended there, unplayed.
  bool titleStuck() const { return titleStuck_; }
  const Pilot& pilot() const { return pilot_; }

  // What the play came to, as its HUD and result screen showed it.
  struct Outcome {
    int stars = 0, score = 0, kills = 0, counted = 0, livesLost = 0, continues = 0, wave = 0;
    int spent = 0;            // coins paid at the title's shops before the play
    double killTime = 0;      // a group enemy's mean time from entering the field to its death, seconds
    int timed = 0;            // the kills that mean is over
    double groups = 0;        // play time until the boss came or the stage was cleared
    double longestWave = 0;   // the endless mode: the longest wave cleared, seconds
  };
  const Outcome& outcome() const { return outcome_; }

  // "Autoplay: Logo > Start > Title > Play_01 > Title; 1-1 easy, plane 1: cleared, 3 stars,
  // score 12,340, kills 41 (45 in the stage), lives lost 0, continues 0, time 1:52.3 (play 1:44.1)"
  std::string summary() const;

  static constexpr int kTitleWaitFrames = 30;
  // How long before the end of the run the pilot gives up: enough to reach the title. In a
  // window the way back plays a video ad of five seconds first.
  static constexpr double kGiveUpMargin = 3, kWindowGiveUpMargin = 9;
  // A play in which no enemy has been seen for this long has nothing left to fight.
  static constexpr double kStallSeconds = 60;
  // A title that does not let the play start in this long (its helps and shops included)
  // ends the run.
  static constexpr double kTitleGiveUpSeconds = 60;

 private:
  void onTitle();
  void inPlay();
  void giveUp();
  void leave();
  void record();
  void timeKills();

  PlayChoice choice_;
  std::optional<double> seconds_;
  double giveUpMargin_;
  Pilot pilot_;
  TitleGuide guide_;
  int64_t sceneFrame_ = 0, playFrames_ = 0, leaveWait_ = 0;
  double runSeconds_ = 0, playSeconds_ = 0, titleSeconds_ = 0;
  double quietSince_ = 0;  // play time when an enemy was last seen
  std::string scene_;
  int state_ = -1;
  bool started_ = false, played_ = false, backOnTitle_ = false, titleStuck_ = false;
  bool givingUp_ = false, backKey_ = false, adPressed_ = false;
  bool shop_ = false;
  bool measure_ = false;  // the campaign's figures: kill times, the group phase
  std::unique_ptr<TitleShopper> shopper_;
  // The group enemies in the field: since when, and where they were last seen.
  struct Watch {
    Ref<Enemy> enemy;
    double since = 0;
    float y = 0;
  };
  std::map<uint64_t, Watch> watched_;
  Ref<BossControl> control_;
  GameState lastState_ = GameState::Starting;
  double endAt_ = 0;  // play time when the play last turned to its end state
  double waveFrom_ = 0;  // the endless mode: play time when the wave under way began
  int wavesSeen_ = 0;
  bool waveSeen_ = false;
  double bossAt_ = -1;   // the endless mode: play time when the wave's boss came, or none yet
  double killSum_ = 0;
  Result result_ = Result::None;
  Outcome outcome_;
  std::vector<std::string> scenes_, states_;
};

const char* resultName(Autoplay::Result r);

// A run's time as the summary shows it: minutes, seconds and the tenth ("1:05.3").
std::string clockText(double seconds);

}  // namespace zv::app
