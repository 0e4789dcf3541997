#pragma once
// What the game sounds like in one frame, handed to the tone mixer: every audible play
// and one-shot since the last frame is a tone; every looping source playing now is its
// loop, at its volume times the listener's, silent while muted or while the listener is
// paused. The game's audio log is read, never changed.
#include <cstddef>

namespace zv::app {

class ToneMixer;

class AudioFeed {
 public:
  void hear(ToneMixer& mixer);
  // Forgets where it was in the log (a new world).
  void reset() { seen_ = 0; }

 private:
  size_t seen_ = 0;
};

}  // namespace zv::app
