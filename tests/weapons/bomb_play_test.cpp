// Every plane's bomb in a real play: it logs nothing, fires the projectiles its sequence
// names (twelve for planes 7 and 8, one for planes 9 and 19 to 25, none for the others),
// and these are gone again soon after.
#include <string>
#include <vector>

#include "engine/ui/Controls.h"
#include "play/PlayFixture.h"
#include "player/PlayerMove.h"
#include "weapons/Spaceship.h"

namespace zv::test {

namespace {

struct BombRow {
  int plane;
  int projectiles;
};

constexpr int projectilesOf(int plane) {
  if (plane == 7 || plane == 8) return 12;
  if (plane == 9 || (plane >= 19 && plane <= 25)) return 1;
  return 0;
}

std::vector<BombRow> everyPlane() {
  std::vector<BombRow> rows;
  for (int p = 1; p <= 26; ++p) rows.push_back({p, projectilesOf(p)});
  return rows;
}

class BombPlay : public PlayTest, public ::testing::WithParamInterface<BombRow> {};

}  // namespace

TEST_P(BombPlay, TheBombFiresWhatItsSequenceNamesAndLogsNoError) {
  const BombRow row = GetParam();
  GameMnger& g = quietPlay(1, 1, 0, row.plane - 1);
  g.StarSlider->setValue(3);
  g.PM->PowUP = 3;
  log.clear();
  g.ItemBomb();
  ASSERT_FALSE(g.BombOn) << "the bomb was used";

  const Object* shot = g.PM->spaceship->PowUpBullet.get();
  const std::string copyName = shot ? shot->name() + "(Clone)" : std::string("-");
  std::vector<Ref<Object>> seen;
  auto look = [&] {
    for (const auto& o : world.objects()) {
      if (o->isAsset() || o->name() != copyName) continue;
      bool known = false;
      for (const Ref<Object>& s : seen) known = known || s.get() == o.get();
      if (!known) seen.emplace_back(o.get());
    }
  };
  look();
  for (int f = 0; f < 60; ++f) {
    frame();
    look();
  }
  EXPECT_EQ(seen.size(), static_cast<size_t>(row.projectiles));
  EXPECT_EQ(log.errors(), 0) << (log.lines().empty() ? "" : log.lines().back().text);
  frames(60);
  for (const Ref<Object>& s : seen) EXPECT_FALSE(s) << "a bomb's projectile removes itself";
}

INSTANTIATE_TEST_SUITE_P(EveryPlane, BombPlay, ::testing::ValuesIn(everyPlane()),
                         [](const auto& info) { return "Plane" + std::to_string(info.param.plane); });

}  // namespace zv::test
