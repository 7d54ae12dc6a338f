#include "race/rank_label_fit.h"

#include <algorithm>
#include <cmath>

#include "gameplay/game_manager.h"
#include "platform/render/camera.h"
#include "platform/render/draw2d.h"
#include "platform/runtime/scene_object.h"

float RankLabelFit::ScaleAt(float depth) {
    return std::clamp(depth / kFullSizeDepth, 0.0f, 1.0f);
}

float RankLabelFit::AlphaAt(float depth) {
    return std::clamp((depth - kHiddenDepth) / (kFadeStartDepth - kHiddenDepth), 0.0f, 1.0f);
}

void RankLabelFit::OnEnable() {
    for (RankLabelFit*& slot : live_)
        if (!slot) {
            slot = this;
            return;
        }
}

void RankLabelFit::OnDisable() {
    for (RankLabelFit*& slot : live_)
        if (slot == this) slot = nullptr;
}

bool RankLabelFit::ScreenBox(const rt::Camera& cam, rt::Vec2& centre, rt::Vec2& half,
                             float& depth) const {
    const rt::TextMesh* m = label.get();
    if (!m || m->text.empty() || !m->gameObject()->activeInHierarchy()) return false;
    const rt::Vec3 at = m->transform()->position();
    const rt::Vec3 p = cam.WorldToScreenPoint(at);
    if (p.z <= 0) return false;
    const float em = m->characterSize * m->transform()->localScale().x;
    const rt::Vec3 right = cam.transform()->TransformDirection({1, 0, 0});
    const float emPx = std::abs(cam.WorldToScreenPoint(at + right * em).x - p.x);
    centre = {p.x, p.y};
    half = {0.5f * emPx * rt::draw2d::MeasureText(m->font, 1, m->text).x, 0.5f * emPx};
    depth = p.z;
    return true;
}

bool RankLabelFit::Hidden(const rt::Camera& cam) const {
    rt::Vec2 c, h;
    float d = 0;
    if (!ScreenBox(cam, c, h, d)) return false;
    for (const RankLabelFit* other : live_) {
        if (!other || other == this) continue;
        rt::Vec2 oc, oh;
        float od = 0;
        if (!other->ScreenBox(cam, oc, oh, od)) continue;
        // The farther gives way; at equal depth, the later one in the list.
        const bool nearer = od < d || (od == d && other < this);
        if (nearer && std::abs(oc.x - c.x) < oh.x + h.x && std::abs(oc.y - c.y) < oh.y + h.y)
            return true;
    }
    return false;
}

void RankLabelFit::LateUpdate() {
    rt::TextMesh* m = label.get();
    if (!m) return;
    if (!captured_) {
        color_ = m->color;
        outline_ = m->outlineColor;
        captured_ = true;
    }
    float scale = 1, alpha = 1;
    const rt::Camera* cam = rt::Camera::main();
    if (cam && !cam->orthographic) {
        const rt::Transform* c = cam->transform();
        const float depth = rt::Dot(m->transform()->position() - c->position(), c->forward());
        scale = ScaleAt(depth);
        alpha = AlphaAt(depth);
    }
    const GameManager* gm = GameManager::instance;
    if (!gm || !gm->gameIsStarted || (cam && Hidden(*cam))) alpha = 0;
    m->transform()->SetLocalScale(rt::Vec3::One() * scale);
    m->color = color_;
    m->color.a *= alpha;
    m->outlineColor = outline_;
    m->outlineColor.a *= alpha;
}
