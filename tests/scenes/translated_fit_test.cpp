// Every label of the game scene fits its rectangle in every language at the smallest window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_fixture.h"
#include "platform/runtime/world.h"
#include "platform/storage/temp_dir.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/text_layout.h"
#include "platform/window/screen.h"

namespace {

class TranslatedFitTest : public GameTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TranslatedFitTest, EveryLabelFitsItsPlaceAt540x960) {
    rt::Screen::SetSize(540, 960);
    testutil::TempDir dir;
    AppConfig cfg;
    cfg.dataDir = dir.path();
    cfg.language = GetParam();
    StartToGameScene(std::move(cfg));
    app->StepSeconds(2);  // the title has scaled in

    std::vector<rt::Text*> labels;
    for (rt::SceneObject* root : world().roots())
        if (!root->isTemplate()) root->GetComponentsInChildren(labels, true);
    int checked = 0;
    for (rt::Text* t : labels) {
        if (t->text.find_first_not_of(' ') == std::string::npos || t->font == "Icon") continue;
        auto* r = t->gameObject()->GetComponent<rt::RectTransform>();
        if (!r) continue;
        r->ForceUpdate();
        const rt::Vec2 box = r->rect().size();
        rt::Text drawn;
        drawn.text = t->text;
        drawn.font = t->font;
        drawn.wrap = t->wrap;
        drawn.fontSize = rt::DrawnFontSize(*t);
        const rt::Vec2 m = rt::MeasureLabel(drawn, t->wrap ? box.x : 0);
        EXPECT_GT(m.x, 0) << t->gameObject()->name;  // really measured
        EXPECT_LE(m.x, box.x + 0.5f) << t->gameObject()->name << ": \"" << t->text << "\"";
        EXPECT_LE(m.y, box.y + 0.5f) << t->gameObject()->name << ": \"" << t->text << "\"";
        // A word too wide for the box is broken between letters ("NIVEAU" / "X"): each one
        // must fit on a line of its own at the drawn size.
        size_t from = 0;
        while (t->wrap && from < t->text.size()) {
            size_t to = t->text.find_first_of(" \n", from);
            if (to == std::string::npos) to = t->text.size();
            if (to > from) {
                drawn.text = t->text.substr(from, to - from);
                EXPECT_LE(rt::MeasureLabel(drawn, 0).x, box.x + 0.5f)
                    << t->gameObject()->name << ": \"" << drawn.text << "\" is broken in \""
                    << t->text << "\"";
            }
            from = to + 1;
        }
        ++checked;
    }
    EXPECT_GT(checked, 20);
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedFitTest, ::testing::Values("en", "fr", "es"),
                         [](const auto& i) { return std::string(i.param); });

}  // namespace
