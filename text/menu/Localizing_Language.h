#pragma once
// The title scene's text table, on the main camera's object: the menu texts of the
// device's language. The per-language tables come with the text tables' own work; the
// scene gives the English placeholders until then.
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/ui/Graphics.h"

namespace zv {

class Localizing_Language : public Behaviour {
  ZV_CLASS(Localizing_Language)
  Font font;
  std::string LoadingStr;                     // the loading caption
  std::vector<std::string> RendomTipMessage;  // at least nine tips
  std::string DronNameSTR01, DronNameSTR02, DronNameSTR03, DronNameSTR04, DronNameSTR05, DronNameSTR06,
      DronNameSTR07, DronNameSTR08, DronNameSTR09, DronNameSTR10, DronNameSTR11, DronNameSTR12;
  std::string DronSkillSTR01, DronSkillSTR02, DronSkillSTR03, DronSkillSTR04, DronSkillSTR05, DronSkillSTR06,
      DronSkillSTR07, DronSkillSTR08, DronSkillSTR09, DronSkillSTR10, DronSkillSTR11, DronSkillSTR12;

  // Records the device's full locale code as "SystemFullCode".
  void onStart() override;
};

}  // namespace zv
