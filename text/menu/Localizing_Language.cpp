/*
 * Fills the title scene's texts and fonts in one language from constant tables, whose rows name a
 * data key, the field or widget it goes to and bit masks of the languages that write it. onCreate
 * finds the neighbouring screens, then SysLanguageCtrl picks the language from the device's locale
 * and hands it through Select to Fill, which does the writing. Fill loads the string slots before
 * the widgets, because later rows and the upgrade screen show those slots. SysLanguage and font
 * carry the result to UiTextCtrl and UPNeedStarMessageKor, so a pass must come before them. The
 * static queries read the same tables without running a pass.
 */
#include "text/menu/Localizing_Language.h"

#include <algorithm>
#include <cstdint>

#include "core/EncryptedPlayerPrefs.h"
#include "engine/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "hangar/PlayerDronSelect.h"
#include "text/menu/LocaleInfo.h"
#include "text/menu/TextTable.h"
#include "title/Title_Achieve.h"
#include "title/Title_LevelSelect.h"
#include "title/Title_Upgrade.h"

namespace zv {

using L = Localizing_Language;

namespace {

// Each language takes the bit of its enum value, so Korean is 1 and English, the third, is 4. The
// 21 languages fit the 32 bits.
constexpr uint32_t bit(Language l) { return 1u << static_cast<unsigned>(l); }
// Folds the bits of the given languages into one mask. A fold over | has no value for an empty
// list, so at least one language must be given.
template <class... Ls>
constexpr uint32_t only(Ls... ls) {
  return (bit(ls) | ...);
}
// The low 21 bits, 0x1FFFFF. allBut cuts its complement back to these, so no bit without a
// language gets set.
constexpr uint32_t kAll = (1u << kLanguageCount) - 1;
template <class... Ls>
constexpr uint32_t allBut(Ls... ls) {
  return kAll & ~only(ls...);
}
// The eight languages that fill in one later, plainer way.
constexpr uint32_t kPlain = only(Language::Italian, Language::Thai, Language::Dutch, Language::Malay,
                                 Language::Vietnamese, Language::Swedish, Language::Turkish, Language::Polish);
// Italian and Thai are taken out because they do write the slots that the other six skip, such as
// InfiModeIconStr.
constexpr uint32_t kSixPlain = kPlain & ~only(Language::Italian, Language::Thai);

// A text slot and the languages that write it; the others keep the scene's (English) text.
struct SlotRow {
  // The key in the data file. ZV_SLOT makes it from the field's own name, so renaming a field also
  // changes the key its text is looked up under.
  std::string_view key;
  std::string L::*slot;
  uint32_t writers = kAll;
};

#define ZV_SLOT(name) SlotRow{#name, &L::name}
// For a slot that some languages skip. NewStageOpneStr leaves out two languages by name and the
// six of kSixPlain, so 21 - 8 = 13 write it.
#define ZV_SLOT_BY(name, who) SlotRow{#name, &L::name, who}

// In the order a pass writes them: the buff names before the legend shows them, the ability
// names before the upgrade screen copies them, the cloud texts before the loading line.
constexpr SlotRow kSlots[] = {
    ZV_SLOT(BuffListStr1), ZV_SLOT(BuffListStr2), ZV_SLOT(BuffListStr3), ZV_SLOT(BuffListStr4),
    ZV_SLOT(BuffListStr5), ZV_SLOT(BuffButtonTimerStr),
    ZV_SLOT(TitleTextDronSTR), ZV_SLOT(DronUnlockSTR), ZV_SLOT(DronLockSTR), ZV_SLOT(DronOnSTR), ZV_SLOT(DronOffSTR),
    ZV_SLOT(DronNameSTR01), ZV_SLOT(DronNameSTR02), ZV_SLOT(DronNameSTR03), ZV_SLOT(DronNameSTR04),
    ZV_SLOT(DronNameSTR05), ZV_SLOT(DronNameSTR06), ZV_SLOT(DronNameSTR07), ZV_SLOT(DronNameSTR08),
    ZV_SLOT(DronNameSTR09), ZV_SLOT(DronNameSTR10), ZV_SLOT(DronNameSTR11), ZV_SLOT(DronNameSTR12),
    ZV_SLOT(DronGetSTR01), ZV_SLOT(DronGetSTR02), ZV_SLOT(DronGetSTR03), ZV_SLOT(DronGetSTR04),
    ZV_SLOT(DronGetSTR05), ZV_SLOT(DronGetSTR06), ZV_SLOT(DronGetSTR07), ZV_SLOT(DronGetSTR08),
    ZV_SLOT(DronGetSTR09), ZV_SLOT(DronGetSTR10),
    ZV_SLOT(DronSkillSTR01), ZV_SLOT(DronSkillSTR02), ZV_SLOT(DronSkillSTR03), ZV_SLOT(DronSkillSTR04),
    ZV_SLOT(DronSkillSTR05), ZV_SLOT(DronSkillSTR06), ZV_SLOT(DronSkillSTR07), ZV_SLOT(DronSkillSTR08),
    ZV_SLOT(DronSkillSTR09), ZV_SLOT(DronSkillSTR10), ZV_SLOT(DronSkillSTR11), ZV_SLOT(DronSkillSTR12),
    ZV_SLOT(GunName), ZV_SLOT(MissName), ZV_SLOT(MagName), ZV_SLOT(SkillName),
    ZV_SLOT(GetFreeCoinstext), ZV_SLOT(AdsPlayStr), ZV_SLOT(FreePlayStr), ZV_SLOT(FreePlayStrMain),
    ZV_SLOT(GunUPMessageStr), ZV_SLOT(MissUPMessageStr), ZV_SLOT(SkillUPMessageStr), ZV_SLOT(MagUPMessageStr),
    ZV_SLOT(PlayerUnLockMessage), ZV_SLOT(UPMaxLevelStr),
    ZV_SLOT(SaleStr1A), ZV_SLOT(SaleStr1B), ZV_SLOT(SaleStr2), ZV_SLOT(SaleStr3), ZV_SLOT(SaleStr4),
    ZV_SLOT(P15rGradeStr), ZV_SLOT(P18rGradeStr), ZV_SLOT(P21rGradeStr), ZV_SLOT(P22rGradeStr),
    ZV_SLOT(P23rGradeStr), ZV_SLOT(P24ArGradeStr), ZV_SLOT(P24BrGradeStr), ZV_SLOT(P25rGradeStr),
    ZV_SLOT(P26rGradeStr),
    ZV_SLOT(AbilityListMis), ZV_SLOT(AbilityListAtk), ZV_SLOT(AbilityListAtk2), ZV_SLOT(P21AbilityList),
    ZV_SLOT(P22AbilityList), ZV_SLOT(P24AbilityList), ZV_SLOT(P25AbilityList), ZV_SLOT(P26AbilityList),
    ZV_SLOT(PlayerNameP1), ZV_SLOT(PlayerNameP2), ZV_SLOT(PlayerNameP3), ZV_SLOT(PlayerNameP4),
    ZV_SLOT(PlayerNameP5), ZV_SLOT(PlayerNameP6), ZV_SLOT(PlayerNameP7), ZV_SLOT(PlayerNameP8),
    ZV_SLOT(PlayerNameP9), ZV_SLOT(PlayerNameP10), ZV_SLOT(PlayerNameP11), ZV_SLOT(PlayerNameP12),
    ZV_SLOT(PlayerNameP13), ZV_SLOT(PlayerNameP14), ZV_SLOT(PlayerNameP15), ZV_SLOT(PlayerNameP16),
    ZV_SLOT(PlayerNameP17), ZV_SLOT(PlayerNameP18), ZV_SLOT(PlayerNameP19), ZV_SLOT(PlayerNameP20),
    ZV_SLOT(PlayerNameP21), ZV_SLOT(PlayerNameP22), ZV_SLOT(PlayerNameP23), ZV_SLOT(PlayerNameP24),
    ZV_SLOT(PlayerNameP25), ZV_SLOT(PlayerNameP26),
    ZV_SLOT(LifeSoldOutStr),
    ZV_SLOT(AchieveDoneSTR), ZV_SLOT(AchieveUncompletedSTR), ZV_SLOT(GoalMoneySTR), ZV_SLOT(CoinGoalSTR),
    ZV_SLOT(ThreeStarGoalSTR), ZV_SLOT(StarGoalSTR), ZV_SLOT(UpgradeGoalSRT), ZV_SLOT(KillGoalSTR),
    ZV_SLOT(SkillGoalSTR), ZV_SLOT(ScoreGoalSTR), ZV_SLOT(ScoreGoalSTR2), ZV_SLOT(ComboKillGoalSTR),
    ZV_SLOT(InfinityTitleSTR), ZV_SLOT(InfinityBestScoreSTR), ZV_SLOT(InfiMessageSTR), ZV_SLOT(InfiScoreX2STR),
    ZV_SLOT_BY(InfiModeIconStr, allBut(Language::EnglishUK, Language::ChineseSimplified) & ~kSixPlain),
    ZV_SLOT_BY(StageModeIconStr, allBut(Language::EnglishUK, Language::ChineseSimplified) & ~kSixPlain),
    ZV_SLOT(GrahpicOptionOn), ZV_SLOT(GrahpicOptionOff), ZV_SLOT(CloudLoadCompleteSTR), ZV_SLOT(CloudFailSTR),
    ZV_SLOT(CloudMessageSTR2), ZV_SLOT(CloudMessageSTR3), ZV_SLOT(CloudMessageSTR5), ZV_SLOT(CloudMessageSTR6),
    ZV_SLOT(CloudMessageSTR7),
    ZV_SLOT(UpgradTutoStr3),
    ZV_SLOT_BY(NewStageOpneStr, allBut(Language::Korean, Language::EnglishUK) & ~kSixPlain),
    ZV_SLOT(StageLockMessage),
};

// The languages whose loading line is their cloud copy's "loading" message.
constexpr uint32_t kLoadingIsCloudLoading = kPlain | bit(Language::EnglishUK);

// How a label's font is chosen: the language's main font, but for these marks.
enum FontMark : uint8_t {
  // The marks are single bits and can be joined with |, as in the buff legend's rows; fontField
  // tests them in a fixed order.
  kMain = 0,
  kKoreanAlways = 1,       // the extra-skill title: KoreanFont in every language
  kJapaneseInEnglish = 2,  // English gives these JapanesFont
  kTaiwanInRussian = 4,    // Russian gives these TaiwanFont
  kTaiwanInJapanese = 8,   // Japanese gives this TaiwanFont
};

using WidgetOf = Text* (*)(L&);

// A widget a pass writes: `textBy` the languages that write its text (from the data key
// of the widget's name), `fontBy` those that set its font.
struct LabelRow {
  // Serves as the label in the log and, for rows with a text, as the key in the data file, so a
  // widget reached through a link has a dotted key such as TU.UpgradCoins.
  std::string_view name;
  WidgetOf widget;
  // The two masks are independent: a language may write the text and leave the font, set the font
  // and leave the text, or stand in neither and pass the row by.
  uint32_t textBy;
  uint32_t fontBy;
  uint8_t marks = kMain;
};

// Expands to the first two members of a row: the name, and a lambda without captures, which
// converts to a WidgetOf pointer and so can stand in a constexpr table.
#define ZV_OWN(name) #name, [](L& l) -> Text* { return l.name.get(); }
// The same through another screen's object. A missing screen gives a null widget, which put
// records as absent.
#define ZV_OF(link, name) #link "." #name, [](L& l) -> Text* { return l.link ? l.link->name.get() : nullptr; }

// Fonts only (their texts come from the screens).
constexpr LabelRow kFontOnly[] = {
    {ZV_OF(TL, DifficultText), 0, 0},  // UiTextCtrl's
    {ZV_OF(PDron, DronGetText), 0, kAll},
    {ZV_OF(PDron, DronSkillText), 0, kAll, kTaiwanInRussian},
    {ZV_OF(TU, MainGunName), 0, kAll},
    {ZV_OF(TU, MissileName), 0, kAll},
    {ZV_OF(TU, MagnetName), 0, kAll},
    {ZV_OF(TU, SkillName), 0, kAll},
    {ZV_OF(TU, UPMessage), 0, kAll, kTaiwanInRussian},
    {ZV_OF(TAchieve, AchieveDoneText), 0, kAll, kTaiwanInRussian},
    {ZV_OF(TAchieve, CoinGoalText), 0, kAll, kTaiwanInRussian},
    {ZV_OF(TAchieve, CoinGoalMoneyText), 0, kAll, kTaiwanInRussian},
    {ZV_OF(TAchieve, ThreeStarGoalText), 0, kAll, kTaiwanInRussian},
    {ZV_OF(TAchieve, ThreeStarGoalMoneyText), 0, kAll, kTaiwanInRussian},
    {ZV_OF(TAchieve, StarGoalText), 0, kAll, kTaiwanInRussian},
    {ZV_OF(TAchieve, StarGoalMoneyText), 0, kAll, kTaiwanInRussian},
    {ZV_OF(TAchieve, UpgradeGoalText), 0, kAll, kTaiwanInRussian},
    {ZV_OF(TAchieve, UpgradeGoalMoneyText), 0, kAll, kTaiwanInRussian},
    {ZV_OF(TAchieve, KillGoalText), 0, kAll, kTaiwanInRussian},
    {ZV_OF(TAchieve, KillGoalMoneyText), 0, kAll, kTaiwanInRussian},
    {ZV_OF(TAchieve, SkillGoalText), 0, kAll, kTaiwanInRussian},
    {ZV_OF(TAchieve, SkillGoalMoneyText), 0, kAll, kTaiwanInRussian},
    {ZV_OF(TAchieve, ScoreGoalText), 0, kAll, kTaiwanInRussian},
    {ZV_OF(TAchieve, ScoreGoalMoneyText), 0, kAll, kTaiwanInRussian},
    {ZV_OF(TAchieve, ComboKillGoalText), 0, kAll, kTaiwanInRussian},
    {ZV_OF(TAchieve, ComboKillGoalMoneyText), 0, kAll, kTaiwanInRussian},
    {ZV_OF(TL, InfinityText), 0, kAll},
    {ZV_OF(TL, infinityBestScore), 0, kAll},
    {ZV_OF(TL, InfiMessageText), 0, kAll, kJapaneseInEnglish},
    {ZV_OF(TL, SaveResultText), 0, kAll},
    {ZV_OF(TL, GameMessage), 0, kAll, kJapaneseInEnglish | kTaiwanInRussian},
    {ZV_OF(TL, TipMessageTXT), 0,
     only(Language::Korean, Language::EnglishUK, Language::ChineseSimplified, Language::Russian) | (kPlain & ~bit(Language::Thai)),
     kTaiwanInRussian},
    {ZV_OWN(GrahpicOptionText), 0, kAll},
    {ZV_OWN(CloudLoadCompleteText), 0, kAll},
    {ZV_OWN(TitleText), 0, 0},  // English's, below
};

// Widgets whose text a pass takes from the data file under the widget's own name.
constexpr uint32_t kOwnMiniTitle = allBut(Language::English, Language::EnglishUK);
// Spanish2 is not among these, yet the GoGoogleNeverAgainText row adds it to the font mask: there
// the font is set and the wording stays the scene's.
constexpr uint32_t kNeverAgainText =
    only(Language::Japanese, Language::ChineseSimplified, Language::ChineseTraditional, Language::Portuguese,
         Language::Spanish, Language::German, Language::Indonesian, Language::French, Language::Thai);
// In Japanese the InfiWarpTitleTXT row gives JapanesFont, while InfiWarpTXT carries
// kTaiwanInJapanese and gets TaiwanFont.
constexpr uint32_t kWarpFont = only(Language::Japanese, Language::ChineseTraditional, Language::Thai);
// Fill, keysWritten, rowsNotWritten and textsWithFonts all read this table, so a new row also asks
// for a key in the file of each language in its textBy.
constexpr LabelRow kTextRows[] = {
    {ZV_OWN(AdBuffText), kAll, 0},
    {ZV_OWN(DroneBtnText), kAll, kAll},
    {ZV_OWN(UpgradeTitleText), kAll, kAll},
    {ZV_OF(TU, UpgradCoins), kAll, kAll},
    {ZV_OWN(DailyMenuName), kAll, 0},
    {ZV_OWN(AbilityMenuNameTxt), kAll, kAll, kKoreanAlways},
    {ZV_OWN(AbilityCautionTxt), kAll, 0},
    {ZV_OWN(ShopNameText), kAll, kAll},
    {ZV_OWN(ExtraLifeText), kAll, only(Language::Japanese)},
    {ZV_OWN(ShopNameText_Mini), kOwnMiniTitle, only(Language::Japanese, Language::ChineseSimplified, Language::ChineseTraditional)},
    {ZV_OWN(ShopMessageText_Mini), allBut(Language::EnglishUK),
     only(Language::Japanese, Language::ChineseSimplified, Language::ChineseTraditional)},
    {ZV_OWN(RestoreText), only(Language::Korean, Language::ChineseSimplified),
     only(Language::Korean, Language::ChineseSimplified)},
    {ZV_OF(TAchieve, AchNameText), kAll, kAll},
    {ZV_OWN(InfiWarpTitleTXT), allBut(Language::English), kWarpFont},
    {ZV_OWN(InfiWarpTXT), allBut(Language::English), kWarpFont, kTaiwanInJapanese},
    {ZV_OWN(ExitMessageText), kAll, kAll},
    {ZV_OWN(ExitYesText), kAll, kAll},
    {ZV_OWN(ExitNoText), kAll, kAll},
    {ZV_OWN(OptionNameText), kAll, kAll},
    {ZV_OWN(CloudNameText), kAll, kAll},
    {ZV_OWN(GraphicNameText), kAll, kAll},
    {ZV_OWN(SoundText), kAll, kAll},
    {ZV_OWN(BgmText), kAll, kAll},
    {ZV_OWN(SfxText), kAll, kAll},
    {ZV_OWN(CreditNameText), only(Language::Korean, Language::ChineseSimplified),
     only(Language::Korean, Language::ChineseSimplified)},
    {ZV_OWN(CloudSaveMessageText), kAll, kAll, kJapaneseInEnglish},
    {ZV_OWN(CloudLoadMessageText), kAll, kAll, kJapaneseInEnglish},
    {ZV_OWN(CloudSaveYesText), kAll, kAll, kJapaneseInEnglish},
    {ZV_OWN(CloudSaveNoText), kAll, kAll, kJapaneseInEnglish},
    {ZV_OWN(CloudLoadYesText), kAll, kAll, kJapaneseInEnglish},
    {ZV_OWN(CloudLoadNoText), kAll, kAll, kJapaneseInEnglish},
    {ZV_OWN(CloudSavText), kAll, kAll},
    {ZV_OWN(CloudLoadText), kAll, kAll},
    {ZV_OWN(GoGoogleStoreText), kAll, kAll, kJapaneseInEnglish},
    {ZV_OWN(GoGoogleYesText), kAll, kAll, kJapaneseInEnglish},
    {ZV_OWN(GoGoogleNoText), kAll, kAll, kJapaneseInEnglish},
    {ZV_OWN(GoGoogleNeverAgainText), kNeverAgainText, kNeverAgainText | bit(Language::Spanish2)},
};

// Widgets that show slots: the buff legend crosswise, the drone window's title, the prices.
struct ShownRow {
  // There is no data key or language mask here: the text is whatever the slot holds when Fill
  // reaches kShown, which is why slots and prices are filled earlier.
  WidgetOf widget;
  std::string_view name;
  std::string L::*slot;
  // False leaves the widget's font alone, as for StageOpenText; the text is written either way.
  bool font;
  uint8_t marks = kMain;
};
#define ZV_SHOWN(widget, slot, font, marks) \
  ShownRow{[](L& l) -> Text* { return l.widget.get(); }, #widget, &L::slot, font, marks}
constexpr ShownRow kShown[] = {
    ZV_SHOWN(BuffListText4, BuffListStr1, true, kJapaneseInEnglish | kTaiwanInRussian),
    ZV_SHOWN(BuffListText1, BuffListStr2, true, kJapaneseInEnglish | kTaiwanInRussian),
    ZV_SHOWN(BuffListText3, BuffListStr3, true, kJapaneseInEnglish | kTaiwanInRussian),
    ZV_SHOWN(BuffListText5, BuffListStr4, true, kJapaneseInEnglish | kTaiwanInRussian),
    ZV_SHOWN(BuffListText2, BuffListStr5, true, kJapaneseInEnglish | kTaiwanInRussian),
    ZV_SHOWN(DroneNameText, TitleTextDronSTR, true, kMain),
    ZV_SHOWN(ShopPriceText1, Coin1PriceStr, true, kMain),
    ZV_SHOWN(ShopPriceText2, Coin2PriceStr, true, kMain),
    ZV_SHOWN(ShopPriceText3, Coin3PriceStr, true, kMain),
    ZV_SHOWN(ShopPriceText4, Coin4PriceStr, true, kMain),
    ZV_SHOWN(ShopPriceText5, Coin5PriceStr, true, kMain),
    ZV_SHOWN(ShopPriceText6, Coin6PriceStr, true, kMain),
    ZV_SHOWN(ShopPriceText7, Coin7PriceStr, true, kMain),
    ZV_SHOWN(StageOpenText, Coin1PriceStr, false, kMain),
};

// The title scene's own captions (its buttons, tags and panels), found by their scene text
// (the English one) at the first pass and written in the language from then on.
struct CaptionRow {
  // english must equal the widget's whole text, case included, so BUY does not catch a widget
  // reading BUY: COINS. A caption changed in the scene needs the same change here, or it is no
  // longer found and stays untranslated.
  std::string_view key, english;
};
constexpr CaptionRow kCaptions[] = {
    {"Caption.OPT", "OPT"}, {"Caption.DAILY", "DAILY"}, {"Caption.SHOP", "SHOP"}, {"Caption.GOALS", "GOALS"},
    {"Caption.ABILITY", "ABILITY"}, {"Caption.UPGRADE", "UPGRADE"}, {"Caption.END", "END"},
    {"Caption.LOCKED", "LOCKED"}, {"Caption.NEW", "NEW"},
    {"Caption.EASIER_FIRST", "CLEAR THE EASIER DIFFICULTY FIRST"}, {"Caption.START", "START"},
    {"Caption.BUY", "BUY"}, {"Caption.BUY_COINS", "BUY: COINS"}, {"Caption.READY", "READY"},
    {"Caption.BUFF", "BUFF"}, {"Caption.OK", "OK"}, {"Caption.MUSIC", "MUSIC"}, {"Caption.EFFECTS", "EFFECTS"},
    {"Caption.CONTROLS", "CONTROLS"}, {"Caption.ON", "ON"}, {"Caption.OFF", "OFF"}, {"Caption.LOW", "LOW"},
    {"Caption.LEFT", "LEFT"}, {"Caption.RIGHT", "RIGHT"}, {"Caption.SUPPORT_MAIL", "SUPPORT MAIL"},
    {"Caption.CREDITS", "CREDITS"}, {"Caption.MORE_GAMES", "More games soon"},
    {"Caption.CREDITS_DESIGN", "Game design and code"}, {"Caption.CREDITS_TEAM", "The Zarvoline team"},
    {"Caption.CREDITS_THANKS", "Thanks for playing!"}, {"Caption.BACK", "BACK"}, {"Caption.CLOSE", "CLOSE"},
    {"Caption.SALE", "SALE"}, {"Caption.DRONES", "DRONES"}, {"Caption.RANKING", "RANKING"},
    {"Caption.START_WAVE", "START WAVE"}, {"Caption.WATCH", "WATCH"}, {"Caption.HANGAR", "HANGAR"},
    {"Caption.BUY_IN_HANGAR", "BUY IN HANGAR"}, {"Caption.FIRE", "FIRE"}, {"Caption.STOP", "STOP"},
    {"Caption.ENHANCE", "ENHANCE"},
};

// An unused place in a definition's three-row array has a null widget, which is how Fill knows to
// skip it.
struct SizeRow {
  std::string_view name;
  WidgetOf widget;
  int size;
};

}  // namespace

// One language's differences from the common pass.
struct MenuLanguageDef {
  Language language;
  Font L::*mainFont;
  // When set, Fill stores the language's name under SelectLang; when not, whatever an earlier pass
  // stored there stays.
  bool savesSelectLang;
  std::array<SizeRow, 3> sizes;
};

namespace {
using enum Language;
// Must follow the order of the enum, because defOf indexes it by value: with two rows swapped,
// asking for one language would fill in the other.
const MenuLanguageDef kDefs[kLanguageCount] = {
    {Korean, &L::KoreanFont, true, {}},
    {EnglishUK, &L::KoreanFont, true, {}},
    {English, &L::KoreanFont, false,
     {{{ZV_OWN(TitleText), 20}, {ZV_OWN(ExitMessageText), 45}, {ZV_OWN(CloudLoadCompleteText), 50}}}},
    {Japanese, &L::JapanesFont, false, {{{ZV_OWN(UpgradeTitleText), 50}}}},
    {ChineseSimplified, &L::ChineseFont, true, {}},
    {ChineseTraditional, &L::TaiwanFont, false, {{{ZV_OWN(ExitMessageText), 60}}}},
    {Portuguese, &L::KoreanFont, false, {}},
    {Spanish, &L::KoreanFont, false, {}},
    {Spanish2, &L::KoreanFont, false, {}},
    {German, &L::KoreanFont, false, {}},
    {Indonesian, &L::KoreanFont, false, {}},
    {Russian, &L::KoreanFont, true, {{{ZV_OF(TU, UPMessage), 23}}}},
    {French, &L::KoreanFont, false, {}},
    {Italian, &L::KoreanFont, true, {}},
    {Thai, &L::TaiwanFont, false, {}},
    {Dutch, &L::KoreanFont, true, {}},
    {Malay, &L::KoreanFont, true, {}},
    {Vietnamese, &L::KoreanFont, true, {}},
    {Swedish, &L::KoreanFont, true, {}},
    {Turkish, &L::KoreanFont, true, {}},
    {Polish, &L::KoreanFont, true, {}},
};

const MenuLanguageDef& defOf(Language l) { return kDefs[static_cast<size_t>(l)]; }
bool writes(uint32_t mask, Language l) { return (mask & bit(l)) != 0; }

// The font a widget gets under a language.
Font L::*fontField(const MenuLanguageDef& d, uint8_t marks) {
  // The first mark that applies wins, and a mark meant for another language falls through to the
  // main font. TL.GameMessage, marked for English and Russian, gets JapanesFont in English,
  // TaiwanFont in Russian and the main KoreanFont in French.
  if (marks & kKoreanAlways) return &L::KoreanFont;
  if ((marks & kJapaneseInEnglish) && d.language == English) return &L::JapanesFont;
  if ((marks & kTaiwanInRussian) && d.language == Russian) return &L::TaiwanFont;
  if ((marks & kTaiwanInJapanese) && d.language == Japanese) return &L::TaiwanFont;
  return d.mainFont;
}

// The difficulty names, by SysLanguage, first equal name first; English for the rest.
struct DifficultyNames {
  // language is compared with SysLanguage, so it must be spelled exactly like the name in
  // kLanguages.
  std::string_view language, easy, normal, hard;
};
// English has to stay first, since UiTextCtrl starts from this row and keeps it when no name
// matches.
constexpr DifficultyNames kDifficultyNames[] = {
    {"English", "Rookie", "Champion", "Hero"},
    {"Korean", "신병", "용사", "영웅"},
    {"Japanese", "新兵", "勇者", "英雄"},
    {"ChineseTraditional", "新兵", "老兵", "英雄"},
    {"German", "Anfänger", "Champion", "Held"},
    {"French", "Bleusaille", "Champion", "Héros"},
    {"Spanish", "Novato", "Campeón", "Héroe"},
    {"Indonesian", "Rookie", "Champion", "Hero"},
    {"Thai", "มือใหม่", "แชมป์เปี้ยนิ", "ฮีโร่"},
    {"Portuguese", "Novato", "Campeão", "Herói"},
    {"Spanish2", "Novato", "Campeón", "Héroe"},
    {"Italian", "Rookie", "Campione", "Eroe"},
    {"Russian", "Новобранец", "Храбрец", "Герой"},
    {"Dutch", "Groentje", "Kampioen", "Held"},
    {"Malay", "Pemula", "Juara", "Hero"},
    {"Vietnamese", "Rookie", "Nhà vô địch", "Anh hùng"},
    {"Swedish", "Nybörjare", "Champion", "Hjälte"},
    {"Turkish", "Çaylak", "Şampiyon", "Kahraman"},
    {"Polish", "Początkujący", "Mistrz", "Bohater"},
    {"English (United Kingdom)", "Rookie", "Champion", "Hero"},
    {"ChineseSimplified", "新兵", "老兵", "英雄"},
};

// The upgrade screen's stars-needed line: prefix, the number, suffix (no blank is added);
// the prompt is the language's data row "UPNeedStarPrompt", the prompt's language given here.
struct NeedStarRow {
  std::string_view language, prefix, suffix;
  // Not always the row's own language: Spanish2 has its own line here but takes its prompt from
  // the Spanish file.
  Language prompt;
};
// Seven languages have no row, Dutch and EnglishUK among them. UPNeedStarMessageKor then stays
// with the first row, so English has to stay first here too.
constexpr NeedStarRow kNeedStar[] = {
    {"English", "You need ", "stars to proceed with enhancement.", English},
    {"Korean", "강화를 진행하려면 ", "개의 별이 더 필요합니다.", Korean},
    {"Japanese", "強化には ", "個の星がさらに必要です。", Japanese},
    {"ChineseTraditional", "若欲強化，還需 ", "個星星。", ChineseTraditional},
    {"German", "Du benötigst ", "Sterne, um dein Schiff erweitern zu können.", German},
    {"French", "Vous avez besoin de ", "étoiles pour poursuivre l'amélioration.", French},
    {"Spanish", "Necesitas ", "estrellas para continuar con la mejora.", Spanish},
    {"Indonesian", "Anda butuh ", "bintang untuk memproses penguatan.", Indonesian},
    {"Thai", "คุณจำเป็นต้องมี  ", "ดาว เพื่อที่จะดำเนินการเพิ่มประสิทธิภาพ", Thai},
    {"Portuguese", "Você precisa ", "estrelas para prosseguir com reforçamento.", Portuguese},
    {"Spanish2", "Necesitas ", "estrellas para continuar con la mejora.", Spanish},
    {"Italian", "È necessario ", "stelle per procedere con il miglioramento.", Italian},
    {"Russian", "Для выполнения улучшения необходимо еще ", "звезд.", Russian},
    {"ChineseSimplified", "若欲強化，還需 ", "個星星。", ChineseSimplified},
};

// The languages with a prompt of their own in their data file.
bool hasOwnPrompt(Language l) {
  // Looks at the prompt column, not at the row's name: Spanish2 has a row, but it points to
  // Spanish, so the answer is false and keysWritten does not ask its file for UPNeedStarPrompt.
  for (const NeedStarRow& r : kNeedStar)
    if (r.prompt == l) return true;
  return false;
}

// The saved state's integrity key list, the same wherever it is set.
void setPrefsKeys() {
  // Asks first, so that a configuration made earlier elsewhere is not made again.
  if (!EncryptedPlayerPrefs::configured()) EncryptedPlayerPrefs::configure();
}

// The keys run from RendomTipMessage.0 to RendomTipMessage.8. Fill shows entry 7 in BuffMenuText,
// so the count must not drop below 8.
constexpr int kTips = 9;
std::string tipKey(int i) { return "RendomTipMessage." + std::to_string(i); }

}  // namespace

// Entry i belongs to stage i + 2, stage 2 at 0 and stage 13 at 11; Fill writes and
// StageOpenMessage reads through the same shift.
const std::array<std::string L::*, 12> L::kStageOpenMessages = {
    &L::Stage2OpenMessage,  &L::Stage3OpenMessage,  &L::Stage4OpenMessage,  &L::Stage5OpenMessage,
    &L::Stage6OpenMessage,  &L::Stage7OpenMessage,  &L::Stage8OpenMessage,  &L::Stage9OpenMessage,
    &L::Stage10OpenMessage, &L::Stage11OpenMessage, &L::Stage12OpenMessage, &L::Stage13OpenMessage};

// ------------------------------------------------------------------ what each file holds

std::vector<std::string> L::keysWritten(Language language) {
  // Gathers the keys Fill looks up for this language, by the same tables and masks, and the prompt
  // of UPNeedStarMessageKor. A lookup added to Fill outside the tables must be added here by hand.
  std::vector<std::string> keys;
  for (const SlotRow& r : kSlots)
    if (writes(r.writers, language)) keys.emplace_back(r.key);
  // Nine languages, the eight of kPlain and EnglishUK, take this line from CloudMessageSTR5 and
  // need no row of their own.
  if (!writes(kLoadingIsCloudLoading, language)) keys.emplace_back("LoadingStr");
  for (const LabelRow& r : kTextRows)
    if (writes(r.textBy, language)) keys.emplace_back(r.name);
  keys.emplace_back("StageOpenPrefix");
  keys.emplace_back("Stage2OpenSuffix");
  keys.emplace_back("StageOpenSuffix");
  for (int i = 0; i < kTips; ++i) keys.push_back(tipKey(i));
  if (hasOwnPrompt(language)) keys.emplace_back("UPNeedStarPrompt");
  for (const CaptionRow& c : kCaptions) keys.emplace_back(c.key);
  return keys;
}

// The counterpart of keysWritten for slots and labels; LoadingStr, tips and captions are not
// reported. English yields six rows, all of them labels, such as RestoreText. The views point at
// string literals and so stay valid.
std::vector<std::string_view> L::rowsNotWritten(Language language) {
  std::vector<std::string_view> rows;
  for (const SlotRow& r : kSlots)
    if (!writes(r.writers, language)) rows.push_back(r.key);
  for (const LabelRow& r : kTextRows)
    if (!writes(r.textBy, language)) rows.push_back(r.name);
  return rows;
}

// Pairs the language's texts with the name of the font they are shown in, taking them from the
// data file and from the word tables above.
std::vector<std::pair<std::string, std::string>> L::textsWithFonts(Language language) {
  const MenuLanguageDef& d = defOf(language);
  // A fresh object is enough, since only the names its Font members start with are read and no
  // widget is touched.
  L probe;
  auto name = [&](Font L::*f) { return (probe.*f).name; };
  const TextTable& t = languageTexts("menu", language);
  std::vector<std::pair<std::string, std::string>> out;
  // A key the file lacks is passed over, so a short result does not tell which rows are missing.
  auto add = [&](std::string_view key, const std::string& role) {
    if (const std::string* s = t.find(key)) out.emplace_back(*s, role);
  };
  // The screens show the slots with the main font.
  for (const SlotRow& r : kSlots)
    if (writes(r.writers, language)) add(r.key, name(d.mainFont));
  // Asked for in every language, without a look at kLoadingIsCloudLoading; where the file has no
  // such row, add drops it.
  add("LoadingStr", name(d.mainFont));
  // An empty font name means that the pass leaves the label's font as the scene set it.
  for (const LabelRow& r : kTextRows)
    if (writes(r.textBy, language)) add(r.name, writes(r.fontBy, language) ? name(fontField(d, r.marks)) : "");
  for (const char* k : {"StageOpenPrefix", "Stage2OpenSuffix", "StageOpenSuffix", "UPNeedStarPrompt"})
    add(k, name(fontField(d, kJapaneseInEnglish | kTaiwanInRussian)));
  for (int i = 0; i < kTips; ++i) add(tipKey(i), name(fontField(d, kJapaneseInEnglish | kTaiwanInRussian)));
  for (const CaptionRow& c : kCaptions) add(c.key, name(d.mainFont));
  for (const DifficultyNames& n : kDifficultyNames)
    if (n.language == languageRow(language).name)
      for (std::string_view s : {n.easy, n.normal, n.hard}) out.emplace_back(std::string(s), name(d.mainFont));
  for (const NeedStarRow& r : kNeedStar)
    if (r.language == languageRow(language).name)
      for (std::string_view s : {r.prefix, r.suffix}) out.emplace_back(std::string(s), name(d.mainFont));
  return out;
}

std::vector<std::pair<std::string_view, std::string_view>> L::sceneCaptions() {
  std::vector<std::pair<std::string_view, std::string_view>> out;
  for (const CaptionRow& c : kCaptions) out.emplace_back(c.key, c.english);
  return out;
}

std::string L::mainFontRole(Language language) {
  L probe;
  return (probe.*defOf(language).mainFont).name;
}

// ------------------------------------------------------------------ the passes

void L::onCreate() {
  // Comes first because the pass below stores SystemFullCode, and for some languages SelectLang,
  // through EncryptedPlayerPrefs.
  setPrefsKeys();
  {
    // It sits on the main camera's object, which may not be the main camera yet.
    Camera* cam = Camera::main();
    // Falls back to this object while there is no main camera. A component that is not there
    // leaves its link null, which the tables and passes test before use.
    Object& home = cam ? cam->gameObject() : gameObject();
    TAchieve = home.getComponent<Title_Achieve>();
    TL = home.getComponent<Title_LevelSelect>();
    TU = home.getComponent<Title_Upgrade>();
    PDron = home.getComponent<PlayerDronSelect>();
  }
  // The language pass must run first, as UiTextCtrl reads the SysLanguage and font it sets.
  // SysLanguageCtrl calls UiTextCtrl itself only when an earlier language has changed, so a first
  // pass needs the call here.
  SysLanguageCtrl();
  UiTextCtrl();
}

const std::string& L::StageOpenMessage(int stage) const {
  // Static, so that the reference returned for a stage outside 2 to 13 stays valid after the call.
  static const std::string none;
  if (stage < 2 || stage > 13) return none;
  return this->*kStageOpenMessages[static_cast<size_t>(stage - 2)];
}

// Puts the English text into the slots, whatever their writers mask says, and into LoadingStr. A
// slot whose key the English file lacks keeps what it holds.
void L::SceneDefaults() {
  defaultsSet_ = true;
  const TextTable& en = languageTexts("menu", English);
  for (const SlotRow& r : kSlots)
    if (const std::string* s = en.find(r.key)) this->*r.slot = *s;
  if (const std::string* s = en.find("LoadingStr")) LoadingStr = *s;
}

// Runs a whole pass for the device's present language and can be called again while the game runs.
// The lines after Select use the SysLanguage, font and slots it sets.
void L::SysLanguageCtrl() {
  // A copy, since Select overwrites SysLanguage and the last line compares the old name with the
  // new.
  const std::string before = SysLanguage;
  const LocaleInfo info = NativePlugins::GetCurrentLocale();
  if (!info.FullCode.empty()) EncryptedPlayerPrefs::SetString("SystemFullCode", info.FullCode);
  // ToString gives the full code for Chinese and the short one otherwise: zh_TW picks
  // ChineseTraditional, ko picks Korean, and a key no row accepts picks English.
  const Language language = chooseLanguage(info.ToString());
  Select(language);

  // One logo only, also when the language changed since the last pass.
  const int logo = languageRow(language).logo;
  // Switches each image on or off, so the logo of an earlier language goes out. The row's logo is
  // the index here: 2 for Japanese, 0 for languages without one of their own.
  for (size_t i = 0; i < TitleImages.size(); ++i)
    if (TitleImages[i]) TitleImages[i]->setActive(static_cast<int>(i) == logo);

  // Stands after Select, because AdsPlayStr and font must be those of the language just filled in.
  if (TU) {
    for (Text* t : {TU->AdsPlayText.get(), TU->AdsPlayTextMain.get()}) {
      if (!t) continue;
      t->setFont(font);
      t->setText(AdsPlayStr);
    }
  }
  // Fill has read the price keys by now, so a placeholder stored here reaches the price slots with
  // the next pass. A price already stored is left alone.
  for (const char* key : {"coin1price", "coin2price", "coin3price"})
    if (!PlayerPrefs::hasKey(key)) PlayerPrefs::setString(key, "1.00$");
  // A language that changed under a running game renames the difficulties too.
  if (!before.empty() && before != SysLanguage) UiTextCtrl();
}

// Names the three difficulties on the level screen by SysLanguage, which a pass must have set; a
// name without a row gives the English words.
void L::UiTextCtrl() {
  if (!TL) return;
  if (TL->DifficultText) TL->DifficultText->setFont(font);
  const DifficultyNames* names = &kDifficultyNames[0];
  for (const DifficultyNames& n : kDifficultyNames)
    if (n.language == SysLanguage) {
      names = &n;
      break;
    }
  TL->DiffcultEasyName = std::string(names->easy);
  TL->DiffcultNormalName = std::string(names->normal);
  TL->DiffcultHardName = std::string(names->hard);
}

// Writes the upgrade screen's message and prompt for the stars still needed. UpgradCoins is also a
// label of Fill, so the next pass puts that label's own text back.
void L::UPNeedStarMessageKor() {
  if (!TU) return;
  NeedUnLockStar = TU->NeedUnLockStar;
  // A language without a row, such as Dutch, keeps this one and gets both the line and the prompt
  // in English.
  const NeedStarRow* row = &kNeedStar[0];
  for (const NeedStarRow& r : kNeedStar)
    if (r.language == SysLanguage) {
      row = &r;
      break;
    }
  // Null when the file lacks the row; the coins label is then emptied rather than left with its
  // old text.
  const std::string* prompt = languageTexts("menu", row->prompt).find("UPNeedStarPrompt");
  if (TU->UPMessage)
    TU->UPMessage->setText(std::string(row->prefix) + std::to_string(NeedUnLockStar) + std::string(row->suffix));
  if (TU->UpgradCoins) TU->UpgradCoins->setText(prompt ? *prompt : std::string());
}

void L::Select(Language language) { Fill(defOf(language)); }

// One pass, in an order later steps depend on: slots, then prices and stage lines, then captions
// and fonts, then labels, and then the widgets that show slots. Calling it again with the same
// language brings star counts and prices up to date.
void L::Fill(const MenuLanguageDef& d) {
  const Language lang = d.language;
  // A language other than the last pass's starts from the scene's (English) texts, so the
  // rows it does not write never keep another language's words.
  const bool changed = defaultsSet_ && SysLanguage != languageRow(lang).name;
  // changed compares with the old SysLanguage, so it must be worked out before SysLanguage is set
  // below. The first pass fills the defaults too but is no change: the labels have no earlier
  // language to be cleared of.
  if (!defaultsSet_ || changed) SceneDefaults();
  const TextTable& texts = languageTexts("menu", lang);
  const TextTable& english = languageTexts("menu", English);
  std::vector<std::string> missing;
  // A row the file lacks shows the English text rather than nothing; the presence test
  // keeps the files whole.
  auto text = [&](std::string_view key) -> std::string {
    // Own file first, then English, then an empty string. The key is noted as missing even when
    // English fills in, so the log below names it.
    if (const std::string* s = texts.find(key)) return *s;
    missing.emplace_back(key);
    const std::string* e = english.find(key);
    return e ? *e : std::string();
  };
  std::vector<std::string_view> absent;
  // A null f leaves the font and a null s leaves the text. The name is kept as a view, so it must
  // outlive absent: row names are literals and caption keys live in captions_.
  auto put = [&](Text* w, std::string_view name, Font L::*f, const std::string* s) {
    if (!w) {
      absent.push_back(name);
      return;
    }
    if (f) w->setFont(this->*f);
    if (s) w->setText(*s);
  };

  SysLanguage = std::string(languageRow(lang).name);
  if (d.savesSelectLang) EncryptedPlayerPrefs::SetString("SelectLang", SysLanguage);
  font = this->*d.mainFont;
  ExtraFont = this->*d.mainFont;

  // The slots come first, since the loading line, the buff and drone widgets and the upgrade
  // screen's names are taken from them further down.
  for (const SlotRow& r : kSlots)
    if (writes(r.writers, lang)) this->*r.slot = text(r.key);
  // CloudMessageSTR5 is one of the slots filled just above; before that loop it would still hold
  // an earlier text.
  LoadingStr = writes(kLoadingIsCloudLoading, lang) ? CloudMessageSTR5 : text("LoadingStr");

  // Prices as the store left them: empty until the store front writes them.
  std::string L::*prices[7] = {&L::Coin1PriceStr, &L::Coin2PriceStr, &L::Coin3PriceStr, &L::Coin4PriceStr,
                                &L::Coin5PriceStr, &L::Coin6PriceStr, &L::Coin7PriceStr};
  // Reads coin1price to coin7price. A price does not depend on the language and is read anew at
  // each pass.
  for (int i = 0; i < 7; ++i) this->*prices[i] = PlayerPrefs::getString("coin" + std::to_string(i + 1) + "price");
  Dron1PriceStr = PlayerPrefs::getString("dron1price");

  // The stage-open messages: the shortfall as of now, negative once it is passed.
  const std::string prefix = text("StageOpenPrefix"), suffix = text("StageOpenSuffix"),
                    suffix2 = text("Stage2OpenSuffix");
  for (int stage = 2; stage <= 13; ++stage) {
    // Stage n goes by the stars asked for at n - 1: if StarsNeeded(3) is 30 and 12 are collected,
    // stage 4's message says 18, and with 35 it says -5. Without the level screen the number is 0.
    const int need = TL ? TL->StarsNeeded(stage - 1) - TL->CollectStar : 0;
    this->*kStageOpenMessages[static_cast<size_t>(stage - 2)] =
        prefix + std::to_string(need) + (stage == 2 ? suffix2 : suffix);
  }
  // Emptied first, or a second pass would add nine more tips and entry 7 would still be the first
  // language's.
  RendomTipMessage.clear();
  for (int i = 0; i < kTips; ++i) RendomTipMessage.push_back(text(tipKey(i)));

  // The scene's own captions first: the rows below write over any they share a widget with.
  if (!captionsFound_) {
    // The search has to happen while the widgets still show English; after a pass in another
    // language they hold words no row would match. The flag goes up even if nothing is found.
    captionsFound_ = true;
    // Nested canvases are passed over because their texts are reached from the root; taking both
    // would enter the same widget twice.
    for (Canvas* c : world().findObjectsOfType<Canvas>())
      if (c->isRootCanvas())
        for (Text* t : c->gameObject().getComponentsInChildren<Text>(true))
          for (const CaptionRow& row : kCaptions)
            if (t->text() == row.english) captions_.emplace_back(Ref<Text>(t), std::string(row.key));
  }
  for (const auto& [widget, key] : captions_)
    if (widget) {
      const std::string s = text(key);
      put(widget.get(), key, d.mainFont, &s);
    }

  // Rows with empty masks, DifficultText and TitleText, do nothing here; UiTextCtrl and the
  // English branches of this method write those.
  for (const LabelRow& r : kFontOnly)
    if (writes(r.fontBy, lang)) put(r.widget(*this), r.name, fontField(d, r.marks), nullptr);
  if (lang == English) {
    const std::string title = "Zarvoline";
    put(TitleText.get(), "TitleText", d.mainFont, &title);
  }
  for (const LabelRow& r : kTextRows) {
    // The widget's text is saved before put can write over it; a widget that is null now is tried
    // again at the next pass.
    Text* w = r.widget(*this);
    // The scene's own text of each label, kept from the first pass that sees it.
    if (w && !sceneLabels_.contains(std::string(r.name))) sceneLabels_.emplace(std::string(r.name), w->text());
    // Korean writes RestoreText and French does not, so a change from Korean to French puts back
    // the text kept above instead of leaving Korean on the label.
    if (!writes(r.textBy, lang) && changed && w) w->setText(sceneLabels_[std::string(r.name)]);
    // Without this, a row that concerns neither text nor font would still be reported as absent
    // when its widget is missing.
    if (!writes(r.textBy, lang) && !writes(r.fontBy, lang)) continue;
    // text is not called for a language that does not write the row, or the key would be logged as
    // missing.
    const std::string s = writes(r.textBy, lang) ? text(r.name) : std::string();
    put(r.widget(*this), r.name, writes(r.fontBy, lang) ? fontField(d, r.marks) : nullptr,
        writes(r.textBy, lang) ? &s : nullptr);
  }
  for (const ShownRow& r : kShown) put(r.widget(*this), r.name, r.font ? fontField(d, r.marks) : nullptr, &(this->*r.slot));
  const std::string buffName = "<" + BuffButtonTimerStr + ">";
  put(BuffNameText.get(), "BuffNameText", d.mainFont, &buffName);
  put(BuffMenuText.get(), "BuffMenuText", d.mainFont, &RendomTipMessage[7]);
  for (const SizeRow& s : d.sizes)
    if (s.widget)
      if (Text* w = s.widget(*this)) w->setFontSize(s.size);

  // English gets its difficulty names in the pass itself, the other languages from UiTextCtrl. The
  // same three words stand in kDifficultyNames, so both places must be changed together.
  if (lang == English && TL) {
    if (TL->DifficultText) TL->DifficultText->setFont(font);
    TL->DiffcultEasyName = "Rookie";
    TL->DiffcultNormalName = "Champion";
    TL->DiffcultHardName = "Hero";
  }
  // The upgrade screen copies the four names; its link back may not be set yet.
  if (TU) {
    if (!TU->LLang) TU->LLang = this;
    // Called late in the pass, when GunName, MissName, MagName and SkillName hold the new
    // language.
    TU->abilityName();
  }

  const std::string who = "Localizing_Language." + std::string(languageRow(lang).name) + ": ";
  if (!missing.empty()) {
    std::string list;
    // The comma goes in only once the list has an entry. A key used by two captions is named
    // twice, since missing keeps repeats.
    for (const std::string& k : missing) list += (list.empty() ? "" : ", ") + k;
    Log::error(who + "text/menu/data/" + std::string(languageRow(lang).fileCode) + ".txt lacks " + list +
               "; the English texts are shown");
  }
  // Said once per scene, and again when what is missing changes.
  std::string list;
  for (std::string_view k : absent) list += (list.empty() ? "" : ", ") + std::string(k);
  // The whole list is compared with the last one logged, so repeated passes stay quiet. An empty
  // list is remembered too, so a widget missing again later is logged again.
  if (list != absentLogged_) {
    absentLogged_ = list;
    if (!list.empty()) Log::info(who + "this scene has no " + list + "; those rows are skipped");
  }
}

// These entries force one language and run Fill alone; the logo, the ads texts and the placeholder
// prices are handled by SysLanguageCtrl, which goes by the device instead.
void L::KoreanSelect() { Select(Korean); }
void L::UKSelect() { Select(EnglishUK); }
void L::EnglishSelect() { Select(English); }
void L::JapaneseSelect() { Select(Japanese); }
void L::ChineseSelect() { Select(ChineseSimplified); }
void L::TaiwanSelect() { Select(ChineseTraditional); }
void L::PortugueseSelect() { Select(Portuguese); }
void L::SpanishSelect() { Select(Spanish); }
void L::Spanish2Select() { Select(Spanish2); }
void L::GermanSelect() { Select(German); }
void L::IndonesianSelect() { Select(Indonesian); }
void L::RussianSelect() { Select(Russian); }
void L::FrenchSelect() { Select(French); }
void L::ItalianSelect() { Select(Italian); }
void L::ThaiSelect() { Select(Thai); }
void L::NetherlandsSelect() { Select(Dutch); }
void L::MalaysiaSelect() { Select(Malay); }
void L::VietnamSelect() { Select(Vietnamese); }
void L::SwedenSelect() { Select(Swedish); }
void L::TurkeySelect() { Select(Turkish); }
void L::PolandSelect() { Select(Polish); }

}  // namespace zv
