#include "shell/notification_helper.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "../app/game_fixture.h"
#include "../platform/storage/temp_dir.h"
#include "core/debug.h"
#include "platform/runtime/wall_clock.h"
#include "platform/runtime/world.h"
#include "platform/services/notifications.h"
#include "platform/services/services.h"

namespace {

// Runs with a time zone that changes to summer time on the last Sunday of March.
class ZoneGuard {
  public:
    explicit ZoneGuard(const char* tz) {
        // The old value is copied before setenv replaces it, and had_ tells an unset variable from
        // an empty one so the destructor can restore either.
        if (const char* old = std::getenv("TZ")) old_ = old, had_ = true;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~ZoneGuard() {
        if (had_)
            setenv("TZ", old_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

  private:
    std::string old_;
    bool had_ = false;
};

class NotificationHelperTest : public GameTest {
  protected:
    void TearDown() override {
        GameTest::TearDown();
        // The clock source is a lambda holding this fixture, so it must be removed before the
        // fixture is destroyed. The debug flag is global and would otherwise leak into later
        // tests.
        rt::WallClock::SetSource(nullptr);
        Debug::FORCE_ACTIVATE_DAILY_GIFT = false;
    }
    // One start of the game at `clock`, until its series is in place.
    std::vector<rt::LocalNotification> StartAt(bool gift) {
        AppConfig cfg;
        cfg.dataDir = dir.path();
        cfg.flags = {{"FORCE_ACTIVATE_DAILY_GIFT", gift}};
        StartToGameScene(std::move(cfg));
        app->StepSeconds(3);
        auto* n = static_cast<rt::DesktopNotifications*>(rt::Services::Get().notifications);
        return n ? n->pending() : std::vector<rt::LocalNotification>{};
    }
    testutil::TempDir dir;
    int64_t clock = 0;
};

TEST_F(NotificationHelperTest, TheSeriesLandsAtSevenInTheEveningAcrossASummerTimeChange) {
    ZoneGuard zone("Europe/Paris");
    // Friday 27 March 2026, 23:30; clocks go forward in the night from Saturday to Sunday.
    clock = rt::WallClock::FromLocal({2026, 3, 27, 23, 30, 0});
    rt::WallClock::SetSource([this] { return clock; });
    // From 23:30 to 19:00 the next day is 19 hours and 30 minutes, 70200 s.
    EXPECT_EQ(NotificationHelper::ReminderTime(clock, 1) - clock, 19 * 3600 + 1800);
    // Saturday 19:00 to Monday 19:00 is 47 hours: one hour was skipped on Sunday.
    EXPECT_EQ(
        NotificationHelper::ReminderTime(clock, 3) - NotificationHelper::ReminderTime(clock, 1),
        47 * 3600);

    const std::vector<rt::LocalNotification> series = StartAt(true);
    ASSERT_EQ(series.size(), 9u);
    const int days[] = {1, 3, 7, 15, 30, 45, 60, 75, 90};
    for (size_t k = 0; k < 9; ++k) {
        // Converting there and back turns a day beyond the month's end into a real date: 27 + 7 =
        // 34 March becomes 3 April. Noon keeps the date clear of the night-time clock change.
        const rt::LocalDateTime want =
            rt::WallClock::ToLocal(rt::WallClock::FromLocal({2026, 3, 27 + days[k], 12, 0, 0}));
        const rt::LocalDateTime got = rt::WallClock::ToLocal(series[k].fireTime);
        EXPECT_EQ(got.year * 10000 + got.month * 100 + got.day,
                  want.year * 10000 + want.month * 100 + want.day)
            << days[k];
        EXPECT_EQ(got.hour * 3600 + got.minute * 60 + got.second, 19 * 3600) << days[k];
        // The delay is counted in real seconds, so it includes the hour lost on Sunday.
        EXPECT_EQ(series[k].delay, series[k].fireTime - clock);
        EXPECT_EQ(series[k].vibratePattern.size(), 6u);
        EXPECT_EQ(series[k].largeIcon, "app_icon");
        EXPECT_TRUE(series[k].inexact);
    }
}

// Every game-scene load schedules the series again, within one run of the program too: the
// new series replaces the old one instead of joining it.
TEST_F(NotificationHelperTest, TwoStartsOnOneDayLeaveOneSeriesAndWithoutTheGiftNone) {
    clock = rt::WallClock::FromLocal({2026, 7, 1, 9, 0, 0});
    rt::WallClock::SetSource([this] { return clock; });
    EXPECT_EQ(StartAt(true).size(), 9u);
    clock += 5 * 3600;
    const int loads = world().scenes().loadCount();
    world().scenes().LoadScene(1);
    ASSERT_TRUE(StepUntil([&] { return world().scenes().loadCount() > loads; }));
    app->StepSeconds(3);
    auto* n = static_cast<rt::DesktopNotifications*>(rt::Services::Get().notifications);
    ASSERT_TRUE(n);
    const std::vector<rt::LocalNotification> again = n->pending();
    ASSERT_EQ(again.size(), 9u);
    EXPECT_EQ(again[0].fireTime, rt::WallClock::FromLocal({2026, 7, 2, 19, 0, 0}));
    const std::string json = testutil::Slurp(dir / "notifications.json");
    EXPECT_NE(json.find("\"largeIcon\": \"app_icon\""), std::string::npos);
    EXPECT_TRUE(StartAt(false).empty());
    EXPECT_EQ(testutil::Slurp(dir / "notifications.json"), "{\"notifications\": []}\n");
}

}  // namespace
