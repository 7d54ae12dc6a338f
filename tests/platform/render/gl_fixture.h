#pragma once
// An offscreen window and a renderer for tests that look at pixels. Skips the test (never
// fails it) when GL cannot start here.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"
#include "platform/runtime/world.h"
#include "platform/window/screen.h"
#include "platform/window/window.h"

namespace rt::testing {

class GlFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        RenderSettings::Reset();
        if (!SharedWindow()) GTEST_SKIP() << "no GL ES 3.0 context in this environment";
        Screen::SetSize(64, 96);
        renderer_ = std::make_unique<Renderer>(world_);
        // A context that runs but a renderer that does not start is our fault: fail.
        ASSERT_TRUE(renderer_->ok()) << "the renderer did not start (shaders?)";
    }
    void TearDown() override {
        renderer_.reset();
        RenderSettings::Reset();
    }
    // One frame through the world; returns the RGBA of pixel (x, y), y from the bottom.
    void Frame() {
        world_.Step(1.0 / 60);
        ASSERT_TRUE(renderer_->ReadPixels(px_, w_, h_));
    }
    Color Pixel(int x, int y) const {
        size_t i = (size_t(h_ - 1 - y) * size_t(w_) + size_t(x)) * 4;
        return {px_[i] / 255.0f, px_[i + 1] / 255.0f, px_[i + 2] / 255.0f, px_[i + 3] / 255.0f};
    }

    // One context for the whole test program: the driver does not give back everything a
    // context took when it is destroyed, which the leak checker would report.
    static Window* SharedWindow() {
        static Window* w = [] {
            auto* win = new Window;
            WindowOptions o;
            o.width = 64;
            o.height = 96;
            o.offscreen = true;
            if (win->Open(o)) return win;
            delete win;
            return static_cast<Window*>(nullptr);
        }();
        return w;
    }

    World world_;
    std::unique_ptr<Renderer> renderer_;
    std::vector<uint8_t> px_;
    int w_ = 0, h_ = 0;
};

}  // namespace rt::testing
