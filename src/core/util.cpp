#include "core/util.h"

#include "core/debug.h"
#include "core/saved_state.h"
#include "core/tb_utils.h"
#include "platform/runtime/world.h"

double Util::GetRandomNumber(double min, double max) {
    // 53 random bits give a double in [0, 1).
    double u = double(random() >> 11) * (1.0 / 9007199254740992.0);
    return min + (max - min) * u;
}

float Util::GetRandomNumber(float min, float max) {
    float u = float(random() >> 40) * (1.0f / 16777216.0f);  // 24 bits: [0, 1)
    float v = min + (max - min) * u;
    return v < max || max <= min ? v : min;  // rounding must not reach max
}

float Util::GetRandomNumber(float min1, float max1, float min2, float max2) {
    // Both ranges are drawn whichever one wins, so a call takes three draws from the generator.
    float a = GetRandomNumber(min1, max1);
    float b = GetRandomNumber(min2, max2);
    return GetRandomNumber(0.0f, 100.0f) < 50.0f ? a : b;
}

int Util::GetRandomInt(int min, int max) {
    if (max <= min) return min;
    uint64_t span = uint64_t(int64_t(max) - int64_t(min));
    // Rejection keeps every value equally likely.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    // For -2 to 3 the span is 5; UINT64_MAX divides by 5, so just that one value is redrawn, and r
    // = 7 gives -2 + 7 % 5 = 0.
    uint64_t r;
    do r = random();
    while (r >= limit);
    return int(int64_t(min) + int64_t(r % span));
}

int Util::GetDiamond() {
    return Saved::DIAMOND.Get();
}
void Util::SetDiamond(int n) {
    Saved::DIAMOND.Set(n);
    Prefs::Save();
}
int Util::EarnDiamonds(int n) {
    if (n <= 0) return GetDiamond();
    Saved::DIAMOND.Add(n);
    Prefs::Save();
    return GetDiamond();
}
bool Util::SpendDiamonds(int n) {
    const int balance = GetDiamond();
    if (n < 0 || balance < n) return false;
    Saved::DIAMOND.Set(balance - n);
    Prefs::Save();
    return true;
}
int Util::PickUpDiamond() {
    Saved::DIAMOND.Add(1);
    return GetDiamond();
}
int Util::GetLastScore() {
    return Saved::LASTSCORE.Get();
}
int Util::GetBestScore() {
    return Saved::BESTSCORE.Get();
}

void Util::SetLastScore(int score) {
    if (Debug::FORCE_ACTIVATE_WHEEL_OF_FORTUNE) SetCumulatedScore(score);
    Saved::LASTSCORE.Set(score);
    SetBestScore(score);
}

void Util::SetBestScore(int score) {
    if (score > GetBestScore()) Saved::BESTSCORE.Set(score);
}

int Util::GetCumulatedScore() {
    return Saved::Cumulated_Score.Get();
}
void Util::SetCumulatedScore(int last) {
    // Adds to the stored total rather than replacing it; ForceCumulatedScore overwrites.
    Saved::Cumulated_Score.Set(SaturatingAdd(GetCumulatedScore(), last));
}
void Util::ForceCumulatedScore(int n) {
    Saved::Cumulated_Score.Set(n);
}
void Util::ResetCumulatedScore() {
    Saved::Cumulated_Score.Delete();
}

std::shared_ptr<rt::AsyncOperation> Util::ReloadLevel() {
    auto& scenes = rt::World::Get().scenes();
    auto op = scenes.LoadSceneAsync(scenes.activeSceneIndex());
    TBUtils::SetFrameRate();
    return op;
}
