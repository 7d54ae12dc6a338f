/*
 * Most of the Time accessors are forwarded here to the current world's Clock, which is looked up
 * again on each call. World::Step turns the pause flag, time scale and delta cap into the next
 * frame's game step.
 */
#include "platform/runtime/time.h"

#include <cmath>

#include "platform/runtime/world.h"

namespace rt {

Clock* Time::clock_ = nullptr;

static Clock& C() {
    return World::Get().clock();
}

bool Time::paused() {
    return C().paused;
}

void Time::SetPaused(bool p) {
    C().paused = p;
}

float Time::timeScale() {
    return C().timeScale;
}
// NaN and negatives would poison the game clock for good.
void Time::SetTimeScale(float s) {
    C().timeScale = s >= 0 && std::isfinite(s) ? s : 0;
}
long long Time::frameCount() {
    return C().frameCount;
}
int Time::targetFrameRate() {
    return C().targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
    C().targetFrameRate = fps;
}
float Time::maximumDeltaTime() {
    return C().maximumDeltaTime;
}
void Time::SetMaximumDeltaTime(float s) {
    // A zero, negative, infinite or NaN cap is ignored and the old one stays.
    if (s > 0 && std::isfinite(s)) C().maximumDeltaTime = s;
}

double RoutineGameNow() {
    return C().gameTime;
}
double RoutineRealNow() {
    return C().realTime;
}

}  // namespace rt
