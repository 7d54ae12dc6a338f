#include "platform/runtime/time.h"

#include "platform/runtime/world.h"

namespace rt {

static Clock& C() { return World::Get().clock(); }

float Time::deltaTime() { return float(C().gameDelta); }
float Time::unscaledDeltaTime() { return float(C().realDelta); }
float Time::time() { return float(C().gameTime); }
float Time::unscaledTime() { return float(C().realTime); }
float Time::realtimeSinceStartup() { return float(C().realTime); }
float Time::timeScale() { return C().timeScale; }
void Time::SetTimeScale(float s) { C().timeScale = s < 0 ? 0 : s; }
long long Time::frameCount() { return C().frameCount; }
int Time::targetFrameRate() { return C().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { C().targetFrameRate = fps; }
float Time::maximumDeltaTime() { return C().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float s) { C().maximumDeltaTime = s > 0 ? s : C().maximumDeltaTime; }

double RoutineGameNow() { return C().gameTime; }
double RoutineRealNow() { return C().realTime; }

}  // namespace rt
