#include "publisher/event_manager.h"

#include <gtest/gtest.h>

#include "app/game_fixture.h"
#include "core/saved_state.h"
#include "platform/runtime/world.h"
#include "platform/services/services.h"
#include "publisher/on_clicked_event_listener.h"

namespace {

using Keys = std::vector<std::string>;

class EventManagerTest : public GameTest {
  protected:
    void SetUp() override { Start(); }
    const CapturedEvent& Last() { return analytics.events.back(); }
};

TEST_F(EventManagerTest, EveryEventSendsItsKeysInOrder) {
    const Keys tail{"character_name", "platform_name", "worldbuilder_number"};
    // The list is taken by value, so each case extends its own copy and the shared tail stays as
    // it is.
    auto with = [&](Keys head) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    struct Case {
        std::function<void()> send;
        std::string name;
        Keys keys;
    };
    // Four rows expect the same event name, so it is the keys that tell those events apart.
    const std::vector<Case> cases{
        {[] { EventManager::OnGameStart(); }, "OnGameStart", with({"count", "diamond", "bonus"})},
        {[] { EventManager::OnGameOver(31, true); }, "OnGameOver",
         with({"count", "score", "diamond", "bonus", "continue"})},
        {[] { EventManager::OnClickedWheelOfFortune(2); }, "OnWheelOfFortune",
         with({"count", "level", "diamond", "bonus"})},
        {[] { EventManager::OnClickedDailyReward(3); }, "OnDailyReward",
         with({"count", "day", "diamond", "bonus"})},
        {[] { EventManager::OnClicked("Play"); }, "OnUnlockCharacter", {"count", "buttonName"}},
        {[] { EventManager::OnUnlockCharacter("03 - Character"); },
         "OnUnlockCharacter",
         {"count", "character_name"}},
        {[] { EventManager::OnUnlockPlatform("02 - Default"); },
         "OnUnlockCharacter",
         {"count", "platform_name"}},
        {[] { EventManager::OnUnlockWorldBuilder(4); },
         "OnUnlockCharacter",
         {"count", "worldbuilder_number"}},
    };
    for (auto& c : cases) {
        c.send();
        EXPECT_EQ(Last().name, c.name);
        EXPECT_EQ(Last().keys(), c.keys) << c.name;
    }
    // Entry 1 is the game over sent with 31 and true. By its keys, value 4 is "continue" and value
    // 1 is "score". The index relies on Start having sent no event of its own.
    EXPECT_EQ(std::get<bool>(analytics.events[1].values[4].second), true);
    EXPECT_EQ(std::get<int>(analytics.events[1].values[1].second), 31);
}

TEST_F(EventManagerTest, AFreshInstallReportsTheDefaultsAndLaterValuesAreReadWhenSent) {
    EventManager::OnGameStart();
    // This refers into the captured list, so it must not be used once another event has been
    // added; the checks after the second send call Last() again.
    const auto& v = Last().values;
    EXPECT_EQ(std::get<int>(v[0].second), 0);
    EXPECT_EQ(std::get<int>(v[1].second), 0);
    EXPECT_EQ(std::get<int>(v[2].second), 0);
    EXPECT_EQ(std::get<std::string>(v[3].second), "00 - Character");
    EXPECT_EQ(std::get<std::string>(v[4].second), "00 - Default");
    EXPECT_EQ(std::get<int>(v[5].second), 0);
    Saved::DIAMOND.Set(17);
    Saved::QuivraKit_GameCount.Set(4);
    EventManager::OnGameStart();
    EXPECT_EQ(std::get<int>(Last().values[0].second), 4);
    EXPECT_EQ(std::get<int>(Last().values[1].second), 17);
}

// The count belongs to the kit: whatever it stored is reported and left as it is.
TEST_F(EventManagerTest, TheKitsGameCountIsOnlyRead) {
    app->prefs().SetInt("QuivraKit_GameCount", -3);
    EventManager::OnGameOver(5, false);
    EXPECT_EQ(std::get<int>(Last().values[0].second), -3);
    EXPECT_EQ(app->prefs().GetInt("QuivraKit_GameCount", 0), -3);
}

TEST_F(EventManagerTest, AFailingSinkIsDropped) {
    struct Throws : rt::AnalyticsSink {
        // An int is thrown, so a handler for std::exception alone would let it through.
        void CustomEvent(const std::string&, const rt::AnalyticsParams&) override { throw 1; }
    } broken;
    rt::Services::Get().analytics = &broken;
    EXPECT_NO_THROW(EventManager::OnGameOver(1, false));
    // The broken sink is a local object, so the pointer has to be put back before the test ends.
    rt::Services::Get().analytics = &analytics;
}

TEST_F(EventManagerTest, ATrackedButtonReportsWhenItStartsAndOnEveryClick) {
    app->Step();
    rt::Event<> click;
    rt::SceneObject* b = world().CreateObject("ButtonShop");
    // The object is kept inactive until the button pointer is set, so the component cannot start
    // without one.
    b->SetActive(false);
    b->AddComponent<OnClickedEventListener>()->button = &click;
    b->SetActive(true);
    // Taken before the step, because the first report is sent when the component starts. One
    // report for the start and two for the clicks make three.
    const size_t before = analytics.events.size();
    app->Step();
    ASSERT_EQ(analytics.events.size(), before + 1);
    EXPECT_EQ(std::get<std::string>(Last().values[1].second), "ButtonShop");
    click.Invoke();
    click.Invoke();
    EXPECT_EQ(analytics.events.size(), before + 3);
    world().Destroy(b);
    app->Step();
    click.Invoke();  // unsubscribed with the button gone
    EXPECT_EQ(analytics.events.size(), before + 3);
}

}  // namespace
