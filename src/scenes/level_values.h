#pragma once
// Scene values of the road: sizes, layers and scales the platform template is built with.
#include "platform/math/vec.h"

namespace LevelValues {

// Layers. The landing ray looks for discs on 8 and targets on 12 by number; hazards and
// diamonds are found by name.
inline constexpr int kLayerPlatform = 8;
inline constexpr int kLayerEnemy = 9;
inline constexpr int kLayerDiamond = 10;
inline constexpr int kLayerPerfect = 12;
inline constexpr const char* kLayerPlatformName = "PLATFORM";
inline constexpr const char* kLayerEnemyName = "ENEMY";
inline constexpr const char* kLayerDiamondName = "DIAMOND";
inline constexpr const char* kLayerPerfectName = "PERFECT";
// Gives the layers above their names (once per application; harmless to repeat).
void RegisterLayers();

// Disc: a unit cylinder scaled to the run-wide width; its x and z scale are the width, so the
// nominal scale is the full start width (about 3.84 units across, 1.92 from the centre).
inline constexpr rt::Vec3 defaultScale{3.840428f, 0.3f, 3.840428f};
// The disc's top is at the platform's own height, so everything on it stands at y = 0.
inline constexpr float kDiscTopY = 0;

// Perfect target. The landing ray is a point under the ball: a landing within 0.4 of the
// target's centre is a perfect (about a fifth of the disc's radius at full width: aimed for,
// not luck); the ring out to 0.65 forgives a near miss without breaking the combo.
inline constexpr float kPerfectSuccessRadius = 0.4f;
inline constexpr float kPerfectFailRadius = 0.65f;
// Success collider a little above the ring, so the ray meets it first inside its radius.
inline constexpr float kPerfectSuccessTop = 0.06f;
inline constexpr float kPerfectFailTop = 0.04f;

// Diamond: floats 0.6 above the disc; the ball's 0.6 pickup sphere takes it within about 1.05.
inline constexpr float kDiamondHeight = 0.6f;
inline constexpr float kDiamondRadius = 0.45f;

// Spike: a slim cone. Its collider is narrower than the cone so a graze that looks clear is
// clear; the ball's 0.6 sphere must come within 0.8 of its axis to be hit.
inline constexpr rt::Vec3 kSpikeDefaultScale{0.5f, 0.9f, 0.5f};
inline constexpr float kSpikeColliderRadius = 0.2f;
inline constexpr float kSpikeColliderHeight = 0.9f;

// Growth pickup: a glowing ring the ball takes by landing through it.
inline constexpr float kGrowthRadius = 0.6f;
inline constexpr float kGrowthHeight = 0.5f;

// Jump effect: the pulse ring over the disc; its y scale becomes sqrt(combo) on a pulse.
inline constexpr rt::Vec3 defaultEffectScale{3.9f, 1, 3.9f};

// Bonus letter label: floats over the disc centre, above the ball at rest so both read; the
// ball coming down onto the centre passes within about 0.5 of it and takes it.
inline constexpr float kLetterHeight = 1.2f;
inline constexpr float kLetterRadius = 0.5f;

// Finish flag: a pole beside the disc edge.
inline constexpr rt::Vec3 kFlagPosition{1.4f, 0, 0};

// Sphere explosion: child spheres per burst.
inline constexpr int kExplosionSpheres = 6;

}  // namespace LevelValues
