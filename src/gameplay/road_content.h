#pragma once
// What the run controller asks of the level content: where the next platform goes, how a
// laid platform gets its features, what a touched object does, and the bounce-speed and width
// formulas. The controller decides when; the content decides what. The level code plugs its
// platforms in here; without it the road is made of bare discs (BareRoad).
#include <optional>

#include "platform/math/vec.h"

namespace rt {
class SceneObject;
}
class Platform;

// The answer of a touchable object on the hazard or diamond layer.
enum class TouchOutcome {
    NotTouchable,  // no touch behaviour on the object
    Harmless,      // collected or ignored
    Lethal,        // a spike
};

class RoadContent {
  public:
    virtual ~RoadContent() = default;

    // The content in use; null falls back to the bare road.
    static RoadContent& Current();
    static inline RoadContent* current = nullptr;

    // Laying. A platform taken from the pool is prepared (its predecessor on the road, no
    // spike, the road material), placed by the controller, then given its features by Init.
    virtual void Prepare(Platform* p, Platform* previous) = 0;
    virtual void Link(Platform* mainRoad, Platform* side) = 0;
    virtual float GetPosXmax(Platform* p, float positionY, int platformCount) = 0;
    virtual float GetPositionYMove(int platformCount, float positionY) = 0;
    virtual void Init(Platform* p) = 0;
    virtual void ActivateFlag(Platform* p) = 0;
    virtual bool HasActiveFlag(Platform* p) = 0;
    // Main-road platforms laid in this road (the first one not counted).
    virtual int& spawnPlatformCount() = 0;

    // Landing and touches in the air.
    virtual TouchOutcome Touch(rt::SceneObject* touched) = 0;
    // A perfect-target collider met by the landing ray; false when the object has none.
    virtual bool PerfectTargetHit(rt::SceneObject* target, rt::Vec3 point) = 0;
    // The platform's spike when it is showing, else null.
    virtual rt::SceneObject* ActiveSpike(Platform* p) = 0;
    virtual void TouchSpike(Platform* p) = 0;
    // A plain landing on the platform's top (the platform scores it).
    virtual void Landed(Platform* p, rt::Vec3 point) = 0;

    // Clearing the road at a continue and at a combo rush.
    virtual void RemoveSpike(Platform* p) = 0;
    virtual void RemoveGrowth(Platform* p) = 0;
    virtual void CenterPerfectTarget(Platform* p) = 0;
    virtual void DisableAllEffects(Platform* p) = 0;

    // Formulas.
    virtual void TweenBounceSpeed() = 0;
    // The short boost of a perfect in a race.
    virtual void TweenBounceSpeed_RaceMode() = 0;
    virtual void UpgradeSpeedBounceWithContinue() = 0;
    virtual void IncreaseScale(rt::Vec3 bodyPosition) = 0;
    virtual void CountPlay() = 0;  // "numberOfPlay" += 1

    // What a player can see on a platform (the autoplayer aims with these).
    virtual std::optional<float> PerfectTargetX(Platform* p) = 0;
    virtual std::optional<float> SpikeX(Platform* p) = 0;
    // A bonus letter over this platform or over the side-road platform beside it.
    virtual std::optional<float> LetterX(Platform* p) = 0;
    virtual float TopRadius(Platform* p) = 0;
};
