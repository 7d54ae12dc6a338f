#pragma once
// Every stored preference of the game, named once with its type and default. Reads of an
// absent key (or of a key of another type) give the default; booleans are integers and only
// exactly 1 reads as true. Writes never save the store: owners call Prefs::Save() where it
// matters, and a change made of several writes saves them together inside one Prefs::Batch.
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace rt {
class PreferenceStore;
}

namespace Prefs {
rt::PreferenceStore* Store();  // null when the application has none (reads give defaults)
// Writes the store now, or at the end of the open batch.
void Save();
// While one is alive, saves wait for the outermost one to end and become a single save, so
// a crash keeps all of the change or none of it (a gift's diamonds with its count).
class Batch {
  public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
};
bool Has(const std::string& key);
void Delete(const std::string& key);
int GetInt(const std::string& key, int def);
void SetInt(const std::string& key, int v);
float GetFloat(const std::string& key, float def);
void SetFloat(const std::string& key, float v);
std::string GetString(const std::string& key, const std::string& def);
void SetString(const std::string& key, const std::string& v);
}  // namespace Prefs

enum class PrefType { Int, Bool, Float, String };

// a + b held to the int range instead of wrapping.
constexpr int SaturatingAdd(int a, int b) {
    const int64_t sum = int64_t(a) + int64_t(b);
    return sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : int(sum);
}

namespace Prefs {
// A stored value outside [min, max] (an edited or damaged store): brought into range, written
// back and logged, so the game plays on with a sensible value and the log says so once.
int Clamped(const char* key, int v, int min, int max);
}  // namespace Prefs

// Counters and balances have a sensible range; reads bring anything else into it and writes
// stay inside it.
struct IntPref {
    const char* key;
    int def;
    int min = INT_MIN;
    int max = INT_MAX;
    int Get() const { return Prefs::Clamped(key, Prefs::GetInt(key, def), min, max); }
    void Set(int v) const { Prefs::SetInt(key, v < min ? min : v > max ? max : v); }
    // Adds without wrapping: a counter at its top stays there.
    void Add(int delta) const { Set(SaturatingAdd(Get(), delta)); }
    void Delete() const { Prefs::Delete(key); }
    bool Has() const { return Prefs::Has(key); }
};
struct BoolPref {
    const char* key;
    bool def;
    bool Get() const { return Prefs::GetInt(key, def ? 1 : 0) == 1; }
    void Set(bool v) const { Prefs::SetInt(key, v ? 1 : 0); }
    void Delete() const { Prefs::Delete(key); }
    bool Has() const { return Prefs::Has(key); }
};
struct FloatPref {
    const char* key;
    float def;
    // Not a number or infinite reads as the default.
    float Get() const {
        const float v = Prefs::GetFloat(key, def);
        return std::isfinite(v) ? v : def;
    }
    void Set(float v) const { Prefs::SetFloat(key, v); }
    void Delete() const { Prefs::Delete(key); }
    bool Has() const { return Prefs::Has(key); }
};
// def null: the key is absent until first written (reads give "").
struct StringPref {
    const char* key;
    const char* def;
    std::string Get() const { return Prefs::GetString(key, def ? def : ""); }
    void Set(const std::string& v) const { Prefs::SetString(key, v); }
    void Delete() const { Prefs::Delete(key); }
    bool Has() const { return Prefs::Has(key); }
};
// Keys built from a name: prefix + name + suffix.
struct BoolPrefFamily {
    const char* prefix;
    const char* suffix;
    std::string Key(std::string_view name) const {
        return std::string(prefix) + std::string(name) + suffix;
    }
    bool Get(std::string_view name) const { return Prefs::GetInt(Key(name), 0) == 1; }
    void Set(std::string_view name, bool v) const { Prefs::SetInt(Key(name), v ? 1 : 0); }
};
struct StringPrefFamily {
    const char* prefix;
    std::string Key(std::string_view name) const { return std::string(prefix) + std::string(name); }
    std::string Get(std::string_view name) const { return Prefs::GetString(Key(name), ""); }
    void Set(std::string_view name, const std::string& v) const { Prefs::SetString(Key(name), v); }
};

namespace Saved {
// The highest level whose road (10 x level + 20 platforms, one more for the flag) an int holds.
inline constexpr int kMaxLevel = (INT_MAX - 21) / 10;
// Run state and levels
inline constexpr IntPref ENDLESS_LEVEL{"ENDLESS_LEVEL", 1, 1, kMaxLevel};
inline constexpr IntPref RACE_LEVEL{"RACE_LEVEL", 1, 1, kMaxLevel};
inline constexpr BoolPref IS_RACE_MODE{"IS_RACE_MODE", false};
// Diamonds and scores
inline constexpr IntPref DIAMOND{"_DIAMOND", 0, 0};
inline constexpr IntPref BESTSCORE{"_BESTSCORE", 0, 0};
inline constexpr IntPref LASTSCORE{"_LASTSCORE", 0, 0};
inline constexpr IntPref Cumulated_Score{"_Cumulated_Score", 0, 0};
// Counters
inline constexpr IntPref numberOfPlay{"numberOfPlay", 0, 0};
inline constexpr IntPref rateus_playcount{"rateus_playcount", 0, 0};
inline constexpr IntPref numberOfShowRateUs{"numberOfShowRateUs", 0, 0};
inline constexpr BoolPref FIRST_START_SESSION{"FIRST_START_SESSION", false};
inline constexpr BoolPref NEVER_SHOW_AGAIN{"NEVER SHOW AGAIN", false};
inline constexpr IntPref GAME_OVER_COUNT_PROGRESSION{"GAME OVER COUNT PROGRESSION", 0, 0};
inline constexpr IntPref BONUS_COUNT{"BONUS COUNT", 0, 0};
inline constexpr IntPref startCount{"startCount", 0, 0};
// Values below 1 count as 1 (the owner applies that rule).
inline constexpr IntPref Progression_Level{"Progression_Level", 1, 1};
inline constexpr FloatPref GameOverRaceCount{"GameOverRaceCount", 0.0f};
inline constexpr IntPref UpgradeManager_level{"UpgradeManager_level", 0, 0};
// Shop
inline constexpr StringPref SELECTED_ITEM{"SELECTED ITEM", "00 - Character"};
inline constexpr StringPref SELECTED_PLATFORM{"SELECTED PLATFORM", "00 - Default"};
inline constexpr StringPref SELECTED_CAMERA{"SELECTED CAMERA", "00 - Default"};
inline constexpr BoolPrefFamily ItemIsUnlock{"", "IS UNLOCK"};
inline constexpr BoolPrefFamily AlreadySelectedOnTime{"alreadySelectedOnTime - ", ""};
inline constexpr StringPref dateFirstStart{"dateFirstStart", nullptr};
// Challenges: the key comes from ChallengeLevel::playerPrefString; solved reads exactly 1.
inline constexpr BoolPrefFamily ChallengeSolved{"", ""};
// Daily gift
inline constexpr IntPref ButtonDailyGift_NumOfClick{"ButtonDailyGift_NumOfClick", 0, 0};
inline constexpr StringPref SavedDate{"SavedDate", nullptr};
// Settings
inline constexpr BoolPref ButtonFX{"ButtonFX", true};
inline constexpr BoolPref VIBRATION{"VIBRATION", true};
inline constexpr BoolPref ButtonHideDecor{"ButtonHideDecor", true};
inline constexpr BoolPref NightModeEnabled{"NightModeEnabled", false};
// Off until the player turns the ghost of the best run on.
inline constexpr BoolPref ButtonGhost{"ButtonGhost", false};
inline constexpr IntPref NotificationHelper{"NotificationHelper", 0};
// Accessibility. Reduced motion has no stored value until the player sets it: until then it
// follows the platform's wish (a browser's prefers-reduced-motion).
inline constexpr BoolPref ColourSafe{"ColourSafe", false};
inline constexpr BoolPref ReducedMotion{"ReducedMotion", false};
inline constexpr IntPref SteerSensitivity{"SteerSensitivity", 2, 0, 4};
inline constexpr BoolPref LargeText{"LargeText", false};
// Translation cache
inline constexpr StringPrefFamily THERM{"THERM_"};
// Publisher kit's game counter; the game only reads it.
inline constexpr IntPref QuivraKit_GameCount{"QuivraKit_GameCount", 0, 0};
}  // namespace Saved
