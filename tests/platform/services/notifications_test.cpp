#include "platform/services/notifications.h"

#include <gtest/gtest.h>

#include "platform/storage/temp_dir.h"

namespace {

class NotificationsTest : public ::testing::Test {
  protected:
    testutil::TempDir dir;
    testutil::LogCapture logs{dir};
    std::string path = dir / "notifications";
    int64_t now = 1'000'000;
    std::function<int64_t()> clock = [this] { return now; };
};

TEST_F(NotificationsTest, ScheduledOnesArePersistedAndReloaded) {
    {
        rt::DesktopNotifications n(path, clock);
        for (int day : {1, 3, 7}) {
            int id = n.NextId();
            n.Schedule(
                {id, "Daily\treward", "Come back\nfor a gift \xE2\x99\xA5", now + day * 86400});
        }
        n.Cancel(2);
    }
    rt::DesktopNotifications n(path, clock);
    ASSERT_EQ(n.all().size(), 2u);
    EXPECT_EQ(n.all()[0].id, 1);
    EXPECT_EQ(n.all()[1].id, 3);
    EXPECT_EQ(n.all()[1].fireTime, now + 7 * 86400);
    EXPECT_EQ(n.all()[0].title, "Daily\treward");
    EXPECT_EQ(n.all()[0].text, "Come back\nfor a gift \xE2\x99\xA5");
    EXPECT_EQ(n.NextId(), 4);
}

TEST_F(NotificationsTest, ClearingShownOnesKeepsTheScheduledAndViceVersa) {
    rt::DesktopNotifications n(path, clock);
    n.Schedule({1, "past", "", now - 10});
    n.Schedule({2, "future", "", now + 10});
    n.Schedule({2, "future, replaced", "", now + 20});  // same id replaces
    EXPECT_EQ(n.pending().size(), 1u);
    n.CancelAllDisplayed();
    ASSERT_EQ(n.all().size(), 1u);
    EXPECT_EQ(n.all()[0].title, "future, replaced");
    n.CancelAllScheduled();
    EXPECT_TRUE(n.all().empty());
    EXPECT_TRUE(rt::DesktopNotifications(path, clock).all().empty());
}

TEST_F(NotificationsTest, DamagedFileIsMovedAsideAndForgotten) {
    {
        rt::DesktopNotifications n(path, clock);
        n.Schedule({1, "t", "x", now + 5});
    }
    std::string good = testutil::Slurp(path);
    testutil::Spit(path, good.substr(0, good.size() - 3));
    rt::DesktopNotifications n(path, clock);
    EXPECT_TRUE(n.all().empty());
    EXPECT_EQ(testutil::Slurp(path + ".corrupt-1"), good.substr(0, good.size() - 3));
    EXPECT_NE(logs.text().find(path + ".corrupt-1"), std::string::npos);
}

}  // namespace
