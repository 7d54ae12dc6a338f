// The shop and the challenge grid at a phone, a large phone, a desktop window and a tablet:
// the grids laid out whole and wider on wide windows, the header's side buttons on the grid's
// edges, no texts over each other or cut.
#include "scenes/wide_grid_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../app/game_fixture.h"
#include "challenges/challenge.h"
#include "economy/place_holder.h"
#include "economy/store_manager.h"
#include "platform/storage/temp_dir.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_query.h"
#include "platform/window/screen.h"
#include "scenes/shop_catalogue.h"
#include "scenes/shop_layout.h"
#include "support/ui_overlap.h"

namespace {

struct Size {
    int w, h;
};
void PrintTo(const Size& s, std::ostream* os) {
    *os << s.w << "x" << s.h;
}

class WideGridLayoutTest : public GameTest, public ::testing::WithParamInterface<Size> {
  protected:
    void TearDown() override {
        GameTest::TearDown();
        rt::Screen::SetSize(540, 960);
    }
    testutil::TempDir dir;
    // The game scene at this window size, the cover faded.
    void StartAt(Size size) {
        rt::Screen::SetSize(size.w, size.h);
        AppConfig cfg;
        cfg.dataDir = dir.path();
        StartToGameScene(std::move(cfg));
        ASSERT_TRUE(StepUntil([] { return StoreManager::instance && Challenge::instance; }));
        app->StepSeconds(2.5);
    }
    static rt::UiRect Union(const rt::UiRect& a, const rt::UiRect& b) {
        const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
        return {x0, y0, std::max(a.xMax(), b.xMax()) - x0, std::max(a.yMax(), b.yMax()) - y0};
    }
    rt::UiRect RectOf(rt::SceneObject* o) {
        return o->GetComponent<rt::RectTransform>()->windowRect();
    }
};

TEST_P(WideGridLayoutTest, TheShopsPagesFitTheirColumnAndTheHeaderSitsOnItsEdges) {
    const Size size = GetParam();
    StartAt(size);
    if (HasFatalFailure()) return;
    StoreManager& store = *StoreManager::instance;
    store.OpenShop();
    app->StepSeconds(1);
    rt::SceneObject* s = store.m_store.get();
    const float unit = s->GetComponent<rt::RectTransform>()->localToWindow().a;
    const bool wide = float(size.w) / float(size.h) > 1;

    for (int page = 0; page < 2; ++page) {
        rt::SceneObject* tab = s->FindDeep(page == 0 ? "ButtonCharacters" : "ButtonPlatforms");
        ASSERT_TRUE(tab);
        tab->GetComponent<rt::Button>()->onClick.Invoke();
        app->StepSeconds(0.5);
        PlaceHolder* p = store.placeHolders[page].get();
        ASSERT_TRUE(p);
        const rt::UiRect view = RectOf(s->FindDeep("ScrollView"));
        rt::UiRect grid{};
        int cards = 0, whole = 0;
        for (rt::SceneObject* card : p->gameObject()->children()) {
            const rt::UiRect r = RectOf(card);
            grid = cards++ == 0 ? r : Union(grid, r);
            if (r.x >= view.x - 0.5f && r.xMax() <= view.xMax() + 0.5f && r.y >= view.y - 0.5f &&
                r.yMax() <= view.yMax() + 0.5f)
                ++whole;
        }
        const size_t items =
            page == 0 ? ShopCatalogue::kCharacters.size() : ShopCatalogue::kPlatforms.size();
        ASSERT_EQ(cards, int(items));
        EXPECT_GE(grid.x, -0.5f);
        EXPECT_LE(grid.xMax(), float(size.w) + 0.5f);
        // A wide window holds a whole page at once; a portrait one scrolls.
        if (wide) {
            EXPECT_EQ(whole, cards) << "page " << page;
        }

        // The counter's left and the close button's right edges line up with the grid's.
        const rt::UiRect counter = RectOf(s->FindDeep("DiamondTotalShop"));
        const rt::UiRect close = RectOf(s->FindDeep("ButtonCloseShop"));
        EXPECT_NEAR(counter.x, grid.x, 1) << "page " << page;
        EXPECT_NEAR(close.xMax(), grid.xMax(), 1) << "page " << page;
        EXPECT_GE(close.x - counter.xMax(), 500 * unit);  // the title's room between them

        const testutil::UiOverlapReport report = testutil::InspectVisibleTexts(world());
        EXPECT_GT(report.texts.size(), 5u);
        EXPECT_TRUE(report.clean()) << "page " << page << ":\n" << report.Describe();
    }
}

// Eight columns on a landscape window: two rows of the four games side by side.
TEST_P(WideGridLayoutTest, TheChallengeGridWidensByWholeRowsAndTheCloseButtonSitsOnItsEdge) {
    const Size size = GetParam();
    StartAt(size);
    if (HasFatalFailure()) return;
    Challenge::instance->OpenChallenge(true);
    app->StepSeconds(1);
    rt::SceneObject* screen = rt::FindUiElement(world(), "CanvasChallenge");
    ASSERT_TRUE(screen);
    rt::SceneObject* grid = screen->FindDeep("Grid");
    ASSERT_TRUE(grid);
    rt::UiRect span{};
    int cards = 0, firstRow = 0;
    float top = 0;
    for (rt::SceneObject* card : grid->children()) {
        const rt::UiRect r = RectOf(card);
        if (cards++ == 0) {
            span = r;
            top = r.y;
        }
        span = Union(span, r);
        if (std::fabs(r.y - top) < 0.5f) ++firstRow;
    }
    ASSERT_EQ(cards, Challenge::kLevelCount);
    EXPECT_EQ(firstRow, size.w > size.h ? 8 : 4);
    EXPECT_GE(span.x, -0.5f);
    EXPECT_LE(span.xMax(), float(size.w) + 0.5f);
    EXPECT_NEAR(RectOf(screen->FindDeep("ButtonCloseChallenge")).xMax(), span.xMax(), 1);
    const testutil::UiOverlapReport report = testutil::InspectVisibleTexts(world());
    EXPECT_GT(report.texts.size(), 5u);
    EXPECT_TRUE(report.clean()) << report.Describe();
}

// A desktop window resized from landscape to portrait gets the portrait layout back.
TEST_F(WideGridLayoutTest, AWindowTurnedUprightGetsThePortraitGridBack) {
    StartAt({1920, 1080});
    if (HasFatalFailure()) return;
    Challenge::instance->OpenChallenge(true);
    app->StepSeconds(1);
    rt::Screen::SetSize(540, 960);
    app->StepSeconds(0.5);
    rt::SceneObject* screen = rt::FindUiElement(world(), "CanvasChallenge");
    ASSERT_TRUE(screen);
    const std::vector<rt::SceneObject*>& cards = screen->FindDeep("Grid")->children();
    ASSERT_GE(cards.size(), 5u);
    EXPECT_EQ(RectOf(cards[3]).y, RectOf(cards[0]).y);
    EXPECT_LT(RectOf(cards[4]).y, RectOf(cards[0]).y);  // the fifth starts the second row
    EXPECT_NEAR(RectOf(cards[0]).x, 20, 1);             // the side margin, 40 units
    EXPECT_NEAR(RectOf(screen->FindDeep("ButtonCloseChallenge")).xMax(), 520, 1);
}

INSTANTIATE_TEST_SUITE_P(Windows, WideGridLayoutTest,
                         ::testing::Values(Size{540, 960}, Size{1080, 1920}, Size{1920, 1080},
                                           Size{1536, 2048}),
                         [](const ::testing::TestParamInfo<Size>& i) {
                             return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

}  // namespace
