// The plane's start: stats from the saved upgrades, the timed buff and the spare lives.
#include "PlayerFixture.h"

using namespace zv;
using namespace zv::test;
using EPP = EncryptedPlayerPrefs;

namespace {

// A saved upgrade that the test writes with SetFloat before the plane spawns; a key left out of a
// row is one the plane has to do without.
struct Saved {
  const char* key;
  float value;
};

struct StatsCase {
  const char* name;
  int plane;
  bool endless;
  int hard;
  int stage;
  std::vector<Saved> saved;
  // Read from the plane's own fields, before any factor for the plane's number or the stage.
  float bulletPower, missilePower, bulletSpeed, missileSpeed, magnet;
  // Read from the missile template and the spaceship, where the plane and stage factors have been
  // applied.
  float templateMissilePower, templateMissileSpeed, sideDelay;
};

}  // namespace

// Plane 2 on stage 1 shows how the factors stack: missile power 399 x 0.15 for the plane x 0.5 for
// the stage is 29.925, while missilePower stays 399. Its side delay is 3.5 x 0.15 = 0.525 and
// takes no stage factor. In the endless rows hard mode halves both powers, 30 to 15 and 120 to 60.
const StatsCase kStatsCases[] = {
      {"nothing saved", 1, false, 0, 5, {}, 90, 399, 20, -6, 0.5f, 399, -6, 3.5f},
      {"gun 60", 1, false, 0, 5, {{"BulletP", 60}}, 150, 399, 20, -6, 0.5f, 399, -6, 3.5f},
      {"gun 120", 9, false, 0, 5, {{"BulletP", 120}}, 300, 399, 20, -6, 0.5f, 399 * 0.3f, -12, 3.5f * 0.3f},
      {"owned-plane bonuses", 1, false, 0, 5,
       {{"addBulletPower", 0.1f}, {"addMissilePower", 0.2f}}, 95.55f, 478.8f, 20, -6, 0.5f, 478.8f, -6, 3.5f},
      // Plane 25 has plane 26's missile stats and, unlike 26, a missile to write them on.
      {"speeds and magnet", 25, false, 0, 5,
       {{"BulletS", 25}, {"MissileS", -8}, {"Magnet", 1.5f}}, 90, 399, 25, -8, 1.5f, 399 * 0.25f, -8, 1.75f},
      {"plane 2 on stage 1", 2, false, 0, 1, {}, 90, 399, 20, -6, 0.5f, 399 * 0.15f * 0.5f, -5.5f, 0.525f},
      {"plane 23 on stage 3", 23, false, 0, 3, {}, 90, 399, 20, -6, 0.5f, 399 * 2 * 0.7f, 0, 3.5f},
      {"endless", 1, true, 0, 5, {{"BulletP", 30}, {"MissileP", 60}}, 30, 120, 20, -6, 0.5f, 120, -6, 3.5f},
      {"endless hard", 1, true, 1, 5, {{"BulletP", 30}}, 15, 60, 20, -6, 0.5f, 60, -6, 3.5f},
      // No upgrade bought yet: the endless mode takes the upgrade screen's starting values.
      {"endless, no upgrades saved", 1, true, 0, 5, {}, 30, 120, 20, -6, 0.5f, 120, -6, 3.5f},
};

class StartUpStats : public PlayerTest, public ::testing::WithParamInterface<StatsCase> {};

TEST_P(StartUpStats, FollowTheUpgradesTheModeAndThePlane) {
  const StatsCase& c = GetParam();
  {
    // Mode, difficulty, stage and upgrades have to be in place before spawnPlane, because the
    // stats are checked straight after it with no later call to refresh them.
    buildHub();
    gm->InfinityMode = c.endless;
    gm->Hardmod = c.hard;
    gm->LveveNumber = c.stage;
    for (const Saved& s : c.saved) EPP::SetFloat(s.key, s.value);
    PlayerMove& p = spawnPlane(c.plane);
    EXPECT_FLOAT_EQ(p.BulletPower, c.bulletPower);
    EXPECT_FLOAT_EQ(p.MissilePower, c.missilePower);
    EXPECT_FLOAT_EQ(p.BulletSpeed, c.bulletSpeed);
    EXPECT_FLOAT_EQ(p.MissileSpeed, c.missileSpeed);
    EXPECT_FLOAT_EQ(p.MagnetMeter, c.magnet);
    // The plane's own delay is 3.5 in every row; the shortened one lives only in the spaceship's
    // SideshotDelay.
    EXPECT_FLOAT_EQ(p.MissileDelay, 3.5f);
    // An ASSERT, since the lines below dereference all three.
    ASSERT_TRUE(p.bullet && p.bullet2 && p.Missile);
    EXPECT_FLOAT_EQ(p.bullet->speed, c.bulletSpeed);
    EXPECT_FLOAT_EQ(p.bullet2->speed, c.bulletSpeed);
    EXPECT_FLOAT_EQ(p.bullet->power, c.bulletPower);  // level 1 writes the first template
    EXPECT_FLOAT_EQ(p.bullet2->power, c.bulletPower);
    EXPECT_NEAR(p.Missile->MissilePower, c.templateMissilePower, 1e-3f);
    EXPECT_FLOAT_EQ(p.Missile->speed, c.templateMissileSpeed);
    EXPECT_FLOAT_EQ(p.spaceship->SideshotDelay, c.sideDelay);
    EXPECT_FLOAT_EQ(gm->Text_Coin->fontSize(), 60);
  }
}

// GoogleTest accepts only letters, digits and underscores in a parameter's name and wants each
// name unique in the suite, so a new row needs a name that stays distinct after caseName.
INSTANTIATE_TEST_SUITE_P(Cases, StartUpStats, ::testing::ValuesIn(kStatsCases),
                         [](const auto& info) { return caseName(info.param.name); });

// The "gun 120" row turns the same number into 300 when it is saved through EPP, so 90 here means
// the untagged value was refused.
TEST_F(PlayerTest, AnUpgradeWithoutItsTagReadsAsTheStartingValue) {
  buildHub();
  PlayerPrefs::setFloat("BulletP", 120);  // edited by hand: no tag beside it
  EXPECT_FLOAT_EQ(spawnPlane().BulletPower, 90);
}

TEST_F(PlayerTest, AShotTemplateCopiedAfterStartUpCarriesTheWrittenPowerAndSpeed) {
  buildHub();
  EPP::SetFloat("BulletS", 24);
  PlayerMove& p = spawnPlane();
  // The copy is made from the template after the plane has written to it, so it must show the
  // saved speed of 24 and not the default 20.
  Object& shot = world.instantiate(p.bullet->gameObject(), {0, 0, 0}, glm::quat(1, 0, 0, 0));
  EXPECT_FLOAT_EQ(shot.getComponent<Bullet>()->power, 90);
  EXPECT_FLOAT_EQ(shot.getComponent<Bullet>()->speed, 24);
}

// ---------------------------------------------------------------------------- timed buff

namespace {
struct BuffCase {
  const char* name;
  const char* grantedText;  // nullptr: written from the clock and the age
  // Used only when grantedText is null; a negative age puts the grant in the future.
  std::int64_t ageSeconds;
  bool applied;
  int savedAfter;  // "randombuff" afterwards
};
}  // namespace

// The limit is inclusive: 600 s still applies, 601 s does not. Only an expired buff is erased from
// the save; one with an unreadable or future grant time is ignored but stays saved as 2.
const BuffCase kBuffCases[] = {
      {"599 s old", nullptr, 599, true, 2},
      {"exactly 600 s", nullptr, 600, true, 2},
      {"601 s old: over and cleared", nullptr, 601, false, 0},
      {"no grant time", "", 0, false, 2},
      {"a grant time that does not parse", "yesterday", 0, false, 2},
      {"granted a minute ahead of the clock", nullptr, -60, false, 2},
};

class BuffTime : public PlayerTest, public ::testing::WithParamInterface<BuffCase> {};

TEST_P(BuffTime, TheBuffLastsTenMinutesFromAReadableGrantTime) {
  const BuffCase& c = GetParam();
  {
    buildHub();
    EPP::SetInt("randombuff", 2);
    if (c.grantedText)
      EPP::SetString("BuffTime", c.grantedText);
    else
      EPP::SetString("BuffTime", formatDateTime(Clock::now().addSeconds(-c.ageSeconds)));
    PlayerMove& p = spawnPlane();
    EXPECT_EQ(p.RandomBuffNum, c.applied ? 2 : 0);
    // Buff 2 cuts the delay between shots by 15 percent, from 0.12 to 0.102.
    EXPECT_FLOAT_EQ(p.spaceship->shotDelay, c.applied ? 0.12f * 0.85f : 0.12f);
    EXPECT_EQ(p.BuffWingEff->activeSelf(), c.applied);
    EXPECT_EQ(gm->BuffText->text(), c.applied ? "Rapid fire" : "");
    EXPECT_EQ(gm->BuffText->font().name, gm->LLangP->font.name) << "the play texts' font";
    EXPECT_EQ(EPP::GetInt("randombuff"), c.savedAfter);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, BuffTime, ::testing::ValuesIn(kBuffCases),
                         [](const auto& info) { return caseName(info.param.name); });

namespace {
class BuffRows : public PlayerTest {
 protected:
  // Grants the buff ten seconds ago, well inside its ten minutes, so a row that applies nothing
  // does so because of its number and not its age.
  PlayerMove& startWith(int buff) {
    buildHub();
    gm->ShieldOn = true;
    EPP::SetInt("randombuff", buff);
    EPP::SetString("BuffTime", formatDateTime(Clock::now().addSeconds(-10)));
    return spawnPlane();
  }
};
}  // namespace

TEST_F(BuffRows, DoubleCoinsDoubleEveryCoinAndBobTheCaption) {
  PlayerMove& p = startWith(1);
  EXPECT_EQ(gm->coin1, 2);
  EXPECT_EQ(gm->coin2, 10);
  EXPECT_EQ(gm->coin3, 20);
  EXPECT_EQ(gm->coins[0], gm->coins[4]);
  EXPECT_TRUE(gm->BuffCoinsText->activeSelf());
  // Taken before any frame has run; 15 frames later the caption must still be in the downward part
  // of its bob.
  const float y0 = gm->BuffCoinsText->transform().position().y;
  frames(15);
  EXPECT_LT(gm->BuffCoinsText->transform().position().y, y0) << "the caption bobs down first";
  EXPECT_EQ(gm->BuffText->text(), "Double coins");
  EXPECT_EQ(p.RandomBuffNum, 1);
}

TEST_F(BuffRows, SixMedalsRaiseTheLevelBeforeTheFirstPickUp) {
  PlayerMove& p = startWith(3);
  EXPECT_EQ(p.PowUP, 6);
  EXPECT_FLOAT_EQ(gm->StarSlider->value(), 6);
  EXPECT_EQ(countOf("SkillUiCtr"), 1);
  EXPECT_TRUE(gm->ShieldBTN_OBJ->activeSelf());
  EXPECT_FALSE(gm->BombBTN_OBJ->activeSelf()) << "the bomb is not ready";
  // Level 6 gives 90 x 1.15 / 3 = 34.5. For plane 1 that level writes only the second template, so
  // the first would not show it.
  EXPECT_FLOAT_EQ(p.bullet2->power, 90 * 1.15f / 3);
}

TEST_F(BuffRows, TheBigMagnetIsKeptForAReset) {
  PlayerMove& p = startWith(4);
  EXPECT_FLOAT_EQ(p.MagnetMeter, 5.5f);
  EXPECT_FLOAT_EQ(p.BuffMagnetMeter, 5.5f);
}

// This buff shows on the manager, not on the plane, so the returned plane is not needed.
TEST_F(BuffRows, TheLongShieldLastsSevenAndAHalfSeconds) {
  startWith(5);
  EXPECT_FLOAT_EQ(gm->ShieldTime, 7.5f);
}

// The grant time is valid here, so the number alone is turned down: RandomBuffNum reads 0 rather
// than 7, and the shot delay keeps its plain 0.12.
TEST_F(BuffRows, ANumberTheMenuNeverGrantsAppliesNothing) {
  PlayerMove& p = startWith(7);
  EXPECT_EQ(p.RandomBuffNum, 0);
  EXPECT_FALSE(p.BuffWingEff->activeSelf());
  EXPECT_FLOAT_EQ(p.spaceship->shotDelay, 0.12f);
}

// ---------------------------------------------------------------------------- spare lives

namespace {
struct LivesCase {
  const char* name;
  bool endless;
  int daily, bought;
  int spare, dailyAfter;
  bool effect;
  // Compared only when effect is true; the rows without an effect leave it empty.
  glm::vec3 effectAt;
};
}  // namespace

// Stage play starts from one spare life and endless from none, and an extra life adds one. At most
// one extra counts per play: with a daily and a bought life both saved, the result is 2, not 3,
// and the daily one is spent. Two daily lives leave one for the next play.
const LivesCase kLivesCases[] = {
      {"daily life, stage play", false, 1, 0, 2, 0, true, {3, 3, 0}},
      {"daily lives, endless", true, 2, 0, 1, 1, true, {1, 1, 0}},
      {"nothing, stage play", false, 0, 0, 1, 0, false, {}},
      {"nothing, endless", true, 0, 0, 0, 0, false, {}},
      {"bought life, stage play", false, 0, 1, 2, 0, true, {3, 3, 0}},
      {"bought life, endless", true, 0, 1, 1, 0, true, {1, 1, 0}},
      {"daily before bought", false, 1, 1, 2, 0, true, {3, 3, 0}},
      {"a negative bought flag is no life", false, 0, -1, 1, 0, false, {}},
};

class SpareLives : public PlayerTest, public ::testing::WithParamInterface<LivesCase> {};

TEST_P(SpareLives, ComeFromTheDailyAndTheBoughtExtraLife) {
  const LivesCase& c = GetParam();
  {
    buildHub();
    gm->InfinityMode = c.endless;
    EPP::SetInt("playerlifeDaily", c.daily);
    EPP::SetInt("playerlife", c.bought);
    PlayerMove& p = spawnPlane();
    p.PlayerLifeCtrl();
    EXPECT_EQ(spare(), c.spare);
    EXPECT_EQ(EPP::GetInt("playerlifeDaily"), c.dailyAfter);
    EXPECT_EQ(EPP::GetInt("playerlife"), c.bought) << "a bought life lasts";
    EXPECT_EQ(gm->AddHeartEffct->activeSelf(), c.effect);
    if (c.effect) {
      EXPECT_EQ(gm->AddHeartEffct->transform().position(), c.effectAt);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SpareLives, ::testing::ValuesIn(kLivesCases),
                         [](const auto& info) { return caseName(info.param.name); });

// The save is left alone between the rounds, so the second play finds the daily count at 0 and
// gets only the usual single spare life.
TEST_F(PlayerTest, TheDailyLifeIsUsedUpByOnePlay) {
  buildHub();
  EPP::SetInt("playerlifeDaily", 1);
  for (int play = 0; play < 2; ++play) {
    // No plane exists in the first round; in the second the old one is removed at once, before its
    // successor spawns.
    if (pm) world.destroyImmediate(pm->gameObject());
    spawnPlane().PlayerLifeCtrl();
    EXPECT_EQ(spare(), play == 0 ? 2 : 1) << "play " << play;
  }
}

// ---------------------------------------------------------------------------- side weapon

TEST_F(PlayerTest, ASideWeaponPodTakesNoMissileStatsButItsDelay) {
  buildHub();
  gm->playerNum = 2;
  // The pod goes onto the loaded template before spawnPlane(2), so the plane already has it when
  // its start looks for a missile.
  Ref<Object> tmpl = Resources::load(planeTemplatePath(2));
  Object& pod = world.createAsset("SidePod");  // a pod: no missile component
  tmpl->getComponent<Spaceship>()->SideWeapons = &pod;
  PlayerMove& p = spawnPlane(2);
  EXPECT_FALSE(p.Missile);
  EXPECT_FLOAT_EQ(p.spaceship->SideshotDelay, 3.5f * 0.15f);
  // One spare life, so the hit leads to a revive and not to the wait for a continue.
  gm->HeartSlider->setValue(1);
  p.OnDamage({0, 0, 0}, 1);
  p.PlayerON();  // the revive sets the stats again
  EXPECT_FLOAT_EQ(p.spaceship->SideshotDelay, 3.5f * 0.15f);
  // A side weapon without a missile component is a normal setup and must not be logged as an
  // error, neither at the start nor at the revive.
  EXPECT_EQ(log.errors(), 0);
}

// The delay is 3.5 x 0.15 x 0.9 = 0.4725. If each revive multiplied the current value again, it
// would fall to about 0.425 after the first PlayerON and 0.383 after the second.
TEST_F(PlayerTest, TheSideWeaponDroneShortensTheDelayOncePerRevive) {
  buildHub();
  // The drone is switched on before the spawn, because the first check expects its 0.9 already in
  // the starting delay.
  gm->DronON = true;
  gm->DronIndex = 1;
  PlayerMove& p = spawnPlane(2);
  EXPECT_FLOAT_EQ(p.spaceship->SideshotDelay, 3.5f * 0.15f * 0.9f);
  p.PlayerON();
  p.PlayerON();
  EXPECT_FLOAT_EQ(p.spaceship->SideshotDelay, 3.5f * 0.15f * 0.9f) << "worked out afresh, not piled up";
}
