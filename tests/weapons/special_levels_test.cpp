// Every plane's special at each of its three levels: how long it lasts and when
// "LaserOff" ends it, the power it writes on its template, and every copy of its first
// salvo in order (offset from the muzzle and turn), with the shot size, speed or beam width
// the level sets. Planes that share a routine (13, 17, 21) are rows of their own: a level
// that goes wrong for one plane of a pair shows.
#include <cmath>

#include "SpecialsFixture.h"

namespace zv::test {

namespace {

constexpr float OWN = 5;   // the "ShotLaser" object's turn in these tests
constexpr float TPL = -7;  // the special templates' own turn

struct C {
  float dx, dy, deg;
};

struct Row {
  int plane, level;
  float laserTime;
  bool groupT;
  float power;  // on every copy, times BulletPower; 0 when the special writes none
  std::vector<C> copies;  // the first salvo, in the order they are made
  const char* from = "bullet3";
  float beamWidth = 0;       // the line lasers
  float scaleX = 0, scaleY = 0;  // the shots' size, where the level sets it
  float speed = 0;           // written on the template, where the special sets it
  float timeScale = 1;
};

void PrintTo(const Row& r, std::ostream* os) { *os << "plane " << r.plane << " level " << r.level; }

// A fan: the straight copy when `straight`, then pairs at +a and -a, 10 degrees apart.
std::vector<C> fan(bool straight, int first, int last) {
  std::vector<C> out;
  if (straight) out.push_back({0, 0, 0});
  for (int a = first; a <= last; a += 10) {
    out.push_back({0, 0, static_cast<float>(a)});
    out.push_back({0, 0, static_cast<float>(-a)});
  }
  return out;
}

std::vector<Row> rows() {
  std::vector<Row> r;
  auto add = [&](Row row) { r.push_back(std::move(row)); };
  // 1 and 14: the line laser, 2, 4 and 6 s.
  const float beam1[] = {1.3f, 1.5f, 1.8f}, beam14[] = {2, 2.5f, 3};
  for (int l = 1; l <= 3; ++l) {
    add({.plane = 1, .level = l, .laserTime = 2.0f * l, .groupT = true, .power = 0, .copies = {},
         .beamWidth = beam1[l - 1]});
    add({.plane = 14, .level = l, .laserTime = 2.0f * l, .groupT = true, .power = 0, .copies = {},
         .beamWidth = beam14[l - 1]});
  }
  // 2: two shots a cycle from the muzzle, grown by level.
  const float sx2[] = {1, 1.8f, 2.5f}, sy2[] = {0.8f, 1.4f, 1.8f};
  for (int l = 1; l <= 3; ++l)
    add({.plane = 2, .level = l, .laserTime = 2.0f * l, .groupT = true, .power = 1.3f, .copies = {{0, 0, TPL}},
         .scaleX = sx2[l - 1], .scaleY = sy2[l - 1]});
  // 3 and 13: one volley, five times the bullet power.
  const std::vector<C> v3[] = {{{0, 0, OWN}},
                               {{-1, -0.6f, 3}, {1, -0.6f, -3}},
                               {{-1.5f, -0.6f, 5}, {1.5f, -0.6f, -5}, {0, 0, OWN}}};
  for (int plane : {3, 13})
    for (int l = 1; l <= 3; ++l)
      add({.plane = plane, .level = l, .laserTime = 2.0f * l, .groupT = false, .power = 5, .copies = v3[l - 1]});
  // 4 and 17: missile pairs from fixed points, 1, 2 and 3 s.
  for (int plane : {4, 17})
    for (int l = 1; l <= 3; ++l)
      add({.plane = plane, .level = l, .laserTime = 1.0f * l, .groupT = true, .power = 1.5f * 0.5f,
           .copies = {{-0.5f, -1.2f, 120}, {0.5f, -1.2f, -120}, {0, 0, 170}, {0, 0, -170},
                      {-0.5f, -1.2f, 120}, {0.5f, -1.2f, -120}, {0, 0, 170}, {0, 0, -170}}});
  // 5 and 8: skill objects above the plane, upright; level 3 adds a pair 0.1 s later.
  for (int plane : {5, 8}) {
    const float s = plane == 5 ? 0.5f : 1.2f, w = plane == 5 ? 0.8f : 1.8f;
    const float t0 = plane == 5 ? 1 : 4;
    add({.plane = plane, .level = 1, .laserTime = t0, .groupT = false, .power = 0, .copies = {{0, 0.5f, 0}}});
    add({.plane = plane, .level = 2, .laserTime = t0 + 1, .groupT = false, .power = 0,
         .copies = {{s, 0.5f, 0}, {-s, 0.5f, 0}}});
    add({.plane = plane, .level = 3, .laserTime = t0 + 2, .groupT = false, .power = 0,
         .copies = {{0, 1, 0}, {w, 0.5f, 0}, {-w, 0.5f, 0}}});
  }
  // 6: its power bullet at speed 30.
  for (int l = 1; l <= 3; ++l)
    add({.plane = 6, .level = l, .laserTime = 2.0f * l, .groupT = true, .power = 1.3f, .copies = {{0, 1, OWN}},
         .from = "PowUpBullet", .speed = 30});
  // 7: 1, 2 or 3 shots at speed 30 sharing 1.3 times the bullet power.
  add({.plane = 7, .level = 1, .laserTime = 2, .groupT = true, .power = 1.3f, .copies = {{0, 0.6f, OWN}},
       .speed = 30});
  add({.plane = 7, .level = 2, .laserTime = 4, .groupT = true, .power = 1.3f * 0.5f,
       .copies = {{-0.5f, 0.1f, 0}, {0.5f, 0.1f, 0}}, .speed = 30});
  add({.plane = 7, .level = 3, .laserTime = 6, .groupT = true, .power = 1.3f / 3,
       .copies = {{0, 0.8f, OWN}, {-0.6f, 0.1f, 0}, {0.6f, 0.1f, 0}}, .speed = 30});
  // 9: one fan of 3, 6 or 9 shots.
  add({.plane = 9, .level = 1, .laserTime = 2, .groupT = false, .power = 5.0f / 3,
       .copies = {{-0.7f, -0.6f, 2}, {0.7f, -0.6f, -2}, {0, 0, OWN}}});
  add({.plane = 9, .level = 2, .laserTime = 4, .groupT = false, .power = 5.0f / 3,
       .copies = {{0.5f, 0, -1}, {1, -0.6f, -3}, {1.5f, -1, -5}, {-0.5f, 0, 1}, {-1, -0.6f, 3}, {-1.5f, -1, 5}}});
  add({.plane = 9, .level = 3, .laserTime = 6, .groupT = false, .power = 5.0f / 3,
       .copies = {{-0.7f, -0.3f, 3}, {0.7f, -0.3f, -3}, {0, 0, OWN}, {1, -0.5f, -10}, {1.5f, -1.2f, -12},
                  {2, -2, -14}, {-1, -0.5f, 10}, {-1.5f, -1.2f, 12}, {-2, -2, 14}}});
  // 10: 1.2 times the bullet power a volley, shared by its shots.
  add({.plane = 10, .level = 1, .laserTime = 2, .groupT = true, .power = 1.2f, .copies = {{0, 0.6f, OWN}}});
  add({.plane = 10, .level = 2, .laserTime = 4, .groupT = true, .power = 0.6f,
       .copies = {{-0.25f, 0.1f, 0}, {0.25f, 0.1f, 0}}});
  add({.plane = 10, .level = 3, .laserTime = 6, .groupT = true, .power = 0.4f,
       .copies = {{0, 0.8f, OWN}, {-0.4f, 0.1f, 0}, {0.4f, 0.1f, 0}}});
  // 11: a fan to 40, 100 and 170 degrees.
  const int last11[] = {40, 100, 170};
  for (int l = 1; l <= 3; ++l)
    add({.plane = 11, .level = l, .laserTime = 2.0f * l, .groupT = false, .power = 15.0f / 9,
         .copies = fan(true, 10, last11[l - 1])});
  // 12: missile pairs turned a degree outwards.
  for (int l = 1; l <= 3; ++l)
    add({.plane = 12, .level = l, .laserTime = 1.0f * l, .groupT = true, .power = 1.5f * 0.5f,
         .copies = {{-0.7f, 0.6f, -1}, {0.7f, 0.6f, 1}}});
  // The single spawns.
  const float t15[] = {8, 10, 12}, t16[] = {5, 10, 15}, t20[] = {1, 2, 3}, t22[] = {3, 6, 9};
  const std::vector<C> v18[] = {{{0, 0, OWN}}, {{-1.5f, 0.1f, 0}, {1.5f, 0.1f, 0}}, {{0, 2, OWN}, {-2, 0, 0}, {2, 0, 0}}};
  for (int l = 1; l <= 3; ++l) {
    for (int plane : {15, 21})
      add({.plane = plane, .level = l, .laserTime = t15[l - 1], .groupT = false, .power = 0, .copies = {{0, 0.5f, 0}}});
    add({.plane = 16, .level = l, .laserTime = t16[l - 1], .groupT = false, .power = 0, .copies = {{0, 0, OWN}}});
    add({.plane = 18, .level = l, .laserTime = t16[l - 1], .groupT = false, .power = 0, .copies = v18[l - 1]});
    add({.plane = 20, .level = l, .laserTime = t20[l - 1], .groupT = false, .power = 0, .copies = {{0, 0, OWN}}});
    add({.plane = 22, .level = l, .laserTime = t22[l - 1], .groupT = false, .power = 0, .copies = {{0, 1, TPL}}});
  }
  // The streams of 19 and 23 to 26.
  const float t23[] = {3, 6, 9}, t24[] = {4, 6, 8};
  for (int l = 1; l <= 3; ++l) {
    add({.plane = 19, .level = l, .laserTime = 2.0f * l, .groupT = true, .power = 1.3f, .copies = {{0, 0.6f, TPL}}});
    add({.plane = 23, .level = l, .laserTime = t23[l - 1], .groupT = true, .power = 1.3f / 3,
         .copies = {{0, 1.5f, TPL}, {-0.6f, 1, TPL}, {0.6f, 1, TPL}}});
    add({.plane = 24, .level = l, .laserTime = t24[l - 1], .groupT = true, .power = 1.5f / 5,
         .copies = {{0, 1, OWN}, {-0.4f, 0.5f, 7}, {0.4f, 0.5f, -7}, {-0.8f, 0, 14}, {0.8f, 0, -14},
                    {0, 1, OWN}, {-0.6f, 0, 10}, {0.6f, 0, -10}, {-0.9f, -0.5f, 18}, {0.9f, -0.5f, -18}}});
    add({.plane = 25, .level = l, .laserTime = t24[l - 1], .groupT = true, .power = 1.5f * 1.2f,
         .copies = {{0, 1, TPL}}});
    add({.plane = 26, .level = l, .laserTime = 2.0f * l, .groupT = true, .power = 0.75f, .copies = {{0, 1, TPL}},
         .timeScale = 0.5f});
  }
  return r;
}

class SpecialLevels : public SpecialTest, public ::testing::WithParamInterface<Row> {};

}  // namespace

TEST_P(SpecialLevels, DurationPowerAndFirstSalvo) {
  const Row& r = GetParam();
  ready(r.plane);
  fire(r.level);
  const glm::vec3 o = muzzleOfSpecial();
  EXPECT_FLOAT_EQ(ls->LaserTime, r.laserTime);
  if (r.beamWidth > 0) {
    EXPECT_FLOAT_EQ(ls->LaserSize, r.beamWidth);
  }

  // "LaserOff" a tenth of a second in for a volley, fan or spawn.
  const int off = framesFor((r.groupT ? r.laserTime : 0.1f) / r.timeScale);
  if (!r.groupT) {
    until(off - 1);
    EXPECT_TRUE(ls->isCallPending(&LaserScript::LaserOff));
    until(off);
    EXPECT_FALSE(ls->isCallPending(&LaserScript::LaserOff));
  }
  // The first salvo: a volley, fan or spawn is made within its first tenths of a second, a
  // stream's first cycle within four shot delays.
  until(r.groupT ? std::min(off - 1, framesFor(0.6f / r.timeScale)) : framesFor(0.5f));
  std::vector<CopyMade> made;
  for (const CopyMade& c : copiesMade())
    if (c.from == r.from) made.push_back(c);
  ASSERT_GE(made.size(), r.copies.size());
  for (size_t i = 0; i < r.copies.size(); ++i) {
    SCOPED_TRACE("copy " + std::to_string(i));
    const CopyMade& m = made[i];
    EXPECT_NEAR(m.at.x - o.x, r.copies[i].dx, 1e-4f);
    EXPECT_NEAR(m.at.y - o.y, r.copies[i].dy, 1e-4f);
    EXPECT_NEAR(m.degrees, r.copies[i].deg, 1e-3f);
    if (r.power > 0) {
      EXPECT_NEAR(m.power, bpAtPress * r.power, 1e-3f);
    }
    if (r.scaleX > 0) {
      EXPECT_NEAR(m.scale.x, r.scaleX, 1e-4f);
      EXPECT_NEAR(m.scale.y, r.scaleY, 1e-4f);
    }
  }
  // A volley, fan or spawn makes nothing beyond its salvo.
  if (!r.groupT) {
    until(framesFor(1.0f));
    size_t all = 0;
    for (const CopyMade& c : copiesMade()) all += c.from == r.from;
    EXPECT_EQ(all, r.copies.size());
  }
  if (r.speed > 0) {
    const Ref<Object> tmpl = r.from == std::string("PowUpBullet") ? pm->spaceship->PowUpBullet : pm->spaceship->bullet3;
    ASSERT_TRUE(tmpl && tmpl->getComponent<Bullet>());
    EXPECT_FLOAT_EQ(tmpl->getComponent<Bullet>()->speed, r.speed);
  }

  // A stream or beam: "LaserOff" after LaserTime.
  if (r.groupT) {
    until(off - 1);
    EXPECT_TRUE(ls->isCallPending(&LaserScript::LaserOff));
    until(off);
    EXPECT_FALSE(ls->isCallPending(&LaserScript::LaserOff));
  }
  EXPECT_FALSE(gm->LaserFire);
}

INSTANTIATE_TEST_SUITE_P(EveryPlaneEveryLevel, SpecialLevels, ::testing::ValuesIn(rows()), [](const auto& info) {
  return "Plane" + std::to_string(info.param.plane) + "Level" + std::to_string(info.param.level);
});

// Level 3 from two full bars and a partial third (the level-lifting drone's case), plane
// by plane: the partial fill moves to the first bar, but plane 12's special empties all.
class SpecialLevelsBars : public SpecialTest {};

TEST_F(SpecialLevelsBars, EveryPlanesLevelThreeFromTwoBarsKeepsThePartialFillButTwelve) {
  for (int plane = 1; plane <= 26; ++plane) {
    SCOPED_TRACE("plane " + std::to_string(plane));
    ready(plane);
    bars(2, 23);
    gm->LaserLevel = 3;
    gm->LaserTouchON = gm->LaserFire = true;
    pressFrame = Time::frameCount();
    ls->ChargingSkill();
    EXPECT_FLOAT_EQ(bar(0), plane == 12 ? 0 : 23);
    EXPECT_FLOAT_EQ(bar(1), 0);
    EXPECT_FLOAT_EQ(bar(2), 0);
    EXPECT_EQ(gm->SPLevel, 0);
    disarm();
  }
}

// The missile fan no plane starts, at each level: its time, its missiles' turns in order
// and their power from the saved gun upgrade (30 before any).
class SpecialLevelsUnstarted : public SpecialTest {};

TEST_F(SpecialLevelsUnstarted, TheMissileFanAtEachLevel) {
  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    ready(17);
    copiesMade().clear();
    gm->LaserLevel = level;
    bars(level);
    gm->LaserTouchON = gm->LaserFire = true;
    pressFrame = Time::frameCount();
    ls->startRoutine(&LaserScript::P17FireLaser);
    EXPECT_FLOAT_EQ(ls->LaserTime, 2.0f * level);
    until(30);
    std::vector<float> want;
    if (level == 1)
      for (int a = 100; a <= 140; a += 10) want.insert(want.end(), {static_cast<float>(a), static_cast<float>(-a)});
    else
      for (const C& c : fan(true, 10, level == 2 ? 100 : 170)) want.push_back(c.deg);
    std::vector<CopyMade> made;
    for (const CopyMade& c : copiesMade())
      if (c.from == "bullet3") made.push_back(c);
    ASSERT_EQ(made.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
      // Level 1's pairs also lean a little about x and y, which moves the turn read back.
      EXPECT_NEAR(made[i].degrees, want[i], level == 1 ? 0.05f : 1e-3f) << "missile " << i;
      EXPECT_FLOAT_EQ(made[i].power, 30 * 20 * 0.2f) << "missile " << i;
    }
    gm->LaserFire = false;
    frames(60);
  }
}

}  // namespace zv::test
