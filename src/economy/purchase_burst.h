#pragma once
// A bought item's moment: its card pops, a bright ring bursts out of it and fades, and the
// purchase sound plays. On the real clock, so a frozen game clock does not hold it.
#include "platform/runtime/scene_object.h"

namespace PurchaseBurst {

inline constexpr float kSeconds = 0.45f;
inline constexpr float kPop = 1.12f;        // the card's largest scale
inline constexpr float kRingGrowth = 1.6f;  // the ring's last scale, from the card's size
inline constexpr const char* kRingName = "PurchaseBurst";

// Plays on `card` (an item's card in the shop); the ring removes itself when done.
void Play(rt::SceneObject* card);

}  // namespace PurchaseBurst
