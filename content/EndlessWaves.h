#pragma once
// The endless mode's wave templates: each a root with the wave runner, two lists of
// groups drawn from the stages' own rows, its bosses and the backgrounds it may lay. The manager of
// "Play_01" holds them in a list by start wave; the check below keeps any template that
// could not run out of that list, with a message saying why.
#include <string>
#include <vector>

#include "engine/Object.h"

namespace zv {
class GameMnger;
}

namespace zv::content {

// The start waves the manager can be given (0 to 16), one template each; past the last
// one the runner repeats it.
inline constexpr int kEndlessWaveCount = 17;
// Background entries a runner draws from: 1 to 39 (entry 0 is never drawn).
inline constexpr int kEndlessBackgrounds = 40;

// "Prefab/InfiWave00" to "Prefab/InfiWave16".
std::string endlessWavePath(int index);

// Why a template cannot run as an endless wave; empty when it can. A list without a
// group or a wave without a boss would never end.
std::vector<std::string> endlessWaveProblems(const Object& root);
// Why the manager's list cannot serve every start wave it can be given; empty when it can.
std::vector<std::string> endlessListProblems(const std::vector<Ref<Object>>& list);

// The manager's list: every endless template that passes the check, a refused one logged
// and left out (its start wave then plays the fallback stage).
void fillEndlessWaves(GameMnger& gm);

void registerEndlessWaves();

}  // namespace zv::content
