#pragma once
// The short squeeze of a pressed screen button: a light haptic tick, onClick on the bus, and
// the button shrinking to 0.85 and back over 0.2 s on the real clock, touches held off the
// game while it plays. `running` is the button's previous squeeze, stopped first; other
// tweens of the button (the grid's turns) go on.
#include "platform/tween/tween.h"

namespace rt {
class Transform;
}

void PlayPressFeedback(rt::Transform* t, rt::Tween& running);
