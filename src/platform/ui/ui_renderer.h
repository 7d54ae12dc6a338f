#pragma once
// Draws the interface: walks the interface pass's list (canvases in drawing order) and
// issues 2D drawing calls from inside the renderer's interface hook.
//
// The interface pass makes one and installs it, so nothing needs wiring; the hook only runs
// when a renderer draws a frame. The newest installed drawer holds the hook.
#include "platform/ui/ui_system.h"

namespace rt {

class UiRenderer {
  public:
    explicit UiRenderer(UiSystem& ui) : ui_(ui) {}
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Registers Draw as the renderer's interface hook.
    void Install();
    void Uninstall();
    // One frame of interface drawing (what the hook runs).
    void Draw();

  private:
    void DrawItem(const UiDrawItem& it);
    UiSystem& ui_;
};

}  // namespace rt
