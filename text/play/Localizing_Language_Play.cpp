#include "text/play/Localizing_Language_Play.h"

#include <string_view>

#include "engine/Log.h"
#include "engine/World.h"
#include "play/GameMnger.h"

namespace zv {

// The manager plays the first track from its own start hook, which may come first.
void Localizing_Language_Play::onCreate() { BGMAS = getComponent<AudioSource>(); }

void Localizing_Language_Play::onStart() {
  if (Object* canvas = world().findWithTag("Canvas")) GM = canvas->getComponent<GameMnger>();
  if (!BGMAS) BGMAS = getComponent<AudioSource>();
}

void Localizing_Language_Play::BgmSoundPlay(int Nem) {
  if (Nem < 0 || Nem >= static_cast<int>(BgmSound.size())) {
    Log::error("Localizing_Language_Play: no music track " + std::to_string(Nem));
    return;
  }
  if (!BGMAS) return;
  BGMAS->setClip(BgmSound[static_cast<size_t>(Nem)]);
  BGMAS->play();
}

namespace {
// The languages whose new-record title and font come with the text tables.
constexpr std::string_view kOwnTitles[] = {
    "Korean",     "Japanese", "ChineseTraditional", "German",  "French",  "Spanish",    "Indonesian",
    "Thai",       "Portuguese", "Spanish2",         "Italian", "Russian", "Dutch",      "Malay",
    "Vietnamese", "Swedish",  "Turkish",            "Polish",  "ChineseSimplified",
};
}  // namespace

void Localizing_Language_Play::NewScoreMessage() {
  if (SysLanguage == "English") {
    InfiClearText1 = "New Score\nSSS\n";
  } else if (SysLanguage == "English (United Kingdom)") {
    InfiClearText1 = "New record set";
  } else {
    InfiClearText1 = "New Score";
    for (std::string_view own : kOwnTitles)
      if (SysLanguage == own)
        Log::info("Localizing_Language_Play.NewScoreMessage: the " + SysLanguage +
                  " title and font come with the text tables; the English title is shown");
  }
  if (GM && GM->InfiTitleScoreText) GM->InfiTitleScoreText->setText(InfiClearText1);
}

}  // namespace zv
