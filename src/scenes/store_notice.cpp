#include "scenes/store_notice.h"

#include "platform/services/services.h"
#include "platform/storage/preference_store.h"
#include "scenes/game_scene_widgets.h"
#include "scenes/menu_layout.h"

namespace {

// Just under the level label, clear of the buttons along the foot of the screen, outlined
// dark so that it reads over the sky and the discs.
constexpr rt::Vec2 kPos{0, 350};
constexpr rt::Vec2 kSize{1000, 130};
constexpr float kFontSize = 44;
constexpr float kOutline = 5;
constexpr rt::Color kOutlineColor = rt::Color::Hex(0x0d1630);

// The reason without the path in front of it ("cannot create /x/prefs.tmp-*: Read-only file
// system" gives "Read-only file system"); the full text is in the log.
std::string ShortReason(const std::string& why) {
    auto colon = why.rfind(": ");
    return colon == std::string::npos ? why : why.substr(colon + 2);
}

}  // namespace

std::string StoreNotice::LoadText(const rt::PreferenceStore& store) {
    if (store.loadError().empty()) return "";
    if (!store.quarantinedAs().empty() && !showPaths)
        return GameSceneUi::Term("PROGRESS_NOT_READ", "Saved progress could not be read") + ";\n" +
               GameSceneUi::Term("DAMAGED_COPY_KEPT", "a copy of it was kept");
    if (!store.quarantinedAs().empty())
        return GameSceneUi::Term("PROGRESS_NOT_READ", "Saved progress could not be read") + ";\n" +
               GameSceneUi::Term("DAMAGED_FILE_KEPT", "the damaged file was kept as") + " " +
               store.quarantinedAs();
    return GameSceneUi::Term("PROGRESS_NOT_READ", "Saved progress could not be read") + ": " +
           ShortReason(store.loadError());
}

std::string StoreNotice::Text(const rt::PreferenceStore& store, const std::string& loadNotice) {
    if (!store.saveError().empty())
        return GameSceneUi::Term("PROGRESS_NOT_SAVED", "Progress could not be saved") + ": " +
               ShortReason(store.saveError());
    // Told before the first save point: this game will not save at all.
    if (store.savingDisabled())
        return GameSceneUi::Term("PROGRESS_WILL_NOT_BE_SAVED", "Progress will not be saved") +
               ": " + ShortReason(store.savingDisabledWhy());
    return loadNotice;
}

void StoreNotice::Start() {
    if (rt::PreferenceStore* s = rt::Services::Get().prefs)
        if (s->TakeLoadNotice()) loadNotice_ = LoadText(*s);
}

void StoreNotice::Update() {
    rt::PreferenceStore* s = rt::Services::Get().prefs;
    if (!label || !s || s->saveError() == shownSaveError_) return;
    shownSaveError_ = s->saveError();
    label->text = Text(*s, loadNotice_);
    label->gameObject()->SetActive(!label->text.empty());
}

StoreNotice* BuildStoreNotice(rt::World& w, rt::SceneObject* parent) {
    rt::Text* t = GameSceneUi::Label(w, "StoreNotice", parent, kPos, kSize, "", kFontSize,
                                     MenuLayout::kTextFont);
    t->color = MenuLayout::kAccent;
    t->outlineWidth = kOutline;
    t->outlineColor = kOutlineColor;
    t->gameObject()->SetActive(false);
    // The notice lives on the parent, which stays active while the label comes and goes.
    auto* n = parent->AddComponent<StoreNotice>();
    n->label = t;
    return n;
}
