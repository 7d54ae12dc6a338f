// Every label of the game scene fits its rectangle in every language at the three window sizes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/game_fixture.h"
#include "platform/runtime/world.h"
#include "platform/storage/temp_dir.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/text_layout.h"
#include "platform/window/screen.h"

namespace {

struct Case {
    const char* lang;
    int w, h;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.lang << " at " << c.w << "x" << c.h;
}

class TranslatedFitTest : public GameTest, public ::testing::WithParamInterface<Case> {};

TEST_P(TranslatedFitTest, EveryLabelFitsItsPlace) {
    rt::Screen::SetSize(GetParam().w, GetParam().h);
    testutil::TempDir dir;
    AppConfig cfg;
    cfg.dataDir = dir.path();
    cfg.language = GetParam().lang;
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

std::vector<Case> Cases() {
    std::vector<Case> out;
    for (const char* lang : {"en", "fr", "es", "de", "it", "pt", "pl", "tr", "ru"})
        for (auto [w, h] : {std::pair{540, 960}, {1080, 1920}, {1920, 1080}})
            out.push_back({lang, w, h});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedFitTest, ::testing::ValuesIn(Cases()),
                         [](const auto& i) {
                             return std::string(i.param.lang) + "_" + std::to_string(i.param.w) +
                                    "x" + std::to_string(i.param.h);
                         });

}  // namespace
