#include "cloud/CloudManager.h"

#include <array>

#include "cloud/CloudSnapshot.h"
#include "core/EncryptedPlayerPrefs.h"
#include "core/SavedKeys.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/platform/CloudStorage.h"
#include "engine/platform/Device.h"
#include "engine/platform/GameService.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphics.h"
#include "text/menu/Localizing_Language.h"
#include "title/Title_Achieve.h"
#include "title/Title_LevelSelect.h"
#include "title/Title_Upgrade.h"

namespace zv {

namespace {

using EPP = EncryptedPlayerPrefs;

// The goals screen's counter that stands for each goal item, by its saved key.
struct GoalField {
  std::string_view savedKey;
  int Title_Achieve::*field;
};
constexpr std::array<GoalField, 7> kGoalFields = {{
    {"AchieveCoins", &Title_Achieve::CurrentAchieveCoins},
    {"3StarClearCount", &Title_Achieve::ThreeStarClearCount},
    {"starCoinTarget", &Title_Achieve::StarCoinTarget},
    {"AchieveUpgrade", &Title_Achieve::CurrentAchieveUpgrade},
    {"AchieveKill", &Title_Achieve::CurrentAchieveKill},
    {"AchieveSkill", &Title_Achieve::CurrentAchieveSkill},
    {"AchieveCombo", &Title_Achieve::CurrentAchieveComboKill},
}};

constexpr int kMarkerStages = 12;

Title_LevelSelect* hub() {
  Camera* cam = Camera::main();
  return cam ? cam->getComponent<Title_LevelSelect>() : nullptr;
}

Localizing_Language* texts(Title_LevelSelect& tl) {
  if (tl.LLang) return tl.LLang.get();
  return tl.getComponent<Localizing_Language>();
}

Title_Achieve* goals() {
  Title_LevelSelect* tl = hub();
  if (!tl) return nullptr;
  return tl->TA ? tl->TA.get() : tl->getComponent<Title_Achieve>();
}

void show(const Ref<Object>& o, bool on) {
  if (o) o->setActive(on);
}
void line(Title_LevelSelect& tl, std::string Localizing_Language::*slot) {
  Localizing_Language* L = texts(tl);
  if (tl.SaveResultText) tl.SaveResultText->setText(L ? L->*slot : std::string());
}

bool online(Title_LevelSelect& tl) {
  if (Device::internetReachability() != NetworkReach::None) return true;
  line(tl, &Localizing_Language::CloudMessageSTR7);
  return false;
}

// The spinner and the 30-second wait of an operation that answers later.
void startWaiting(Title_LevelSelect& tl) {
  show(tl.CloudLoadingIcon, true);
  tl.CloudLoading = true;
  tl.CloudCancelWait();
}

// Only the wait is called off: the hub's other pending calls are none of the cloud's business.
void stopWaiting(Title_LevelSelect& tl) { tl.cancelCall(&Title_LevelSelect::CloudCancel); }

// A save the cloud has confirmed.
void saveComplete(Title_LevelSelect& tl) {
  line(tl, &Localizing_Language::CloudMessageSTR3);
  show(tl.CloudLoadingIcon, false);
  tl.CloudLoading = false;
  tl.OptionOn = true;
  tl.BackKeyLock = false;
  stopWaiting(tl);
}

// The popup of a wait that ran out, at once: the cloud said no. `why`, when given, takes the
// progress line.
void failed(Title_LevelSelect& tl, std::string Localizing_Language::*why = nullptr) {
  stopWaiting(tl);
  tl.CloudCancel();
  if (why) line(tl, why);
}

// A copy of this device's progress that would not pass the check on its way back is not
// sent: the cloud keeps the copy it has, which can still be loaded.
void unsendable(const std::string& reason) {
  Log::error("CloudManager: this device's progress makes no copy that could be loaded back, " + reason +
             "; the cloud keeps the copy it has");
  if (Title_LevelSelect* tl = hub()) failed(*tl, &Localizing_Language::CloudSaveBadSTR);
}

void refused(const std::string& reason) {
  Log::error("CloudManager: the cloud copy is refused, " + reason + "; the progress on this device is left as it was");
  if (Title_LevelSelect* tl = hub()) failed(*tl, &Localizing_Language::CloudDataBadSTR);
}

// An answer that comes once the wait has ended (the popup already says "cancelled") is
// not acted on.
Title_LevelSelect* stillWaiting(const char* what) {
  Title_LevelSelect* tl = hub();
  if (tl && tl->CloudLoading) return tl;
  Log::info(std::string("CloudManager: the saved game's ") + what + " came after the wait had ended");
  return nullptr;
}

void restoreChecked(const CloudCheck& check) {
  switch (check.verdict) {
    case CloudCheck::Verdict::NoCopy: return CloudManager::ShowNoDataSaved(1);
    case CloudCheck::Verdict::Refused: return refused(check.reason);
    case CloudCheck::Verdict::Ok:
      CloudManager::Restore(check);
      return CloudManager::ShowNoDataSaved(1);
  }
}

void saveAnswered(bool ok) {
  Title_LevelSelect* tl = stillWaiting("save");
  if (!tl) return;
  if (ok) return saveComplete(*tl);
  Log::error("CloudManager: the saved game was not written");
  failed(*tl);
}

void loadAnswered(SnapshotStatus status, const Bytes& bytes) {
  Title_LevelSelect* tl = stillWaiting("load");
  if (!tl) return;
  switch (status) {
    case SnapshotStatus::NotFound: return CloudManager::ShowNoDataSaved(1);
    case SnapshotStatus::Failed:
      Log::error("CloudManager: the saved game could not be read");
      return failed(*tl);
    case SnapshotStatus::Ok: break;
  }
  SnapshotRead read = readCloudSnapshot(bytes);
  if (!read.ok) return refused(read.error);
  CloudCheck check = checkCloudCopy(read.texts);
  // The saved game is there, so a snapshot without the gate is a broken one, not none.
  if (check.verdict == CloudCheck::Verdict::NoCopy) return refused("the snapshot has " + check.reason);
  restoreChecked(check);
}

}  // namespace

bool CloudManager::CheckLogin() { return platform().games().isSignedIn(); }

void CloudManager::SaveToCloud() {
  Title_LevelSelect* tl = hub();
  if (!tl) return Log::error("CloudManager.SaveToCloud: no title hub on the main camera");
  if (!online(*tl)) return;
  CheckLogin();
  // The wait is up before the request goes, so a copy turned down at once ends it.
  startWaiting(*tl);
  OpenSavedGame(std::string(kSavedGameName), true);
}

void CloudManager::LoadFromCloud() {
  Title_LevelSelect* tl = hub();
  if (!tl) return Log::error("CloudManager.LoadFromCloud: no title hub on the main camera");
  if (!online(*tl)) return;
  CheckLogin();
  line(*tl, &Localizing_Language::CloudMessageSTR5);
  startWaiting(*tl);
  OpenSavedGame(std::string(kSavedGameName), false);
}

void CloudManager::OpenSavedGame(const std::string& filename, bool bSave) {
  Title_LevelSelect* tl = hub();
  if (!tl) return Log::error("CloudManager.OpenSavedGame: no title hub on the main camera");
  CloudStorage& cloud = platform().cloud();
  if (bSave) {
    line(*tl, &Localizing_Language::CloudMessageSTR2);
    UserDataSave();
    // The bytes themselves are read back and checked as a load would.
    const SnapshotRead back = readCloudSnapshot(MySaveData);
    if (!back.ok) return unsendable(back.error);
    if (const CloudCheck check = checkCloudCopy(back.texts); !check.ok()) return unsendable(check.reason);
    cloud.writeSnapshot(filename, MySaveData, Callback<bool>(*tl, [](bool ok) { saveAnswered(ok); }));
  } else {
    cloud.readSnapshot(filename, Callback<SnapshotStatus, Bytes>(
                                     *tl, [](SnapshotStatus s, const Bytes& b) { loadAnswered(s, b); }));
  }
}

void CloudManager::ShowNoDataSaved(int nType) {
  if (nType == 0) return;
  Title_LevelSelect* tl = hub();
  if (!tl) return;
  line(*tl, &Localizing_Language::CloudMessageSTR6);
  if (Localizing_Language* L = texts(*tl); L && L->CloudLoadCompleteText)
    L->CloudLoadCompleteText->setText(L->CloudLoadCompleteSTR);
  show(tl->CloudCompleteBtn, true);
  tl->CloudLoading = false;
  stopWaiting(*tl);
  tl->BackKeyLock = false;
  tl->OptionOn = false;
  tl->CloudCompletePopUpON = true;
}

// ---------------------------------------------------------------- the copy's texts

CloudTexts CloudManager::CurrentTexts(Form form) {
  CloudTexts out;
  const Title_Achieve* ta = goals();
  // The screen's counters count once it has read them; before, the saved ones do.
  const bool screenCounters = ta && ta->CountersLoaded;
  for (const CloudItem& it : cloudItems()) {
    std::optional<std::string>& text = out[it];
    if (it.source == CloudSource::Goals && screenCounters) {
      for (const GoalField& g : kGoalFields)
        if (g.savedKey == it.savedKey) text = cloudIntText(ta->*g.field);
      continue;
    }
    if (it.optional && !EPP::HasKey(it.savedKey)) {
      if (form == Form::Snapshot) text = it.type == CloudType::String ? "" : "0";
      continue;
    }
    // A value that fails its tag reads as its default, as every reader of the game reads it.
    switch (it.type) {
      case CloudType::Int: text = cloudIntText(EPP::GetInt(it.savedKey, static_cast<int>(it.absentNumber))); break;
      case CloudType::Float: text = cloudFloatText(EPP::GetFloat(it.savedKey, it.absentNumber)); break;
      case CloudType::String: text = EPP::GetString(it.savedKey); break;
    }
  }
  return out;
}

std::string CloudManager::WriteRecord(CloudStorage& cloud) {
  const CloudTexts texts = CurrentTexts(Form::Record);
  if (const CloudCheck check = checkCloudCopy(texts); !check.ok()) return check.reason;
  const CloudItem& gate = cloudGate();
  cloud.deleteKey(gate.cloudKey);
  for (const CloudItem& it : cloudItems()) {
    if (&it == &gate) continue;
    // An item this device does not hold takes its stale entry away with it.
    if (const std::optional<std::string>& text = texts[it])
      cloud.setString(it.cloudKey, *text);
    else
      cloud.deleteKey(it.cloudKey);
  }
  cloud.setString(gate.cloudKey, *texts[gate]);
  return {};
}

CloudTexts CloudManager::RecordTexts(const CloudStorage& cloud) {
  CloudTexts out;
  for (const CloudItem& it : cloudItems())
    if (cloud.hasKey(it.cloudKey)) out[it] = cloud.getString(it.cloudKey);
  return out;
}

void CloudManager::UserDataSave() {
  const std::string doc = writeCloudSnapshot(CurrentTexts(Form::Snapshot));
  MySaveData.assign(doc.begin(), doc.end());
}

// ---------------------------------------------------------------- the record

void CloudManager::UserDataSave_ICloud() {
  Title_LevelSelect* tl = hub();
  if (tl) line(*tl, &Localizing_Language::CloudMessageSTR2);
  CloudStorage& cloud = platform().cloud();
  if (const std::string fault = WriteRecord(cloud); !fault.empty()) return unsendable(fault);
  const bool ok = cloud.synchronize();
  if (!ok) Log::error("CloudManager: the cloud record was not synchronized");
  if (!tl) return;
  if (ok) return saveComplete(*tl);
  failed(*tl);
}

void CloudManager::OpenSavedGame_ICloud() {
  if (Title_LevelSelect* tl = hub()) {
    line(*tl, &Localizing_Language::CloudMessageSTR5);
    startWaiting(*tl);
  }
  CloudStorage& cloud = platform().cloud();
  if (!cloud.synchronize()) Log::info("CloudManager: the cloud record could not be brought up to date; reading it as it is");
  restoreChecked(checkCloudCopy(RecordTexts(cloud)));
}

// ---------------------------------------------------------------- the restore

void CloudManager::Restore(const CloudCheck& copy) {
  if (!copy.ok()) return;
  int coins = 0, bestScore = 0;
  for (const CloudItem& it : cloudItems()) {
    const CloudValue& v = copy.values[static_cast<size_t>(it.number - 1)];
    if (const int* n = std::get_if<int>(&v)) {
      // A star key says its sub-stage is open: a copy that holds no stars for one that is
      // not open here does not open it (nor report its stage's achievements).
      if (it.star && *n == 0 && !EPP::HasKey(it.savedKey)) continue;
      EPP::SetInt(it.savedKey, *n);
      if (&it == &cloudGate()) coins = *n;
      if (it.savedKey == "BestScore") bestScore = *n;
    } else if (const float* f = std::get_if<float>(&v)) {
      EPP::SetFloat(it.savedKey, *f);
    } else if (const std::string* s = std::get_if<std::string>(&v)) {
      // The share day and the attendance date are kept when the copy holds none.
      if (s->empty() && (it.savedKey == "SNS_Date" || it.savedKey == "Attend_Date")) continue;
      EPP::SetString(it.savedKey, *s);
    } else if (it.type == CloudType::Int) {
      EPP::SetInt(it.savedKey, 0);  // a counter the copy lacks
    }
  }
  for (int s = 1; s <= kMarkerStages; ++s)
    for (int d = 0; d < 3; ++d)
      for (int n = 1; n <= 4; ++n) EPP::DeleteKey(advanceMarkerKey(d, s, n));
  // One save: a crash keeps the old progress or the new, never a mixture.
  PlayerPrefs::save();

  Title_LevelSelect* tl = hub();
  if (!tl) return;
  if (Title_Upgrade* tu = tl->TU.get()) {
    tu->Coins = coins;
    if (tu->CurrentCoins) tu->CurrentCoins->setText(formatNumber(std::int64_t{coins}));
  }
  tl->BestScore = bestScore;
}

}  // namespace zv
