#include "title/Title_LevelSelect.h"

#include "core/EncryptedPlayerPrefs.h"
#include "engine/Format.h"
#include "engine/World.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Graphics.h"
#include "play/SceneFlow.h"

namespace zv {

namespace {
// The life factor by stage (rows 1 to 13) and difficulty (easy, normal, hard).
constexpr float kStageHpFactor[13][3] = {
    {0.9f, 1.2f, 1.5f},       {0.85f, 1.0f, 1.3f},     {0.8f, 0.95f, 1.15f},    {0.85f, 0.85f, 0.85f},
    {0.85f, 0.85f, 0.85f},    {0.85f, 0.85f, 0.85f},   {0.9f, 0.9f, 0.9f},      {0.95f, 0.95f, 0.95f},
    {0.975f, 0.975f, 0.975f}, {1.0f, 1.0f, 1.0f},      {1.05f, 1.05f, 1.05f},   {1.075f, 1.075f, 1.075f},
    {1.1f, 1.1f, 1.1f},
};
}  // namespace

void Title_LevelSelect::onCreate() {
  // The title opens on the last selection; a value no menu could have chosen is mended
  // and written back.
  DifficultNum = EncryptedPlayerPrefs::GetInt("Difficult");
  if (DifficultNum < 0 || DifficultNum > 3) EncryptedPlayerPrefs::SetInt("Difficult", DifficultNum = 0);
  StageCurrentNum = EncryptedPlayerPrefs::GetInt("Level");
  if (StageCurrentNum <= 0) EncryptedPlayerPrefs::SetInt("Level", StageCurrentNum = 1);
  StageSubNumber = EncryptedPlayerPrefs::GetInt("SubLevel");
  if (StageSubNumber <= 0) EncryptedPlayerPrefs::SetInt("SubLevel", StageSubNumber = 1);
  InfinityON = EncryptedPlayerPrefs::GetInt("infinityON") == 1;
  HardModeNum = EncryptedPlayerPrefs::GetInt("hardmode");
  StartWavesNum = EncryptedPlayerPrefs::GetInt("startWavesNum");
  StartHardWavesNum = EncryptedPlayerPrefs::GetInt("startHardWavesNum");
  TutorialCheck2 = EncryptedPlayerPrefs::GetInt("tutorialCheck2");
  BestScore = EncryptedPlayerPrefs::GetInt("BestScore");
  if (ModeBIcon) ChangedUiPosX = 3.26f - ModeBIcon->transform().position().x;
  if (!AS) AS = getComponent<AudioSource>();
}

void Title_LevelSelect::StageEnemiesHP() {
  const int n = StageSubNumber;
  if (n == 0) {
    HpPoint = 200;
    return;
  }
  const float s = static_cast<float>(StageCurrentNum);
  float a = s * 0.4f * (10.0f * static_cast<float>(n)) + 150.0f * s;
  if (DifficultNum == 1) a = a + 0.1f * a;
  if (DifficultNum == 2) a = a + 2.0f * (0.1f * a);
  const float b = a + (0.3f * s) * a + 100.0f;
  // A selection the menus never make keeps the factor 1.
  float f = 1.0f;
  if (StageCurrentNum >= 1 && StageCurrentNum <= 13 && DifficultNum >= 0 && DifficultNum <= 2)
    f = kStageHpFactor[StageCurrentNum - 1][DifficultNum];
  HpPoint = b * f;
}

void Title_LevelSelect::SoundPlay(int n) {
  if (!AS || n < 0 || n >= static_cast<int>(Sound.size())) return;
  AS->setClip(Sound[static_cast<size_t>(n)]);
  AS->play();
}

void Title_LevelSelect::GoBuffMenu() {
  if (BuffMenuOBJ) BuffMenuOBJ->setActive(true);
}

void Title_LevelSelect::GoInfinityWarp() {
  if (InfiWarpMenuOBJ) InfiWarpMenuOBJ->setActive(true);
}

void Title_LevelSelect::GoShopMenu_Mini() {
  if (ShopMenu_Mini) ShopMenu_Mini->setActive(true);
}

void Title_LevelSelect::SetAdMobSoundMode(bool on) {
  if (PlayerPrefs::hasKey("BgmVol") && PlayerPrefs::getFloat("BgmVol") == 0) return;
  if (AS) AS->setMute(on);
}

void Title_LevelSelect::tutostart() {
  EncryptedPlayerPrefs::SetInt("tutorialCheck2", 1);
  if (auto* flow = world().findObjectOfType<SceneMoveTitle>()) flow->StartButton();
}

void Title_Upgrade::onCreate() {
  Coins = EncryptedPlayerPrefs::GetInt("Coin");
  if (CurrentCoins) CurrentCoins->setText(formatNumber(std::int64_t{Coins}));
}

}  // namespace zv
