/*
 * Turns the label's depth before the main camera into a scale and an opacity, once per late
 * update.
 */
#include "race/rank_label_fit.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/runtime/scene_object.h"

float RankLabelFit::ScaleAt(float depth) {
    return std::clamp(depth / kFullSizeDepth, 0.0f, 1.0f);
}

float RankLabelFit::AlphaAt(float depth) {
    return std::clamp((depth - kHiddenDepth) / (kFadeStartDepth - kHiddenDepth), 0.0f, 1.0f);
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
        // Measured along the view axis, not as straight distance: depth 3 gives scale 3 / 8 =
        // 0.375 and opacity (3 - 2) / (4 - 2) = 0.5.
        const float depth = rt::Dot(m->transform()->position() - c->position(), c->forward());
        scale = ScaleAt(depth);
        alpha = AlphaAt(depth);
    }
    m->transform()->SetLocalScale(rt::Vec3::One() * scale);
    // Starts from the captured colour, else the fading would compound frame after frame.
    m->color = color_;
    m->color.a *= alpha;
    m->outlineColor = outline_;
    m->outlineColor.a *= alpha;
}
