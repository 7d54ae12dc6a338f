#include "publisher/event_manager.h"

#include "core/saved_state.h"
#include "platform/services/analytics.h"
#include "platform/services/log.h"
#include "platform/services/services.h"

namespace {

using Params = rt::AnalyticsParams;

// The kit's own key: read as it is, never brought into range (that would write it).
int Count() {
    return Prefs::GetInt(Saved::QuivraKit_GameCount.key, Saved::QuivraKit_GameCount.def);
}
int Diamond() {
    return Saved::DIAMOND.Get();
}
int Bonus() {
    return Saved::BONUS_COUNT.Get();
}
std::string CharacterName() {
    return Saved::SELECTED_ITEM.Get();
}
std::string PlatformName() {
    return Saved::SELECTED_PLATFORM.Get();
}
int WorldBuilder() {
    return Saved::UpgradeManager_level.Get();
}

// Builds and sends inside one guard: a failing store read or sink is dropped.
template <class Build>
void Send(const char* name, Build&& build) {
    // The lookup, the store reads in build and the delivery all sit inside the try, so a throw
    // from one of them costs this event and nothing else.
    try {
        rt::AnalyticsSink* sink = rt::Services::Get().analytics;
        // Without a sink the lambda is not run, so no saved value is read.
        if (!sink) return;
        Params p;
        build(p);
        sink->CustomEvent(name, p);
    } catch (...) {
        rt::log::Warning(std::string("analytics: event ") + name + " dropped");
    }
}

// Adds the player's current selection and builder level. Callers run it last, which keeps these
// three keys at the end in the same order.
void AddTail(Params& p) {
    p.emplace_back("character_name", CharacterName());
    p.emplace_back("platform_name", PlatformName());
    p.emplace_back("worldbuilder_number", WorldBuilder());
}

}  // namespace

void EventManager::OnGameStart() {
    Send("OnGameStart", [](Params& p) {
        p.emplace_back("count", Count());
        p.emplace_back("diamond", Diamond());
        p.emplace_back("bonus", Bonus());
        AddTail(p);
    });
}

void EventManager::OnGameOver(int score, bool useAContinue) {
    Send("OnGameOver", [&](Params& p) {
        p.emplace_back("count", Count());
        p.emplace_back("score", score);
        p.emplace_back("diamond", Diamond());
        p.emplace_back("bonus", Bonus());
        p.emplace_back("continue", useAContinue);
        AddTail(p);
    });
}

void EventManager::OnClickedWheelOfFortune(int level) {
    // The event name sent here and for the daily reward lacks the "Clicked" of the method name;
    // reports have to look for the string.
    Send("OnWheelOfFortune", [&](Params& p) {
        p.emplace_back("count", Count());
        p.emplace_back("level", level);
        p.emplace_back("diamond", Diamond());
        p.emplace_back("bonus", Bonus());
        AddTail(p);
    });
}

void EventManager::OnClickedDailyReward(int day) {
    Send("OnDailyReward", [&](Params& p) {
        p.emplace_back("count", Count());
        p.emplace_back("day", day);
        p.emplace_back("diamond", Diamond());
        p.emplace_back("bonus", Bonus());
        AddTail(p);
    });
}

// The four below share one event name and differ in their second key.
void EventManager::OnClicked(const std::string& buttonName) {
    Send("OnUnlockCharacter", [&](Params& p) {
        p.emplace_back("count", Count());
        p.emplace_back("buttonName", buttonName);
    });
}

void EventManager::OnUnlockCharacter(const std::string& name) {
    Send("OnUnlockCharacter", [&](Params& p) {
        p.emplace_back("count", Count());
        p.emplace_back("character_name", name);
    });
}

void EventManager::OnUnlockPlatform(const std::string& name) {
    Send("OnUnlockCharacter", [&](Params& p) {
        p.emplace_back("count", Count());
        p.emplace_back("platform_name", name);
    });
}

void EventManager::OnUnlockWorldBuilder(int worldbuilder_number) {
    Send("OnUnlockCharacter", [&](Params& p) {
        p.emplace_back("count", Count());
        p.emplace_back("worldbuilder_number", worldbuilder_number);
    });
}
