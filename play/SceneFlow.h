#pragma once
// The small components that walk the scene chain: logo, start screen, title.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"

namespace zv {

class PlayerSelect;
class PlayerDronSelect;
class Title_LevelSelect;
class Localizing_Language;
class Text;

// On the logo scene: waits a moment, then moves on.
class SceneMoveLogo : public Behaviour {
  ZV_METHODS(SceneMoveLogo, StartRoutine, CoinAni)
  std::string SceneName;
  int DelayTime = 1;
  Ref<Object> CoinObj;
  glm::vec2 CoinPos{0, 0};

  void onStart() override;
  Routine StartRoutine();
  void CoinAni();
};

// On the start scene: shows the logo and the start button, then goes on to the title.
class SceneMove_GameTitle : public Behaviour {
  ZV_METHODS(SceneMove_GameTitle, GoMainNew, GoMainManu, StarButton, SceneMove)
  Ref<Object> LogoOBJ, TitleOBJ, StartBtnOBJ;
  std::vector<Ref<Object>> PlayOBJ;      // seven decorations, 0 to 6
  std::vector<Ref<Object>> TitleImages;  // kept for the scene data; nothing reads it

  void onStart() override;
  void ToggleFullscreen(bool fullscreen);
  void GoMainNew();
  void GoMainManu();
  void StarButton();
  void SceneMove();
};

// A clickable object that loads a scene.
class SceneMove : public Behaviour {
  ZV_CLASS(SceneMove)
  std::string SceneName;
  void onPointerDown() override;
};

// The title's start of a play: writes the play choice into the saved state and loads
// "Play_01"; also the endless start-wave purchase and the loading tip.
class SceneMoveTitle : public Behaviour {
  ZV_METHODS(SceneMoveTitle, StartButton, StartButton_Preview, StartButton_Coin, ReadyButton, ReadyButton_Infi,
             OnBtnUnityAds, TestFlightPlay, GoPlayScene, ShowRewardAD, RandomMessage)
  Ref<PlayerSelect> PS;
  Ref<PlayerDronSelect> PDS;
  Ref<Title_LevelSelect> TL;
  Ref<Localizing_Language> LLang;
  Ref<Object> LoadingIMG;
  Ref<Text> LoadingText;
  std::vector<Ref<Object>> LoadingTipOBJ;  // the tip pictures, 0 to 8
  int PlayNumTest = 0;
  int InfinityGameCount = 0;
  bool m_bReadyToPush = true;
  bool m_bResultOut = false;
  int m_nResult = 0;
  std::string PsNew, LevelName;
  Ref<Object> CollectStarsTXT;

  void onStart() override;
  void StartButton();
  void StartButton_Preview();
  void StartButton_Coin();
  void ReadyButton();
  void ReadyButton_Infi();
  void OnBtnUnityAds();
  void TestFlightPlay();
  void GoPlayScene();
  void setSelectedAirplaneName();
  Routine ShowRewardAD();
  void UpdateButton();
  void RandomMessage();

  // The analytics name of the plane shown at a hangar index; empty for 0 and unknown ones.
  static std::string_view AirplaneName(int playerIndex);
  // What an endless start wave costs in coins.
  static int StartWavePrice(int wave) { return wave * 100 + 400; }

 private:
  void ShowLoading();
  void ShowStartWaveButton();
};

// A play counter after one more start: the stored value (a negative one counts as 0) plus
// 1, or 1 when the key is absent. Written back.
int CountPlay(std::string_view key);

}  // namespace zv
