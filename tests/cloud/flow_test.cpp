// The cloud screen as the player works it: a played save, and what a real clear of 1-1
// saved, sent and brought back over a wiped device through the options' buttons, every key
// read back from the store file; progress that would not load back is not sent;
// bad copies that leave the store file as it was, byte for byte; no network, no answer,
// a refusal by the cloud; and what a restore leaves of the sub-stages and achievements.
#include <gtest/gtest.h>

#include <random>

#include "CloudFixture.h"
#include "cloud/CloudSnapshot.h"
#include "core/SavedKeys.h"
#include "enemies/Enemy.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/platform/GameService.h"
#include "hangar/PlayerSelect.h"
#include "play/GameMnger.h"
#include "player/PlayerMove.h"
#include "services/Achievements.h"

using namespace zv;
using namespace zv::test;
using EPP = zv::EncryptedPlayerPrefs;

namespace {

class FlowTest : public CloudTest {
 protected:
  // Every item's saved value as the store file holds it; "<absent>" where it has none.
  std::map<std::string, std::string> storeFileItems() {
    StoreFile file(store());
    std::map<std::string, std::string> out;
    for (const CloudItem& it : cloudItems()) {
      std::optional<std::string> v;
      switch (it.type) {
        case CloudType::Int:
          if (auto n = file.savedInt(it.savedKey)) v = std::to_string(*n);
          break;
        case CloudType::Float:
          if (auto f = file.savedFloat(it.savedKey)) v = formatFloat(*f);
          break;
        case CloudType::String: v = file.savedString(it.savedKey); break;
      }
      out[it.savedKey] = v.value_or("<absent>");
    }
    return out;
  }
  void putSnapshot(const std::string& bytes) {
    bool written = false;
    cloud().writeSnapshot(std::string(CloudManager::kSavedGameName), Bytes(bytes.begin(), bytes.end()),
                          Callback<bool>::detached([&](bool ok) { written = ok; }));
    frames(2);
    ASSERT_TRUE(written);
  }
  // The saved game as the cloud holds it; empty when it holds none.
  std::string storedSnapshot() {
    std::string out;
    cloud().readSnapshot(std::string(CloudManager::kSavedGameName),
                         Callback<SnapshotStatus, Bytes>::detached([&](SnapshotStatus s, const Bytes& b) {
                           if (s == SnapshotStatus::Ok) out.assign(b.begin(), b.end());
                         }));
    frames(2);
    return out;
  }
  std::string snapshotOfAPlayedSave() {
    playedSave();
    CloudManager::UserDataSave();
    std::string doc(CloudManager::MySaveData.begin(), CloudManager::MySaveData.end());
    PlayerPrefs::deleteAll();
    returningPlayer();
    return doc;
  }
  static std::string replaced(std::string doc, const std::string& from, const std::string& to) {
    const size_t at = doc.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) doc.replace(at, from.size(), to);
    return doc;
  }
};

TEST_F(FlowTest, APlayedSaveGoesToTheCloudAndComesBackOverAWipedDeviceKeyForKey) {
  playedSave();
  // A few more of what a play leaves: cleared sub-stages and their markers.
  clearStage(0, 1, 3);
  EPP::SetInt(advanceMarkerKey(0, 1, 1), 0);
  PlayerPrefs::save();
  openTitle();
  seconds(0.3f);
  PlayerPrefs::save();
  const std::map<std::string, std::string> before = storeFileItems();
  saveByButtons();
  EXPECT_EQ(progressLine(), "Data save complete");
  EXPECT_FALSE(shown(hub().CloudLoadingIcon));
  EXPECT_TRUE(hub().OptionOn && !hub().CloudCompletePopUpON);
  EXPECT_FALSE(hub().isCallPending(&Title_LevelSelect::CloudCancel)) << "the wait is called off";

  // A new device: nothing but the finished tutorial.
  PlayerPrefs::deleteAll();
  returningPlayer();
  PlayerPrefs::save();
  openTitle();
  seconds(0.3f);
  loadByButtons();
  EXPECT_EQ(progressLine(), "Data load complete");
  EXPECT_EQ(popupText(), "Loading complete");
  EXPECT_TRUE(hub().CloudCompletePopUpON && shown(hub().CloudCompleteBtn));
  EXPECT_EQ(hub().BestScore, EPP::GetInt("BestScore"));
  EXPECT_EQ(hub().TU->CurrentCoins->text(), formatNumber(std::int64_t{EPP::GetInt("Coin")}));

  const std::map<std::string, std::string> after = storeFileItems();
  for (const auto& [key, value] : before) EXPECT_EQ(after.at(key), value) << key;
  EXPECT_FALSE(StoreFile(store()).savedInt(advanceMarkerKey(0, 1, 1))) << "the markers go";

  // The popup's button reloads the title from the restored save.
  ASSERT_TRUE(press("CloudCompleteOK"));
  EXPECT_FALSE(hub().CloudCompletePopUpON);
  EXPECT_FALSE(shown(hub().CloudLoadingIcon));
  EXPECT_EQ(progressLine(), "");
}

// A real clear of 1-1 from the title: the plane's own gun does the shooting, the pilot
// only keeps it shielded and under the lowest enemy.
TEST_F(FlowTest, WhatAClearOfOneOneSavedGoesToTheCloudAndComesBackOverAWipedDevice) {
  SceneManager::onBeforeLoad([](const std::string&) { PlayerPrefs::save(); });  // as the runner does
  EPP::SetInt("Coin", 2500);
  PlayerPrefs::save();
  openTitle();
  seconds(0.6f);
  Title_LevelSelect& tl = hub();
  tl.getComponent<PlayerSelect>()->playerIndex = 0;
  tl.StageCurrentNum = 1;
  tl.StageSubNumber = 1;
  tl.DifficultNum = 0;
  tl.InfinityON = false;
  ASSERT_TRUE(press("StartButton"));
  auto click = [&](const char* name) {
    Object* o = world.find(name);
    Button* b = o ? o->getComponent<Button>() : nullptr;
    return b && b->click();
  };
  bool left = false;
  framesUntil(
      [&] {
        if (SceneManager::activeScene() != "Play_01") return left && SceneManager::activeScene() == "Title";
        GameMnger* gm = GameMnger::find();
        if (!gm || left) return false;
        if (gm->ClearGohomeBtnON) left = click("ClearTitleBtn");
        if (!gm->Playerobj || !gm->PM || gm->GS != GameState::Play) return false;
        gm->PM->Shield = true;
        const Object* lowest = nullptr;
        for (Object* o : world.findAllWithTag("Enemy")) {
          const Enemy* e = o->getComponent<Enemy>();
          const float y = o->transform().position().y;
          if (!e || e->Edestroyed || y > 9 || y < -6) continue;
          if (!lowest || y < lowest->transform().position().y) lowest = o;
        }
        Transform& plane = gm->Playerobj->transform();
        glm::vec3 at = plane.position();
        at.y = -6.5f;
        if (lowest) at.x += std::clamp(lowest->transform().position().x - at.x, -0.15f, 0.15f);
        plane.setPosition(at);
        return false;
      },
      60 * 200);
  ASSERT_TRUE(left) << "1-1 was cleared and left by its result screen";
  ASSERT_EQ(SceneManager::activeScene(), "Title");
  seconds(0.6f);
  PlayerPrefs::save();
  // What the play left: its stars, the coins it paid, its kills among the goal counters.
  ASSERT_GE(EPP::GetInt(starKey(0, 1, 1)), 1);
  ASSERT_GT(EPP::GetInt("Coin"), 2500);
  ASSERT_GT(EPP::GetInt("AchieveKill"), 0);
  ASSERT_FALSE(EPP::HasKey(starKey(0, 1, 3))) << "1-3 is not open";
  const std::map<std::string, std::string> before = storeFileItems();
  saveByButtons();
  ASSERT_EQ(progressLine(), "Data save complete");

  PlayerPrefs::deleteAll();
  returningPlayer();
  PlayerPrefs::save();
  openTitle();
  seconds(0.3f);
  loadByButtons();
  EXPECT_EQ(progressLine(), "Data load complete");
  // Every key the play left comes back as it was; one it never wrote comes back as what
  // its readers take for it when absent.
  const std::map<std::string, std::string> after = storeFileItems();
  int played = 0;
  for (const CloudItem& it : cloudItems()) {
    const std::string& was = before.at(it.savedKey);
    const std::string& is = after.at(it.savedKey);
    if (was != "<absent>") {
      ++played;
      EXPECT_EQ(is, was) << it.savedKey;
      continue;
    }
    const std::string absent = it.type == CloudType::Int     ? cloudIntText(static_cast<int>(it.absentNumber))
                               : it.type == CloudType::Float ? cloudFloatText(it.absentNumber)
                                                             : std::string();
    if (is != "<absent>") {
      EXPECT_EQ(is, absent) << it.savedKey;
    }
  }
  EXPECT_GE(played, 10) << "the play and the title's start wrote a good part of the copy";
  EXPECT_FALSE(EPP::HasKey(starKey(0, 1, 3))) << "a restore opens no sub-stage";
  // The title reloaded from the restored save shows the play's coins and stars.
  ASSERT_TRUE(press("CloudCompleteOK"));
  EXPECT_EQ(hub().TU->Coins, EPP::GetInt("Coin"));
  EXPECT_EQ(hub().TU->CurrentCoins->text(), formatNumber(std::int64_t{EPP::GetInt("Coin")}));
}

TEST_F(FlowTest, TheRecordToo) {
  playedSave();
  openTitle();
  seconds(0.3f);
  PlayerPrefs::save();
  const std::map<std::string, std::string> before = storeFileItems();
  CloudManager::UserDataSave_ICloud();
  PlayerPrefs::deleteAll();
  returningPlayer();
  PlayerPrefs::save();
  openTitle();
  CloudManager::OpenSavedGame_ICloud();
  EXPECT_TRUE(hub().CloudCompletePopUpON);
  const std::map<std::string, std::string> after = storeFileItems();
  for (const auto& [key, value] : before) EXPECT_EQ(after.at(key), value) << key;
}

TEST_F(FlowTest, ABadCopyLeavesTheStoreFileAsItWasAndSaysWhy) {
  const std::string good = snapshotOfAPlayedSave();
  std::mt19937 gen(5);
  std::string noise(3000, '\0');
  for (char& c : noise) c = static_cast<char>(1 + gen() % 255);  // a NUL is a case of its own
  struct Case {
    const char* name;
    std::string doc;
    const char* said;  // in the log's line
  };
  const Case cases[] = {
      {"random bytes", noise, "no XML"},
      {"a cut-off document", good.substr(0, good.size() / 2), "no XML"},
      {"no gate", replaced(good, "Coins=\"", "Coinz=\""), "\"Coin_ix\""},
      {"a missing item", replaced(good, " saveGunLevel=\"", " xsaveGunLevel=\""), "\"GunLevel_ix\" is missing"},
      {"a word for a number", replaced(good, "saveGunLevel=\"", "saveGunLevel=\"x"), "no whole number"},
      {"a number for a date", replaced(good, "DailycheckTime=\"", "DailycheckTime=\"7"), "no date"},
      {"drone 99", replaced(good, "DronNum=\"", "DronNum=\"99"), "outside 0 to 11"},
      {"negative coins", replaced(good, "Coins=\"", "Coins=\"-"), "outside 0 to"},
      {"six stars", replaced(good, "stage011=\"", "stage011=\"6"), "outside 0 to 5"},
      {"a decimal comma", replaced(good, "saveMissileD=\"20.25\"", "saveMissileD=\"20,25\""), "no number in the form"},
      {"not a number at all", replaced(good, "saveMagnet=\"", "saveMagnet=\"nan"), "no number in the form"},
      // What the screens would choke on: a gun power the upgrade screen counts up to one
      // step at a time, a level whose price overflows, a difficulty or a use count past
      // any there is.
      {"an endless gun power", replaced(good, "saveBulletP=\"14.25\"", "saveBulletP=\"3e30\""), "outside -100000 to 100000"},
      {"a level past any", replaced(good, "saveGunLevel=\"", "saveGunLevel=\"5000"), "outside 0 to 1000"},
      {"difficulty 3", replaced(good, "difficultName=\"", "difficultName=\"3"), "outside 0 to 2"},
      {"a drone rented past unlimited", replaced(good, "Dron10Lock=\"", "Dron10Lock=\"100"), "outside 0 to 100"},
      // What the parser lets through and a copy of ours never holds.
      {"an attribute named twice", replaced(good, "<Save ", "<Save Coins=\"5\" "), "no XML"},
      {"a NUL byte", good.substr(0, 100) + std::string(1, '\0') + good.substr(100), "NUL byte"},
      {"far too long", replaced(good, "<ROOT>", "<ROOT><!--" + std::string(300000, 'x') + "-->"), "more than a copy"},
  };
  // A device with progress of its own, which no bad copy may touch.
  EPP::SetInt("Coin", 4321);
  EPP::SetInt(starKey(0, 1, 1), 2);
  EPP::SetFloat("MissileD", 4.5f);
  PlayerPrefs::save();
  openTitle();
  seconds(0.3f);
  PlayerPrefs::save();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    putSnapshot(c.doc);
    const std::vector<char> file = bytesOf(store());
    LogCapture log;
    loadByButtons();
    EXPECT_EQ(bytesOf(store()), file) << "the store file is the same, byte for byte";
    EXPECT_TRUE(log.contains("refused")) << c.name;
    EXPECT_TRUE(log.contains(c.said)) << (log.lines().empty() ? "" : log.lines().back().text);
    EXPECT_EQ(progressLine(), lang().CloudDataBadSTR);
    EXPECT_TRUE(hub().CloudCompletePopUpON);
    EXPECT_EQ(popupText(), lang().CloudFailSTR);
    EXPECT_FALSE(hub().isCallPending(&Title_LevelSelect::CloudCancel));
    ASSERT_TRUE(press("CloudCompleteOK"));
  }
  EXPECT_EQ(EPP::GetInt("Coin"), 4321);
}

TEST_F(FlowTest, ABadRecordIsRefusedWholeAndOneWithoutTheGateIsNoCopy) {
  EPP::SetInt("Coin", 4321);
  PlayerPrefs::save();
  openTitle();
  struct Case {
    const char* name;
    const char* key;
    const char* text;  // null: the entry taken away
    bool noCopy;
  };
  const Case cases[] = {{"no gate", "Coin_ix", nullptr, true},
                        {"drone 99", "DronNum_ix", "99", false},
                        {"negative coins", "Coin_ix", "-50", false},
                        {"a decimal comma", "Magnet_ix", "0,5", false},
                        {"a missing item", "NoAD_ix", nullptr, false},
                        {"a word", "GunCoin_ix", "many", false},
                        {"an endless magnet", "Magnet_ix", "1e30", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EPP::SetInt("Coin", 10);
    CloudManager::WriteRecord(cloud());
    EPP::SetInt("Coin", 4321);
    PlayerPrefs::save();
    c.text ? cloud().setString(c.key, c.text) : cloud().deleteKey(c.key);
    const std::vector<char> file = bytesOf(store());
    CloudManager::OpenSavedGame_ICloud();
    EXPECT_EQ(bytesOf(store()), file);
    EXPECT_EQ(progressLine(), c.noCopy ? "Data load complete" : lang().CloudDataBadSTR);
    hub().GoTitle();
  }
}

TEST_F(FlowTest, ProgressThatWouldNotLoadBackIsNotSentAndTheCloudKeepsItsCopy) {
  EPP::SetInt("Coin", 300);
  PlayerPrefs::save();
  openTitle();
  seconds(0.3f);
  saveByButtons();
  ASSERT_EQ(progressLine(), "Data save complete");
  const std::string kept = storedSnapshot();
  ASSERT_FALSE(kept.empty());
  CloudManager::UserDataSave_ICloud();
  const CloudTexts record = CloudManager::RecordTexts(cloud());
  ASSERT_TRUE(checkCloudCopy(record).ok());

  struct Case {
    const char* name;
    void (*spoil)();
    void (*mend)();
    const char* said;
  };
  const Case cases[] = {
      {"a drone index past the hangar", [] { EPP::SetInt("DronNum", 99); }, [] { EPP::SetInt("DronNum", 0); },
       "\"DronNum_ix\" holds \"99\""},
      {"a date in no form the game writes", [] { EPP::SetString("DailycheckTime", "soon"); },
       [] { EPP::SetString("DailycheckTime", ""); }, "\"DailycheckTime_ix\" holds \"soon\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.spoil();
    EPP::SetInt("Coin", 999);
    {
      LogCapture log;
      saveByButtons();
      EXPECT_TRUE(log.contains("no copy that could be loaded back")) << c.name;
      EXPECT_TRUE(log.contains(c.said)) << (log.lines().empty() ? "" : log.lines().back().text);
    }
    EXPECT_EQ(storedSnapshot(), kept) << "the cloud's saved game is the one it had";
    EXPECT_EQ(progressLine(), lang().CloudSaveBadSTR);
    EXPECT_TRUE(hub().CloudCompletePopUpON);
    EXPECT_NE(progressLine(), "Data save complete");
    EXPECT_FALSE(hub().isCallPending(&Title_LevelSelect::CloudCancel));
    ASSERT_TRUE(press("CloudCompleteOK"));

    CloudManager::UserDataSave_ICloud();
    EXPECT_EQ(CloudManager::RecordTexts(cloud()).byItem, record.byItem) << "the record is the one it had";
    EXPECT_EQ(progressLine(), lang().CloudSaveBadSTR);
    hub().GoTitle();
    c.mend();
  }
  // Mended, the save goes again.
  EPP::SetInt("Coin", 999);
  saveByButtons();
  EXPECT_EQ(progressLine(), "Data save complete");
  EXPECT_NE(storedSnapshot(), kept);
}

TEST_F(FlowTest, WithoutANetworkNeitherStarts) {
  Settings::set("device.network", "none");
  openTitle();
  for (const char* b : {"CloudSaveBtn", "CloudLoadBtn"}) {
    SCOPED_TRACE(b);
    confirm(b);
    EXPECT_EQ(progressLine(), "Not connected to the internet.");
    EXPECT_FALSE(shown(hub().CloudLoadingIcon));
    EXPECT_FALSE(hub().CloudLoading);
    EXPECT_FALSE(hub().isCallPending(&Title_LevelSelect::CloudCancel));
    EXPECT_TRUE(hub().OptionOn);
  }
}

TEST_F(FlowTest, ACloudThatNeverAnswersEndsIn30SecondsAndALateAnswerChangesNothing) {
  cloud().script().answer = Outcome::Never;
  openTitle();
  confirm("CloudSaveBtn");
  EXPECT_EQ(progressLine(), "Saving data..");
  EXPECT_TRUE(shown(hub().CloudLoadingIcon) && hub().CloudLoading);
  seconds(29.5f);
  EXPECT_FALSE(hub().CloudCompletePopUpON);
  seconds(1.0f);
  EXPECT_TRUE(hub().CloudCompletePopUpON);
  EXPECT_EQ(popupText(), lang().CloudFailSTR);
  EXPECT_EQ(progressLine(), "");

  // A load whose answer comes after its wait has run out: the popup said it was called off,
  // so nothing is restored.
  ASSERT_TRUE(press("CloudCompleteOK"));
  EPP::SetInt("Coin", 77);
  CloudManager::UserDataSave();
  cloud().script().answer = Outcome::Success;
  putSnapshot(replaced(std::string(CloudManager::MySaveData.begin(), CloudManager::MySaveData.end()), "Coins=\"77\"",
                       "Coins=\"9999\""));
  cloud().script().delay = Delay{1, 40};
  confirm("CloudLoadBtn");
  seconds(31);
  EXPECT_TRUE(hub().CloudCompletePopUpON);
  LogCapture log;
  seconds(10);
  EXPECT_TRUE(log.contains("after the wait had ended"));
  EXPECT_EQ(EPP::GetInt("Coin"), 77);
}

TEST_F(FlowTest, ASaveTheCloudTurnsDownIsNoSuccess) {
  openTitle();
  cloud().script().answer = Outcome::Failure;
  confirm("CloudSaveBtn");
  settle();
  EXPECT_NE(progressLine(), "Data save complete");
  EXPECT_TRUE(hub().CloudCompletePopUpON);
  EXPECT_EQ(popupText(), lang().CloudFailSTR);
  EXPECT_FALSE(hub().isCallPending(&Title_LevelSelect::CloudCancel));
  ASSERT_TRUE(press("CloudCompleteOK"));

  // The record: a synchronize that fails.
  cloud().script().sync = Outcome::Failure;
  CloudManager::UserDataSave_ICloud();
  EXPECT_NE(progressLine(), "Data save complete");
  EXPECT_TRUE(hub().CloudCompletePopUpON);
}

TEST_F(FlowTest, NoSavedGameIsTheCompletionWithNothingChanged) {
  EPP::SetInt("Coin", 55);
  PlayerPrefs::save();
  openTitle();
  PlayerPrefs::save();
  const std::vector<char> file = bytesOf(store());
  loadByButtons();
  EXPECT_EQ(bytesOf(store()), file);
  EXPECT_EQ(progressLine(), "Data load complete");
  EXPECT_EQ(popupText(), "Loading complete");
}

TEST_F(FlowTest, ARestoreOpensNoSubStageAndNoAchievementTheCopyDidNotHold) {
  // A copy from a fresh device, brought onto a device with one sub-stage open.
  PlayerPrefs::deleteAll();
  CloudManager::WriteRecord(cloud());
  returningPlayer();
  EPP::SetInt(starKey(0, 1, 1), 0);
  openTitle();
  CloudManager::OpenSavedGame_ICloud();
  int stars = 0;
  for (const std::string& key : allStarKeys()) stars += EPP::HasKey(key);
  EXPECT_EQ(stars, 1) << "only the one that was open here";
  EXPECT_TRUE(EPP::HasKey(starKey(0, 1, 1)));
  for (int d = 0; d < 3; ++d)
    for (int n = 1; n <= 15; ++n) EXPECT_FALSE(EPP::HasKey(achieveKey(d, n)));
  // The title reloaded from the restored save runs the achievement sync, which reports a
  // stage whose last star key exists: there is none to report.
  auto& games = dynamic_cast<LocalGameService&>(platform().games());
  games.define("achieve101");  // a service that lists achievements, so the sync runs
  hub().GoTitle();
  seconds(1.0f);
  for (const AchievementKeyRow& row : kAchievementKeys) {
    if (!row.starKey.empty()) {
      EXPECT_FALSE(EPP::HasKey(std::string(row.key))) << row.key;
    }
  }
  for (const AchievementInfo& a : games.achievements())
    EXPECT_FALSE(a.completed) << a.id << " reported";
  // A copy that holds stars writes them.
  EPP::SetInt(starKey(1, 13, 5), 3);
  CloudManager::WriteRecord(cloud());
  EPP::DeleteKey(starKey(1, 13, 5));
  CloudManager::OpenSavedGame_ICloud();
  EXPECT_EQ(EPP::GetInt(starKey(1, 13, 5), -1), 3);
}

}  // namespace
