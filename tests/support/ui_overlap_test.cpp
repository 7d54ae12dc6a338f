// The overlap finder on a hand-built canvas: it goes by the ink, not the rectangles, leaves
// out what is faded or cut away by a mask, and names what leaves the window.
#include "support/ui_overlap.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/game_fixture.h"
#include "platform/ui/mask.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_objects.h"
#include "platform/window/screen.h"

namespace {

rt::Text* AddLabel(rt::World& w, const char* name, rt::SceneObject* parent, rt::Vec2 pos,
                   const char* text, rt::draw2d::HAlign align = rt::draw2d::HAlign::Center) {
    rt::RectTransform* r = rt::CreateUiObject(w, name, parent, {400, 100});
    r->SetAnchoredPosition(pos);
    auto* t = r->gameObject()->AddComponent<rt::Text>();
    t->text = text;
    t->fontSize = 60;
    t->halign = align;
    return t;
}

class UiOverlapTest : public GameTest {};

TEST_F(UiOverlapTest, FindsInkOverlapsAndOverhangsAndSkipsWhatIsNotSeen) {
    rt::Screen::SetSize(540, 960);
    AppConfig cfg;
    cfg.gameScene = [](rt::World& w) {
        rt::SceneObject* root = rt::CreateCanvas(w, "Canvas")->gameObject();
        AddLabel(w, "A", root, {0, 0}, "Hi");
        AddLabel(w, "OnA", root, {20, 10}, "Hey");
        // Its rectangle overlaps A's, its right-aligned ink does not.
        AddLabel(w, "BesideA", root, {300, 0}, "Hi", rt::draw2d::HAlign::Right);
        AddLabel(w, "Faded", root, {0, 0}, "Gone")->color.a = 0;
        rt::RectTransform* window = rt::CreateUiObject(w, "Window", root, {100, 100});
        window->SetAnchoredPosition({0, 600});
        window->gameObject()->AddComponent<rt::Mask>();
        AddLabel(w, "Masked", window->gameObject(), {0, -600}, "Hidden");  // on A, cut away
        AddLabel(w, "Off", root, {0, 5000}, "Up there");
    };
    StartToGameScene(std::move(cfg));

    const testutil::UiOverlapReport r = testutil::InspectVisibleTexts(world());
    auto index = [&](const char* path) {
        auto it =
            std::find_if(r.texts.begin(), r.texts.end(), [&](auto& t) { return t.path == path; });
        return it == r.texts.end() ? size_t(-1) : size_t(it - r.texts.begin());
    };
    EXPECT_EQ(index("Canvas/Faded"), size_t(-1));
    EXPECT_EQ(index("Canvas/Window/Masked"), size_t(-1));
    ASSERT_NE(index("Canvas/BesideA"), size_t(-1));
    ASSERT_EQ(r.overlaps.size(), 1u) << r.Describe();
    EXPECT_EQ(r.overlaps[0], std::make_pair(index("Canvas/A"), index("Canvas/OnA")));
    ASSERT_EQ(r.outside.size(), 1u) << r.Describe();
    EXPECT_EQ(r.texts[r.outside[0]].path, "Canvas/Off");
    EXPECT_NE(r.Describe().find("overlap: Canvas/A \"Hi\""), std::string::npos) << r.Describe();
}

// A text on a panel keeps room from the panel's edges; a popup's card hides what lies under
// it in its own canvas.
TEST_F(UiOverlapTest, FindsTextsTouchingTheirPanelsAndSkipsWhatACardCovers) {
    rt::Screen::SetSize(540, 960);
    AppConfig cfg;
    cfg.gameScene = [](rt::World& w) {
        rt::SceneObject* root = rt::CreateCanvas(w, "Canvas")->gameObject();
        auto panel = [&](const char* name, rt::Vec2 pos, rt::Vec2 size) {
            rt::RectTransform* r = rt::CreateUiObject(w, name, root, size);
            r->SetAnchoredPosition(pos);
            r->gameObject()->AddComponent<rt::Image>()->color = rt::Color::Hex(0x334455);
            return r->gameObject();
        };
        // The same word on a box just its size, and on one with room around it.
        AddLabel(w, "Tight", panel("TightBox", {0, 300}, {120, 80}), {0, 0}, "Wide words");
        AddLabel(w, "Roomy", panel("RoomyBox", {0, 100}, {560, 160}), {0, 0}, "Hi");
        // Under a card drawn after it: not seen, so overlapping nothing.
        AddLabel(w, "Under", root, {0, -300}, "Under");
        AddLabel(w, "Under2", root, {20, -300}, "Under");
        panel("Card", {0, -300}, {900, 300});
    };
    StartToGameScene(std::move(cfg));
    const testutil::UiOverlapReport r = testutil::InspectVisibleTexts(world());
    ASSERT_EQ(r.cramped.size(), 1u) << r.Describe();
    EXPECT_EQ(r.texts[r.cramped[0]].path, "Canvas/TightBox/Tight");
    EXPECT_TRUE(r.overlaps.empty()) << r.Describe();
    EXPECT_NE(r.Describe().find("no inner margin: Canvas/TightBox/Tight"), std::string::npos);
}

}  // namespace
