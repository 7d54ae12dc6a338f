#pragma once
// The ghost of the best run: the recorder samples the ball's path through every run, so the
// best one can be kept with its replay; the ghost ball follows such a path from the run's start
// in levels mode when the player turned it on. It has no collider and nothing reads it: it
// never lands, scores or changes the road.
#include <functional>
#include <vector>

#include "platform/math/vec.h"
#include "platform/runtime/component.h"

struct GhostSample {
    float t = 0;  // game seconds since the run started
    rt::Vec3 p;
};

class GhostRecorder : public rt::Component {
  public:
    RT_COMPONENT(GhostRecorder)
    static inline GhostRecorder* instance = nullptr;
    // Twenty a second, the arcs still look round; ten minutes of run at most.
    static constexpr float kInterval = 0.05f;
    static constexpr size_t kCapacity = 12000;

    // This run's path so far (the last run's after it ended, until the next one starts).
    const std::vector<GhostSample>& samples() const { return samples_; }

  protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

  private:
    std::vector<GhostSample> samples_;
    bool running_ = false;
    float start_ = 0, next_ = 0;
};

class GhostBall : public rt::Component {
  public:
    RT_COMPONENT(GhostBall)
    // The kept path of an endless level's best run (empty: none); the application sets it.
    static inline std::function<std::vector<GhostSample>(int level)> source;

    rt::SceneObject* look = nullptr;  // the translucent sphere, shown while it follows

    // Where the ghost is `t` seconds into its run, between the samples around it.
    static rt::Vec3 At(const std::vector<GhostSample>& path, float t);

  protected:
    void Start() override;
    void LateUpdate() override;

  private:
    std::vector<GhostSample> path_;
    bool running_ = false;
    float start_ = 0;
};
