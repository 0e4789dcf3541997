#pragma once
// The game's 41 achievements on the platform game service: the local keys of the saved
// state, the star record that earns each stage key, and their identifiers on each phone
// platform. A key reads absent (not earned), 2 (earned, not yet reported: pending) or 1
// (reported, or found completed on the service).
#include <array>
#include <string>
#include <string_view>

namespace zv {

class LocalGameService;

inline constexpr int kAchievementKeyCount = 41;
inline constexpr int kAchievementStateReported = 1;
inline constexpr int kAchievementStatePending = 2;

struct AchievementKeyRow {
  std::string_view key;
  std::string_view starKey;  // the fifth sub-stage's star record; empty for the tutorials
};

// In the order the bulk sync reports them: the two tutorials, stages 1 to 12 on each
// difficulty, then stage 13 on each.
inline constexpr std::array<AchievementKeyRow, kAchievementKeyCount> kAchievementKeys = {{
    {"achieve001", ""},      {"achieve002", ""},      {"achieve003", "015"},   {"achieve004", "025"},
    {"achieve005", "035"},   {"achieve006", "045"},   {"achieve007", "055"},   {"achieve008", "065"},
    {"achieve009", "075"},   {"achieve010", "085"},   {"achieve011", "095"},   {"achieve012", "0-105"},
    {"achieve013", "0-115"}, {"achieve014", "0-125"}, {"achieve101", "115"},   {"achieve102", "125"},
    {"achieve103", "135"},   {"achieve104", "145"},   {"achieve105", "155"},   {"achieve106", "165"},
    {"achieve107", "175"},   {"achieve108", "185"},   {"achieve109", "195"},   {"achieve110", "1-105"},
    {"achieve111", "1-115"}, {"achieve112", "1-125"}, {"achieve201", "215"},   {"achieve202", "225"},
    {"achieve203", "235"},   {"achieve204", "245"},   {"achieve205", "255"},   {"achieve206", "265"},
    {"achieve207", "275"},   {"achieve208", "285"},   {"achieve209", "295"},   {"achieve210", "2-105"},
    {"achieve211", "2-115"}, {"achieve212", "2-125"}, {"achieve015", "0-135"}, {"achieve113", "1-135"},
    {"achieve213", "2-135"},
}};

// The key's identifier on the service: on Android the "games.achievement.<key>" setting
// (the key itself when unset), on the other platform "Zarvoline_achievement" and the
// key's three digits.
std::string AchievementId(std::string_view key, bool gameCenter);
// The best-score leaderboard: the "games.leaderboard" setting on Android,
// "ZarvolineHighScore1" on the other platform.
std::string LeaderboardId(bool gameCenter);

// The game's achievements as its page on the service lists them (Android identifiers), on
// the local stand-in, so a sync finds them there as it would on a phone; progress already
// kept stays.
void DefineAchievements(LocalGameService& service);

}  // namespace zv
