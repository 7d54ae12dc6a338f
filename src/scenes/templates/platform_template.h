#pragma once
// The platform template with every child the road needs, and the particle templates of the
// pools. Built once in the loading scene; kept across loads so the pools can grow anywhere.
#include "platform/render/material.h"

namespace rt {
class World;
class SceneObject;
}  // namespace rt

namespace Templates {
rt::SceneObject* Platform(rt::World& w);
rt::SceneObject* DiamondBurst(rt::World& w);
rt::SceneObject* GrowthBurst(rt::World& w);
rt::SceneObject* Confetti(rt::World& w);
// The material the jump pulses of a platform template and all its copies share; null when
// the object is no platform template.
rt::MaterialPtr JumpEffectMaterial(rt::SceneObject* platformTemplate);
}  // namespace Templates
