/*
 * Gives a pressed button its haptic tick, click event and squeeze. The first two go out even when
 * the transform is null; only the tween needs it.
 */
#include "challenges/press_feedback.h"

#include "core/listener_manager.h"
#include "level/haptic.h"
#include "platform/runtime/transform.h"
#include "platform/tween/shortcuts.h"

namespace {
constexpr float kPressedScale = 0.85f;
constexpr float kHalfDuration = 0.1f;
}  // namespace

void PlayPressFeedback(rt::Transform* t, rt::Tween& running) {
    PlayHaptic(rt::HapticKind::LightImpact);
    ListenerManager::onClick->Invoke();
    if (!t) return;
    running.Kill();
    // A killed squeeze can leave the button part-way, and the new one would then start from and
    // return to that smaller size.
    t->SetLocalScale(rt::Vec3::One());
    running = rt::DOScale(t, kPressedScale, kHalfDuration)
                  .SetLoops(2, rt::LoopType::Yoyo)
                  .SetRealClock()
                  .OnStart([] { ListenerManager::doBlockTouch->Invoke(true); })
                  .OnUpdate([] { ListenerManager::doBlockTouch->Invoke(true); })
                  .OnComplete([t] {
                      ListenerManager::doBlockTouch->Invoke(false);
                      t->SetLocalScale(rt::Vec3::One());
                  });
}
