// The volleys of the shot patterns: how many copies, where, turned how, flying which way.
#include <map>
#include <set>

#include "WeaponsFixture.h"

using namespace zv;
using namespace zv::test;

namespace {

struct Copy {
  const char* from;  // "B1" bullet, "B2" bullet2, "SW" SideWeapons
  float x, y, z;     // world position
  float degrees;     // world turn, which is also the heading
};

struct PatternCase {
  ShotPattern pattern;
  std::vector<Copy> copies;
};

// Origin (the muzzle) at (1, -2, 3) turned 30 degrees; the shooter at (-4, 5, 0) turned -20;
// the bullet template turned 10, bullet2 turned 40 (which T never uses).
const PatternCase kCases[] = {
    // O and fixed angles; offsets along the world axes although the origin is turned.
    {ShotPattern::PowerShot2, {{"B1", 1, -1.8f, 3, 30}, {"B1", 0.8f, -2, 3, 5}, {"B1", 1.2f, -2, 3, -5}}},
    {ShotPattern::P11PowerShot6,
     {{"B2", 1, -1.4f, 3, 30}, {"B2", 0.6f, -1.8f, 3, 30}, {"B2", 1.4f, -1.8f, 3, 30},
      {"B1", 0.2f, -2.3f, 3, 30}, {"B1", 1.8f, -2.3f, 3, 30}}},
    // The outer pair of P6PowerShot5 goes right first.
    {ShotPattern::P6PowerShot5,
     {{"B1", 1.7f, -2.4f, 3, 30}, {"B1", 0.3f, -2.4f, 3, 30}, {"B2", 0.7f, -2.1f, 3, 0}, {"B2", 1.3f, -2.1f, 3, 0}}},
    // Two copies at each of two offsets.
    {ShotPattern::P7PowerShot4,
     {{"B2", 0.8f, -2.1f, 3, 3}, {"B2", 1.2f, -2.1f, 3, -3}, {"B2", 0.8f, -2.1f, 3, 16}, {"B2", 1.2f, -2.1f, 3, -16}}},
    {ShotPattern::P13PowerShot6,
     {{"B2", 0.8f, -2, 3, 2}, {"B2", 1.2f, -2, 3, -2}, {"B2", 0.55f, -2.1f, 3, 9}, {"B2", 1.45f, -2.1f, 3, -9},
      {"B2", 0.55f, -2.1f, 3, 20}, {"B2", 1.45f, -2.1f, 3, -20}}},
    {ShotPattern::P5Shot5_2, {{"B1", 0.8f, -2, 3, 4}}},
    {ShotPattern::P19PowerShot5, {{"B2", 1, -1.4f, 3, 30}, {"B2", 0.7f, -2.1f, 3, 2}, {"B2", 1.3f, -2.1f, 3, -2}}},
    // Not mirrored: both +0.5.
    {ShotPattern::P12Shot1, {{"B1", 1, -2, 3, 0.5f}}},
    {ShotPattern::P12Shot1_1, {{"B1", 1, -2, 3, 0.5f}}},
    {ShotPattern::P12Shot2_1, {{"B1", 1.05f, -2, 3, -0.5f}}},
    // T: the bullet template's own turn, for copies of bullet2 too.
    {ShotPattern::P2PowerShot, {{"B2", 1, -2, 3, 10}}},
    {ShotPattern::P2PowerShot2, {{"B1", 1, -1.8f, 3, 10}, {"B1", 0.7f, -2, 3, 0}, {"B1", 1.3f, -2, 3, 0}}},
    {ShotPattern::P3PowerShot4, {{"B1", 1, -1.6f, 3, 10}, {"B2", 0.7f, -2.1f, 3, 10}, {"B2", 1.3f, -2.1f, 3, 10}}},
    {ShotPattern::P15PowerShot4,
     {{"B2", 0.85f, -1.8f, 3, 10}, {"B2", 1.15f, -1.8f, 3, 10}, {"B1", 0.65f, -2.3f, 3, 10},
      {"B1", 1.35f, -2.3f, 3, 10}}},
    {ShotPattern::P16PowerShot4, {{"B1", 1, -1, 3, 10}, {"B2", 0.4f, -2.1f, 3, 3}, {"B2", 1.6f, -2.1f, 3, -3}}},
    // At the shooter: P10Shot keeps the origin's turn, P12Shot3 takes the shooter's.
    {ShotPattern::P10Shot, {{"B1", -4, 5, 0, 30}}},
    {ShotPattern::P12Shot3, {{"B1", -4, 5, 0, -20}}},
    // Side weapons.
    {ShotPattern::SideWeapon, {{"SW", 0.5f, -2, 3, 5}, {"SW", 1.5f, -2, 3, -5}}},
    {ShotPattern::P13SideWeapon, {{"SW", 0.7f, -3.5f, 3, 150}, {"SW", 1.3f, -3.5f, 3, -150}}},
    {ShotPattern::P18SideWeapon, {{"SW", 0.45f, -2.8f, 3, 160}, {"SW", 1.55f, -2.8f, 3, -160}}},
    {ShotPattern::P12SideWeapon2, {{"SW", 0.3f, -2, 3, 30}, {"SW", 1.7f, -2, 3, 30}}},
};

class ShotPatternTest : public WeaponsTest {
 protected:
  ShotPatternTest() {
    ship->bullet = &makeTemplate("B1", true, 10);
    ship->bullet2 = &makeTemplate("B2", true, 40);
    ship->SideWeapons = &makeTemplate("SW", true, 0);
    muzzle = &world.createObject("ShotPosition");
    muzzle->transform().setPosition({1, -2, 3});
    muzzle->transform().setRotation(turned(30));
    shooter->transform().setPosition({-4, 5, 0});
    shooter->transform().setRotation(turned(-20));
  }

  // The copies alive now, oldest first.
  std::vector<Object*> copies() const {
    std::vector<Object*> out;
    for (const auto& o : world.objects())
      if (o && !o->isAsset() && !o->isBeingDestroyed() && o->name().ends_with("(Clone)")) out.push_back(o.get());
    return out;
  }

  Object* muzzle = nullptr;
};

}  // namespace

TEST_F(ShotPatternTest, EachPatternPlacesItsCopiesWhereAndHowItsRowSays) {
  for (const PatternCase& c : kCases) {
    const std::string name(shotPattern(c.pattern).name);
    SCOPED_TRACE(name);
    placed().clear();
    ship->FirePattern(c.pattern, muzzle->transform());
    ASSERT_EQ(placed().size(), c.copies.size()) << "all copies in the same call";
    std::vector<Object*> made = copies();
    ASSERT_EQ(made.size(), c.copies.size());
    frame();  // the copies start and take their heading
    for (size_t i = 0; i < c.copies.size(); ++i) {
      SCOPED_TRACE(i);
      const Copy& want = c.copies[i];
      const Placed& got = placed()[i];
      EXPECT_EQ(got.name, std::string(want.from) + "(Clone)");
      EXPECT_NEAR(got.position.x, want.x, 1e-5f);
      EXPECT_NEAR(got.position.y, want.y, 1e-5f);
      EXPECT_NEAR(got.position.z, want.z, 1e-5f);
      EXPECT_NEAR(got.degrees, want.degrees, 1e-3f);
      glm::vec2 v = made[i]->getComponent<Rigidbody2D>()->velocity();
      glm::vec2 h = heading(want.degrees) * 10.0f;  // Bullet's own speed
      EXPECT_NEAR(v.x, h.x, 1e-4f);
      EXPECT_NEAR(v.y, h.y, 1e-4f);
    }
    for (Object* o : made) world.destroyImmediate(*o);
  }
}

TEST_F(ShotPatternTest, TheTableHoldsAllPatternsWithTheCopyCountsOfTheirRows) {
  EXPECT_EQ(kShotPatternCount, 108u);
  const std::map<std::string, int> counts = {
      {"SemiAutoShot", 1}, {"PowerShot54", 3},  {"SideWeapon", 2},    {"P2PowerShot5", 3}, {"P3PowerShot2", 2},
      {"P5Shot6_4", 1},    {"P6PowerShot4", 2}, {"P6PowerShot5", 4},  {"P7PowerShot5", 5}, {"P10PowerShot5", 3},
      {"P11PowerShot4", 4}, {"P12Shot6_3", 1},  {"P13PowerShot6", 6}, {"P14Shot2", 1},     {"P15PowerShot6", 5},
      {"P18SideWeapon", 2}, {"P19PowerShot", 1}};
  std::set<std::string_view> names;
  for (const ShotPatternDef& p : kShotPatterns) {
    names.insert(p.name);
    EXPECT_GE(p.count, 1) << p.name;
    EXPECT_LE(p.count, 6) << p.name;
    if (auto it = counts.find(std::string(p.name)); it != counts.end()) {
      EXPECT_EQ(p.count, it->second) << p.name;
    }
  }
  EXPECT_EQ(names.size(), 108u) << "every name once";
  int atSelf = 0;
  for (const ShotPatternDef& p : kShotPatterns) atSelf += p.place == ShotPlace::Self;
  EXPECT_EQ(atSelf, 2) << "P10Shot and P12Shot3 only";
}

// A copy at (x, y) with a fixed angle a whose partner at (-x, y) has a fixed angle: the
// partner turns by -a. P6PowerShot5's outer pair and the O pairs have no fixed angles.
TEST_F(ShotPatternTest, EveryMirroredPairTurnsItsTwoShotsOppositeWays) {
  int pairs = 0;
  for (const ShotPatternDef& p : kShotPatterns) {
    auto row = p.copies();
    for (size_t i = 0; i < row.size(); ++i) {
      if (row[i].turn != ShotTurn::Fixed || row[i].x >= 0) continue;
      // The partner is the next copy at the mirrored place.
      for (size_t j = i + 1; j < row.size(); ++j) {
        if (row[j].x != -row[i].x || row[j].y != row[i].y || row[j].source != row[i].source) continue;
        ASSERT_EQ(row[j].turn, ShotTurn::Fixed) << p.name;
        EXPECT_EQ(row[j].degrees, -row[i].degrees) << p.name;
        EXPECT_GE(row[i].degrees, 0) << p.name << ": the left shot turns left";
        ++pairs;
        break;
      }
    }
  }
  EXPECT_GE(pairs, 50);
  // Single halves of pairs that live in two patterns mirror each other too.
  const std::pair<ShotPattern, ShotPattern> halves[] = {{ShotPattern::P5Shot2, ShotPattern::P5Shot2_1},
                                                        {ShotPattern::P5Shot5_2, ShotPattern::P5Shot5_3},
                                                        {ShotPattern::P5Shot6_1, ShotPattern::P5Shot6_2},
                                                        {ShotPattern::P12Shot2, ShotPattern::P12Shot2_1},
                                                        {ShotPattern::P12Shot6_3, ShotPattern::P12Shot6_4}};
  for (auto [l, r] : halves) {
    const ShotCopy &a = shotPattern(l).copies()[0], &b = shotPattern(r).copies()[0];
    EXPECT_EQ(b.x, -a.x) << shotPattern(l).name;
    EXPECT_EQ(b.degrees, -a.degrees) << shotPattern(l).name;
  }
}

TEST_F(ShotPatternTest, APatternCanBeFiredByItsNameAndAnUnknownNameIsReported) {
  EXPECT_TRUE(ship->FirePattern("P7PowerShot5", muzzle->transform()));
  EXPECT_EQ(placed().size(), 5u);
  EXPECT_FALSE(ship->FirePattern("P7PowerShot9", muzzle->transform()));
  EXPECT_EQ(placed().size(), 5u);
  EXPECT_TRUE(log.contains("Spaceship has no pattern named \"P7PowerShot9\""));
  EXPECT_EQ(findShotPattern("P12Shot3"), ShotPattern::P12Shot3);
  EXPECT_FALSE(findShotPattern("p12shot3")) << "names are exact";
}

TEST_F(ShotPatternTest, AMissingTemplateIsReportedAndTheRestOfTheVolleyIsPlaced) {
  ship->bullet2 = nullptr;
  ship->FirePattern(ShotPattern::P5Shot3, muzzle->transform());  // bullet2, bullet, bullet
  ASSERT_EQ(placed().size(), 2u);
  EXPECT_EQ(placed()[0].name, "B1(Clone)");
  EXPECT_TRUE(log.contains("no bullet2 template set"));
}

TEST_F(ShotPatternTest, CopiesAreIndependentRootsThatOutliveTheShooter) {
  muzzle->transform().setParent(&shooter->transform());
  ship->FirePattern(ShotPattern::P3PowerShot3, muzzle->transform());
  std::vector<Object*> made = copies();
  ASSERT_EQ(made.size(), 3u);
  std::vector<Ref<Object>> refs(made.begin(), made.end());
  for (Object* o : made) EXPECT_EQ(o->transform().parent(), nullptr);
  world.destroy(*shooter);
  frame();
  for (auto& r : refs) EXPECT_TRUE(r) << "a copy is not the shooter's child";
  // Nor does a copy share state with its siblings or its template.
  refs[0]->getComponent<Bullet>()->power = 1;
  EXPECT_EQ(refs[1]->getComponent<Bullet>()->power, 15);
}
