#pragma once
// Frame clocks. The game clock is scaled by timeScale (0 freezes it); the real clock is not.
namespace rt {

struct Clock {
    double realDelta = 0;  // this frame's real step, seconds
    double gameDelta = 0;  // min(realDelta, maximumDeltaTime) * timeScale
    double gameTime = 0;   // sum of gameDelta
    double realTime = 0;   // seconds since start-up
    float timeScale = 1;
    long long frameCount = 0;
    int targetFrameRate = -1;  // -1: as fast as the platform allows
    float maximumDeltaTime = 1.0f / 3.0f;
    // A paused game clock stands still whatever the time scale (the pause panel); the game
    // may go on setting its time scale meanwhile, and finds it as it left it.
    bool paused = false;
};

class World;

// Static view of the current world's clock, as the game code reads it. The readers are
// inline: components read them every frame.
class Time {
  public:
    static float deltaTime() { return float(clock_->gameDelta); }
    static float unscaledDeltaTime() { return float(clock_->realDelta); }
    static float time() { return float(clock_->gameTime); }
    static float unscaledTime() { return float(clock_->realTime); }
    static float realtimeSinceStartup() { return float(clock_->realTime); }
    static float timeScale();
    static void SetTimeScale(float s);
    static bool paused();
    static void SetPaused(bool p);
    static long long frameCount();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float s);

  private:
    friend class World;
    static Clock* clock_;  // the current world's, set as worlds come and go
};

}  // namespace rt
