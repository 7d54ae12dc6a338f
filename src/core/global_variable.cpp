#include "core/global_variable.h"

#include <algorithm>

#include "core/debug.h"
#include "core/listener_manager.h"
#include "core/saved_state.h"
#include "core/util.h"
#include "platform/services/haptics.h"
#include "platform/services/services.h"
#include "platform/services/translation.h"

// The number of words has to equal kPerfectWords, since GetPerfectMessage wraps its index with
// that constant and not with the vector's size.
std::vector<std::string> DefaultPerfectWords() {
    return {"great",     "wonderful", "awesome",   "perfect",     "gorgeous", "terrific",
            "marvelous", "fabulous",  "fantastic", "spectacular", "splendid"};
}

int GlobalVariable::ENDLESS_LEVEL() {
    _ENDLESS_LEVEL = Saved::ENDLESS_LEVEL.Get();
    return _ENDLESS_LEVEL;
}

void GlobalVariable::ENDLESS_LEVEL(int value) {
    SetLevelEndlessWithoutNotif(value);
    ListenerManager::onEndlessLevelChanged->Invoke(value);
}

void GlobalVariable::SetLevelEndlessWithoutNotif(int l) {
    // The stored level is held to the same range by its own Set, so 0 becomes 1 in both places.
    _ENDLESS_LEVEL = std::clamp(l, 1, Saved::kMaxLevel);
    Saved::ENDLESS_LEVEL.Set(l);
    Prefs::Save();
}

int GlobalVariable::RACE_LEVEL() {
    return Saved::RACE_LEVEL.Get();
}
void GlobalVariable::RACE_LEVEL(int value) {
    Saved::RACE_LEVEL.Set(value);
    Prefs::Save();
}
bool GlobalVariable::isRaceMode() {
    return Saved::IS_RACE_MODE.Get();
}
void GlobalVariable::isRaceMode(bool value) {
    Saved::IS_RACE_MODE.Set(value);
}

int GlobalVariable::GetNumberOfPlatformRaceMode() {
    int level = isRaceMode() ? RACE_LEVEL() : ENDLESS_LEVEL();
    // Level 1 gives 30 platforms and level 5 gives 70; kMaxLevel keeps the result inside an int.
    return 10 * level + 20;
}

float GlobalVariable::bounceSpeedDecreaseTime() {
    return Debug::FORCE_HARD_V2 ? 55.0f : 65.0f;
}
float GlobalVariable::maxSpeedBounceInSeconds() {
    return Debug::FORCE_HARD_V2 ? 0.14f : 0.15f;
}
int GlobalVariable::waitCountMultiplePatformEndlessMode() {
    return Util::GetRandomInt(30, 60);
}
int GlobalVariable::LIMIT_waitCountMultiplePatformEndlessMode() {
    return Util::GetRandomInt(10, 30);
}

void GlobalVariable::Reset() {
    currentScalePlatform = maxSCalePlatform;
    currentSpeedBounceInSeconds = defaultSpeedBounceInSeconds;
    diamondCount = platformCount = scaleParticleCount = spritePerfectCount = 0;
    lastNumberPlatformMoving = spikeCount = 0;
    if (!Debug::KEEP_COMBO_COUNT) perfectCount = 1;
    Util::Shuffle(perfectString);
}

void GlobalVariable::StartPerfectManager() {
    if (isInit) return;
    // Also keeps the words from being translated twice, since the loop below overwrites them in
    // place.
    isInit = true;
    if (rt::Translation* t = rt::Services::Get().translation)
        for (auto& w : perfectString) w = t->Translate(w);
    auto once = [](auto& event, auto fn) {
        // Removing first leaves one subscription even if isInit was cleared while the events lived
        // on; two would score each landing twice.
        event->RemoveListener(fn);
        event->AddListener(fn);
    };
    once(ListenerManager::onPerfect, &GlobalVariable::OnPerfect);
    once(ListenerManager::onResetPerfect, &GlobalVariable::ResetPerfect);
    once(ListenerManager::onIdleBounce, &GlobalVariable::IdleBounce);
    once(ListenerManager::onFeverModeStart, &GlobalVariable::OnFeverModeStart);
    once(ListenerManager::onFeverModeEnd, &GlobalVariable::OnFeverModeEnd);
    once(ListenerManager::onSceneLoading, &GlobalVariable::OnSceneLoading);
    once(ListenerManager::onSceneLoaded, &GlobalVariable::OnSceneLoading);
}

std::string GlobalVariable::GetPerfectMessage() {
    if (isFeverMode) return kFeverWord;
    // Stepping before the lookup makes index 1 the first word used; at count 11 the index wraps to
    // 0. Fever returns earlier and leaves the counter alone.
    ++count;
    return perfectString[size_t(count % kPerfectWords)];
}

// In fever every kind of landing scores tenfold, and the text shows what was scored.
void GlobalVariable::OnPerfect(rt::Vec3 position) {
    // Raised before scoring, so the first perfect after a reset pays 2 and the next 3, or 20 and
    // 30 in fever.
    ++perfectCount;
    const int points = Multiplier() * perfectCount;
    ListenerManager::onAddPoint->Invoke(points);
    if (rt::Haptics* h = rt::Services::Get().haptics) h->Play(rt::HapticKind::Success);
    // Built in a kept buffer: a long praise word with its points ("Spectaculaire\n+3") is past
    // the small-string size, and landings must not allocate.
    static std::string text;
    text = GetPerfectMessage();
    if (!isRaceMode()) {
        text += "\n+";
        text += std::to_string(points);
    }
    DOTextMessage(text, position, true);
}

void GlobalVariable::ResetPerfect(rt::Vec3 position) {
    perfectCount = 1;
    const int points = Multiplier();
    ListenerManager::onAddPoint->Invoke(points);
    DOTextMessage("+" + std::to_string(points), position, false);
}

void GlobalVariable::IdleBounce(rt::Vec3 position) {
    if (isRaceMode()) return;
    // Pays the current streak without changing it: after two perfects perfectCount is 3, so an
    // idle bounce adds 3.
    const int points = Multiplier() * perfectCount;
    ListenerManager::onAddPoint->Invoke(points);
    DOTextMessage("+" + std::to_string(points), position, false);
}

void GlobalVariable::DOTextMessage(const std::string& text, rt::Vec3 position, bool isTwoLine) {
    if (textMessages) textMessages(text, position, isTwoLine ? 2.5f : 2.0f);
}

void GlobalVariable::ResetStatics() {
    textMessages = nullptr;
    _ENDLESS_LEVEL = 0;
    currentScalePlatform = maxSCalePlatform;
    listPlatform.clear();
    diamondCount = platformCount = scaleParticleCount = spritePerfectCount = 0;
    lastNumberPlatformMoving = notMovingPlatformCount = spikeCount = 0;
    currentSpeedBounceInSeconds = 0;
    perfectString = DefaultPerfectWords();
    perfectCount = 1;
    isInit = false;
    isFeverMode = false;
    count = 0;
}
