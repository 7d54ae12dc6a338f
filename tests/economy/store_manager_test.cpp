#include "economy/store_manager.h"

#include <gtest/gtest.h>

#include "../app/game_fixture.h"
#include "core/global_variable.h"
#include "core/saved_state.h"
#include "core/util.h"
#include "economy/badge_icon.h"
#include "economy/button_select_shop.h"
#include "economy/character_shop_manager.h"
#include "economy/description_store.h"
#include "economy/diamond_total_shop.h"
#include "economy/fill_image_shop.h"
#include "economy/first_start_date.h"
#include "economy/place_holder.h"
#include "economy/platform_shop_manager.h"
#include "economy/purchase_burst.h"
#include "economy/unlockable_with_number_of_lose.h"
#include "economy/unlockable_with_play_x_levels_without_lose.h"
#include "level/platform.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "shell/canvas_menu_manager.h"
#include "shell/sound_manager.h"

namespace {

// Page 0 of the store holds the characters and page 1 the platform skins; the helpers find items
// on both by object name.
class StoreTest : public GameTest {
  protected:
    // Until the shop's start routine has closed it again.
    void Open(std::vector<PrefAssignment> prefs = {}) {
        AppConfig cfg;
        cfg.setPrefs = std::move(prefs);
        StartToGameScene(std::move(cfg));
        // The manager appears some steps after the scene starts, so the prefs must already be in
        // the config by then.
        ASSERT_TRUE(StepUntil([] { return StoreManager::instance; }));
        app->StepSeconds(0.2);
    }
    StoreManager& store() { return *StoreManager::instance; }
    // Gives null for an unknown name or an object without an Unlockable. The helpers below use the
    // result unchecked, so they need names that exist.
    Unlockable* Item(const std::string& name) {
        rt::SceneObject* o = store().gameObject()->FindDeep(name);
        return o ? o->GetComponent<Unlockable>() : nullptr;
    }
    bool Checked(const std::string& name) {
        return Item(name)->checkedButton->gameObject()->activeSelf();
    }
    void Click(const std::string& name) {
        // Invokes the click handler directly instead of sending a touch, so the item reacts
        // without being on the visible page. The step after it lets the widgets catch up.
        Item(name)->button->onClick.Invoke();
        app->Step();
    }
    // Reads the gauge of the characters page, the only page whose count is checked here.
    std::string Gauge() { return store().placeHolders[0]->fillImageShop->textRatio->text; }
    BadgeIcon* Badge() {
        // The cast is unchecked and relies on the menu holding a BadgeIcon in that field.
        return static_cast<BadgeIcon*>(CanvasMenuManager::instance->badgeIcon.get());
    }
};

// The store is switched on for its first frames after every scene load; a reload that the
// cover does not hide (a solved challenge's) showed the whole shop for those frames.
TEST_F(StoreTest, TheStoreDrawsNothingWhileItStartsUp) {
    // Has to be set before the start, which builds the scene from it.
    fullGameScene = true;
    Start();
    ASSERT_TRUE(StepUntil([&] { return scene() == 1 && StoreManager::instance; }));
    int activeFrames = 0;
    for (int frame = 0; frame < 30; ++frame) {
        app->Step();  // the alpha read is the one the frame was drawn with
        rt::SceneObject* s = store().m_store.get();
        ASSERT_TRUE(s);
        // The store object may be active during start-up as long as its group alpha is zero, so
        // activity alone is not an error.
        if (s->activeInHierarchy()) {  // nobody opens it here
            ++activeFrames;
            EXPECT_EQ(s->GetComponent<rt::RectTransform>()->groupAlpha(), 0)
                << "the shop shows at frame " << frame;
        }
    }
    EXPECT_GT(activeFrames, 0);  // the start-up was really watched
    EXPECT_FALSE(store().m_store->activeSelf());
}

TEST_F(StoreTest, AFreshInstallSelectsTheFirstCharacterAndSkin) {
    Open();
    EXPECT_FALSE(store().IsOpen());
    // No prefs are stored here, so both names come from the shop's own start.
    EXPECT_EQ(Saved::SELECTED_ITEM.Get(), "00 - Character");
    EXPECT_EQ(Saved::SELECTED_PLATFORM.Get(), "00 - Default");
    store().OpenShop();
    app->Step();
    EXPECT_TRUE(store().IsOpen());
    EXPECT_TRUE(Checked("00 - Character"));
    EXPECT_TRUE(Checked("00 - Default"));
    EXPECT_FALSE(Checked("03 - Planet"));
    // Opening always shows the characters first.
    EXPECT_TRUE(store().placeHolders[0]->gameObject()->activeSelf());
    EXPECT_FALSE(store().placeHolders[1]->gameObject()->activeSelf());
}

TEST_F(StoreTest, BuyingAtExactlyTheBalanceUnlocksSelectsAndCountsInOneClick) {
    // The planet costs 200, so a balance equal to the price is enough and leaves exactly 0.
    Open({{"_DIAMOND", 200}});
    store().OpenShop();
    app->Step();
    Click("03 - Planet");
    EXPECT_EQ(Util::GetDiamond(), 0);
    EXPECT_TRUE(Saved::ItemIsUnlock.Get("03 - Planet"));
    EXPECT_EQ(Saved::SELECTED_ITEM.Get(), "03 - Planet");
    EXPECT_TRUE(Checked("03 - Planet"));
    EXPECT_FALSE(Checked("00 - Character"));
    // Two of the 18 characters are open: the default one and the one just bought.
    EXPECT_EQ(Gauge(), "2 / 18");
    EXPECT_EQ(CanvasMenuManager::instance->diamondText->text, "0");
    // Looks for an event with two values whose second is the item's name. The size is tested
    // first, because the index and the typed read depend on it.
    bool reported = false;
    for (auto& e : analytics.events)
        if (e.name == "OnUnlockCharacter" && e.values.size() == 2 &&
            std::get<std::string>(e.values[1].second) == "03 - Planet")
            reported = true;
    EXPECT_TRUE(reported);
}

// A purchase is celebrated on its card (a pop and a ring that bursts out and fades) with a
// sound; selecting an item already owned is not.
TEST_F(StoreTest, APurchasePopsItsCardWithABurstAndASound) {
    Open({{"_DIAMOND", 400}});
    store().OpenShop();
    app->Step();
    ASSERT_TRUE(SoundManager::instance);
    rt::SceneObject* card = Item("03 - Planet")->gameObject();
    const int sounds = SoundManager::instance->playCount();
    Item("03 - Planet")->button->onClick.Invoke();
    EXPECT_EQ(SoundManager::instance->lastPlayed(), SoundManager::instance->perfectScale.get());
    EXPECT_GT(SoundManager::instance->playCount(), sounds);
    rt::SceneObject* ring = card->Find(PurchaseBurst::kRingName);
    ASSERT_TRUE(ring) << "no burst on the bought card";
    auto* img = ring->GetComponent<rt::Image>();
    app->StepSeconds(PurchaseBurst::kSeconds * 0.5f);
    EXPECT_GT(card->transform().localScale().x, 1.05f) << "the card pops";
    EXPECT_GT(ring->transform().localScale().x, 1.2f) << "the ring bursts out";
    EXPECT_LT(img->color.a, 0.9f) << "and fades";
    app->StepSeconds(PurchaseBurst::kSeconds);
    EXPECT_FALSE(card->Find(PurchaseBurst::kRingName)) << "the ring is gone";
    EXPECT_NEAR(card->transform().localScale().x, 1, 1e-3f);

    Item("00 - Character")->button->onClick.Invoke();  // owned: a plain selection
    app->Step();
    EXPECT_FALSE(Item("00 - Character")->gameObject()->Find(PurchaseBurst::kRingName));
}

TEST_F(StoreTest, TooFewDiamondsExplainThePriceAndSpendNothing) {
    Open({{"_DIAMOND", 150}});
    store().OpenShop();
    app->Step();
    Click("03 - Planet");
    // Gives the popup time to appear before its state is read.
    app->StepSeconds(0.3);
    EXPECT_EQ(Util::GetDiamond(), 150);
    EXPECT_FALSE(Saved::ItemIsUnlock.Get("03 - Planet"));
    EXPECT_EQ(Saved::SELECTED_ITEM.Get(), "00 - Character");
    DescriptionStore* popup = store().descriptionStore.get();
    EXPECT_TRUE(popup->shown());
    // The popup's gauge shows balance against price, 150 of 200, and the balance stays as it was.
    EXPECT_EQ(popup->fillImageShop->textRatio->text, "150 / 200");
    EXPECT_EQ(popup->text->text, "Unlock it with 200 diamonds");
}

// The popup of an item too dear shows the item itself, as the other locked items' popups do,
// also right after one of those (whose form once left the picture switched off).
TEST_F(StoreTest, ThePopupOfAnItemTooDearShowsItsTurningModel) {
    Open({{"_DIAMOND", 150}});
    store().OpenShop();
    app->Step();
    DescriptionStore* popup = store().descriptionStore.get();
    for (const char* before : {"", "04 - Visor"}) {
        SCOPED_TRACE(before);
        if (*before) {
            Click(before);  // locked by the best score
            app->StepSeconds(0.3);
            ASSERT_TRUE(popup->shown());
            popup->Hide();
            app->StepSeconds(0.3);
        }
        Click("03 - Planet");
        app->StepSeconds(0.3);
        ASSERT_TRUE(popup->shown());
        EXPECT_TRUE(popup->ui3DObject->gameObject()->activeInHierarchy());
        EXPECT_EQ(popup->ui3DObject->model.get(), Item("03 - Planet")->ui3DObject->model.get());
        EXPECT_NE(popup->ui3DObject->model.get(), nullptr);
        popup->Hide();
        app->StepSeconds(0.3);
    }
}

TEST_F(StoreTest, AnItemReachedByBestScoreIsNewUntilClickedAndStaysOpen) {
    Open({{"_BESTSCORE", 50}});
    store().OpenShop();
    app->Step();
    Unlockable* visor = Item("04 - Visor");
    EXPECT_TRUE(visor->IsUnlocked());
    EXPECT_TRUE(visor->newLabelShowing());
    Click("04 - Visor");
    EXPECT_FALSE(visor->newLabelShowing());
    EXPECT_EQ(Saved::SELECTED_ITEM.Get(), "04 - Visor");
    // Takes the score below the item's target after it has been reached. The item must stay open
    // because the unlock is kept apart from the score, and the new label must not come back.
    Util::SetBestScore(0);
    store().RefreshFillImage();
    EXPECT_TRUE(visor->IsUnlocked());
    EXPECT_FALSE(visor->newLabelShowing());
}

TEST_F(StoreTest, AStoredNameThatVanishedFallsBackToThePagesFirstItem) {
    // Neither name matches an item. Each page falls back on its own, and the repaired names are
    // written back to the prefs.
    Open({{"SELECTED ITEM", std::string("99 - Gone")}, {"SELECTED PLATFORM", std::string("Nope")}});
    EXPECT_EQ(Saved::SELECTED_ITEM.Get(), "00 - Character");
    EXPECT_EQ(Saved::SELECTED_PLATFORM.Get(), "00 - Default");
}

TEST_F(StoreTest, TheBadgeCountsNewItemsOnBothPagesAndGoesWhenAllWereSelected) {
    // Best score 150 opens two characters and one skin; five games open one more skin.
    Open({{"_BESTSCORE", 150}, {"numberOfPlay", 5}});
    // Two characters by score, one skin by score and one skin by games played make 4.
    EXPECT_EQ(Badge()->count(), 4);
    EXPECT_FLOAT_EQ(Badge()->canvasGroup->alpha, 1);
    EXPECT_EQ(Badge()->textNumBadge->text, "4");
    store().OpenShop();
    app->Step();
    for (const char* n : {"04 - Visor", "09 - Eight"}) Click(n);
    // The two remaining new items are skins, so the second page is opened before they are clicked.
    store().buttonSelectShops[1]->SimulateOnClicked();
    for (const char* n : {"04 - Ringed", "02 - Striped"}) Click(n);
    EXPECT_EQ(Badge()->count(), 0);
    EXPECT_FLOAT_EQ(Badge()->canvasGroup->alpha, 0);
}

TEST_F(StoreTest, SelectedSkinsAppearOnTheBallAndOnEveryPlatform) {
    fullGameScene = true;  // with the road laid
    Open({{"_DIAMOND", 1000}});
    app->StepSeconds(1);
    store().OpenShop();
    app->Step();
    Click("03 - Planet");
    auto* ball = world().FindObjectOfType<CharacterShopManager>();
    ASSERT_NE(ball, nullptr);
    // The chosen character is a child of the ball, and the ball's own renderer is off while it is
    // worn. Going back to the default removes the child and turns that renderer on again.
    ASSERT_EQ(ball->gameObject()->childCount(), 1);
    EXPECT_FALSE(ball->defaultRenderer->enabled());
    Click("00 - Character");
    // A further frame passes before the children are counted, so the removed model has time to go.
    app->Step();
    EXPECT_EQ(ball->gameObject()->childCount(), 0);
    EXPECT_TRUE(ball->defaultRenderer->enabled());

    store().buttonSelectShops[1]->SimulateOnClicked();
    Click("03 - Gear");
    app->StepSeconds(0.1);  // a platform laid just now dresses itself one frame after it starts
    // Every platform of the road ahead wears it.
    auto& road = GlobalVariable::listPlatform;
    // An empty road would let the loop below pass without checking a platform.
    ASSERT_GT(road.size(), 0u);
    for (size_t i = 0; i < road.size(); ++i)
        EXPECT_EQ(road[i]->platformShopManager->GetRendererCylinder()->gameObject()->name,
                  "03 - Gear")
            << i;
}

// A skin is lit when its object's name contains the item's name, so one item can light two.
TEST_F(StoreTest, PlatformSkinsMatchByContainment) {
    Start();
    rt::SceneObject* root = world().CreateObject("Platform");
    auto* shop = root->AddComponent<PlatformShopManager>();
    auto mat = rt::Material::Make(rt::Color::White());
    // The name "01 - Hex Big" contains "01 - Hex", so choosing the shorter name lights both, while
    // the default skin goes dark.
    for (const char* n : {"00 - Default", "01 - Hex", "01 - Hex Big"}) {
        rt::SceneObject* o = world().CreateObject(n, root);
        shop->cylinders.emplace_back(o->AddComponent<rt::MeshRenderer>(nullptr, mat));
    }
    auto lit = [&](int i) { return shop->cylinders[size_t(i)]->gameObject()->activeSelf(); };
    shop->OnPlatformChange("01 - Hex");
    EXPECT_FALSE(lit(0));
    EXPECT_TRUE(lit(1));
    EXPECT_TRUE(lit(2));
    // An unknown name keeps the first skin rather than no disc at all.
    shop->OnPlatformChange("42 - Nothing");
    EXPECT_TRUE(lit(0));
    // The fallback also turns off the skins lit by the earlier choice.
    EXPECT_FALSE(lit(1));
}

TEST_F(StoreTest, UncountedConditionsStayLockedUnlessStoredAndReadMinusOne) {
    // The items are built by hand, with targets but nothing stored for them.
    Start();
    rt::SceneObject* o = world().CreateObject("Lose Item");
    auto* lose = o->AddComponent<UnlockableWithNumberOfLose>();
    lose->target = 3;
    auto* streak =
        world().CreateObject("Streak Item")->AddComponent<UnlockableWithPlayXLevelsWithoutLose>();
    streak->target = 2;
    for (Unlockable* u : std::initializer_list<Unlockable*>{lose, streak}) {
        EXPECT_FALSE(u->IsUnlocked());
        ASSERT_TRUE(u->GetRatioFillAmount().has_value());
        // A progress of -1 stands for a condition that is not counted, as opposed to 0, which
        // would be a count that has not begun.
        EXPECT_EQ((*u->GetRatioFillAmount())[0], -1);
        // Storing the unlock is what opens the item. After that there is no ratio left to show, so
        // the optional is empty.
        u->isAlreadyUnlocked(true);
        EXPECT_TRUE(u->IsUnlocked());
        EXPECT_FALSE(u->GetRatioFillAmount().has_value());
    }
}

TEST_F(StoreTest, AnEmptyGaugeReadsZeroOfZero) {
    Start();
    rt::SceneObject* o = world().CreateObject("Gauge");
    auto* g = o->AddComponent<FillImageShop>();
    g->textRatio = world().CreateObject("Text", o)->AddComponent<rt::Text>();
    g->ImageToScale = world().CreateObject("Bar", o)->AddComponent<rt::RectTransform>();
    // A target of zero must not end in a division: the bar gets width 0 and the text still shows
    // both numbers.
    g->Refresh(0, 0);
    EXPECT_EQ(g->textRatio->text, "0 / 0");
    EXPECT_EQ(g->ImageToScale->transform()->localScale().x, 0);
    g->Refresh(-1, 5);  // an uncounted condition
    // The negative progress is held at 0, since -1 of 5 would otherwise turn the bar over with a
    // scale of -0.2.
    EXPECT_EQ(g->ImageToScale->transform()->localScale().x, 0);
}

TEST_F(StoreTest, TheDiamondLabelWaitsForTheGameScene) {
    Start();
    // The label skips its refresh outside scene 1, so the case first makes sure another scene is
    // running.
    ASSERT_NE(scene(), 1);
    rt::SceneObject* o = world().CreateObject("Total");
    auto* label = o->AddComponent<DiamondTotalShop>();
    label->text = o->AddComponent<rt::Text>();
    label->text->text = "untouched";
    Util::SetDiamond(42);
    // The balance is 42 by now, yet the text set by hand stays.
    label->Refresh();
    EXPECT_EQ(label->text->text, "untouched");
}

// --- first-start date -----------------------------------------------------------------------

class FirstStartDateTest : public GameTest {
  protected:
    // The clock function is static and the tests' version captures the fixture, so the real clock
    // is put back here.
    void TearDown() override {
        GameTest::TearDown();
        FirstStartDate::now = [] { return FirstStartDate::Clock::now(); };
    }
    FirstStartDate::Clock::time_point t0{std::chrono::seconds(1767225600)};
    // Starts equal to t0, which works because t0 is declared above it.
    FirstStartDate::Clock::time_point clock = t0;
};

TEST_F(FirstStartDateTest, TheStoredTextIsNegativeTicksAndReadsBack) {
    // A tick is 100 nanoseconds. The top bit makes the signed text negative, and the mask below
    // strips the upper two bits so the plain tick count can be compared.
    const std::string s = FirstStartDate::Encode(t0);
    EXPECT_EQ(s.front(), '-');
    // 2026-01-01 UTC in ticks since 0001-01-01, with the top bit set.
    EXPECT_EQ(uint64_t(std::stoll(s)) & ((1ULL << 62) - 1), 639028224000000000ULL);
    EXPECT_EQ(FirstStartDate::Decode(s), t0);
    // Covers empty text, words, digits followed by letters and a number too large for 64 bits.
    // Each gives an empty result instead of an exception.
    for (const char* bad : {"", "yesterday", "12abc", "99999999999999999999"})
        EXPECT_FALSE(FirstStartDate::Decode(bad).has_value()) << bad;
}

TEST_F(FirstStartDateTest, DaysCountWholeDaysFromTheFirstStart) {
    Start();
    FirstStartDate::now = [this] { return clock; };
    EXPECT_EQ(FirstStartDate::DaysSinceFirstStart(), 0);  // stores now
    // One second short of a full day still counts as 0 days; at exactly 24 hours the count becomes
    // 1.
    clock = t0 + std::chrono::hours(24) - std::chrono::seconds(1);
    EXPECT_EQ(FirstStartDate::DaysSinceFirstStart(), 0);
    clock = t0 + std::chrono::hours(24);
    EXPECT_EQ(FirstStartDate::DaysSinceFirstStart(), 1);
}

TEST_F(FirstStartDateTest, AnUnreadableDateIsReplacedByNow) {
    Start();
    Saved::dateFirstStart.Set("not a date");
    FirstStartDate::now = [this] { return clock; };
    // The read both returns the present time and stores it, so later reads count from a valid
    // date.
    EXPECT_EQ(FirstStartDate::Read(), t0);
    EXPECT_EQ(Saved::dateFirstStart.Get(), FirstStartDate::Encode(t0));
}

}  // namespace

namespace {

TEST_F(StoreTest, TheNextRunWearsTheStoredCharacter) {
    // The selection is stored before the scene loads and nothing is clicked, so the ball must pick
    // it up by itself at start.
    Open({{"SELECTED ITEM", std::string("03 - Planet")}});
    auto* ball = world().FindObjectOfType<CharacterShopManager>();
    ASSERT_NE(ball, nullptr);
    ASSERT_EQ(ball->gameObject()->childCount(), 1);
    EXPECT_EQ(ball->gameObject()->GetChild(0)->name, "03 - Planet");
    EXPECT_FALSE(ball->defaultRenderer->enabled());
}

}  // namespace
