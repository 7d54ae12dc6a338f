#pragma once
// The rank label every racer carries: the ball shows it on the interface, a bot in the world
// above its head.
#include <string>

#include "platform/render/text_mesh.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/text.h"

class Ranking : public rt::Component {
  public:
    RT_COMPONENT(Ranking)
    Ranking() = default;
    Ranking(const Ranking& o) : rt::Component(o), text3D(o.text3D), textUI(o.textUI) {}

    int last_rank = 0;
    rt::Ref<rt::TextMesh> text3D;
    rt::Ref<rt::Text> textUI;

    // Shows a rank; the interface label pops only when the rank changed.
    void SetText(int rank);
    // 1st, 2nd, 3rd, then "{n}th" for every other number (11th, 22th, 0th).
    static std::string GetRankString(int rank);

    void OnCloned(const rt::CloneMap& map) override {
        map.Remap(text3D);
        map.Remap(textUI);
    }
};
