// The endless wave runner: the two lists a pair of groups at a time, the boss, the wave
// clear's timeline and the next template, the repeat of the last template, the difficulty
// step and its jump, the best-wave keys, the backgrounds, and the waves that could hang
// or end wrongly (an empty list, no boss, the plane down as the boss falls, a lost play).
#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "EnemiesFixture.h"
#include "core/EncryptedPlayerPrefs.h"
#include "enemies/Emitter.h"
#include "engine/audio/Audio.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Lighting.h"
#include "engine/ui/Canvas.h"
#include "play/ControlBoxArea.h"
#include "text/play/Localizing_Language_Play.h"

using namespace zv;
using namespace zv::test;
using EPP = EncryptedPlayerPrefs;

namespace {

// What a test's wave template holds.
struct WaveSpec {
  int groups = 3;        // in the first list
  int groups2 = 2;       // in the second list
  // All of them sleep under the root and one is drawn when both lists have run out; 0 makes a wave
  // without a boss.
  int bosses = 1;
  int members = 2;       // plain objects standing in for the enemies of a group
  bool enemyIn2 = false; // the second list's groups hold a real enemy each
};

// Carries an endless wave through its whole life. waveTemplate() builds an asset, run() creates
// the runner from it, playToTheBoss() clears groups until a boss is out, and killBoss() starts the
// wave clear, which shows as a change of gm->ClearWave. The manager's fields are the state that
// passes from one runner to the next.
class EndlessRunnerTest : public EnemiesTest {
 protected:
  EndlessRunnerTest() {
    PlayerPrefs::deleteAll();
    EPP::configure();
    gm->InfinityMode = true;
    // The runner itself has to move the state on to Play, so the fixture must not start there.
    gm->GS = GameState::Starting;
    gm->EHpPoint = 400;
    gm->shotDelay = 1.5f;
    gm->SemiAutoShotTime = 1.2f;
    gm->EBulletSpeed = 1.1f;
    gm->BulletShotNum = 1;

    texts = &camera->addComponent<Localizing_Language_Play>();
    texts->setEnabled(false);
    texts->DialogText18 = "Warning!";
    texts->InfistageName = "WAVE";
    texts->WaveClreaSTR = "\nCLEAR";
    music = &camera->addComponent<AudioSource>();
    texts->BGMAS = music;
    for (const char* clip : {"title", "boss", "clear", "a", "b", "c", "d"}) texts->BgmSound.push_back({clip, 60});
    // The runner's texts and music are reachable through the manager here, with the component
    // itself disabled and used as data.
    gm->LLangP = texts;

    gm->Dialog = &world.createObject("Dialog");
    gm->Dialog->setActive(false);
    gm->rectTransform = &gm->Dialog->addComponent<RectTransform>();
    gm->DialogText = &world.createObject("DialogText").addComponent<Text>();
    gm->UIInGame = &world.createObject("UIInGame");
    gm->UIBossHP->setActive(false);
    gm->SpGroup = &world.createObject("SpGroup");
    gm->ChangedUiPosX = 0.5f;
    gm->WaveClearUI = &world.createObject("WaveClearUI");
    gm->WaveClearUI->setActive(false);
    // The x of -1028 is where the banner starts its way across the screen and where it must
    // return.
    gm->WaveClearUI->transform().setLocalPosition({-1028, 300, 0});
    gm->WaveClearText = &world.createObject("WaveClearText").addComponent<Text>();
    gm->WaveNextText = &world.createObject("WaveNextText").addComponent<Text>();
    Object& box = world.createObject("ControlBox");
    Object& icon = world.createObject("ChargeIcon");
    iconImage = &icon.addComponent<Image>();
    // Faded from the start, so that an alpha of 1 later shows that the wave clear restored it.
    iconImage->setColor({1, 1, 1, 0.3f});
    box.addComponent<ControlBoxArea>().ChargeIMG = iconImage;
    gm->ControlBoxCol = &box;
    gm->LowQualityLevel = &world.createAsset("LowQuality");

    pm->FireEffect = &world.createObject("FireEffect");
    pm->FireEffect->setActive(false);

    // The number in the name equals the index in LevelStage, so a test can tell from a copy's name
    // which entry was drawn. Forty entries cover the highest index, 39.
    for (int i = 0; i < 40; ++i) grounds.push_back(&world.createAsset("Ground" + std::to_string(i)));
    waveFx = &world.createAsset("WaveFx");
  }

  // A template as the content builds one: groups and bosses asleep under the runner's root.
  Object& waveTemplate(const WaveSpec& spec, const std::string& name = "Wave") {
    // An asset is never in play itself; run() makes the live copy.
    Object& root = world.createAsset(name);
    auto& em = root.addComponent<Emitter>();
    // Fills one of the two lists with inactive groups. A group counts as beaten when its children
    // are gone, so plain objects serve as well as enemies; only the first member becomes a real
    // Enemy when asked for.
    auto list = [&](std::vector<Ref<Object>>& into, const char* tag, int groups, bool enemy) {
      for (int i = 0; i < groups; ++i) {
        Object& g = world.createObject(std::string(tag) + std::to_string(i), &root.transform());
        g.setActive(false);
        for (int k = 0; k < spec.members; ++k) {
          Object& m = world.createObject("Member" + std::to_string(k), &g.transform());
          if (enemy && k == 0) m.addComponent<Enemy>().AddHp = 2;
        }
        into.emplace_back(&g);
      }
    };
    list(em.waves, "First", spec.groups, false);
    list(em.waves2, "Second", spec.groups2, spec.enemyIn2);
    for (int i = 0; i < spec.bosses; ++i) {
      Object& b = world.createObject("Boss" + std::to_string(i), &root.transform());
      b.setActive(false);
      b.setTag("Enemy");
      auto& e = b.addComponent<Enemy>();
      e.Boss = true;
      // killBoss() lands a single hit, which has to reach the boss's life.
      e.Shield = false;
      em.BossOBJ.emplace_back(&b);
    }
    for (Object* g : grounds) em.LevelStage.emplace_back(g);
    em.WaveEffect = waveFx;
    return root;
  }

  // The template comes into play, as the manager or the runner before it creates it.
  Emitter& run(Object& tmpl) {
    // Creation has effects before any frame runs: the difficulty step is made and a starting wave
    // lays its background. Whatever a test sets on the manager for these has to be set before this
    // call.
    Object& o = instantiate(tmpl, glm::vec3(0), glm::quat(1, 0, 0, 0));
    return *o.getComponent<Emitter>();
  }

  double now() const { return Time::timeExact(); }
  // Takes a reading of the clock, not a span from some start, so callers add their own start time.
  // The small margin keeps rounding in the summed time from costing an extra frame.
  void until(double t) {
    while (now() < t - 1e-6) frame();
  }
  // Frames until the condition holds; false when it did not within the limit.
  bool waitFor(const std::function<bool()>& cond, double seconds = 60) {
    const double end = now() + seconds;
    // The condition is tested before the first frame, so one that already holds costs no time. It
    // is also called once for each frame, which playToTheBoss() relies on to empty groups as it
    // waits.
    while (!cond()) {
      if (now() > end) return false;
      frame();
    }
    return true;
  }

  // The groups on the field lose their enemies (shot down or gone out of the field).
  static void emptyShownGroups(Emitter& em) {
    // Only the children are destroyed. The group stays for the runner, which has to notice that it
    // is empty and move on by itself.
    for (auto* list : {&em.waves, &em.waves2})
      for (const Ref<Object>& g : *list)
        if (g && g->activeSelf() && !g->isBeingDestroyed())
          for (Transform* c : g->transform().children()) destroy(c->gameObject());
  }
  // Every group is emptied as soon as it shows, until the boss is out.
  bool playToTheBoss(Emitter& em, double seconds = 120) {
    return waitFor(
        [&] {
          emptyShownGroups(em);
          return bossOut(em) != nullptr;
        },
        seconds);
  }
  // Null while no boss is awake, and again once the boss has been destroyed, since its reference
  // then reads as empty.
  static Enemy* bossOut(Emitter& em) {
    for (const Ref<Object>& b : em.BossOBJ)
      if (b && b->activeSelf()) return b->getComponent<Enemy>();
    return nullptr;
  }
  // The boss out, started, then shot down by one big bullet.
  void killBoss(Emitter& em) {
    // A failed assertion in here leaves only this helper, not the test that called it.
    Enemy* boss = bossOut(em);
    ASSERT_NE(boss, nullptr);
    // Gives the boss the frame it needs to start before it is hit.
    frame();
    // The shot stands far off at (100, 100) and hit() delivers the contact directly, so nothing
    // else on the field is touched. Its power is far above any life used in these tests.
    hit(*boss, shot(kLayerBulletPlayer, 1e7f));
    ASSERT_TRUE(gm->BossKilled);
  }
  // Wants the full name, "(Clone)" included, and passes over assets, so a template does not count
  // as a wave in play.
  int live(const std::string& name) const {
    int n = 0;
    for (const auto& o : world.objects())
      if (o->name() == name && !o->isBeingDestroyed() && !o->isAsset()) ++n;
    return n;
  }

  Localizing_Language_Play* texts = nullptr;
  AudioSource* music = nullptr;
  Image* iconImage = nullptr;
  std::vector<Object*> grounds;
  Object* waveFx = nullptr;
};

}  // namespace

// ---------------------------------------------------------------- the lists and the boss

TEST_F(EndlessRunnerTest, TheListsShowAPairOfGroupsAtATimeAndTheSecondToRunOutBringsTheBoss) {
  // Three groups in the first list, two in the second; each group is emptied 6 s after it
  // shows, so the groups of the two lists meet on the field.
  Object& tmpl = waveTemplate({.groups = 3, .groups2 = 2});
  // Taken before the runner is created, so the times below count from its creation.
  const double t0 = now();
  Emitter& em = run(tmpl);
  // By name: "First<i>" are the first list's groups, "Second<i>" the second's.
  std::map<std::string, double> shownAt, emptiedAt;
  std::vector<std::string> order;
  double bossAt = -1;
  int mostOnField = 0;
  while (now() < t0 + 60 && bossAt < 0) {
    frame();
    for (auto* list : {&em.waves, &em.waves2})
      for (const Ref<Object>& g : *list) {
        // Skips groups that are asleep or already on their way out, so that each is recorded from
        // its first visible frame.
        if (!g || !g->activeSelf() || g->isBeingDestroyed()) continue;
        const std::string name = g->name();
        if (!shownAt.count(name)) {
          shownAt[name] = now() - t0;
          order.push_back(name);
        }
        // The groups overlap: the second list's first one shows at 4 s and is emptied at about 10,
        // the first list's shows at 8 and is emptied at about 14. The next pair therefore has to
        // wait for 14, not 10.
        if (now() - t0 >= shownAt[name] + 6 && !emptiedAt.count(name)) {
          emptiedAt[name] = now() - t0;
          for (Transform* c : g->transform().children()) destroy(c->gameObject());
        }
      }
    mostOnField = std::max(mostOnField, em.EnemyON);
    if (bossOut(em)) bossAt = now() - t0;
    if (em.CurrentWaveCrear == 1) {
      EXPECT_EQ(em.currentWave2, 2) << "the second list runs out first";
    }
  }
  // Three and two groups make five; the assertion also protects the indexing into order below.
  ASSERT_EQ(order.size(), 5u) << "every group shows once";
  auto first = [](const std::string& n) { return n.rfind("First", 0) == 0; };
  // The second list's first group 4 s after creation, the first list's at 8 s.
  EXPECT_FALSE(first(order[0]));
  EXPECT_NEAR(shownAt[order[0]], 4, 0.05);
  EXPECT_TRUE(first(order[1]));
  EXPECT_NEAR(shownAt[order[1]], 8, 0.05);
  EXPECT_EQ(mostOnField, 2) << "one group of each list at a time";
  // Each pair waits for both of its groups: the next pair comes after the later one is gone.
  EXPECT_GE(shownAt[order[2]], emptiedAt[order[1]]);
  EXPECT_GE(shownAt[order[3]], emptiedAt[order[1]]);
  EXPECT_FALSE(first(order[2]));
  EXPECT_TRUE(first(order[3]));
  // The first list's third group comes alone, after both lists' second ones are gone.
  EXPECT_TRUE(first(order[4]));
  EXPECT_GE(shownAt[order[4]], std::max(emptiedAt[order[2]], emptiedAt[order[3]]));
  // The boss when that third group is gone.
  ASSERT_GT(bossAt, 0);
  EXPECT_GE(bossAt, emptiedAt[order[4]]);
  // The boss may follow within a few frames, without a pause of its own.
  EXPECT_LT(bossAt, emptiedAt[order[4]] + 0.1);
  // CurrentWaveCrear counts the lists that have run out, and currentWave has passed all three
  // groups of the first list.
  EXPECT_EQ(em.CurrentWaveCrear, 2);
  EXPECT_EQ(em.currentWave, 3);
}

TEST_F(EndlessRunnerTest, TheFirstListStartsThePlayAfterFourSeconds) {
  Emitter& em = run(waveTemplate({}));
  (void)em;
  // The bare 3.9 relies on the clock standing at zero when the runner was created.
  until(3.9);
  EXPECT_EQ(gm->GS, GameState::Starting);
  EXPECT_FALSE(gm->GunFire);
  until(4.05);
  EXPECT_EQ(gm->GS, GameState::Play);
  EXPECT_TRUE(gm->GunFire);
  EXPECT_TRUE(pm->FireEffect->activeSelf());
}

TEST_F(EndlessRunnerTest, TheBossIsDrawnAtRandomFromItsList) {
  std::set<std::string> met;
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    // Seeded before the runner exists, so each round is repeatable and the twelve rounds together
    // must bring out all three bosses.
    Random::initState(seed);
    Emitter& em = run(waveTemplate({.groups = 1, .groups2 = 1, .bosses = 3}));
    ASSERT_TRUE(playToTheBoss(em));
    int out = 0;
    for (const Ref<Object>& b : em.BossOBJ) out += b->activeSelf() ? 1 : 0;
    EXPECT_EQ(out, 1) << "one boss a wave";
    met.insert(bossOut(em)->name());
    // The runner has to go before the next round, or two waves would be running side by side. em
    // must not be used after this.
    destroy(em.gameObject());
    frame();
  }
  EXPECT_EQ(met.size(), 3u);
}

TEST_F(EndlessRunnerTest, TheBossWarningNeitherPausesNorShields) {
  Emitter& em = run(waveTemplate({.groups = 1, .groups2 = 1}));
  ASSERT_TRUE(playToTheBoss(em));
  // At most a frame after the boss came on, so the 1.5 s and 4 s delays below are checked with a
  // margin of 0.05 s.
  const double t = now();
  EXPECT_EQ(gm->GS, GameState::Play);
  // Here the wave goes straight on, unlike the boss entry of a normal stage, which pauses the play
  // and raises the shield for the length of its timeline.
  EXPECT_FALSE(pm->Shield);
  EXPECT_TRUE(gm->Dialog->activeSelf());
  EXPECT_EQ(gm->rectTransform->sizeDelta(), glm::vec2(90, 175));
  EXPECT_EQ(gm->DialogText->text(), "Warning!");
  EXPECT_TRUE(gm->UIBossHP->activeSelf());
  EXPECT_EQ(AudioLog::plays("boss"), 1) << "the boss music";
  EXPECT_FALSE(gm->SpGroup->activeSelf());
  until(t + 1.55);
  ASSERT_TRUE(gm->SpGroup->activeSelf());
  const glm::vec3 c = camera->transform().position();
  EXPECT_EQ(gm->SpGroup->transform().position(), glm::vec3(c.x, c.y - (10.2f - 0.5f * 2), c.z + 9));
  EXPECT_TRUE(gm->Dialog->activeSelf());
  until(t + 4.05);
  EXPECT_FALSE(gm->Dialog->activeSelf());
  EXPECT_EQ(gm->rectTransform->sizeDelta(), glm::vec2(150, 174.77f));
}

// ---------------------------------------------------------------- the wave clear

TEST_F(EndlessRunnerTest, TheWaveClearFollowsItsTimelineToTheNextTemplate) {
  Object& first = waveTemplate({.groups = 1, .groups2 = 1}, "Wave0");
  Object& second = waveTemplate({.groups = 1, .groups2 = 1}, "Wave1");
  gm->InfiWaves = {&first, &second};
  Emitter& em = run(first);
  // A reference that turns empty when its object goes. The last row needs it, since em would no
  // longer be valid by then.
  Ref<Object> runner = &em.gameObject();
  ASSERT_TRUE(playToTheBoss(em));
  // The boss's death adds 10, and the wave clear has to bring back exactly this 3.
  pm->MagnetMeter = 3;
  killBoss(em);
  // The boss's death itself, in both modes: the play state goes to End and the plane is
  // shielded; the next wave's runner sets Play again.
  EXPECT_EQ(gm->GS, GameState::End);
  EXPECT_TRUE(pm->Shield);
  EXPECT_FLOAT_EQ(pm->MagnetMeter, 13) << "the boss's coin shower draws from further off";
  ASSERT_TRUE(waitFor([&] { return gm->ClearWave == 1; }, 1));
  const double t0 = now();
  // Read after the clear is seen but before the banner at 3 s, so the +100 has not been added yet.
  // The first runner has already made its difficulty step, so delayBefore is 1.47 and the next
  // runner must bring it lower.
  const float life = gm->EHpPoint;
  const float delayBefore = gm->shotDelay;
  const int musicBefore = EPP::GetInt("BGMLIST");
  Ref<Object> background = gm->TempBackground;

  // Each condition has to be false 0.05 s before its time and true 0.05 s after it, so it must
  // contain at least one thing that is still missing just before.
  struct Row {
    const char* what;
    double at;  // scaled seconds after the clear is seen
    std::function<bool()> done;
  };
  const Row rows[] = {
      {"the HUD goes", 0, [&] { return !gm->UIInGame->activeSelf(); }},
      {"the life base +100, the best wave, the banner", 3,
       [&] {
         return gm->EHpPoint == life + 100 && EPP::GetInt("bestWaveClear") == 1 && gm->WaveClearUI->activeSelf();
       }},
      {"the music stops and the wave effect shows", 6,
       [&] { return live("WaveFx(Clone)") == 1 && !music->isPlaying(); }},
      {"the next music, a new background, a wave cleared", 7,
       [&] {
         return gm->Infi_Clear && gm->TempBackground && gm->TempBackground != background &&
                EPP::GetInt("BGMLIST") != musicBefore;
       }},
      {"the next template with its difficulty step", 9,
       [&] {
         return live("Wave1(Clone)") == 1 && !gm->BossKilled && gm->TempWaveNum == 1 && gm->shotDelay < delayBefore;
       }},
      {"the magnet back, the HUD and its icons, and Play again", 13,
       [&] {
         // Play returns at 13 because the next runner is created at 9 and starts the play 4 s
         // after its own creation.
         return pm->MagnetMeter == 3 && gm->UIInGame->activeSelf() && iconImage->color().a == 1 &&
                gm->GS == GameState::Play;
       }},
      {"the shield drops", 13.1, [&] { return !pm->Shield; }},
      {"the old runner goes", 15.1, [&] { return !runner || runner->isBeingDestroyed(); }},
  };
  for (const Row& r : rows) {
    // The first row is due at the moment the clear is seen and so has no time before it to check.
    if (r.at > 0) {
      until(t0 + r.at - 0.05);
      EXPECT_FALSE(r.done()) << r.what << ": not before " << r.at << " s";
    }
    until(t0 + r.at + 0.05);
    EXPECT_TRUE(r.done()) << r.what << ": at " << r.at << " s";
  }
  EXPECT_EQ(gm->ClearWave, 1);
  // The wave came from entry 0 of two, so the walk simply moves on to entry 1: the base rises from
  // 400 to 500 and is not doubled.
  EXPECT_FLOAT_EQ(gm->EHpPoint, life + 100) << "no jump before the end of the list";
  EXPECT_EQ(gm->BulletShotNum, 1);
}

TEST_F(EndlessRunnerTest, TheBannerNamesTheWaveClearedAndTheNextAndCrossesTheScreen) {
  Emitter& em = run(waveTemplate({}));
  gm->ClearWave = 7;
  const double t = now();
  // Called directly, so the banner's timeline starts at t without a wave having to be played.
  em.CrearTextON();
  EXPECT_EQ(gm->WaveClearText->text(), "WAVE 7\nCLEAR");
  EXPECT_EQ(gm->WaveNextText->text(), "WAVE 8");
  EXPECT_FALSE(gm->SpGroup->activeSelf());
  const float x0 = -1028;
  struct Leg {
    double at;
    float x;
  };
  // Counted from -1028, the banner reaches 0 after about 1 s and holds there until 4, moves on to
  // 1028 by 5 and to 2056 by 10, and is back at its start by 12.
  for (const Leg& l : {Leg{1.1, x0 + 1028}, Leg{4.0, x0 + 1028}, Leg{5.1, x0 + 2056}, Leg{10.1, x0 + 3084},
                       Leg{12.1, x0}}) {
    until(t + l.at);
    EXPECT_NEAR(gm->WaveClearUI->transform().localPosition().x, l.x, 0.5f) << "at " << l.at << " s";
  }
}

TEST_F(EndlessRunnerTest, TheHudGroupComesBackFourSecondsAfterTheBanner) {
  Emitter& em = run(waveTemplate({}));
  const double t = now();
  em.CrearTextON();
  until(t + 3.95);
  EXPECT_FALSE(gm->SpGroup->activeSelf());
  until(t + 4.05);
  ASSERT_TRUE(gm->SpGroup->activeSelf());
  const glm::vec3 c = camera->transform().position();
  // After a wave clear the group returns 0.5 * 1.3 = 0.65 above the camera's height, whereas the
  // boss warning puts it 9.2 below.
  EXPECT_EQ(gm->SpGroup->transform().position(), glm::vec3(c.x, c.y + 0.5f * 1.3f, c.z + 9));
}

TEST_F(EndlessRunnerTest, TheBestWaveIsKeptPerVariantAndOnlyGrows) {
  struct Row {
    const char* name;
    bool hard;
    int storedNormal, storedHard;  // -1: none stored
    int clearWave;
    int normalAfter, hardAfter;    // -1: still none
  };
  const Row rows[] = {
      {"normal, a stored 9 stays", false, 9, -1, 7, 9, -1},
      {"normal, a stored 5 becomes 7", false, 5, -1, 7, 7, -1},
      {"normal, none stored", false, -1, -1, 7, 7, -1},
      {"normal, the same wave again", false, 7, -1, 7, 7, -1},
      {"hard writes its own key", true, 5, -1, 7, 5, 7},
      {"hard, a stored 9 stays", true, -1, 9, 7, -1, 9},
      {"hard, a stored 2 becomes 3", true, 12, 2, 3, 12, 3},
  };
  // One runner serves all rows, because CrearTextON() reads the variant and the wave from the
  // manager on each call.
  Emitter& em = run(waveTemplate({}));
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    PlayerPrefs::deleteAll();
    if (r.storedNormal >= 0) EPP::SetInt("bestWaveClear", r.storedNormal);
    if (r.storedHard >= 0) EPP::SetInt("bestHardWaveClear", r.storedHard);
    gm->Hardmod = r.hard ? 1 : 0;
    gm->ClearWave = r.clearWave;
    em.CrearTextON();
    // The default of -1 tells a missing key from a stored 0. In the last row a hard clear of wave
    // 3 raises the hard key from 2 to 3 and leaves the normal key at 12.
    EXPECT_EQ(EPP::GetInt("bestWaveClear", -1), r.normalAfter);
    EXPECT_EQ(EPP::GetInt("bestHardWaveClear", -1), r.hardAfter);
  }
  EXPECT_EQ(endlessBestWaveKey(false), "bestWaveClear");
  EXPECT_EQ(endlessBestWaveKey(true), "bestHardWaveClear");
}

// ---------------------------------------------------------------- the list and its end

TEST_F(EndlessRunnerTest, TheListWalksOnAndItsLastTemplateRepeatsWithTheJump) {
  Object& tmpl = waveTemplate({.groups = 1, .groups2 = 1, .enemyIn2 = true}, "Wave");
  // The same template fills all ten places, so TempWaveNum is the only sign of which entry was
  // chosen.
  gm->InfiWaves.assign(10, Ref<Object>(&tmpl));

  struct Row {
    const char* name;
    int from;         // TempWaveNum of the wave cleared
    int to;           // the template created next
    bool jump;
  };
  const Row rows[] = {{"the middle of the list", 3, 4, false}, {"the last template", 9, 9, true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Every value that a wave changes is set again, since the row before has left its own steps
    // and jump in the manager.
    gm->TempWaveNum = r.from;
    gm->EHpPoint = 400;
    gm->shotDelay = 1.5f;
    gm->SemiAutoShotTime = 1.2f;
    gm->EBulletSpeed = 1.1f;
    gm->BulletShotNum = 1;
    gm->BossKilled = false;
    Emitter& em = run(tmpl);
    ASSERT_TRUE(playToTheBoss(em));
    killBoss(em);
    // Killing the boss set BossKilled, and creating the next template clears it about 9 s after
    // the clear, so 12 s is limit enough.
    ASSERT_TRUE(waitFor([&] { return gm->BossKilled == false; }, 12));  // the next template is out
    EXPECT_EQ(gm->TempWaveNum, r.to);
    // Two runners: the old one finishing, the new one running.
    Emitter* next = nullptr;
    // The old runner lives on until about 15 s after the clear, so it has to be excluded by
    // address to find the new one.
    for (const auto& o : world.objects())
      if (auto* e = o->getComponent<Emitter>(); e && e != &em && !o->isAsset() && !o->isBeingDestroyed()) next = e;
    ASSERT_NE(next, nullptr);
    // Two creations have stepped it by now: 1.5 * 0.98 * 0.98 is about 1.4406. Without a jump it
    // must stay there.
    const float stepped = gm->shotDelay;
    const float life = gm->EHpPoint;  // the life base after the +100
    EXPECT_FLOAT_EQ(life, 500);
    // 13 s after the clear the new wave's second list shows its first group; the jump
    // comes about 0.1 s later, so that group's enemy still starts with the old life base.
    ASSERT_TRUE(waitFor([&] { return !pm->Shield; }, 6));
    Enemy* early = nullptr;
    for (const Ref<Object>& g : next->waves2)
      if (g && g->activeSelf())
        for (Transform* c : g->transform().children())
          if (auto* e = c->gameObject().getComponent<Enemy>()) early = e;
    ASSERT_NE(early, nullptr);
    // The enemy took its life from the base of 500 before the jump doubled that base to 1000, and
    // the jump does not reach back to it.
    EXPECT_FLOAT_EQ(early->HpPoint, life);
    if (r.jump) {
      EXPECT_FLOAT_EQ(gm->shotDelay, 1);
      EXPECT_FLOAT_EQ(gm->SemiAutoShotTime, 1);
      EXPECT_FLOAT_EQ(gm->EBulletSpeed, 1.4f);
      EXPECT_EQ(gm->BulletShotNum, 4);
      EXPECT_FLOAT_EQ(gm->EHpPoint, 1000);
    } else {
      EXPECT_FLOAT_EQ(gm->shotDelay, stepped);
      EXPECT_EQ(gm->BulletShotNum, 1);
      EXPECT_FLOAT_EQ(gm->EHpPoint, 500);
    }
    // Clear everything of this row away.
    for (const auto& o : world.objects())
      if (o->getComponent<Emitter>() && !o->isAsset()) destroy(*o);
    frames(2);
  }
}

TEST_F(EndlessRunnerTest, EveryLaterRepeatJumpsAgain) {
  Object& tmpl = waveTemplate({.groups = 1, .groups2 = 1}, "Wave");
  gm->InfiWaves = {&tmpl, &tmpl};
  // Starts on the last of two entries, so every clear in the loop repeats the template and
  // TempWaveNum stays at 1.
  gm->TempWaveNum = 1;
  Emitter* em = &run(tmpl);
  float life = 400;
  int volleys = 1;
  for (int repeat = 1; repeat <= 3; ++repeat) {
    SCOPED_TRACE(repeat);
    ASSERT_TRUE(playToTheBoss(*em));
    killBoss(*em);
    // Kept only for comparing addresses while both runners are in the world.
    const Emitter* old = em;
    ASSERT_TRUE(waitFor([&] { return !pm->Shield; }, 20));
    // Each repeat first adds the 100 of the wave clear and then doubles: 400 becomes 1000, then
    // 2200, then 4600. Doubling before adding would give 900 after the first. The volleys go from
    // 1 to 4, 7 and 10.
    life = (life + 100) * 2;
    volleys += 3;
    EXPECT_FLOAT_EQ(gm->EHpPoint, life);
    EXPECT_EQ(gm->BulletShotNum, volleys);
    EXPECT_EQ(gm->TempWaveNum, 1);
    em = nullptr;
    for (const auto& o : world.objects())
      if (auto* e = o->getComponent<Emitter>(); e && e != old && !o->isAsset() && !o->isBeingDestroyed()) em = e;
    ASSERT_NE(em, nullptr);
  }
  EXPECT_EQ(gm->ClearWave, 3);
}

// ---------------------------------------------------------------- the difficulty step

TEST_F(EndlessRunnerTest, EachNewWaveMakesOneDifficultyStep) {
  struct Row {
    const char* name;
    float shotDelay, semiAuto, speed;
    float shotDelayAfter, semiAutoAfter, speedAfter;
  };
  // A step multiplies both delays by 0.98 and the bullet speed by 1.01, then holds them at 1 and
  // 1.4. So 1.02 gives 0.9996 and is held at 1, and 1.39 gives 1.4039 and is held at 1.4.
  const Row rows[] = {
      {"1.02 falls below 1 and is held there", 1.02f, 1.02f, 1.0f, 1.0f, 1.0f, 1.01f},
      {"1.5 loses 2 %", 1.5f, 1.5f, 1.2f, 1.47f, 1.47f, 1.212f},
      {"1.39 passes 1.4 and is held there", 2.0f, 1.0f, 1.39f, 1.96f, 1.0f, 1.4f},
      {"at the limits already", 1.0f, 1.0f, 1.4f, 1.0f, 1.0f, 1.4f},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    gm->shotDelay = r.shotDelay;
    gm->SemiAutoShotTime = r.semiAuto;
    gm->EBulletSpeed = r.speed;
    gm->BulletShotNum = 1;
    gm->EHpPoint = 600;
    endlessWaveStep(*gm);
    EXPECT_NEAR(gm->shotDelay, r.shotDelayAfter, 1e-6f);
    EXPECT_NEAR(gm->SemiAutoShotTime, r.semiAutoAfter, 1e-6f);
    EXPECT_NEAR(gm->EBulletSpeed, r.speedAfter, 1e-6f);
    // The number of volleys and the life base are not part of the step; they change with the
    // repeat jump, and the life base also with the wave clear.
    EXPECT_EQ(gm->BulletShotNum, 1);
    EXPECT_FLOAT_EQ(gm->EHpPoint, 600);
  }
  // A template created makes the step once.
  gm->shotDelay = 1.5f;
  gm->SemiAutoShotTime = 1.5f;
  gm->EBulletSpeed = 1.2f;
  run(waveTemplate({}));
  // Read with no frame in between, so the step belongs to creation itself. The ten frames that
  // follow show that it is not repeated while the runner lives.
  EXPECT_NEAR(gm->shotDelay, 1.47f, 1e-6f);
  frames(10);
  EXPECT_NEAR(gm->shotDelay, 1.47f, 1e-6f);
}

TEST_F(EndlessRunnerTest, TheRepeatJumpSetsTheFastestFireAndDoublesTheLife) {
  gm->shotDelay = 1.3f;
  gm->SemiAutoShotTime = 1.1f;
  gm->EBulletSpeed = 1.2f;
  gm->BulletShotNum = 1;
  gm->EHpPoint = 1700;
  // The delays and the speed are set to their limits whatever they were before, while the volleys
  // gain 3 and the life doubles, which is why a further jump still makes the play harder.
  endlessRepeatJump(*gm);
  EXPECT_FLOAT_EQ(gm->shotDelay, 1);
  EXPECT_FLOAT_EQ(gm->SemiAutoShotTime, 1);
  EXPECT_FLOAT_EQ(gm->EBulletSpeed, 1.4f);
  EXPECT_EQ(gm->BulletShotNum, 4);
  EXPECT_FLOAT_EQ(gm->EHpPoint, 3400);
}

// ---------------------------------------------------------------- backgrounds

TEST_F(EndlessRunnerTest, TheBackgroundsOpenWithTheStagesReached) {
  struct Row {
    int stageName;
    int highest;  // the highest background index that can be drawn
  };
  // Stage numbers below 1 open what 0 opens, and numbers above 13 open what 13 opens, so the index
  // stays inside the forty backgrounds.
  const Row rows[] = {{-2, 1}, {0, 1},  {1, 3},   {2, 6},   {3, 9},   {4, 11},  {5, 14},  {6, 17},
                      {7, 20}, {8, 23}, {9, 26},  {10, 29}, {11, 32}, {12, 35}, {13, 39}, {20, 39}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.stageName);
    std::set<int> seen;
    // The fixture seeds the generator, so these draws are the same on every run and a rare index
    // cannot be missed by chance on one run only.
    for (int i = 0; i < 3000; ++i) seen.insert(endlessBackgroundIndex(r.stageName));
    EXPECT_EQ(*seen.begin(), 1) << "entry 0 is never drawn";
    EXPECT_EQ(*seen.rbegin(), r.highest);
    // Indices from 1 up to the highest make exactly that many values, so the size shows there are
    // no gaps.
    EXPECT_EQ(static_cast<int>(seen.size()), r.highest) << "every one between can come";
  }
}

TEST_F(EndlessRunnerTest, TheStartingWaveLaysABackgroundAndEachClearReplacesIt) {
  EPP::SetInt("StageName", 3);
  // Equal numbers mark the starting wave. Once ClearWave has moved on, a new runner leaves the
  // background to the clear.
  gm->StartWavesNum = gm->ClearWave = 2;
  Emitter& em = run(waveTemplate({}));
  ASSERT_TRUE(gm->TempBackground);
  Ref<Object> first = gm->TempBackground;
  EXPECT_EQ(first->transform().position(), glm::vec3(0, 0, 2));
  // A later wave's runner lays none at its creation...
  gm->ClearWave = 3;
  run(waveTemplate({}, "Later"));
  EXPECT_EQ(gm->TempBackground, first);
  // ... its clear does, and the old one goes.
  em.OnBackground();
  EXPECT_TRUE(first->isBeingDestroyed());
  ASSERT_TRUE(gm->TempBackground);
  const std::string name = gm->TempBackground->name();
  // Stage 3 opens the indices 1 to 9. The length of 14 keeps out two-digit names such as
  // "Ground10(Clone)", which has 15 characters and would otherwise pass the text comparison.
  EXPECT_TRUE(name >= "Ground1(Clone)" && name <= "Ground9(Clone)" && name.size() == 14) << name;
}

TEST_F(EndlessRunnerTest, LowQualityLaysItsOneBackgroundAtTheStartOnly) {
  EPP::SetInt("Graphics", 1);
  RenderSettings::current().fog = true;
  gm->StartWavesNum = gm->ClearWave = 0;
  Emitter& em = run(waveTemplate({}));
  EXPECT_EQ(em.GrahpicOption, 1);
  EXPECT_EQ(live("LowQuality(Clone)"), 1);
  EXPECT_FALSE(RenderSettings::current().fog);
  // The low quality background is not recorded in TempBackground, so a clear has nothing to
  // replace and OnBackground() must leave the single copy in place.
  EXPECT_FALSE(gm->TempBackground);
  gm->ClearWave = 1;
  em.OnBackground();
  EXPECT_EQ(live("LowQuality(Clone)"), 1);
}

// ---------------------------------------------------------------- waves that must still end

TEST_F(EndlessRunnerTest, AnEmptyListIsLoggedAndCountsAsRunOut) {
  struct Row {
    const char* name;
    int groups, groups2;
    double bossBy;  // the boss is out by then
  };
  const Row rows[] = {{"no first list", 0, 2, 12}, {"no second list", 2, 0, 20}, {"neither list", 0, 0, 4.1}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Emptied for each row, so the message found below was written by this row's runner.
    log.clear();
    const double t = now();
    Emitter& em = run(waveTemplate({.groups = r.groups, .groups2 = r.groups2}));
    // The wait lasts a second longer than the allowed time, so a boss that is a little late fails
    // on the time check and not as one that never came.
    ASSERT_TRUE(playToTheBoss(em, r.bossBy + 1));
    EXPECT_LE(now() - t, r.bossBy);
    EXPECT_TRUE(log.contains("has no group; it counts as run out"));
    EXPECT_EQ(em.CurrentWaveCrear, 2);
    destroy(em.gameObject());
    frames(2);
  }
}

TEST_F(EndlessRunnerTest, AWaveWithoutABossIsLoggedAndClearsAnyway) {
  Object& tmpl = waveTemplate({.groups = 1, .groups2 = 1, .bosses = 0});
  gm->InfiWaves = {&tmpl, &tmpl};
  Emitter& em = run(tmpl);
  // Waits for the clear and empties the groups itself, because playToTheBoss() would never see a
  // boss here.
  ASSERT_TRUE(waitFor(
      [&] {
        emptyShownGroups(em);
        return gm->ClearWave == 1;
      },
      40));
  EXPECT_TRUE(log.contains("no boss to bring on"));
  // Two copies are live because the new wave comes at about 9 s while the old runner stays until
  // about 15.
  ASSERT_TRUE(waitFor([&] { return live("Wave(Clone)") == 2; }, 10)) << "the next wave comes";
}

TEST_F(EndlessRunnerTest, ABossThatFallsWhileThePlaneIsDownClearsTheWaveAfterTheContinue) {
  Object& tmpl = waveTemplate({.groups = 1, .groups2 = 1});
  gm->InfiWaves = {&tmpl, &tmpl};
  Emitter& em = run(tmpl);
  ASSERT_TRUE(playToTheBoss(em));
  gm->PlayerDestroyed = true;  // down, the continue offer up
  killBoss(em);
  // Long enough for the clear to have shown if the runner did not hold it back, as it is normally
  // seen within a second of the boss's death.
  frames(600);
  EXPECT_EQ(gm->ClearWave, 0) << "no clear while the plane is down";
  EXPECT_EQ(live("Wave(Clone)"), 1);
  // The continue: the run goes on with the wave clear and the next wave.
  gm->PlayerDestroyed = false;
  // The boss's death left the state at End, so the continue has to restore Play as well as the
  // plane.
  gm->GS = GameState::Play;
  ASSERT_TRUE(waitFor([&] { return gm->ClearWave == 1; }, 1));
  ASSERT_TRUE(waitFor([&] { return live("Wave(Clone)") == 2; }, 10));
  EXPECT_FALSE(gm->BossKilled);
}

TEST_F(EndlessRunnerTest, ABossThatFallsWhileThePlaneIsDownEndsWithTheGameOver) {
  Object& tmpl = waveTemplate({.groups = 1, .groups2 = 1});
  gm->InfiWaves = {&tmpl, &tmpl};
  Emitter& em = run(tmpl);
  ASSERT_TRUE(playToTheBoss(em));
  gm->PlayerDestroyed = true;
  killBoss(em);
  frames(60);
  // The clear was still being held back when the play was lost, so it must now be dropped for
  // good: no wave counted, no next template and no best wave stored.
  gm->GS = GameState::Gameover;  // the continue ran out
  frames(60 * 20);
  EXPECT_EQ(gm->ClearWave, 0);
  EXPECT_FALSE(gm->Infi_Clear);
  EXPECT_EQ(live("Wave(Clone)"), 1);
  EXPECT_EQ(EPP::GetInt("bestWaveClear", -1), -1);
}

TEST_F(EndlessRunnerTest, NoGroupOrBossComesOnceThePlayIsLost) {
  Emitter& em = run(waveTemplate({.groups = 2, .groups2 = 2}));
  // Just after the second list's first group has come on, so exactly one group is on the field
  // when the play is lost.
  until(4.05);
  ASSERT_EQ(em.EnemyON, 1);
  gm->GS = GameState::Gameover;
  frames(60 * 30);
  // Emptying the group is what normally calls the next one, so the second wait shows that a lost
  // play ignores it.
  emptyShownGroups(em);
  frames(60 * 30);
  int shown = 0;
  for (auto* list : {&em.waves, &em.waves2})
    for (const Ref<Object>& g : *list) shown += g && g->activeSelf() ? 1 : 0;
  // The group that was on the field has to be gone too, not only those that never came.
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(bossOut(em), nullptr);
}
