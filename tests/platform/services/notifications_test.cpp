/*
 * Checks the desktop version of local notifications, which keeps its list in a JSON file and logs
 * a reminder when it falls due. Time comes from a clock function passed to the constructor, so the
 * tests move it by hand and call Poll themselves. Scheduling and cancelling change the list, which
 * the tests see through all(), pending() and the file.
 */
#include "platform/services/notifications.h"

#include <gtest/gtest.h>

#include "platform/storage/temp_dir.h"

namespace {

// A reminder with the fields these tests look at; the rest keep their defaults.
rt::LocalNotification Note(int id, std::string title, std::string text, int64_t fireTime) {
    rt::LocalNotification n;
    n.id = id;
    n.title = std::move(title);
    n.text = std::move(text);
    n.fireTime = fireTime;
    return n;
}

// The order of the members matters: the log capture and the path are both built from dir, so dir
// has to come first. The clock reads now through this, so a test that changes now moves the time
// for a service already constructed.
class NotificationsTest : public ::testing::Test {
  protected:
    testutil::TempDir dir;
    testutil::LogCapture logs{dir};
    std::string path = dir / "notifications";
    int64_t now = 1'000'000;
    std::function<int64_t()> clock = [this] { return now; };
};

TEST_F(NotificationsTest, TheFileHoldsEveryFieldAsJsonAndANewStartClearsIt) {
    {
        rt::DesktopNotifications n(path, clock);
        // The ids come out as 1, 2 and 3, and the first reminder fires at 1000000 + 86400 =
        // 1086400, the value looked for in the file below.
        for (int day : {1, 3, 7}) {
            rt::LocalNotification r;
            r.id = n.NextId();
            r.title = "Daily\treward \"x\"";
            r.text = "Come back\nfor a gift \xE2\x99\xA5";
            r.fireTime = now + day * 86400;
            r.delay = day * 86400;
            r.ticker = "t";
            r.vibratePattern = {500, 500};
            r.smallIcon = "heart";
            r.smallIconColor[1] = 0.6f;
            r.largeIcon = "app_icon";
            n.Schedule(r);
        }
        // Removes the middle one of three; the next id is still 4, so a cancelled id is not handed
        // out again.
        n.Cancel(2);
        EXPECT_EQ(n.NextId(), 4);
        const std::string json = testutil::Slurp(path);
        // Matches one whole entry, so field order, spacing and defaults all count: sound, light
        // and the other fields not set above must be written too, and 0.6f must print as 0.6.
        EXPECT_NE(json.find("\"id\": 1, \"fireTime\": 1086400, \"delay\": 86400, "
                            "\"title\": \"Daily\\treward \\\"x\\\"\", \"message\": "
                            "\"Come back\\nfor a gift \xE2\x99\xA5\", \"ticker\": \"t\", "
                            "\"sound\": true, \"vibrate\": true, \"vibratePattern\": [500, 500], "
                            "\"light\": true, \"lightOnMs\": 1000, \"lightOffMs\": 1000, "
                            "\"smallIcon\": \"heart\", \"smallIconColor\": [1, 0.6, 1, 1], "
                            "\"largeIcon\": \"app_icon\", \"inexact\": true}"),
                  std::string::npos)
            << json;
        EXPECT_EQ(json.find("\"id\": 2"), std::string::npos);
        EXPECT_NE(json.find("\"id\": 3"), std::string::npos);
    }
    // A second start on the same path forgets the reminders of the first and rewrites the file at
    // once, before anything is scheduled.
    rt::DesktopNotifications again(path, clock);
    EXPECT_TRUE(again.all().empty());
    EXPECT_EQ(testutil::Slurp(path), "{\"notifications\": []}\n");
}

TEST_F(NotificationsTest, ADueOneIsLoggedOnceWhileTheGameRuns) {
    rt::DesktopNotifications n(path, clock);
    n.Schedule(Note(1, "Gift", "waiting", now + 10));
    n.Poll();
    EXPECT_EQ(logs.text().find("due: Gift"), std::string::npos);
    // Now equals the fire time exactly, which already counts as due.
    now += 10;
    n.Poll();
    n.Poll();
    const std::string text = logs.text();
    const size_t at = text.find("notification 1 due: Gift - waiting");
    ASSERT_NE(at, std::string::npos);
    // The text "due: Gift" starts 15 characters into the match, so a search from 20 on skips it
    // and finds only a second report.
    EXPECT_EQ(text.find("due: Gift", at + 20), std::string::npos);
}

TEST_F(NotificationsTest, ClearingShownOnesKeepsTheScheduledAndViceVersa) {
    rt::DesktopNotifications n(path, clock);
    // Already past when scheduled, so it counts as shown and not as pending. Only id 2 is left in
    // pending(), once, because its second Schedule replaced the first.
    n.Schedule(Note(1, "past", "", now - 10));
    n.Schedule(Note(2, "future", "", now + 10));
    n.Schedule(Note(2, "future, replaced", "", now + 20));  // same id replaces
    EXPECT_EQ(n.pending().size(), 1u);
    n.CancelAllDisplayed();
    ASSERT_EQ(n.all().size(), 1u);
    EXPECT_EQ(n.all()[0].title, "future, replaced");
    n.CancelAllScheduled();
    EXPECT_TRUE(n.all().empty());
}

}  // namespace
