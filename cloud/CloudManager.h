#pragma once
// The cloud copy of the player's progress, from the title's cloud screen: the save and the
// load of the options, their progress lines, the 30-second wait and the popup that ends it.
//
// Two forms of one copy, both kept by the platform's cloud (engine/platform/CloudStorage.h):
// - the saved game, an XML snapshot (CloudSnapshot.h), which the options' buttons write and
//   read back through OpenSavedGame;
// - the key-value record of 320 text entries (CloudRecord.h), UserDataSave_ICloud and
//   OpenSavedGame_ICloud, which a phone with a key-value cloud uses instead.
//
// A load replaces the progress on this device with the cloud's, item for item: there is no
// merge, which is why the load asks first. A copy is checked whole before anything is
// written, both ways: a copy from the cloud that fails the check changes nothing here, and
// one from this device that would fail it on its way back is not sent, so the cloud keeps
// the copy it has; either says why in the log.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cloud/CloudRecord.h"

namespace zv {

class CloudStorage;

class CloudManager {
 public:
  CloudManager() = delete;

  // The saved game's name in the platform's saved-game service.
  static constexpr std::string_view kSavedGameName = "Zarvoline";

  // The last snapshot; each replaces the one before.
  static inline std::vector<std::uint8_t> MySaveData;

  static void Init() {}
  // The game service's signed-in flag; it does not stop a save or a load.
  static bool CheckLogin();

  // The save popup's confirmation: offline, a line that says so and nothing more; online,
  // the saved game is written with the spinner up and a 30-second wait behind it.
  static void SaveToCloud();
  // The load popup's confirmation, the same way round.
  static void LoadFromCloud();
  // The saved-game service: bSave writes the snapshot, else the snapshot is read and, when
  // it passes the check, restored. Its answer comes in a later frame.
  static void OpenSavedGame(const std::string& filename, bool bSave);
  // 0: nothing; anything else: the completion popup of a load.
  static void ShowNoDataSaved(int nType);

  // The key-value record: written with its progress lines, and restored.
  static void UserDataSave_ICloud();
  static void OpenSavedGame_ICloud();
  // Builds the snapshot into MySaveData.
  static void UserDataSave();

  // ---- the parts, for the flow and its tests
  enum class Form { Record, Snapshot };
  // The copy's texts as the saved state holds them now. The record leaves out the three
  // items whose saved key is absent; the snapshot writes them empty or 0.
  static CloudTexts CurrentTexts(Form form);
  // Writes the record's entries into `cloud` (without synchronizing): the gate entry is
  // taken away first and written last, so a write cut short leaves no copy behind. A copy
  // that would not pass the check on its way back is not written at all: the reason, or
  // empty once written.
  static std::string WriteRecord(CloudStorage& cloud);
  // The record's entries as `cloud` holds them.
  static CloudTexts RecordTexts(const CloudStorage& cloud);
  // Writes a checked copy into the saved state and saves the store once.
  static void Restore(const CloudCheck& copy);
};

}  // namespace zv
