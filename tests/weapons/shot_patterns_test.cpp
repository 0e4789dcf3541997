// The volleys of the shot patterns: how many copies, where, turned how, flying which way.
#include <map>
#include <set>

#include "WeaponsFixture.h"

using namespace zv;
using namespace zv::test;

namespace {

// One expected copy in absolute terms, with the fixture's positions and turns already worked in,
// so that the numbers here do not depend on any adding up in the test.
struct Copy {
  const char* from;  // "B1" bullet, "B2" bullet2, "SW" SideWeapons
  float x, y, z;     // world position
  float degrees;     // world turn, which is also the heading
};

// A pattern and its copies in firing order. The first copy of PowerShot2 has the offset (0, 0.2)
// and so stands at (1, -1.8). Had the offset followed the muzzle's 30 degrees, it would stand near
// (0.9, -1.83).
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

// Sets up a ship whose muzzle, shooter and bullet templates all have different turns, so that a
// copy turned after the wrong one cannot pass by chance.
class ShotPatternTest : public WeaponsTest {
 protected:
  ShotPatternTest() {
    ship->bullet = &makeTemplate("B1", true, 10);
    // No row expects 40 degrees, so that value in a result means that bullet2's own turn was used
    // by mistake.
    ship->bullet2 = &makeTemplate("B2", true, 40);
    ship->SideWeapons = &makeTemplate("SW", true, 0);
    // The muzzle is a root object here and not a child of the shooter, so moving and turning the
    // shooter below leaves it where it is.
    muzzle = &world.createObject("ShotPosition");
    muzzle->transform().setPosition({1, -2, 3});
    muzzle->transform().setRotation(turned(30));
    shooter->transform().setPosition({-4, 5, 0});
    shooter->transform().setRotation(turned(-20));
  }

  // The copies alive now, oldest first.
  std::vector<Object*> copies() const {
    // Templates, objects on their way out and anything not made by instantiate, which the
    // "(Clone)" ending tells apart, are left out. What remains is the volley.
    std::vector<Object*> out;
    for (const auto& o : world.objects())
      if (o && !o->isAsset() && !o->isBeingDestroyed() && o->name().ends_with("(Clone)")) out.push_back(o.get());
    return out;
  }

  // Not owned: the world holds the object.
  Object* muzzle = nullptr;
};

}  // namespace

TEST_F(ShotPatternTest, EachPatternPlacesItsCopiesWhereAndHowItsRowSays) {
  for (const PatternCase& c : kCases) {
    const std::string name(shotPattern(c.pattern).name);
    SCOPED_TRACE(name);
    // The record of placed copies grows with every shot, so it is emptied to make index 0 the
    // first copy of this pattern.
    placed().clear();
    ship->FirePattern(c.pattern, muzzle->transform());
    // Checked before any frame runs, so copies that came a frame later would fail. The assertion
    // also keeps the indexing below within range.
    ASSERT_EQ(placed().size(), c.copies.size()) << "all copies in the same call";
    // Collected oldest first, so that index i means the same copy here, in the placement record
    // and in the row.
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
      // The heading is a unit vector along the copy's up axis, so 0 degrees expects (0, 10) and 30
      // degrees about (-5, 8.66). This catches a copy that is turned rightly but flies another
      // way.
      glm::vec2 h = heading(want.degrees) * 10.0f;  // Bullet's own speed
      EXPECT_NEAR(v.x, h.x, 1e-4f);
      EXPECT_NEAR(v.y, h.y, 1e-4f);
    }
    // Removed at once rather than at the end of a frame, so that the next pattern's copies are the
    // only ones found.
    for (Object* o : made) world.destroyImmediate(*o);
  }
}

TEST_F(ShotPatternTest, TheTableHoldsAllPatternsWithTheCopyCountsOfTheirRows) {
  EXPECT_EQ(kShotPatternCount, 108u);
  // A sample taken across the planes, not the whole library. Patterns missing here are held only
  // to the range of 1 to 6 copies.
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
    // A name absent from the sample is no failure.
    if (auto it = counts.find(std::string(p.name)); it != counts.end()) {
      EXPECT_EQ(p.count, it->second) << p.name;
    }
  }
  // A repeated name would collapse in the set and leave it smaller than the table.
  EXPECT_EQ(names.size(), 108u) << "every name once";
  int atSelf = 0;
  // A true comparison adds 1, so this counts the patterns placed at the shooter.
  for (const ShotPatternDef& p : kShotPatterns) atSelf += p.place == ShotPlace::Self;
  EXPECT_EQ(atSelf, 2) << "P10Shot and P12Shot3 only";
}

// ---------------------------------------------------------------- every row

namespace {

// How a copy is turned: the origin's (O), the bullet template's (T), the shooter's (S), or a
// fixed world angle.
struct Turn {
  // The degrees beside it count only for 'F'. The other kinds take their angle from the scene when
  // the row is checked.
  char kind;  // 'O', 'T', 'S' or 'F'
  float degrees = 0;
};
// Short names that let the table below read like a list of notes: a turn is either one of these
// letters or deg(5).
constexpr Turn O{'O'}, T{'T'}, S{'S'};
constexpr Turn deg(float d) { return {'F', d}; }

// Unlike Copy above, this keeps the offset and the source of the turn as the pattern defines them.
// The test adds the scene's positions and angles itself.
struct RowCopy {
  const char* from;  // "B1" bullet, "B2" bullet2, "SW" SideWeapons
  float x, y;        // offset
  // When set, the offset counts from the shooter's position, and the muzzle has no say in the
  // place.
  bool atSelf;       // at the shooter instead of the origin
  Turn turn;
};
RowCopy B1(float x, float y, Turn t) { return {"B1", x, y, false, t}; }
RowCopy B2(float x, float y, Turn t) { return {"B2", x, y, false, t}; }
RowCopy SW(float x, float y, Turn t) { return {"SW", x, y, false, t}; }
// The only helper that places at the shooter, with no offset. The P10Shot and P12Shot3 rows use
// it.
RowCopy B1AtSelf(Turn t) { return {"B1", 0, 0, true, t}; }

// The name is the key the pattern is fired by, so a misspelt row fails at the firing and is not
// passed over.
struct Row {
  const char* name;
  std::vector<RowCopy> copies;
};

// The whole library as the shot component's notes give it, row by row.
const Row kRows[] = {
    {"SemiAutoShot", {B1(0, 0, O)}},
    {"Shot", {B1(0, 0, O)}},
    {"PowerShot", {B2(0, 0, O)}},
    {"PowerShot2", {B1(0, 0.2f, O), B1(-0.2f, 0, deg(5)), B1(0.2f, 0, deg(-5))}},
    {"PowerShot3", {B2(0, 0.2f, O), B1(-0.2f, 0, deg(5)), B1(0.2f, 0, deg(-5))}},
    {"PowerShot4", {B1(0, 0.4f, O), B2(-0.2f, -0.1f, deg(5)), B2(0.2f, -0.1f, deg(-5))}},
    {"PowerShot5", {B2(0, 0.6f, O), B2(-0.3f, -0.1f, deg(5)), B2(0.3f, -0.1f, deg(-5))}},
    {"PowerShot51", {B2(0, 0.6f, O), B2(-0.3f, -0.1f, deg(4)), B2(0.3f, -0.1f, deg(-4))}},
    {"PowerShot52", {B2(0, 0.6f, O), B2(-0.3f, -0.1f, deg(3)), B2(0.3f, -0.1f, deg(-3))}},
    {"PowerShot53", {B2(0, 0.6f, O), B2(-0.3f, -0.1f, deg(2)), B2(0.3f, -0.1f, deg(-2))}},
    {"PowerShot54", {B2(0, 0.6f, O), B2(-0.3f, -0.1f, deg(1)), B2(0.3f, -0.1f, deg(-1))}},
    {"SideWeapon", {SW(-0.5f, 0, deg(5)), SW(0.5f, 0, deg(-5))}},
    {"P2Shot", {B1(-0.05f, 0, T)}},
    {"P2Shot2", {B1(0.05f, 0, T)}},
    {"P2PowerShot", {B2(0, 0, T)}},
    {"P2PowerShot2", {B1(0, 0.2f, T), B1(-0.3f, 0, deg(0)), B1(0.3f, 0, deg(0))}},
    {"P2PowerShot3", {B2(0, 0.2f, T), B1(-0.4f, 0, deg(0)), B1(0.4f, 0, deg(0))}},
    {"P2PowerShot4", {B1(0, 0.4f, T), B2(-0.4f, -0.1f, deg(0)), B2(0.4f, -0.1f, deg(0))}},
    {"P2PowerShot5", {B2(0, 0.6f, T), B2(-0.4f, -0.1f, deg(1)), B2(0.4f, -0.1f, deg(-1))}},
    {"P2PowerShot51", {B2(0, 0.6f, T), B2(-0.35f, -0.1f, deg(0)), B2(0.35f, -0.1f, deg(0))}},
    {"P2PowerShot52", {B2(0, 0.6f, T), B2(-0.4f, -0.1f, deg(0)), B2(0.4f, -0.1f, deg(0))}},
    {"P2PowerShot53", {B2(0, 0.6f, T), B2(-0.45f, -0.1f, deg(0)), B2(0.45f, -0.1f, deg(0))}},
    {"P2PowerShot54", {B2(0, 0.6f, T), B2(-0.5f, -0.1f, deg(0)), B2(0.5f, -0.1f, deg(0))}},
    {"P2SideWeapon", {SW(-0.55f, -0.8f, deg(10)), SW(0.55f, -0.8f, deg(-10))}},
    {"P3Shot", {B1(-0.05f, 0, T)}},
    {"P3Shot2", {B1(0.05f, 0, T)}},
    {"P3PowerShot", {B2(0, 0, T)}},
    {"P3PowerShot2", {B2(-0.2f, 0, T), B2(0.2f, 0, T)}},
    {"P3PowerShot3", {B2(0, 0.2f, T), B1(-0.3f, 0, T), B1(0.3f, 0, T)}},
    {"P3PowerShot4", {B1(0, 0.4f, T), B2(-0.3f, -0.1f, T), B2(0.3f, -0.1f, T)}},
    {"P3PowerShot5", {B2(0, 0.6f, T), B2(-0.3f, -0.1f, deg(1)), B2(0.3f, -0.1f, deg(-1))}},
    {"P3SideWeapon", {SW(-0.4f, -0.6f, deg(60)), SW(0.4f, -0.6f, deg(-60))}},
    {"P5Shot1", {B1(-0.05f, 0, O)}},
    {"P5Shot1_1", {B1(0.05f, 0, O)}},
    {"P5Shot2", {B2(-0.1f, 0, deg(0.5f))}},
    {"P5Shot2_1", {B2(0.1f, 0, deg(-0.5f))}},
    {"P5Shot3", {B2(0, 0.2f, O), B1(-0.1f, 0, deg(2.5f)), B1(0.1f, 0, deg(-2.5f))}},
    {"P5Shot4", {B1(0, 0.2f, O), B2(-0.15f, 0, deg(2.5f)), B2(0.15f, 0, deg(-2.5f))}},
    {"P5Shot5", {B1(0, 0.2f, O), B2(-0.1f, 0, deg(2.5f)), B2(0.1f, 0, deg(-2.5f))}},
    {"P5Shot5_1", {B2(-0.05f, 0, deg(2)), B2(0.05f, 0, deg(-2))}},
    {"P5Shot5_2", {B1(-0.2f, 0, deg(4))}},
    {"P5Shot5_3", {B1(0.2f, 0, deg(-4))}},
    {"P5Shot6", {B1(0, 0.2f, O), B2(-0.1f, 0, deg(3.5f)), B2(0.1f, 0, deg(-3.5f))}},
    {"P5Shot6_1", {B1(-0.07f, 0, deg(1.5f))}},
    {"P5Shot6_2", {B1(0.07f, 0, deg(-1.5f))}},
    {"P5Shot6_3", {B1(-0.2f, 0, deg(7.5f))}},
    {"P5Shot6_4", {B1(0.2f, 0, deg(-7.5f))}},
    {"P5SideWeapon", {SW(-0.7f, -0.8f, deg(60)), SW(0.7f, -0.8f, deg(-60))}},
    {"P6Shot", {B1(-0.05f, 0, O)}},
    {"P6Shot2", {B1(0.05f, 0, O)}},
    {"P6PowerShot", {B1(-0.2f, 0, deg(0)), B1(0.2f, 0, deg(0))}},
    {"P6PowerShot2", {B1(0, 0.2f, O), B1(-0.2f, 0, deg(0)), B1(0.2f, 0, deg(0))}},
    {"P6PowerShot3", {B2(0, 0.2f, O), B1(-0.5f, -0.2f, deg(0)), B1(0.5f, -0.2f, deg(0))}},
    {"P6PowerShot4", {B2(-0.35f, -0.1f, deg(0)), B2(0.35f, -0.1f, deg(0))}},
    {"P6PowerShot5", {B1(0.7f, -0.4f, O), B1(-0.7f, -0.4f, O), B2(-0.3f, -0.1f, deg(0)), B2(0.3f, -0.1f, deg(0))}},
    {"P6SideWeapon", {SW(-0.4f, -1, deg(60)), SW(0.4f, -1, deg(-60))}},
    {"P7Shot", {B1(-0.05f, 0, O)}},
    {"P7Shot2", {B1(0.05f, 0, O)}},
    {"P7PowerShot", {B2(0.05f, 0, deg(0))}},
    {"P7PowerShot2", {B2(0, 0.2f, O), B1(-0.3f, 0, deg(6)), B1(0.3f, 0, deg(-6))}},
    {"P7PowerShot3", {B2(0, 0.2f, O), B2(-0.5f, -0.2f, deg(10)), B2(0.5f, -0.2f, deg(-10))}},
    {"P7PowerShot4", {B2(-0.2f, -0.1f, deg(3)), B2(0.2f, -0.1f, deg(-3)), B2(-0.2f, -0.1f, deg(16)), B2(0.2f, -0.1f, deg(-16))}},
    {"P7PowerShot5", {B2(0, 0, deg(0)), B2(-0.3f, -0.1f, deg(8)), B2(0.3f, -0.1f, deg(-8)), B2(-0.3f, -0.1f, deg(20)), B2(0.3f, -0.1f, deg(-20))}},
    {"P10Shot", {B1AtSelf(O)}},
    {"P10PowerShot", {B2(0, 0, T)}},
    {"P10PowerShot2", {B2(-0.4f, 0, T), B2(0.4f, 0, T)}},
    {"P10PowerShot3", {B2(0, 0.2f, T), B1(-0.5f, 0, T), B1(0.5f, 0, T)}},
    {"P10PowerShot4", {B1(0, 0.4f, T), B2(-0.5f, -0.1f, T), B2(0.5f, -0.1f, T)}},
    {"P10PowerShot5", {B2(0, 0.6f, T), B2(-0.6f, -0.1f, T), B2(0.6f, -0.1f, T)}},
    {"P10SideWeapon", {SW(-0.6f, -1, deg(60)), SW(0.6f, -1, deg(-60))}},
    {"P11PowerShot3", {B2(0, 0.2f, O), B1(-0.4f, -0.3f, deg(0)), B1(0.4f, -0.3f, deg(0))}},
    {"P11PowerShot4", {B2(-0.2f, 0.2f, O), B2(0.2f, 0.2f, O), B1(-0.6f, -0.3f, deg(0)), B1(0.6f, -0.3f, deg(0))}},
    {"P11PowerShot6", {B2(0, 0.6f, O), B2(-0.4f, 0.2f, O), B2(0.4f, 0.2f, O), B1(-0.8f, -0.3f, O), B1(0.8f, -0.3f, O)}},
    {"P12Shot1", {B1(0, 0, deg(0.5f))}},
    {"P12Shot1_1", {B1(0, 0, deg(0.5f))}},
    {"P12Shot2", {B1(-0.05f, 0, deg(0.5f))}},
    {"P12Shot2_1", {B1(0.05f, 0, deg(-0.5f))}},
    {"P12Shot3", {B1AtSelf(S)}},
    {"P12Shot3_1", {B1(-0.05f, 0, deg(1))}},
    {"P12Shot3_2", {B1(0.05f, 0, deg(-1))}},
    {"P12Shot5_1", {B1(-0.1f, 0, deg(1.5f))}},
    {"P12Shot5_2", {B1(0.1f, 0, deg(-1.5f))}},
    {"P12Shot6_1", {B1(-0.07f, 0, deg(2))}},
    {"P12Shot6_2", {B1(0.07f, 0, deg(-2))}},
    {"P12Shot6_3", {B1(-0.2f, 0, deg(3))}},
    {"P12Shot6_4", {B1(0.2f, 0, deg(-3))}},
    {"P12SideWeapon", {SW(-0.5f, 0, O), SW(0.5f, 0, O)}},
    {"P12SideWeapon2", {SW(-0.7f, 0, O), SW(0.7f, 0, O)}},
    {"P13PowerShot1", {B1(-0.2f, 0, deg(2)), B1(0.2f, 0, deg(-2))}},
    {"P13PowerShot6", {B2(-0.2f, 0, deg(2)), B2(0.2f, 0, deg(-2)), B2(-0.45f, -0.1f, deg(9)), B2(0.45f, -0.1f, deg(-9)), B2(-0.45f, -0.1f, deg(20)), B2(0.45f, -0.1f, deg(-20))}},
    {"P13SideWeapon", {SW(-0.3f, -1.5f, deg(150)), SW(0.3f, -1.5f, deg(-150))}},
    {"P14Shot", {B1(0, 0, O)}},
    {"P14Shot2", {B2(0, 0, O)}},
    {"P15PowerShot3", {B2(0, 0.2f, T), B1(-0.3f, -0.3f, T), B1(0.3f, -0.3f, T)}},
    {"P15PowerShot4", {B2(-0.15f, 0.2f, T), B2(0.15f, 0.2f, T), B1(-0.35f, -0.3f, T), B1(0.35f, -0.3f, T)}},
    {"P15PowerShot6", {B2(0, 0.6f, T), B2(-0.25f, 0.2f, T), B2(0.25f, 0.2f, T), B1(-0.5f, -0.3f, T), B1(0.5f, -0.3f, T)}},
    {"P16PowerShot2", {B1(-0.3f, 0, deg(2.5f)), B1(0.3f, 0, deg(-2.5f))}},
    {"P16PowerShot3", {B2(0, 0.8f, T), B1(-0.5f, 0, deg(2.5f)), B1(0.5f, 0, deg(-2.5f))}},
    {"P16PowerShot4", {B1(0, 1, T), B2(-0.6f, -0.1f, deg(3)), B2(0.6f, -0.1f, deg(-3))}},
    {"P16PowerShot5", {B2(0, 1, T), B2(-0.6f, -0.1f, deg(4)), B2(0.6f, -0.1f, deg(-4))}},
    {"P18SideWeapon", {SW(-0.55f, -0.8f, deg(160)), SW(0.55f, -0.8f, deg(-160))}},
    {"P19Shot", {B1(-0.05f, 0, O)}},
    {"P19Shot2", {B1(0.05f, 0, O)}},
    {"P19PowerShot", {B2(0, 0, O)}},
    {"P19PowerShot2", {B2(-0.2f, 0, deg(1)), B2(0.2f, 0, deg(-1))}},
    {"P19PowerShot3", {B2(0, 0.2f, O), B1(-0.3f, 0, deg(1.5f)), B1(0.3f, 0, deg(-1.5f))}},
    {"P19PowerShot4", {B1(0, 0.4f, O), B2(-0.3f, -0.1f, deg(1.5f)), B2(0.3f, -0.1f, deg(-1.5f))}},
    {"P19PowerShot5", {B2(0, 0.6f, O), B2(-0.3f, -0.1f, deg(2)), B2(0.3f, -0.1f, deg(-2))}},
};

}  // namespace

// Each of the 108 patterns, fired by its name from the turned origin: the copies in the
// order of the row, from the right template, at the right place, turned the right way.
TEST_F(ShotPatternTest, EveryPatternOfTheLibraryPlacesItsRow) {
  // Equal sizes, together with the checks below that no name repeats and that each one fires, mean
  // that no pattern of the library is left out.
  ASSERT_EQ(std::size(kRows), kShotPatternCount);
  // Copied before the loop, as every row is measured from the same two points.
  const glm::vec3 origin = muzzle->transform().position(), self = shooter->transform().position();
  std::set<std::string> seen;
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.name);
    // The insertion reports false for a name already met. Without this, a doubled row could hide a
    // missing one behind the right total.
    EXPECT_TRUE(seen.insert(r.name).second) << "listed once";
    placed().clear();
    ASSERT_TRUE(ship->FirePattern(r.name, muzzle->transform()));
    // The assertion also protects the indexing below, since the record and the row are walked side
    // by side.
    ASSERT_EQ(placed().size(), r.copies.size());
    for (size_t i = 0; i < r.copies.size(); ++i) {
      SCOPED_TRACE(i);
      const RowCopy& want = r.copies[i];
      const Placed& got = placed()[i];
      // The offset is added along the world axes, untouched by the muzzle's turn. The left copy of
      // P13SideWeapon, at (-0.3, -1.5), is expected at (0.7, -3.5, 3).
      const glm::vec3 at = (want.atSelf ? self : origin) + glm::vec3(want.x, want.y, 0);
      // The three angles are the ones the fixture gives to the muzzle, the bullet template and the
      // shooter. They must change together with it.
      const float degrees = want.turn.kind == 'O'   ? 30
                            : want.turn.kind == 'T' ? 10
                            : want.turn.kind == 'S' ? -20
                                                    : want.turn.degrees;
      // instantiate ends the template's name with "(Clone)", so the name tells which template the
      // copy came from.
      EXPECT_EQ(got.name, std::string(want.from) + "(Clone)");
      EXPECT_NEAR(got.position.x, at.x, 1e-5f);
      EXPECT_NEAR(got.position.y, at.y, 1e-5f);
      EXPECT_NEAR(got.position.z, at.z, 1e-5f);
      EXPECT_NEAR(got.degrees, degrees, 1e-3f);
    }
    // No frame has run since the shot, so this test covers placement and turn alone. The copies'
    // velocity is not looked at.
    for (Object* o : copies()) world.destroyImmediate(*o);
  }
}

// Every copy off the centre line has a partner in its own pattern at the mirrored place, of
// the same template, turned the mirrored way (a fixed angle negated, the left one leaning
// left; otherwise the same kind of turn). The only copies without a partner are the known
// halves, whose partner is the other pattern of the pair, and the lone power shot of plane 7.
// A copy on the centre line with a fixed angle points straight up, save plane 12's two
// alike shots at +0.5.
TEST_F(ShotPatternTest, EveryMirroredPairTurnsItsTwoShotsOppositeWays) {
  // Patterns of one copy each that form a pair only together, with the left one first. The order
  // matters, as the last loop checks that the first has a negative x.
  const std::pair<ShotPattern, ShotPattern> halves[] = {
      {ShotPattern::P2Shot, ShotPattern::P2Shot2},         {ShotPattern::P3Shot, ShotPattern::P3Shot2},
      {ShotPattern::P5Shot1, ShotPattern::P5Shot1_1},      {ShotPattern::P5Shot2, ShotPattern::P5Shot2_1},
      {ShotPattern::P5Shot5_2, ShotPattern::P5Shot5_3},    {ShotPattern::P5Shot6_1, ShotPattern::P5Shot6_2},
      {ShotPattern::P5Shot6_3, ShotPattern::P5Shot6_4},    {ShotPattern::P6Shot, ShotPattern::P6Shot2},
      {ShotPattern::P7Shot, ShotPattern::P7Shot2},         {ShotPattern::P12Shot2, ShotPattern::P12Shot2_1},
      {ShotPattern::P12Shot3_1, ShotPattern::P12Shot3_2},  {ShotPattern::P12Shot5_1, ShotPattern::P12Shot5_2},
      {ShotPattern::P12Shot6_1, ShotPattern::P12Shot6_2},  {ShotPattern::P12Shot6_3, ShotPattern::P12Shot6_4},
      {ShotPattern::P19Shot, ShotPattern::P19Shot2},
  };
  // Its single copy stands at x = 0.05 and points straight up, with no counterpart in another
  // pattern.
  const std::set<std::string_view> lone = {"P7PowerShot"};
  const std::set<std::string_view> tiltedOnTheLine = {"P12Shot1", "P12Shot1_1"};
  // Both names of every pair, so that the main loop can accept a copy without a partner when its
  // pattern is a known half.
  std::set<std::string_view> halfNames;
  for (auto [l, r] : halves) {
    halfNames.insert(shotPattern(l).name);
    halfNames.insert(shotPattern(r).name);
  }
  // Compares exactly, with no tolerance. That works because both sides are written with the same
  // figures and negating a float loses nothing. A straight pair passes too, since 0 equals -0.
  // When the turn is not a fixed angle, the degrees are ignored.
  auto mirrors = [](const ShotCopy& a, const ShotCopy& b) {
    if (b.x != -a.x || b.y != a.y || b.source != a.source || b.turn != a.turn) return false;
    return a.turn != ShotTurn::Fixed || b.degrees == -a.degrees;
  };

  int pairs = 0;
  for (const ShotPatternDef& p : kShotPatterns) {
    SCOPED_TRACE(std::string(p.name));
    const auto row = p.copies();
    // Marks the copies already paired, so that none can serve as partner to two others.
    std::vector<bool> used(row.size(), false);
    for (size_t i = 0; i < row.size(); ++i) {
      const ShotCopy& c = row[i];
      // A copy on the centre line is its own mirror image and needs no partner, only a straight
      // angle if it has a fixed one.
      if (c.x == 0) {
        if (c.turn == ShotTurn::Fixed && !tiltedOnTheLine.count(p.name)) {
          EXPECT_EQ(c.degrees, 0) << "copy " << i << " on the centre line";
        }
        continue;
      }
      if (used[i]) continue;
      // The row's size stands for no partner found, as no index can equal it.
      size_t partner = row.size();
      // The angle decides where places repeat. P7PowerShot4 has two copies at each of two places:
      // the left one at 3 degrees passes over the right one at -16 and pairs with the one at -3.
      for (size_t j = 0; j < row.size(); ++j)
        if (j != i && !used[j] && mirrors(c, row[j])) {
          partner = j;
          break;
        }
      if (partner == row.size()) {
        EXPECT_TRUE(halfNames.count(p.name) || lone.count(p.name))
            << "copy " << i << " at (" << c.x << ", " << c.y << ") has no mirrored partner";
        // A half must stand alone. In a longer pattern a copy without a partner is a mistake in
        // the table, whatever its name.
        EXPECT_EQ(row.size(), 1u) << "a half is a pattern of one copy";
        continue;
      }
      // Marking both makes the outer loop skip the partner later, so the pair counts once.
      used[i] = used[partner] = true;
      ++pairs;
      // The partner's x has the opposite sign, so exactly one of the two is on the left. It need
      // not come first: P6PowerShot5 lists its outer right copy before the left one.
      const ShotCopy& left = c.x < 0 ? c : row[partner];
      if (left.turn == ShotTurn::Fixed) {
        // Zero is allowed because straight pairs such as P6PowerShot have it. Backward side
        // weapons pass as well, with 150 or 160 on the left.
        EXPECT_GE(left.degrees, 0) << "the left shot turns left";
      }
    }
  }
  // Fails if the loop matched nothing at all, which would leave the checks on left and right
  // unrun.
  EXPECT_GT(pairs, 0);
  // A half and its other half mirror each other, across the two patterns.
  for (auto [l, r] : halves) {
    SCOPED_TRACE(std::string(shotPattern(l).name) + " and " + std::string(shotPattern(r).name));
    // The size is asserted before the first element is read below.
    ASSERT_EQ(shotPattern(l).copies().size(), 1u);
    ASSERT_EQ(shotPattern(r).copies().size(), 1u);
    const ShotCopy &a = shotPattern(l).copies()[0], &b = shotPattern(r).copies()[0];
    EXPECT_LT(a.x, 0) << "the first of the two is the left half";
    // The same rule as inside a pattern, so P5Shot6_3 at x -0.2 and 7.5 degrees must meet
    // P5Shot6_4 at 0.2 and -7.5.
    EXPECT_TRUE(mirrors(a, b));
  }
}

TEST_F(ShotPatternTest, APatternCanBeFiredByItsNameAndAnUnknownNameIsReported) {
  EXPECT_TRUE(ship->FirePattern("P7PowerShot5", muzzle->transform()));
  EXPECT_EQ(placed().size(), 5u);
  EXPECT_FALSE(ship->FirePattern("P7PowerShot9", muzzle->transform()));
  // The record is not emptied between the two shots, so still counting 5 shows that the unknown
  // name placed nothing.
  EXPECT_EQ(placed().size(), 5u);
  EXPECT_TRUE(log.contains("Spaceship has no pattern named \"P7PowerShot9\""));
  // The look-up answers with a value that may be empty. The comparison holds only if the name was
  // found and gave this very pattern.
  EXPECT_EQ(findShotPattern("P12Shot3"), ShotPattern::P12Shot3);
  EXPECT_FALSE(findShotPattern("p12shot3")) << "names are exact";
}

TEST_F(ShotPatternTest, AMissingTemplateIsReportedAndTheRestOfTheVolleyIsPlaced) {
  // Taken away from the copy that comes first in the row, so a volley that stopped at the missing
  // template would place nothing.
  ship->bullet2 = nullptr;
  ship->FirePattern(ShotPattern::P5Shot3, muzzle->transform());  // bullet2, bullet, bullet
  ASSERT_EQ(placed().size(), 2u);
  // The first entry is already a copy of bullet, so the failed one leaves no gap or empty entry in
  // the record.
  EXPECT_EQ(placed()[0].name, "B1(Clone)");
  EXPECT_TRUE(log.contains("no bullet2 template set"));
}

TEST_F(ShotPatternTest, CopiesAreIndependentRootsThatOutliveTheShooter) {
  // Puts the muzzle under the shooter, so that a copy attached to either would be destroyed with
  // it below.
  muzzle->transform().setParent(&shooter->transform());
  ship->FirePattern(ShotPattern::P3PowerShot3, muzzle->transform());
  std::vector<Object*> made = copies();
  ASSERT_EQ(made.size(), 3u);
  // References instead of plain pointers, because only they can be asked after the frame whether
  // the copy still lives.
  std::vector<Ref<Object>> refs(made.begin(), made.end());
  for (Object* o : made) EXPECT_EQ(o->transform().parent(), nullptr);
  world.destroy(*shooter);
  // Gives the shooter's destruction, and that of its children, time to take effect before the
  // copies are checked.
  frame();
  for (auto& r : refs) EXPECT_TRUE(r) << "a copy is not the shooter's child";
  // Nor does a copy share state with its siblings or its template.
  refs[0]->getComponent<Bullet>()->power = 1;
  EXPECT_EQ(refs[1]->getComponent<Bullet>()->power, 15);
}
