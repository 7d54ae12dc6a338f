#pragma once
// Keeps a bot's world-space rank label readable but never huge: nearer the camera than
// kFullSizeDepth it shrinks with its depth, so it keeps the size it has there, and it fades out
// as it comes within a few units of the lens, where it would only hide the road. Before the
// race starts every racer stands on the start line and the ranks mean nothing: no label then.
// Of two labels drawn over each other, the farther one gives way.
#include <array>

#include "platform/math/vec.h"
#include "platform/render/text_mesh.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"

namespace rt {
class Camera;
}

class RankLabelFit : public rt::Component {
  public:
    RT_COMPONENT(RankLabelFit)
    RankLabelFit() = default;
    RankLabelFit(const RankLabelFit& o) : rt::Component(o), label(o.label) {}

    // Depth in front of the camera beyond which the label keeps its own size: closer than the
    // ball, so the labels beside and ahead of it are untouched.
    static constexpr float kFullSizeDepth = 8;
    // Fully shown down to kFadeStartDepth, gone at kHiddenDepth.
    static constexpr float kFadeStartDepth = 4;
    static constexpr float kHiddenDepth = 2;

    rt::Ref<rt::TextMesh> label;

    // Scale factor and opacity factor for a label at this depth in front of a perspective camera.
    static float ScaleAt(float depth);
    static float AlphaAt(float depth);

    void OnCloned(const rt::CloneMap& map) override { map.Remap(label); }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    // The label's box on the screen (pixels) and its depth; false when it is not drawn.
    bool ScreenBox(const rt::Camera& cam, rt::Vec2& centre, rt::Vec2& half, float& depth) const;
    // A nearer label is drawn over this one.
    bool Hidden(const rt::Camera& cam) const;
    static inline std::array<RankLabelFit*, 8> live_{};
    // The label's own colours, faded from; read at the first frame of each object.
    rt::Color color_, outline_;
    bool captured_ = false;
};
