#pragma once
// A fresh world with the interface pass and one root canvas.
#include <gtest/gtest.h>

#include "platform/runtime/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_objects.h"
#include "platform/ui/ui_system.h"

namespace rt::test {

class UiFixture : public ::testing::Test {
  protected:
    World world;
    // Taken from world, so it must stay declared after it.
    UiSystem& ui = world.Extension<UiSystem>();
    Canvas* canvas = nullptr;

    void SetUp() override {
        ui.SetScreenSize(540, 960);
        canvas = CreateCanvas(world, "Canvas");
    }
    RectTransform* Element(const char* name, Component* parent, Vec2 size, Vec2 pos = {}) {
        RectTransform* r = CreateUiObject(world, name, parent, size);
        r->SetAnchoredPosition(pos);
        return r;
    }
    void Frame() { world.Step(1.0 / 60); }
};

inline void ExpectRect(const UiRect& got, const UiRect& want, float eps = 0.01f) {
    EXPECT_NEAR(got.x, want.x, eps);
    EXPECT_NEAR(got.y, want.y, eps);
    EXPECT_NEAR(got.w, want.w, eps);
    EXPECT_NEAR(got.h, want.h, eps);
}

}  // namespace rt::test
