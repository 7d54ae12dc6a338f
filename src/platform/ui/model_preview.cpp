#include "platform/ui/model_preview.h"

#include <algorithm>
#include <cmath>

#include "platform/math/det_math.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_target_pool.h"
#include "platform/runtime/time.h"
#include "platform/runtime/world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace rt {

namespace {

std::vector<PreviewView*>& List() {
    static std::vector<PreviewView*> l = [] {
        std::vector<PreviewView*> v;
        v.reserve(64);
        return v;
    }();
    return l;
}

SceneObject* StageRoot(World& w) {
    for (SceneObject* r : w.roots())
        if (r->name == ModelPreview::kStageRootName && !r->isTemplate()) return r;
    SceneObject* root = w.CreateObject(ModelPreview::kStageRootName);
    root->SetActive(false);
    return root;
}

constexpr float kFieldOfView = 30;

// Tile sides: few enough that previews of about one size share one atlas.
constexpr int kSides[] = {64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 448, 512};

// Shared by the previews of a frame: how many are shown and how many drew.
struct Turns {
    long long frame = -1;
    int shown = 0, shownBefore = 0, drawn = 0;
};
Turns& FrameTurns() {
    static Turns t;
    if (t.frame != Time::frameCount()) {
        t.frame = Time::frameCount();
        t.shownBefore = t.shown;
        t.shown = 0;
        t.drawn = 0;
    }
    return t;
}

}  // namespace

const std::vector<PreviewView*>& ModelPreview::Views() {
    return List();
}

void ModelPreview::SetModel(SceneObject* m) {
    if (model.get() == m && stage_) return;
    model = m;
    DropStage();
    if (isActiveAndEnabled()) MakeStage();
    drawn_ = false;
}

void ModelPreview::MakeStage() {
    view_.meshes.clear();
    if (!model) return;
    SceneObject* root = StageRoot(world());
    SceneObject* s = world().Instantiate(model.get(), root);
    s->name = gameObject()->name;
    s->transform().SetLocalPosition({});
    s->transform().SetLocalScale(Vec3::One());
    stage_ = s;
    s->GetComponentsInChildren(view_.meshes, true);
}

void ModelPreview::DropStage() {
    if (stage_) world().Destroy(stage_.get());
    stage_ = nullptr;
    view_.meshes.clear();
}

int ModelPreview::TileSideFor(float pixels, int cap) {
    cap = std::max(cap, kSides[0]);
    for (int s : kSides)
        if (s >= pixels || s >= cap) return std::min(s, cap);
    return cap;
}

void ModelPreview::TakeTile(int side) {
    const RenderTargetPool::Tile t = RenderTargetPool::Acquire(side);
    view_.target = t.texture;
    view_.x = t.x;
    view_.y = t.y;
    view_.side = t.side;
    if (auto* im = gameObject()->GetComponent<Image>()) {
        const draw2d::Rect uv = t.uv();
        im->texture = view_.target;
        im->uvRect = {uv.x, uv.y, uv.w, uv.h};
    }
    drawn_ = false;
}

void ModelPreview::DropTile() {
    if (view_.target) RenderTargetPool::Release({view_.target, view_.x, view_.y, view_.side});
    view_.target = 0;
    if (auto* im = gameObject()->GetComponent<Image>()) im->texture = 0;
}

void ModelPreview::OnEnable() {
    // The size on screen is not known before layout: start at the largest, adjust when seen.
    if (!view_.target) TakeTile(resolution);
    if (!stage_) MakeStage();
    view_.visible = false;
    drawn_ = false;
    if (!listed_) List().push_back(&view_);
    listed_ = true;
}

void ModelPreview::OnDisable() {
    if (listed_) List().erase(std::find(List().begin(), List().end(), &view_));
    listed_ = false;
    view_.visible = false;
    DropTile();
}

void ModelPreview::OnDestroy() {
    DropStage();
}

void ModelPreview::LateUpdate() {
    // The stage root may have been removed (the shop does so when it closes): build again.
    if (!stage_ && model) {
        MakeStage();
        drawn_ = false;
    }
    angle_ = std::fmod(angle_ + degreesPerSecond * float(Time::unscaledDeltaTime()), 360.0f);
    UpdateView();
}

void ModelPreview::UpdateView() {
    auto* rect = gameObject()->GetComponent<RectTransform>();
    bool visible = stage_ && view_.target && !view_.meshes.empty();
    if (visible && rect) {
        visible = rect->groupAlpha() > 0.001f;
        // Scrolled out of its view: nothing to draw.
        if (visible && rect->clipped()) {
            const UiRect r = rect->windowRect(), c = rect->clipRect();
            visible = r.x < c.xMax() && r.xMax() > c.x && r.y < c.yMax() && r.yMax() > c.y;
        }
    }
    // A tile about as large as the image on screen: no pixels drawn that are not seen.
    if (visible && rect) {
        const UiRect r = rect->windowRect();
        const int side = TileSideFor(std::max(r.w, r.h), resolution);
        if (side != view_.side) {
            DropTile();
            TakeTile(side);
            visible = view_.target != 0;
        }
    }
    // Off screen it keeps nothing worth showing; on screen a new picture is drawn at once, a
    // turning one every redrawEvery frames.
    Turns& turns = FrameTurns();
    if (!visible) drawn_ = false;
    if (visible) {
        ++turns.shown;
        // Turning ones all redraw on the same frames: the software rasteriser pays for
        // switching to the atlas and back once per pass, whatever the count of tiles drawn.
        if (drawn_ && redrawEvery > 1) visible = Time::frameCount() % redrawEvery == 0;
    }
    view_.visible = visible;
    if (!visible) return;
    ++turns.drawn;
    drawn_ = true;
    drawnAt_ = Time::frameCount();
    stage_->transform().SetLocalRotation(Quat::Euler(0, angle_, 0));
    // A camera on a circle round the model, looking down at it by `pitch`.
    const float dist = modelRadius / rt::Tan(kFieldOfView * 0.5f * kDeg2Rad) * 1.1f;
    const Quat rot = Quat::Euler(pitch, 0, 0);
    const Vec3 eye = rot * Vec3{0, 0, -dist};
    Mat4 view = Mat4::TRS(eye, rot, Vec3::One()).Inverse();
    for (int c = 0; c < 4; ++c) view.at(2, c) = -view.at(2, c);
    Mat4 proj = Mat4::Perspective(kFieldOfView, 1, 0.1f, dist * 3);
    // Rows top to bottom, as the interface reads its images.
    for (int c = 0; c < 4; ++c) proj.at(1, c) = -proj.at(1, c);
    view_.view = view;
    view_.viewProj = proj * view;
}

}  // namespace rt
