// The run's top bar at every window shape: the diamond counter (a five-digit balance) stays
// clear of the level label (a three-digit level), of the progress bar's end and of the score.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "../gameplay/run_fixture.h"
#include "platform/ui/ui_query.h"
#include "platform/window/screen.h"

namespace {

bool Overlap(const rt::UiRect& a, const rt::UiRect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

class TopBarTest : public RunTest {};

TEST_F(TopBarTest, TheDiamondCounterIsClearOfTheLevelTheBarAndTheScore) {
    const std::pair<int, int> sizes[] = {{540, 960}, {1080, 1920}, {1920, 1080}};
    for (const auto& [w, h] : sizes) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        rt::Screen::SetSize(w, h);
        AppConfig cfg;
        cfg.setPrefs = {{"ENDLESS_LEVEL", 100}, {"_DIAMOND", 12345}};
        ReadyToStart(std::move(cfg));
        rt::Screen::SetSize(w, h);
        Tap();
        app->StepSeconds(1.5f);  // the run's labels have grown in
        std::map<std::string, rt::UiElementInfo> seen;
        for (const rt::UiElementInfo& e : rt::CollectUiElements(world()))
            if (e.active && e.alpha > 0.01f) seen[e.name] = e;
        for (const char* name :
             {"DiamondText", "DiamondIcon", "TextInGame", "PointText", "RaceProgression", "Finish"})
            ASSERT_TRUE(seen.count(name)) << name << " is not shown";
        EXPECT_EQ(seen["DiamondText"].text, "12345");
        EXPECT_NE(seen["TextInGame"].text.find("100"), std::string::npos);
        for (const char* counter : {"DiamondText", "DiamondIcon"})
            for (const char* other : {"TextInGame", "PointText", "RaceProgression", "Finish"})
                EXPECT_FALSE(Overlap(seen[counter].rect, seen[other].rect))
                    << counter << " overlaps " << other;
        for (const char* text : {"DiamondText", "TextInGame", "PointText"}) {
            const rt::UiRect r = seen[text].rect;
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.xMax() <= w && r.yMax() <= h)
                << text << " leaves the window";
        }
    }
}

}  // namespace
