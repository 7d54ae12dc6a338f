/*
 * Draws one frame in a fixed order: previews into their targets, then the cameras by rising depth,
 * then screen effects and the interface, and last an optional screenshot. For each camera, visible
 * components are sorted into opaque meshes, which are batched into instanced draws, and blended
 * items, which are drawn one by one afterwards. The work lists are members that are cleared and
 * refilled, so their capacity carries over from one camera and frame to the next. They hold plain
 * pointers to components and are valid only while the camera that filled them is being drawn.
 */
#include "platform/render/renderer.h"

#include <stb_image_write.h>

#include <algorithm>
#include <chrono>

#include "platform/render/camera.h"
#include "platform/render/draw2d_batch.h"
#include "platform/render/draw2d_merge.h"
#include "platform/render/font.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/preview_view.h"
#include "platform/render/registry.h"
#include "platform/render/render_settings.h"
#include "platform/render/screen_rain.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/runtime/scene_object.h"
#include "platform/services/log.h"
#include "platform/storage/output_file.h"
#include "platform/window/screen.h"

namespace rt {

namespace {

// Tells DrawItem which type an item's untyped pointer must be cast back to, so the two have to be
// set together.
enum Kind : uint8_t { kMesh, kSprite, kParticles, kText };

// A layer outside 0 to 31 has no bit in the mask and counts as visible to every camera. The range
// test also comes first because shifting by 32 or more would be undefined.
bool InMask(const Camera& cam, const Component* c) {
    int layer = c->gameObject()->layer;
    return layer < 0 || layer > 31 || (cam.cullingMask >> unsigned(layer)) & 1u;
}

void PushQuad(std::vector<gl::QuadVertex>& out, const Vec3 corners[4], const float uv[4], Color c,
              float mode = 0, float edge = 0.5f) {
    // corners: bottom-left, bottom-right, top-right, top-left; uv: u0, v0 (top), u1, v1 (bottom)
    const uint8_t rgba[4] = {
        uint8_t(mathf::Clamp01(c.r) * 255 + 0.5f), uint8_t(mathf::Clamp01(c.g) * 255 + 0.5f),
        uint8_t(mathf::Clamp01(c.b) * 255 + 0.5f), uint8_t(mathf::Clamp01(c.a) * 255 + 0.5f)};
    // Spreads the two uv corners over the four vertices in the order of the corners. The bottom
    // vertices take uv[3] and the top ones uv[1], as v grows downwards in the picture.
    const float us[4] = {uv[0], uv[2], uv[2], uv[0]}, vs[4] = {uv[3], uv[3], uv[1], uv[1]};
    for (int i = 0; i < 4; ++i)
        out.push_back({corners[i].x,
                       corners[i].y,
                       corners[i].z,
                       us[i],
                       vs[i],
                       {rgba[0], rgba[1], rgba[2], rgba[3]},
                       mode,
                       edge});
}

}  // namespace

Renderer::Renderer(World& world) : world_(world) {
    // Without a working backend the renderer does not join the world's systems, so it gets no
    // ticks from there.
    if (backend_.Init()) world_.AddSystem(this);
    cameras_.reserve(8);
    items_.reserve(256);
    opaque_.reserve(512);
    instances_.reserve(512);
    quads_.reserve(4096);
}

Renderer::~Renderer() {
    world_.RemoveSystem(this);
}

void Renderer::Tick(FramePhase phase) {
    if (phase == FramePhase::Render) RenderFrame();
}

void Renderer::RenderFrame() {
    // Covers direct calls too, since the constructor only guards the registration.
    if (!backend_.ok()) return;
    auto t0 = std::chrono::steady_clock::now();
    drawCalls_ = 0;
    const int w = Screen::width(), h = Screen::height();
    backend_.BeginFrame(w, h);
    // Previews come before the cameras because they redirect drawing to other targets; the screen
    // is bound again before the scene starts.
    DrawPreviews(w, h);

    // Sorted in a copy, so the cameras' own list keeps its order.
    cameras_.assign(Camera::allCameras().begin(), Camera::allCameras().end());
    // Insertion sort: stable, and unlike std::stable_sort it needs no scratch memory.
    for (size_t i = 1; i < cameras_.size(); ++i)
        for (size_t j = i; j > 0 && cameras_[j]->depth < cameras_[j - 1]->depth; --j)
            std::swap(cameras_[j], cameras_[j - 1]);
    // The clearing is otherwise done by DrawCamera, which does not run when there are no cameras.
    if (cameras_.empty()) backend_.Clear(true, Color::Black(), true);
    for (size_t i = 0; i < cameras_.size(); ++i) DrawCamera(*cameras_[i], i == 0);

    draw2d::batch::BeginFrame(w, h);
    // Screen effects lie on the camera's glass: over the scene, under the interface.
    for (const ScreenRain* rain : Registry<ScreenRain>::All()) rain->Draw(w, h);
    draw2d::batch::RunInterfaceHook();
    // Merging has to wait until both the screen effects and the interface have queued their
    // batches, and must precede the draw that consumes them.
    draw2d::batch::MergeFrameBatches();
    backend_.Draw2d(w, h);
    draw2d::batch::EndFrame();

    // Read back after the 2D pass, so the picture includes the interface. The path is cleared on
    // failure as well: one request makes one attempt, and the reason stays in screenshotError_.
    if (!screenshotPath_.empty()) {
        std::vector<uint8_t> px;
        int pw, ph;
        screenshotError_.clear();
        if (!ReadPixels(px, pw, ph))
            screenshotError_ = "cannot write " + screenshotPath_ + ": no picture to read";
        else if (WritePng(screenshotPath_, pw, ph, px, &screenshotError_))
            log::Info("render: screenshot written to " + screenshotPath_);
        screenshotPath_.clear();
    }
    // Time spent in this function, including any screenshot written in this frame.
    lastMs_ =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void Renderer::DrawPreviews(int w, int h) {
    if (!previews_) return;
    for (const PreviewView* v : *previews_) {
        // Binding the target is the last test, so a hidden view or one without a target causes no
        // framebuffer switch.
        if (!v->visible || !v->target || !backend_.BeginTarget(v->target, v->x, v->y, v->side))
            continue;
        // The light and ambient colour come from the view, so a change in the scene's lighting
        // does not reach the previews.
        gl::SceneParams sp;
        sp.view = v->view;
        sp.viewProj = v->viewProj;
        sp.lightDir = v->lightDir;
        sp.lightColor = v->lightColor;
        sp.ambient = v->ambient;
        backend_.SetScene(sp);
        // Meshes are drawn one by one in list order, with no layer mask and no sorting;
        // overlapping transparent ones blend in that order.
        for (const MeshRenderer* r : v->meshes) {
            const MaterialPtr& m = r->sharedMaterial();
            if (!r->mesh || !m || m->color.a <= 0) continue;
            gl::Backend::Instance one;
            gl::Backend::MakeInstance(r->transform()->localToWorld(), m->color, one);
            backend_.DrawMesh(*r->mesh, &one, 1, *m);
            ++drawCalls_;
        }
    }
    // Runs even when no view was drawn, and must precede any drawing meant for the screen.
    backend_.EndTarget(w, h);
}

void Renderer::DrawCamera(const Camera& cam, bool first) {
    // SolidColor clears colour and depth. Otherwise the first camera clears to black, a later
    // DepthOnly camera clears depth alone and keeps the picture beneath it, and a later camera
    // with another flag clears nothing.
    if (cam.clearFlags == CameraClear::SolidColor)
        backend_.Clear(true, cam.backgroundColor, true);
    else if (cam.clearFlags == CameraClear::DepthOnly || first)
        backend_.Clear(first, Color::Black(), true);

    gl::SceneParams sp;
    sp.view = cam.worldToCameraMatrix();
    sp.viewProj = cam.projectionMatrix() * sp.view;
    // With no main light, the light fields keep the defaults of SceneParams.
    if (Light* l = Light::main()) {
        sp.lightDir = l->direction();
        sp.lightColor = l->color * l->intensity;
    }
    sp.ambient = RenderSettings::ambientLight;
    sp.fog = RenderSettings::fog;
    sp.fogMode = int(RenderSettings::fogMode);
    // One slot serves both modes: the start distance for linear fog, the density for exponential.
    sp.fogA = RenderSettings::fogMode == FogMode::Linear ? RenderSettings::fogStartDistance
                                                         : RenderSettings::fogDensity;
    sp.fogB = RenderSettings::fogEndDistance;
    sp.fogColor = RenderSettings::fogColor;
    backend_.SetScene(sp);

    const Vec3 camPos = cam.transform()->position();
    const Vec3 camFwd = cam.transform()->forward();
    // Distance along the view direction, not in a straight line, measured at the object's origin.
    // An object 3 to the side and 4 ahead has depth 4, not 5, and a large mesh sorts by its pivot
    // alone.
    auto depthOf = [&](const Component* c) {
        return Dot(c->transform()->position() - camPos, camFwd);
    };

    items_.clear();
    opaque_.clear();
    for (MeshRenderer* r : Registry<MeshRenderer>::All()) {
        const MaterialPtr& m = r->sharedMaterial();
        // The mesh and material tests guard the dereferences further down, where neither is
        // checked again.
        if (!r->mesh || !m || !InMask(cam, r) || m->color.a <= 0 || r->drawScale <= 0) continue;
        if (m->transparent())
            items_.push_back({depthOf(r), m->renderQueue, kMesh, r});
        else
            opaque_.push_back({depthOf(r), m->renderQueue, kMesh, r});
    }
    // Opaque meshes: one instanced draw per mesh and material state (colours travel per
    // instance), each front to back so hidden pixels fail the depth test before shading.
    auto stateOf = [](const Item& i) {
        return static_cast<MeshRenderer*>(i.ptr)->sharedMaterial().get();
    };
    // Decides what may share a draw. Colour is left out because it is stored per instance; another
    // material setting that affects the whole draw must be compared here, or a batch would take it
    // from its first member.
    auto sameState = [](const Material& a, const Material& b) {
        return a.lit == b.lit && a.texture == b.texture && a.fog == b.fog &&
               a.fogScale == b.fogScale && a.doubleSided == b.doubleSided;
    };
    // Packs the state into a number, so that likely partners sort next to each other. Texture 5,
    // lit, with fog and single-sided gives 40 + 4 + 2 = 46. The flags use the three bits freed by
    // the shift.
    auto stateKey = [](const Material& m) {
        return (uint64_t(m.texture) << 3) | (m.lit ? 4u : 0u) | (m.fog ? 2u : 0u) |
               (m.doubleSided ? 1u : 0u);
    };
    // Queue comes first because it is a drawing order. Mesh address and state key only group, and
    // their order carries no meaning. Depth is last, so front to back holds within a group, not
    // across the whole scene.
    std::sort(opaque_.begin(), opaque_.end(), [&](const Item& a, const Item& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        const Mesh* ma = static_cast<MeshRenderer*>(a.ptr)->mesh.get();
        const Mesh* mb = static_cast<MeshRenderer*>(b.ptr)->mesh.get();
        if (ma != mb) return ma < mb;
        uint64_t ka = stateKey(*stateOf(a)), kb = stateKey(*stateOf(b));
        if (ka != kb) return ka < kb;
        return a.depth < b.depth;
    });
    // Each pass takes the longest run that can share a draw. The item at i matches itself, so j
    // ends beyond i and the loop advances.
    for (size_t i = 0; i < opaque_.size();) {
        auto* first = static_cast<MeshRenderer*>(opaque_[i].ptr);
        const Material& mat = *first->sharedMaterial();
        instances_.clear();
        size_t j = i;
        for (; j < opaque_.size(); ++j) {
            auto* r = static_cast<MeshRenderer*>(opaque_[j].ptr);
            if (r->mesh != first->mesh || opaque_[j].queue != opaque_[i].queue ||
                !sameState(*r->sharedMaterial(), mat))
                break;
            instances_.emplace_back();
            gl::Backend::MakeInstance(r->DrawMatrix(), r->sharedMaterial()->color,
                                      instances_.back());
        }
        // The first member's material stands for the whole run, which sameState has made sure of
        // except for colour.
        backend_.DrawMesh(*first->mesh, instances_.data(), instances_.size(), mat);
        ++drawCalls_;
        i = j;
    }
    opaque_.clear();
    // Blended items of all kinds share one list so that they can overlap correctly. A sprite's
    // sortingOrder and a transparent mesh's renderQueue are compared on the same scale, where
    // particles and text count as 0.
    for (SpriteRenderer* s : Registry<SpriteRenderer>::All())
        if (InMask(cam, s) && s->color.a > 0)
            items_.push_back({depthOf(s), s->sortingOrder, kSprite, s});
    for (ParticleSystem* p : Registry<ParticleSystem>::All())
        if (InMask(cam, p) && p->particleCount() > 0)
            items_.push_back({depthOf(p), 0, kParticles, p});
    for (TextMesh* t : Registry<TextMesh>::All())
        if (InMask(cam, t) && !t->text.empty()) items_.push_back({depthOf(t), 0, kText, t});
    // Back to front; the queue orders things at the same place.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        return a.depth > b.depth;
    });
    for (const Item& it : items_) DrawItem(it, cam);
}

void Renderer::DrawItem(const Item& it, const Camera& cam) {
    switch (it.kind) {
        case kMesh: {
            auto* r = static_cast<MeshRenderer*>(it.ptr);
            gl::Backend::Instance one;
            gl::Backend::MakeInstance(r->DrawMatrix(), r->sharedMaterial()->color, one);
            backend_.DrawMesh(*r->mesh, &one, 1, *r->sharedMaterial());
            break;
        }
        case kSprite:
            DrawSprite(*static_cast<SpriteRenderer*>(it.ptr), cam);
            break;
        case kParticles:
            DrawParticles(*static_cast<ParticleSystem*>(it.ptr), cam);
            break;
        case kText:
            DrawText(*static_cast<TextMesh*>(it.ptr), cam);
            break;
    }
    ++drawCalls_;
}

void Renderer::DrawSprite(const SpriteRenderer& s, const Camera& cam) {
    const Transform* t = s.transform();
    const float hw = s.size.x * 0.5f, hh = s.size.y * 0.5f;
    Vec3 c[4];
    // Built from the camera's axes, so the object's rotation is ignored and only its position and
    // scale count.
    if (s.facing == SpriteFacing::Camera) {
        Vec3 p = t->position(), sc = t->lossyScale();
        Vec3 r = cam.transform()->right() * (hw * sc.x), u = cam.transform()->up() * (hh * sc.y);
        c[0] = p - r - u, c[1] = p + r - u, c[2] = p + r + u, c[3] = p - r + u;
    } else if (s.facing == SpriteFacing::Up) {
        Mat4 m = t->localToWorld();
        c[0] = m.MultiplyPoint({-hw, 0, -hh}), c[1] = m.MultiplyPoint({hw, 0, -hh});
        c[2] = m.MultiplyPoint({hw, 0, hh}), c[3] = m.MultiplyPoint({-hw, 0, hh});
    } else {
        Mat4 m = t->localToWorld();
        c[0] = m.MultiplyPoint({-hw, -hh, 0}), c[1] = m.MultiplyPoint({hw, -hh, 0});
        c[2] = m.MultiplyPoint({hw, hh, 0}), c[3] = m.MultiplyPoint({-hw, hh, 0});
    }
    const float uv[4] = {0, 0, 1, 1};
    quads_.clear();
    PushQuad(quads_, c, uv, s.color);
    // The sprite's own texture wins over its shape. If neither yields one, the quad is drawn plain
    // in its colour.
    draw2d::TextureId tex = s.texture ? s.texture : ShapeTexture(s.shape);
    backend_.DrawQuads(quads_.data(), 1, tex ? gl::QuadTex::Image : gl::QuadTex::White, tex,
                       s.blend, s.fog);
}

void Renderer::DrawParticles(const ParticleSystem& ps, const Camera& cam) {
    const Vec3 right = cam.transform()->right(), up = cam.transform()->up();
    const Transform* t = ps.transform();
    // Translation only: Emit has already applied the rotation, and a second one here would turn
    // the particles twice. The object's scale is not applied in either mode.
    const Mat4 m = ps.worldSpace ? Mat4{} : Mat4::TRS(t->position(), Quat{}, Vec3::One());
    const float uv[4] = {0, 0, 1, 1};
    quads_.clear();
    const ParticleSystem::Particle* p = ps.particles();
    for (int i = 0; i < ps.particleCount(); ++i) {
        // Runs from 0 at birth towards 1. Simulate removes a particle once its age reaches its
        // lifetime.
        float k = p[i].age / p[i].lifetime;
        // Half the edge length, as the corners are offset from the centre. Size 0.2 with
        // endSizeFactor 0.5 at half life gives 0.2 * 0.75 * 0.5 = 0.075.
        float size = p[i].size * mathf::LerpUnclamped(1, ps.endSizeFactor, k) * 0.5f;
        Color col = p[i].color;
        col.a *= mathf::LerpUnclamped(1, ps.endAlpha, k);
        Vec3 pos = ps.worldSpace ? p[i].position : m.MultiplyPoint(p[i].position);
        Vec3 r = right * size, u = up * size;
        const Vec3 c[4] = {pos - r - u, pos + r - u, pos + r + u, pos - r + u};
        PushQuad(quads_, c, uv, col);
    }
    draw2d::TextureId tex = ShapeTexture(ps.particleShape);
    // One draw for the whole system. Its particles are in pool order, not sorted by depth among
    // themselves.
    backend_.DrawQuads(quads_.data(), size_t(ps.particleCount()),
                       tex ? gl::QuadTex::Image : gl::QuadTex::White, tex, ps.blend, true);
}

void Renderer::DrawText(const TextMesh& tm, const Camera& cam) {
    constexpr int kMaxLines = 16;
    draw2d::Line lines[kMaxLines];
    const float size = 1;  // layout in ems; the matrix scales to characterSize
    // The count is capped to the array, so that the loops below cannot read past it.
    int n = std::min(draw2d::BreakLines(tm.text, tm.font, size, 0, lines, kMaxLines), kMaxLines);
    if (n <= 0) return;
    const Transform* t = tm.transform();
    // Taking the camera's rotation keeps the text parallel to the picture plane instead of turning
    // it towards the camera's position.
    Mat4 m = tm.faceCamera ? Mat4::TRS(t->position(), cam.transform()->rotation(), t->lossyScale())
                           : t->localToWorld();
    // Multiplied on the right, so the em layout is scaled before the object's own transform
    // applies.
    m = m * Mat4::TRS({}, Quat{}, Vec3::One() * tm.characterSize);
    const float lineH = draw2d::LineHeight(tm.font, size) * tm.lineSpacing;
    const float blockH = lineH * float(n);
    // Height of the block's upper edge above the origin. Two lines of 1.2 make a block of 2.4, so
    // a centred one starts at 1.2 and ends at -1.2.
    const float top = tm.anchor == draw2d::VAlign::Top      ? 0
                      : tm.anchor == draw2d::VAlign::Bottom ? blockH
                                                            : blockH * 0.5f;
    const float asc = fonts::AscentEm(tm.font), desc = fonts::DescentEm(tm.font);
    // Drop from a line's top to its baseline that centres the span from desc to asc in the line.
    // With lineH 1.2, asc 0.9 and desc -0.2 it is 0.6 + 0.35 = 0.95.
    const float toBase = lineH * 0.5f + (asc + desc) * 0.5f;
    quads_.clear();
    const bool outline = tm.outlineWidth > 0 && tm.outlineColor.a > 0;
    // The outline of the whole text goes into the buffer before the fill, so a letter's outline
    // cannot cover its neighbour's fill. Without an outline, only the second pass runs.
    for (int pass = outline ? 0 : 1; pass < 2; ++pass) {
        Color col = pass == 0 ? tm.outlineColor : tm.color;
        float edge = pass == 0 ? fonts::EdgeForOutline(tm.outlineWidth) : 0.5f;
        for (int li = 0; li < n; ++li) {
            const draw2d::Line& L = lines[li];
            float x = tm.alignment == draw2d::HAlign::Left    ? 0
                      : tm.alignment == draw2d::HAlign::Right ? -L.width
                                                              : -L.width * 0.5f;
            float base = top - lineH * float(li) - toBase;
            const fonts::Glyph* prev = nullptr;
            for (size_t i = L.begin; i < L.end;) {
                // Decoding moves i forward, which is why the loop has no step of its own.
                uint32_t cp = fonts::DecodeUtf8(tm.text, i);
                const fonts::Glyph* g = fonts::Bake(tm.font, cp);
                // A character the font cannot supply is shown as a question mark, or skipped if
                // that is missing too.
                if (!g) g = fonts::Bake(tm.font, '?');
                if (!g) continue;
                x += fonts::Kerning(prev, g);
                // A glyph without a picture still advances the pen and takes part in kerning.
                if (g->baked) {
                    const Vec3 c[4] = {m.MultiplyPoint({x + g->qx0, base + g->qy0, 0}),
                                       m.MultiplyPoint({x + g->qx1, base + g->qy0, 0}),
                                       m.MultiplyPoint({x + g->qx1, base + g->qy1, 0}),
                                       m.MultiplyPoint({x + g->qx0, base + g->qy1, 0})};
                    const float uv[4] = {g->u0, g->v0, g->u1, g->v1};
                    PushQuad(quads_, c, uv, col, 2, edge);
                }
                x += g->advance;
                prev = g;
            }
        }
    }
    backend_.DrawQuads(quads_.data(), quads_.size() / 4, gl::QuadTex::Atlas, 0,
                       BlendMode::Transparent, tm.fog);
}

bool Renderer::ReadPixels(std::vector<uint8_t>& rgba, int& w, int& h) {
    w = Screen::width();
    h = Screen::height();
    return backend_.ReadPixels(w, h, rgba);
}

bool WritePng(const std::string& path, int w, int h, const std::vector<uint8_t>& rgba,
              std::string* error) {
    std::string why = "cannot write " + path + ": no picture";
    // Needs four bytes per pixel: a 2 by 2 picture takes at least 16. Widening before the
    // multiplication avoids int overflow on large sizes.
    if (w > 0 && h > 0 && rgba.size() >= size_t(w) * size_t(h) * 4) {
        // Encoded in memory, so that every write of the file is checked (a full disk).
        std::string png;
        auto append = [](void* out, void* data, int size) {
            static_cast<std::string*>(out)->append(static_cast<const char*>(data), size_t(size));
        };
        // The file is touched only after encoding succeeds. The stride of w * 4 means rows are
        // packed without padding, in the row order given.
        const bool ok = stbi_write_png_to_func(append, &png, w, h, 4, rgba.data(), w * 4) &&
                        WriteOutputFile(path, png, &why);
        if (ok) return true;
    }
    log::Error("render: " + why);
    // The error pointer may be null; the reason is logged either way.
    if (error) *error = why;
    return false;
}

}  // namespace rt
