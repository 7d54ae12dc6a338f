/*
 * Polls the first finger once a frame and, while it is down, raycasts the interface at that point
 * and logs each hit by name.
 */
#include "shell/event_system_debug.h"

#include "platform/input/input.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/world.h"
#include "platform/services/log.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_system.h"
#include "platform/window/screen.h"

void EventSystemDebug::Update() {
    rt::Input* input = world().FindExtension<rt::Input>();
    if (!input || !input->IsFingerDown(0)) return;
    rt::log::Info("mouse button down");
    rt::UiSystem* ui = world().FindExtension<rt::UiSystem>();
    if (!ui) return;
    const rt::Vec2 p = input->FingerPosition(0);
    rt::Graphic* hits[kMaxHits];
    // The y axis is flipped for the raycast: on a screen 1920 high, y 1900 is tested as 20.
    const int n = ui->RaycastAll(p.x, float(rt::Screen::height()) - p.y, hits, kMaxHits);
    for (int i = 0; i < n && i < kMaxHits; ++i) rt::log::Info("Hit " + hits[i]->gameObject()->name);
}
