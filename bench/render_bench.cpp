// A representative game view rendered offscreen at 540x960: 100 discs, 30 balls, world texts,
// particles and an interface layer of rectangles and text. Reports the median frame time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/draw2d.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/runtime/world.h"
#include "platform/window/window.h"

// The compiler cannot tell that the operator new below is ours and pairs with free.

#include "alloc_counter.h"

namespace {

using namespace rt;

// Fills the world with the scene to be measured. Besides the objects owned by w it sets state
// outside the world, the fog settings and the interface hook; the caller has to clear the hook.
void BuildView(World& w) {
    auto* camObj = w.CreateObject("Camera");
    camObj->transform().SetPosition({0, 6, -8});
    camObj->transform().SetEulerAngles({28, 0, 0});
    auto* cam = camObj->AddComponent<Camera>();
    cam->backgroundColor = Color::Hex(0x9fd3e6);
    auto* lightObj = w.CreateObject("Light");
    lightObj->transform().SetEulerAngles({50, -30, 0});
    lightObj->AddComponent<Light>();
    RenderSettings::fog = true;
    // The same colour as the camera's background, so distant discs fade into it.
    RenderSettings::fogColor = Color::Hex(0x9fd3e6);
    RenderSettings::fogStartDistance = 15;
    RenderSettings::fogEndDistance = 70;

    // One disc mesh and one ball mesh serve all their objects, so the frame measures many draws of
    // shared geometry rather than many uploads.
    auto disc = shapes::Disc(1.2f, 0.25f, 32);
    auto ball = shapes::Sphere(0.35f, 12, 16);
    auto discMat = Material::Make(Color::Hex(0xf2a65a));
    for (int i = 0; i < 100; ++i) {
        auto* o = w.CreateObject("Disc");
        // Five columns 2.6 apart and twenty rows 3 apart: disc 7 is in column 2, row 1, at x = 0,
        // z = 3.
        o->transform().SetPosition({float((i % 5) - 2) * 2.6f, 0, float(i / 5) * 3.0f});
        auto* r = o->AddComponent<MeshRenderer>(disc, discMat);
        if (i % 7 == 0) r->material()->color = Color::Hex(0x5ab0f2);
    }
    auto ballMat = Material::Make(Color::Hex(0xe04060));
    for (int i = 0; i < 30; ++i) {
        auto* o = w.CreateObject("Ball");
        // Ball 8 shows the pattern: column 2 gives x = -1.5, 8 % 3 = 2 gives height 3, and row 1
        // gives z = 4.
        o->transform().SetPosition(
            {float((i % 6) - 3) * 1.5f, 1.0f + float(i % 3), float(i / 6) * 4.0f});
        o->AddComponent<MeshRenderer>(ball, ballMat);
    }
    for (int i = 0; i < 6; ++i) {
        auto* o = w.CreateObject("Label");
        o->transform().SetPosition({0, 1.5f, float(i) * 6.0f + 2});
        auto* t = o->AddComponent<TextMesh>();
        t->text = std::string("+").append(std::to_string(10 * (i + 1)));
        t->characterSize = 0.8f;
        t->outlineWidth = 0.06f;
    }
    for (int i = 0; i < 3; ++i) {
        auto* o = w.CreateObject("Effect");
        o->transform().SetPosition({float(i - 1) * 2.5f, 0.5f, 4});
        auto* p = o->AddComponent<ParticleSystem>();
        // At 30 particles a second living 0.6 to 1.2 s, the steady rate alone keeps about 27
        // alive, under this cap even without the burst.
        p->maxParticles = 60;
        p->burstCount = 40;
        p->looping = true;
        p->rateOverTime = 30;
        p->startLifetimeMin = 0.6f;
        p->startLifetimeMax = 1.2f;
        p->gravity = 4;
        p->Play();
    }
    auto* shadow = w.CreateObject("Shadow");
    shadow->transform().SetPosition({0, 0.13f, 0});
    auto* s = shadow->AddComponent<SpriteRenderer>();
    s->facing = SpriteFacing::Up;
    s->shape = SpriteShape::SoftCircle;
    s->color = Color(0, 0, 0, 0.4f);

    // The lambda captures nothing, so it can safely outlive this function.
    draw2d::SetInterfaceHook([] {
        using namespace draw2d;
        TextStyle title;
        title.font = Font::Display;
        title.size = 96;
        title.halign = HAlign::Center;
        title.outlineWidth = 4;
        DrawText("128", {0, 760, 540, 140}, title);
        TextStyle small;
        small.size = 26;
        small.halign = HAlign::Center;
        for (int i = 0; i < 4; ++i) {
            // Four boxes 110 wide at a step of 125 leave gaps of 15; the last ends at 405 + 110 =
            // 515, inside the 540 width.
            Rect r{30.0f + float(i) * 125, 40, 110, 70};
            DrawRoundedRect(r, 18, Color(0, 0, 0, 0.35f));
            // Built anew on each call, but "Level 1" is short enough for the small-string buffer
            // of the common standard libraries, so it needs no heap.
            DrawText("Level " + std::to_string(i + 1), r, small);
        }
        DrawRoundedRect({20, 900, 500, 24}, 12, Color(1, 1, 1, 0.3f));
        DrawRoundedRect({20, 900, 320, 24}, 12, Color::Hex(0x7ee081),
                        {FillMethod::Horizontal, 0.7f});
        DrawCircle({480, 820}, 32, Color(1, 1, 1, 0.8f), {FillMethod::Radial360, 0.6f});
        TextStyle icon;
        icon.font = Font::Icon;
        icon.size = 40;
        // A private-use code point, which has a glyph only in a font that defines one, hence the
        // icon font.
        DrawTextAt(Utf8(0xf004), {40, 820}, icon);
        // Switched on only now, because the box labels above share this style and are drawn
        // without wrapping.
        small.wrap = true;
        DrawText("Drag sideways to steer the ball from disc to disc", {40, 140, 460, 80}, small);
    });
}

void BM_GameView(benchmark::State& state) {
    // Limits Mesa's software rasteriser to two threads. The final 0 keeps a value already set in
    // the environment, and the call has to come before the window creates its context.
    setenv("LP_NUM_THREADS", "2", 0);
    Window win;
    WindowOptions o;
    o.offscreen = true;
    if (!win.Open(o)) {
        state.SkipWithError("no GL ES context");
        return;
    }
    std::vector<double> ms;
    // Room for 4,096 timings, so that up to there push_back adds nothing to the allocation count.
    ms.reserve(4096);
    {
        // The inner scope destroys the renderer first, then the world, while the window and its
        // context are still open.
        World world;
        Renderer renderer(world);
        if (!renderer.ok()) {
            state.SkipWithError("renderer did not start");
            return;
        }
        BuildView(world);
        for (int i = 0; i < 10; ++i) {  // warm up: shader variants, glyphs, uploads
            world.Step(1.0 / 60);
            win.Present();
        }
        // Taken after the warm-up, so first-use allocations are left out.
        const long allocsBefore = bench::allocations.load();
        for (auto _ : state) {
            auto t0 = std::chrono::steady_clock::now();
            world.Step(1.0 / 60);
            win.Present();  // the driver finishes the frame here
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                    .count());
        }
        // The vector of timings itself may grow; everything else should stay put.
        state.counters["allocs_per_frame"] = double(bench::allocations.load() - allocsBefore) /
                                             double(std::max<size_t>(ms.size(), 1));
        // The hook is not tied to this world, so it is removed before the world goes and cannot
        // draw into a later one.
        draw2d::SetInterfaceHook(nullptr);
    }
    // Sorting turns percentiles into indexes: with 200 frames the median is entry 100, the 95th
    // percentile entry 190 and the maximum entry 199.
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) {
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["p95_ms"] = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
        state.counters["max_ms"] = ms.back();
    }
}
// To reach 3 seconds the library may call the function again with more iterations. Each call opens
// its own window and starts with no timings, so runs do not mix.
BENCHMARK(BM_GameView)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
