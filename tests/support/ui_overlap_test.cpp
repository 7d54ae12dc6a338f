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

}  // namespace
