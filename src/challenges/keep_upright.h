#pragma once
// Keeps a card's face level while the card turns: the grid turns the cards for the inverted
// and flat camera kinds, and the card shows the turn while its texts stay readable and in
// place. Each frame this object takes the opposite of its parent's turn in the screen's plane
// (the only turn the interface draws); with showTurn it takes its grandparent's turn instead,
// so an icon on the level face still spins in place with its card.
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"

class KeepUpright : public rt::Component {
  public:
    RT_COMPONENT(KeepUpright)
    KeepUpright() = default;
    KeepUpright(const KeepUpright& o) : rt::Component(o), showTurn(o.showTurn), icons(o.icons) {}

    bool showTurn = false;
    // Children of this face kept as with showTurn by this one component, each while it is
    // showing: a grid of 80 cards with nine icons each would otherwise put 800 components in
    // the frame's update list, walked every frame while the screen is closed.
    std::vector<rt::Ref<rt::SceneObject>> icons;

    void OnCloned(const rt::CloneMap& m) override {
        for (auto& i : icons) m.Remap(i);
    }

  protected:
    void LateUpdate() override;
};
