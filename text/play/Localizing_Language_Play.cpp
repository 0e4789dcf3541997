/*
 * Puts the play scene's texts, fonts and sizes into one language, driven by tables of fields,
 * widgets, captions and one definition per language. Creation loads the English fields; start-up
 * finds the manager, picks a language from the device locale and calls Select, which hands the
 * definition to Fill. Fill writes the texts and then builds the stage-clear banner, and
 * SysLanguage carries its language on to NewScoreMessage. textOf looks up the texts and falls back
 * to English. Other methods read the same tables to report keys, fonts and banners, and the
 * tutorial class at the end shares the lookup but has its own fonts.
 */
#include "text/play/Localizing_Language_Play.h"

#include <array>
#include <cstdint>

#include "core/EncryptedPlayerPrefs.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "play/GameMnger.h"
#include "play/ScoreTitleImg.h"
#include "text/menu/LocaleInfo.h"
#include "text/menu/TextTable.h"

namespace zv {

using P = Localizing_Language_Play;

namespace {

constexpr uint32_t bit(Language l) { return 1u << static_cast<unsigned>(l); }
// One bit per language: three languages would give binary 111. kLanguageCount must stay below 32,
// because shifting a 32-bit 1 by 32 is undefined.
constexpr uint32_t kAll = (1u << kLanguageCount) - 1;
bool writes(uint32_t mask, Language l) { return (mask & bit(l)) != 0; }

// These six, like Korean, do not write DialogText3, 4, 5 and 12; Korean also leaves out
// DialogText2. A field that is left out keeps what it holds, which at start-up is the English text
// from SceneDefaults.
constexpr uint32_t kSixLate = bit(Language::Dutch) | bit(Language::Malay) | bit(Language::Vietnamese) |
                              bit(Language::Swedish) | bit(Language::Turkish) | bit(Language::Polish);
constexpr uint32_t kNotKorean = kAll & ~bit(Language::Korean);
constexpr uint32_t kNotKoreanNorSix = kNotKorean & ~kSixLate;

// Ties a member to its text key. The macros make both from one name, so renaming a member also
// changes the key looked up in every language file.
struct FieldRow {
  std::string_view key;
  std::string P::*field;
  uint32_t writers = kAll;
};
#define ZV_FIELD(name) FieldRow{#name, &P::name}
#define ZV_FIELD_BY(name, who) FieldRow{#name, &P::name, who}

// In the order a pass writes them.
constexpr FieldRow kFields[] = {
    ZV_FIELD_BY(DialogText2, kNotKorean), ZV_FIELD_BY(DialogText3, kNotKoreanNorSix),
    ZV_FIELD_BY(DialogText4, kNotKoreanNorSix), ZV_FIELD_BY(DialogText5, kNotKoreanNorSix),
    ZV_FIELD(DialogText9), ZV_FIELD(DialogText11), ZV_FIELD_BY(DialogText12, kNotKoreanNorSix),
    ZV_FIELD(DialogText13), ZV_FIELD(DialogText17), ZV_FIELD(DialogText18), ZV_FIELD(DialogText19),
    ZV_FIELD(PwerupMessage),
    ZV_FIELD(MCompleteStr), ZV_FIELD(MFailedStr), ZV_FIELD(MResultCompleteStr), ZV_FIELD(MResultFailedStr),
    ZV_FIELD(NoItemsStr), ZV_FIELD(SkillUsedStr), ZV_FIELD(NoDamagedStr), ZV_FIELD(AllDestroyedStr),
    ZV_FIELD(NoDeathStr), ZV_FIELD(PerfectStr),
    ZV_FIELD(MissionTutoStr1), ZV_FIELD(MissionTutoStr2), ZV_FIELD(MissionTutoStr3), ZV_FIELD(MissionTutoStr4),
    ZV_FIELD(InfistageName), ZV_FIELD(WaveClreaSTR),
    ZV_FIELD(InfiClearText2), ZV_FIELD(InfiClearText3), ZV_FIELD(InfiClearText4), ZV_FIELD(InfiClearText5),
    ZV_FIELD(InfiClearText6), ZV_FIELD(InfiClearText7),
};

// The widget groups that share a font within a language.
enum Group : uint8_t { kBubble, kBossName, kBossLabels, kCoins, kMissionPanel, kTitles, kHeadings, kEndlessTitle, kStars, kOwn };

using WidgetOf = Text* (*)(P&);
// The name does three jobs: it is the text key (less a leading "GM."), the label in the log, and
// what fontFor and Fill compare for special cases. The widget function runs at the pass on the
// live object, so a null GM or an unset widget gives null and the row is skipped.
struct WidgetRow {
  std::string_view name;
  WidgetOf widget;
  Group group;
  bool text;  // false: font only
};
#define ZV_OWN(name) #name, [](P& p) -> Text* { return p.name.get(); }
#define ZV_GM(name) "GM." #name, [](P& p) -> Text* { return p.GM ? p.GM->name.get() : nullptr; }

// In the order a pass writes them (the boss name and the wave label have rows of their own).
constexpr WidgetRow kWidgets[] = {
    {ZV_GM(DialogText), kBubble, false},
    {ZV_GM(BossName), kBossName, false},
    {ZV_GM(BossAttText), kBossLabels, true},
    {ZV_GM(BossDefText), kBossLabels, true},
    {ZV_OWN(CoinsText), kCoins, true},
    {ZV_OWN(BonusText), kCoins, true},
    {ZV_OWN(TotalText), kCoins, true},
    {ZV_GM(FirstClearTxt), kCoins, true},
    {ZV_OWN(CoinsTextGameOVer), kCoins, true},
    {ZV_OWN(TotalTextGameOVer), kCoins, true},
    {ZV_GM(MissionText), kCoins, false},
    {ZV_GM(SMissionResultText), kMissionPanel, false},
    {ZV_OWN(StageClearText), kTitles, true},
    {ZV_OWN(GameOverText), kTitles, true},
    {ZV_OWN(ContinueText), kTitles, true},
    {ZV_GM(SMissionNameText), kHeadings, true},
    {ZV_GM(SMissionText), kMissionPanel, false},
    {ZV_GM(TutorialHelpText), kMissionPanel, false},
    {ZV_GM(WaveClearText), kHeadings, false},
    {ZV_GM(WaveNextText), kHeadings, false},
    {ZV_OWN(InfiCoinsText), kCoins, true},
    {ZV_OWN(InfiBonusText), kCoins, true},
    {ZV_OWN(InfiTotalText), kCoins, true},
    {ZV_OWN(InfiScoreText), kCoins, true},
    {ZV_GM(CurrentWaveText), kOwn, false},
    {ZV_GM(InfiTitleScoreText), kEndlessTitle, false},
    {ZV_OWN(Result4starText), kStars, true},
    {ZV_OWN(Result3starText), kStars, true},
    {ZV_OWN(Result2starText), kStars, true},
    {ZV_OWN(Result1starText), kStars, true},
    {ZV_OWN(ContinuMessageTxt), kOwn, true},
};

// The play scene's own captions (its buttons and labels), found by their scene text at the
// pass and written in the language.
struct CaptionRow {
  // The English text is compared with the widget's whole text, case included. A caption reworded
  // in the scene must be reworded here too, or it is no longer found; and a widget matches only
  // while it still shows the English words.
  std::string_view key, english;
};
constexpr CaptionRow kCaptions[] = {
    {"Caption.FIRE", "FIRE"},         {"Caption.SKILL", "SKILL"},
    {"Caption.SHIELD", "SHIELD"},     {"Caption.BOMB", "BOMB"},
    {"Caption.MEDALS", "MEDALS"},     {"Caption.SKILLS", "SKILLS"},
    {"Caption.SPECIAL", "SPECIAL"},   {"Caption.NOT_CHARGED", "not charged"},
    {"Caption.ONE_MEDAL", "1 medal"}, {"Caption.FIRING", "FIRING"},
    {"Caption.BOSS", "BOSS"},         {"Caption.RESUME", "RESUME"},
    {"Caption.REPLAY", "REPLAY"},     {"Caption.GIVE_UP", "GIVE UP"},
    {"Caption.PAUSED", "PAUSED"},     {"Caption.SENSITIVITY", "SENSITIVITY"},
    {"Caption.SIDE", "SKILL BUTTONS SIDE"},
    {"Caption.RIGHT", "RIGHT"},       {"Caption.LEFT", "LEFT"},
    {"Caption.WATCH", "WATCH"},       {"Caption.SKIP", "SKIP"},
    {"Caption.SCORE", "SCORE"},       {"Caption.TITLE", "TITLE"},
    {"Caption.DOUBLE", "x2 COINS (AD)"},
    {"Caption.REMOVE_ADS", "REMOVE ADS"},
    {"Caption.ADS_REMOVED", "ADS REMOVED"},
    {"Caption.SHARE", "SHARE"},       {"Caption.QUIT", "QUIT"},
    {"Caption.STARS", "STARS?"},      {"Caption.CLOSE", "CLOSE"},
};

}  // namespace

// One language's differences from the common pass.
struct PlayLanguageDef {
  Language language;
  Font P::*mainFont;
  int banner;
  // The fonts of the groups, in Group order (but kOwn): K, E, J, T or X.
  std::string_view fonts;
  int dialogSize;  // 0: left as the scene has it
  int stageClearSize, gameOverSize;
  std::array<int, 4> starSizes;  // 0: left
  Font P::*newScoreFont;         // null: `font` stays
};

namespace {
using enum Language;
constexpr Font P::*K = &P::KoreanFont;
constexpr Font P::*E = &P::EnglishFont;
constexpr Font P::*J = &P::JapanesFont;
constexpr Font P::*T = &P::TaiwanFont;

// defOf indexes this table by the enum value, so the rows must stand in the order of Language; the
// language member does not correct a misplaced row. The nine letters follow Group: in "JKEKJEKEJ"
// the bubble gets J, the boss name K and the boss labels E. The '-' for German only holds the
// place, since fontFor settles its titles by name. The two English rows share banner 1.
const PlayLanguageDef kDefs[kLanguageCount] = {
    {Korean, K, 0, "KKKKKKKEK", 40, 0, 0, {}, K},
    {EnglishUK, E, 1, "JKEKJEKEJ", 0, 0, 0, {50, 50, 50, 50}, K},
    {English, E, 1, "JKEKJEKEJ", 0, 0, 0, {50, 50, 50, 50}, E},
    {Japanese, J, 8, "JJJJJJJEJ", 40, 0, 120, {}, J},
    {ChineseSimplified, T, 19, "TTTTTTTTT", 40, 0, 0, {}, T},
    {ChineseTraditional, T, 9, "TTTTTTTET", 40, 0, 0, {}, T},
    {Portuguese, J, 11, "JKJKJKKEJ", 40, 0, 0, {45, 45, 45, 45}, K},
    {Spanish, J, 5, "JKJKJKKEJ", 40, 170, 170, {45, 45, 45, 45}, T},
    {Spanish2, J, 4, "JKJKJKKEJ", 40, 170, 180, {45, 45, 45, 45}, T},
    {German, J, 2, "JKJKJ-KEJ", 40, 180, 0, {45, 40, 40, 40}, T},
    {Indonesian, J, 7, "JKJKJEKEJ", 40, 0, 0, {50, 50, 50, 50}, nullptr},
    {Russian, K, 3, "KKKKKKKEK", 40, 0, 0, {50, 50, 50, 50}, K},
    {French, J, 12, "JKJKJKKEJ", 40, 170, 0, {45, 45, 45, 45}, T},
    {Italian, J, 6, "JKJKJKKEJ", 40, 0, 0, {50, 50, 50, 50}, T},
    {Thai, T, 10, "TTTTTTTET", 40, 0, 0, {}, nullptr},
    {Dutch, K, 13, "KKKXKKKET", 40, 0, 0, {50, 45, 45, 45}, K},
    {Malay, K, 14, "KKKXKKKET", 40, 0, 0, {50, 45, 45, 45}, K},
    {Vietnamese, K, 15, "KKKKKKKET", 40, 0, 0, {55, 55, 55, 55}, K},
    {Swedish, K, 16, "KKKKKKKET", 40, 0, 0, {55, 55, 55, 50}, K},
    {Turkish, K, 17, "KKKXKKKET", 40, 0, 0, {55, 50, 50, 50}, K},
    {Polish, K, 18, "KKKXKKKET", 40, 0, 0, {55, 50, 50, 50}, K},
};

const PlayLanguageDef& defOf(Language l) { return kDefs[static_cast<size_t>(l)]; }

// A letter outside these five gives null, which fontFor passes on as "keep the scene's font".
Font P::*fontOfLetter(char c) {
  switch (c) {
    case 'K': return &P::KoreanFont;
    case 'E': return &P::EnglishFont;
    case 'J': return &P::JapanesFont;
    case 'T': return &P::TaiwanFont;
    case 'X': return &P::EtcFont;
    default: return nullptr;
  }
}

// The font a widget gets under a language; null when the pass leaves the scene's font.
Font P::*fontFor(const PlayLanguageDef& d, const WidgetRow& r) {
  const Language l = d.language;
  const std::string_view n = r.name;
  // The exceptions by name must come before the group's letter, or the letter would win: the
  // Japanese coin group has J, which would otherwise also reach TotalTextGameOVer.
  if (l == Japanese && n == "TotalTextGameOVer") return nullptr;
  if (l == ChineseTraditional && (n == "InfiCoinsText" || n == "InfiBonusText" || n == "InfiTotalText" || n == "InfiScoreText"))
    return nullptr;
  if (l == German && r.group == kTitles) return n == "GameOverText" ? &P::EnglishFont : &P::JapanesFont;
  // kOwn has the value 9 while the letter strings end at index 8, so this branch has to return in
  // every case before the lookup at the end.
  if (r.group == kOwn) {
    if (n == "GM.CurrentWaveText")
      return l == Japanese ? &P::JapanesFont : l == ChineseTraditional ? &P::TaiwanFont : nullptr;
    if (n == "ContinuMessageTxt") {
      if (l == Japanese) return &P::JapanesFont;
      if (l == ChineseSimplified || l == ChineseTraditional || l == Thai) return &P::TaiwanFont;
      return nullptr;
    }
    return nullptr;
  }
  return fontOfLetter(d.fonts[r.group]);
}

// The saved state's integrity key list, the same wherever it is set.
void setPrefsKeys() {
  if (!EncryptedPlayerPrefs::configured()) EncryptedPlayerPrefs::configure();
}

// Stage 3, sub-stage 5 gives "BossName.3.5".
std::string bossKey(int stage, int sub) { return "BossName." + std::to_string(stage) + "." + std::to_string(sub); }
// Serves two counts that must agree: the rating images each banner needs, and the keys Banner.0 to
// Banner.4.
constexpr int kBannerImages = 5;
std::string bannerKey(int i) { return "Banner." + std::to_string(i); }

// The row of the text that a language's pass would give a key: its own, else English.
std::string textOf(Language l, std::string_view key, std::vector<std::string>* missing) {
  // A key present with an empty text counts as found, so a language can blank a text on purpose
  // without getting the English one. A key goes on the missing list whenever the language's own
  // table lacks it, even if English then fills the gap; a key that English lacks too gives the
  // empty text.
  if (const std::string* s = languageTexts("play", l).find(key)) return *s;
  if (missing) missing->emplace_back(key);
  const std::string* e = languageTexts("play", English).find(key);
  return e ? *e : std::string();
}

}  // namespace

// ------------------------------------------------------------------ what each file holds

std::vector<std::string> P::keysWritten(Language language) {
  // Walks the same tables as Fill, so a row added to them is listed here without further work. The
  // keys outside the tables are added by hand: 13 stages times 3 sub-stages make 39 boss names,
  // InfiClearText1 is read by NewScoreMessage, and TutorialMessage5 by the tutorial class.
  std::vector<std::string> keys;
  for (const FieldRow& r : kFields)
    if (writes(r.writers, language)) keys.emplace_back(r.key);
  for (const WidgetRow& r : kWidgets)
    if (r.text) keys.emplace_back(r.name.substr(0, 3) == "GM." ? r.name.substr(3) : r.name);
  for (int stage = 1; stage <= 13; ++stage)
    for (int sub : {1, 3, 5}) keys.push_back(bossKey(stage, sub));
  keys.emplace_back("InfiClearText1");
  keys.emplace_back("TutorialMessage5");
  for (int i = 0; i < kBannerImages; ++i) keys.push_back(bannerKey(i));
  for (const CaptionRow& c : kCaptions) keys.emplace_back(c.key);
  return keys;
}

std::vector<std::string_view> P::rowsNotWritten(Language language) {
  // The counterpart of the field part of keysWritten: five rows for Korean, four for each language
  // in kSixLate, none for the rest.
  std::vector<std::string_view> rows;
  for (const FieldRow& r : kFields)
    if (!writes(r.writers, language)) rows.push_back(r.key);
  return rows;
}

std::vector<std::pair<std::string, std::string>> P::textsWithFonts(Language language) {
  const PlayLanguageDef& d = defOf(language);
  // A default-built object supplies the font names, so no scene is needed. The role helper turns
  // null into the main font; a widget that keeps the scene's font is therefore listed with the
  // main one.
  P probe;
  auto role = [&](Font P::*f) { return (probe.*(f ? f : d.mainFont)).name; };
  std::vector<std::pair<std::string, std::string>> out;
  auto bubble = role(fontOfLetter(d.fonts[kBubble]));
  for (const FieldRow& r : kFields) {
    if (!writes(r.writers, language)) continue;
    const std::string_view k = r.key;
    // Each field is shown in the widget of its group.
    Font P::*f = fontOfLetter(d.fonts[kBubble]);
    // The order of these tests matters. MCompleteStr also ends in "Str", so the MC and MF test
    // must come first or it would land in the mission panel's font. The comparison heeds case:
    // WaveClreaSTR does not end in "Str" and goes on to the headings. What matches nothing, such
    // as DialogText9, keeps the bubble's font.
    if (k.starts_with("MC") || k.starts_with("MF")) f = fontOfLetter(d.fonts[kCoins]);
    else if (k.starts_with("MResult") || k.ends_with("Str") || k.starts_with("MissionTuto"))
      f = fontOfLetter(d.fonts[kMissionPanel]);
    else if (k == "InfistageName" || k == "WaveClreaSTR") f = fontOfLetter(d.fonts[kHeadings]);
    else if (k.starts_with("InfiClear")) f = fontOfLetter(d.fonts[kEndlessTitle]);
    else if (k == "PwerupMessage") f = d.mainFont;
    out.emplace_back(textOf(language, k, nullptr), role(f));
  }
  for (const WidgetRow& r : kWidgets)
    if (r.text) {
      // Widget rows named "GM.X" have their text under "X" in the files; the same cut is made in
      // keysWritten and Fill, and the three must agree.
      const std::string_view key = r.name.substr(0, 3) == "GM." ? r.name.substr(3) : r.name;
      Font P::*f = fontFor(d, r);
      out.emplace_back(textOf(language, key, nullptr), role(f));
    }
  for (int stage = 1; stage <= 13; ++stage)
    for (int sub : {1, 3, 5}) out.emplace_back(textOf(language, bossKey(stage, sub), nullptr), role(fontOfLetter(d.fonts[kBossName])));
  // The new-record title is drawn in the main font, which the result puts on its widget first.
  out.emplace_back(textOf(language, "InfiClearText1", nullptr), role(d.mainFont));
  for (int i = 0; i < kBannerImages; ++i) out.emplace_back(textOf(language, bannerKey(i), nullptr), role(d.mainFont));
  for (const CaptionRow& c : kCaptions) out.emplace_back(textOf(language, c.key, nullptr), role(d.mainFont));
  (void)bubble;
  return out;
}

std::string P::mainFontRole(Language language) {
  P probe;
  return (probe.*defOf(language).mainFont).name;
}

std::vector<std::string> P::bannerProblems(const std::vector<Ref<Object>>& templates) {
  std::vector<std::string> out;
  if (templates.size() < static_cast<size_t>(kBannerTemplates))
    out.push_back("the play scene has " + std::to_string(templates.size()) + " stage-clear banners; every language needs " +
                  std::to_string(kBannerTemplates));
  for (size_t i = 0; i < templates.size(); ++i) {
    const Object* t = templates[i].get();
    const ScoreTitleImg* r = t ? t->getComponent<ScoreTitleImg>() : nullptr;
    size_t images = 0;
    // Empty slots are not counted: five slots with one empty report 4 of 5. A null template or one
    // without the rating component reports 0.
    if (r)
      for (const Ref<Object>& img : r->IMG) images += img ? 1 : 0;
    if (images < static_cast<size_t>(kBannerImages))
      out.push_back("stage-clear banner " + std::to_string(i) + " has " + std::to_string(images) + " of its " +
                    std::to_string(kBannerImages) + " rating images");
  }
  return out;
}

int P::bannerIndex(Language language) { return defOf(language).banner; }

// Undoes bannerIndex, except that banner 1 belongs to two rows; EnglishUK is passed over so that 1
// gives English. An index that no row uses gives English as well.
Language P::bannerLanguage(int index) {
  for (const PlayLanguageDef& d : kDefs)
    if (d.banner == index && d.language != EnglishUK) return d.language;
  return English;
}

std::vector<std::pair<std::string_view, std::string_view>> P::sceneCaptions() {
  std::vector<std::pair<std::string_view, std::string_view>> out;
  for (const CaptionRow& c : kCaptions) out.emplace_back(c.key, c.english);
  return out;
}

std::string P::bossName(Language language, int stage, int subStage) {
  // Only stages 1 to 13 with sub-stages 1, 3 and 5 have names. Stage 14 or sub-stage 2 gives the
  // empty text here, before textOf is asked for a key.
  if (stage < 1 || stage > 13) return {};
  if (subStage != 5 && subStage != 3 && subStage != 1) return {};
  return textOf(language, bossKey(stage, subStage), nullptr);
}

// ------------------------------------------------------------------ start-up and music

namespace {
// Music is on unless the option stored something other than 1.
void applyMusicOption(AudioSource* s) {
  if (!s) return;
  s->setMute(PlayerPrefs::hasKey("BgmVol") && PlayerPrefs::getFloat("BgmVol") != 1.f);
}
}  // namespace

// The manager plays the first track from its own start hook, which may come first: the
// music player and its option are in place from creation on.
void P::onCreate() {
  BGMAS = getComponent<AudioSource>();
  applyMusicOption(BGMAS.get());
  SceneDefaults();
}

// Gives the fields their English text first, so that those a language does not write still have
// one. It must run before Select, whose texts it would otherwise overwrite. A key the English
// table lacks leaves its field as it was.
void P::SceneDefaults() {
  const TextTable& en = languageTexts("play", English);
  for (const FieldRow& r : kFields)
    if (const std::string* s = en.find(r.key)) this->*r.field = *s;
}

void P::onStart() {
  setPrefsKeys();
  // GM has to be looked up before Select, because Fill reaches widgets and the stage and wave
  // numbers through it. When it is null the pass still runs, for this object's own widgets, the
  // captions and the banner.
  GM = nullptr;
  if (Object* canvas = world().findWithTag("Canvas")) GM = canvas->getComponent<GameMnger>();
  if (!GM) Log::info("Localizing_Language_Play: no in-game manager on the object tagged \"Canvas\"; its rows are skipped");
  // A second try in case onCreate found no audio source. The option is read again either way, so a
  // change stored since creation takes effect.
  if (!BGMAS) BGMAS = getComponent<AudioSource>();
  applyMusicOption(BGMAS.get());
  const LocaleInfo info = NativePlugins::GetCurrentLocale();
  const Language language = chooseLanguage(info.ToString());
  SysLanguage = std::string(languageRow(language).name);
  Select(language);
}

void P::BgmSoundPlay(int Nem) {
  // Tracks count from 0. The negative test comes before the cast to size_t, and the range is
  // checked before the player, so a wrong number is logged even when there is no audio source.
  if (Nem < 0 || Nem >= static_cast<int>(BgmSound.size())) {
    Log::error("Localizing_Language_Play: no music track " + std::to_string(Nem) + " (the scene has " +
               std::to_string(BgmSound.size()) + "); nothing is played");
    return;
  }
  if (!BGMAS) return;
  BGMAS->setClip(BgmSound[static_cast<size_t>(Nem)]);
  BGMAS->play();
}

void P::NewScoreMessage() {
  // Fill stored the language's name in SysLanguage, and this search turns the name back into its
  // definition, so the names must differ between languages. An unknown name falls to the English
  // font and a fixed text. Only the text is put on the widget here; the font chosen is left in
  // `font`. Indonesian and Thai name no font of their own and keep the one from the pass.
  const PlayLanguageDef* d = nullptr;
  for (const PlayLanguageDef& row : kDefs)
    if (languageRow(row.language).name == SysLanguage) d = &row;
  if (!d) {
    font = EnglishFont;
    InfiClearText1 = "New Score";
  } else {
    if (d->newScoreFont) font = this->*d->newScoreFont;
    // Latin-American Spanish shows the Spanish title.
    InfiClearText1 = textOf(d->language == Spanish2 ? Spanish : d->language, "InfiClearText1", nullptr);
  }
  if (GM && GM->InfiTitleScoreText) GM->InfiTitleScoreText->setText(InfiClearText1);
}

// ------------------------------------------------------------------ the pass

void P::Select(Language language) { Fill(defOf(language)); }

// The order of the steps matters: `font` is set before the captions take it, and the fields are
// written before the wave label, which is built from InfistageName. Nothing is reset between
// passes, so a font, size or field that this definition leaves out stays as it was.
void P::Fill(const PlayLanguageDef& d) {
  const Language lang = d.language;
  SysLanguage = std::string(languageRow(lang).name);
  std::vector<std::string> missing;
  std::vector<std::string> absent;
  auto text = [&](std::string_view key) { return textOf(lang, key, &missing); };

  font = this->*d.mainFont;
  for (const FieldRow& r : kFields)
    if (writes(r.writers, lang)) this->*r.field = text(r.key);

  for (const WidgetRow& r : kWidgets) {
    Text* w = r.widget(*this);
    if (!w) {
      // A widget that is not there is no error; its name is gathered for the one message at the
      // end.
      absent.emplace_back(r.name);
      continue;
    }
    if (Font P::*f = fontFor(d, r)) w->setFont(this->*f);
    const std::string_view n = r.name;
    if (n == "GM.DialogText" && d.dialogSize) w->setFontSize(d.dialogSize);
    if (n == "StageClearText" && d.stageClearSize) w->setFontSize(d.stageClearSize);
    if (n == "GameOverText" && d.gameOverSize) w->setFontSize(d.gameOverSize);
    if (r.group == kStars) {
      // '4' less '1' is 3, so the four-star label takes starSizes[0] and the one-star label
      // starSizes[3]. With Dutch's {50, 45, 45, 45} only the four-star label gets 50. The digit
      // must stay the seventh character of these names.
      const size_t i = static_cast<size_t>(n[6] - '1');  // "Result4starText": '4'
      const int size = d.starSizes[3 - i];
      if (size) w->setFontSize(size);
    }
    if (r.text) w->setText(text(n.substr(0, 3) == "GM." ? n.substr(3) : n));
  }

  // The boss of this stage and sub-stage.
  if (GM) {
    // The panel is also left alone, without a message, for sub-stages other than 1, 3 and 5 of a
    // valid stage.
    const int stage = GM->LveveNumber, sub = GM->LveveSubNumber;
    if (stage < 1 || stage > 13) {
      Log::info("Localizing_Language_Play: stage " + std::to_string(stage) + " has no boss name; the panel keeps its text");
    } else if (sub == 1 || sub == 3 || sub == 5) {
      if (GM->BossName) GM->BossName->setText(text(bossKey(stage, sub)));
    }
    // The number shown is one more than StartWavesNum, so 0 is shown as 1.
    if (GM->CurrentWaveText) GM->CurrentWaveText->setText(InfistageName + " " + std::to_string(GM->StartWavesNum + 1));
  }

  // The scene's own captions.
  for (Canvas* c : world().findObjectsOfType<Canvas>())
    if (c->isRootCanvas())
      for (Text* t : c->gameObject().getComponentsInChildren<Text>(true))
        for (const CaptionRow& row : kCaptions)
          if (t->text() == row.english) {
            // The break after the match matters: the widget now holds the translated text, and
            // going on would compare that with the remaining rows, where it might equal another
            // English caption.
            t->setFont(font);
            t->setText(text(row.key));
            break;
          }

  MakeBanner(d.banner);

  const std::string who = "Localizing_Language_Play." + SysLanguage + ": ";
  if (!missing.empty()) {
    std::string list;
    // The list holds the keys this pass asked for, so of the boss names only the current stage's
    // can appear. A key asked for twice, as when two widgets show the same caption, is listed
    // twice.
    for (const std::string& k : missing) list += (list.empty() ? "" : ", ") + k;
    Log::error(who + "text/play/data/" + std::string(languageRow(lang).fileCode) + ".txt lacks " + list +
               "; the English texts are shown");
  }
  if (!absent.empty()) {
    std::string list;
    for (const std::string& k : absent) list += (list.empty() ? "" : ", ") + k;
    Log::info(who + "this scene has no " + list + "; those rows are skipped");
  }
}

void P::MakeBanner(int index) {
  // Cleared first, so that each early return below leaves it null; only a finished copy is stored,
  // on the last line.
  ClearMessage_Clone = nullptr;
  // A scene without banners has no stage clear to show them; one that has them must have
  // them all.
  if (ClearMessageObj.empty()) {
    Log::info("Localizing_Language_Play: this scene has no stage-clear banners");
    return;
  }
  // Checks all the templates, not just this language's, so that a gap in another language's banner
  // shows up in the log on any pass. The problems found do not stop the banner from being built.
  for (const std::string& p : bannerProblems(ClearMessageObj)) Log::error("Localizing_Language_Play: " + p);
  const Object* t = index >= 0 && index < static_cast<int>(ClearMessageObj.size())
                        ? ClearMessageObj[static_cast<size_t>(index)].get()
                        : nullptr;
  const ScoreTitleImg* rating = t ? t->getComponent<ScoreTitleImg>() : nullptr;
  // This counts slots, while bannerProblems counts filled ones: a template with five slots, one of
  // them empty, is reported above and still used.
  if (!rating || rating->IMG.size() < static_cast<size_t>(kBannerImages)) {
    Log::error("Localizing_Language_Play: no usable stage-clear banner " + std::to_string(index) +
               "; the stage clear shows no rating");
    return;
  }
  const Object& tmpl = *t;
  Object& copy = world().instantiate(tmpl, transform().position(), transform().rotation());
  if (ClearMessagePosObj) {
    copy.transform().setParent(&ClearMessagePosObj->transform(), false);
  }
  // Scale and position are local values, so they are set after the parent is known; the copy then
  // sits at the origin of ClearMessagePosObj at scale 1.
  copy.transform().setLocalScale({1, 1, 1});
  copy.transform().setLocalPosition({0, 0, 0});
  ClearMessage_Clone = &copy;
}

// Each of these runs a full pass for a fixed language, whatever the device locale says. Some go by
// country where the enum names the language: Malaysia is Malay, and Taiwan is ChineseTraditional.
void P::KoreanSelect() { Select(Korean); }
void P::UKSelect() { Select(EnglishUK); }
void P::EnglishSelect() { Select(English); }
void P::JapaneseSelect() { Select(Japanese); }
void P::ChineseSelect() { Select(ChineseSimplified); }
void P::TaiwanSelect() { Select(ChineseTraditional); }
void P::PortugueseSelect() { Select(Portuguese); }
void P::SpanishSelect() { Select(Spanish); }
void P::Spanish2Select() { Select(Spanish2); }
void P::GermanSelect() { Select(German); }
void P::IndonesianSelect() { Select(Indonesian); }
void P::RussianSelect() { Select(Russian); }
void P::FrenchSelect() { Select(French); }
void P::ItalianSelect() { Select(Italian); }
void P::ThaiSelect() { Select(Thai); }
void P::NetherlandsSelect() { Select(Dutch); }
void P::MalaysiaSelect() { Select(Malay); }
void P::VietnamSelect() { Select(Vietnamese); }
void P::SwedenSelect() { Select(Swedish); }
void P::TurkeySelect() { Select(Turkish); }
void P::PolandSelect() { Select(Polish); }

// ------------------------------------------------------------------ the tutorial's line

using T_ = Localizing_Language_Tutorial;

// Names the font for a language by role. Simplified Chinese has a font of its own here, Thai
// shares the Taiwan one, and all languages not listed, English included, use the Korean font.
std::string T_::fontRole(Language l) {
  T_ probe;
  switch (l) {
    case Japanese: return probe.JapanesFont.name;
    case ChineseSimplified: return probe.ChineseFont.name;
    case ChineseTraditional:
    case Thai: return probe.TaiwanFont.name;
    default: return probe.KoreanFont.name;
  }
}

void T_::onStart() {
  setPrefsKeys();
  // Select must come first: it fills TutorialMessage5, which the next line puts on the widget.
  Select(chooseLanguage(NativePlugins::GetCurrentLocale().ToString()));
  if (TutorialHelpText) TutorialHelpText->setText(TutorialMessage5);
  else Log::info("Localizing_Language_Tutorial: no help text widget; the line is not shown");
}

// Sets the widget's font and the message string but not the widget's text; onStart does that. A
// later call therefore changes the font at once, while the line on screen stays as it is.
void T_::Select(Language l) {
  const std::string role = fontRole(l);
  // fontRole gives only a name, so this object's own fonts are searched for it. With no match the
  // widget keeps its font.
  for (Font* f : {&KoreanFont, &JapanesFont, &TaiwanFont, &ChineseFont})
    if (f->name == role && TutorialHelpText) TutorialHelpText->setFont(*f);
  TutorialMessage5 = textOf(l, "TutorialMessage5", nullptr);
}

// As with the play scene's selectors, each fixes one language; these reach only the tutorial's
// font and message.
void T_::KoreanSelect() { Select(Korean); }
void T_::UKSelect() { Select(EnglishUK); }
void T_::EnglishSelect() { Select(English); }
void T_::JapaneseSelect() { Select(Japanese); }
void T_::ChineseSelect() { Select(ChineseSimplified); }
void T_::TaiwanSelect() { Select(ChineseTraditional); }
void T_::PortugueseSelect() { Select(Portuguese); }
void T_::SpanishSelect() { Select(Spanish); }
void T_::Spanish2Select() { Select(Spanish2); }
void T_::GermanSelect() { Select(German); }
void T_::IndonesianSelect() { Select(Indonesian); }
void T_::RussianSelect() { Select(Russian); }
void T_::FrenchSelect() { Select(French); }
void T_::ItalianSelect() { Select(Italian); }
void T_::ThaiSelect() { Select(Thai); }
void T_::NetherlandsSelect() { Select(Dutch); }
void T_::MalaysiaSelect() { Select(Malay); }
void T_::VietnamSelect() { Select(Vietnamese); }
void T_::SwedenSelect() { Select(Swedish); }
void T_::TurkeySelect() { Select(Turkish); }
void T_::PolandSelect() { Select(Polish); }

}  // namespace zv
