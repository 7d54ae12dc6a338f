#pragma once
// The part of a mesh renderer that the level code drives: a material shared by pointer, or a
// copy of its own once asked for (so recolouring one disc leaves the others alone). The
// renderer binds its drawing to these when it joins.
#include <memory>
#include <string>

#include "platform/math/vec.h"
#include "platform/runtime/component.h"

struct SkinMaterial {
    std::string name;
    rt::Color color = rt::Color::White();
};
using SkinMaterialPtr = std::shared_ptr<SkinMaterial>;

class SkinRenderer : public rt::Component {
  public:
    RT_COMPONENT(SkinRenderer)
    SkinRenderer() = default;
    // A copy draws with what the original draws with and makes its own only if asked.
    SkinRenderer(const SkinRenderer& o) : rt::Component(o), shared_(o.shared_) {}

    const SkinMaterialPtr& sharedMaterial() const { return shared_; }
    void SetSharedMaterial(SkinMaterialPtr m) {
        shared_ = std::move(m);
        own_ = false;
    }
    // This renderer's own material, copied from the shared one on first use.
    SkinMaterial* material() {
        if (!own_) {
            shared_ = std::make_shared<SkinMaterial>(shared_ ? *shared_ : SkinMaterial{});
            own_ = true;
        }
        return shared_.get();
    }
    // Whatever it draws with now (its own copy or the shared one).
    const SkinMaterialPtr& current() const { return shared_; }
    bool hasOwnMaterial() const { return own_; }

  private:
    SkinMaterialPtr shared_;
    bool own_ = false;
};
