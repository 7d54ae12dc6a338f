#pragma once
// A small line at the foot of the title screen that tells the player what happened to their
// progress: a save that failed (and why), or a store that could not be read at start-up (and
// where the damaged file was kept, where the player can reach it). Silent while all is well.
#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/world.h"
#include "platform/ui/text.h"

namespace rt {
class PreferenceStore;
}

class StoreNotice : public rt::Component {
  public:
    RT_COMPONENT(StoreNotice)
    rt::Text* label = nullptr;
    // Where the damaged store was kept; off where the player cannot reach the folder (a page).
    static inline bool showPaths = true;

    // The text for the store's state; "" when there is nothing to tell. `loadNotice` is the
    // one-time text about the load.
    static std::string Text(const rt::PreferenceStore& store, const std::string& loadNotice);
    static std::string LoadText(const rt::PreferenceStore& store);

  protected:
    void Start() override;
    void Update() override;

  private:
    std::string loadNotice_;
    std::string shownSaveError_ = "\x01";  // forces the first refresh
};

// Adds the notice under `parent` (the title group of the menu canvas).
StoreNotice* BuildStoreNotice(rt::World& w, rt::SceneObject* parent);
