/*
 * Schedules a series of local reminders and polls the notification facility about once a second.
 * Start launches a routine that waits for the A/B testing object, clears what is displayed and, if
 * the daily gift flag is on, rebuilds the series day by day. Without a facility, nothing is
 * scheduled, cleared or polled.
 */
#include "shell/notification_helper.h"

#include "core/debug.h"
#include "core/saved_state.h"
#include "platform/runtime/time.h"
#include "platform/runtime/wall_clock.h"
#include "platform/services/log.h"
#include "platform/services/notifications.h"
#include "platform/services/services.h"
#include "publisher/quivra_kit_ab_testing.h"
#include "scoring/term.h"

namespace {
rt::Notifications* Facility() {
    return rt::Services::Get().notifications;
}
}  // namespace

int64_t NotificationHelper::ReminderTime(int64_t now, int day) {
    rt::LocalDateTime d = rt::WallClock::ToLocal(now);
    // Built from the calendar date, so a clock change in between moves no reminder off 19:00.
    d.day += day;
    // The day may now lie past the month's end, which FromLocal has to carry over: 30 January plus
    // 3 is passed as day 33, meaning 2 February.
    d.hour = 19;
    d.minute = 0;
    d.second = 0;
    return rt::WallClock::FromLocal(d);
}

void NotificationHelper::Start() {
    StartRoutine(StartUp());
}

rt::Routine NotificationHelper::StartUp() {
    while (!QuivraKitABTesting::instance) co_await rt::NextFrame();
    co_await rt::NextFrame();
    // Copied here, so a change of the flag during the waits below has no effect on this start.
    const bool on = Debug::FORCE_ACTIVATE_DAILY_GIFT;
    co_await rt::WaitRealSeconds(0.3f);
    if (rt::Notifications* n = Facility()) n->CancelAllDisplayed();
    if (!on) co_return;
    co_await rt::WaitRealSeconds(1);
    Saved::NotificationHelper.Set(0);
    ScheduleNotification();
}

void NotificationHelper::ScheduleNotification() {
    rt::Notifications* n = Facility();
    if (!n) return;
    // Each reminder takes its id from NextId, so the old series is cancelled first instead of
    // relying on matching ids to replace it.
    n->CancelAllScheduled();
    for (int day : kDays) SheduleNotificationDay(day);
}

void NotificationHelper::SheduleNotificationDay(int day) {
    rt::Notifications* facility = Facility();
    if (!facility) return;
    rt::log::Info("&&&&&&&&&& ScheduleNotification &&&&&&&& day = " + std::to_string(day));
    const int64_t now = rt::WallClock::Now();
    rt::LocalNotification n;
    n.id = facility->NextId();
    n.fireTime = ReminderTime(now, day);
    // Both values rest on one reading of the clock: at 20:00, day 1 gives 23 hours if no clock
    // change falls between.
    n.delay = n.fireTime - now;
    n.title = Scoring::Term("DAILY_REWARD", "Daily reward");
    n.text = Scoring::Term("NOTIFICATION", "Your free gift is waiting!");
    n.ticker = Scoring::Term("GET_YOUR_FREE_DIAMOND", "Get your free diamonds");
    n.sound = true;
    n.vibrate = true;
    n.vibratePattern = {500, 500, 500, 500, 500, 500};
    n.light = true;
    n.lightOnMs = 1000;
    n.lightOffMs = 1000;
    n.smallIcon = "heart";
    const float tint[4] = {0, 0.6f, 1, 1};
    for (int k = 0; k < 4; ++k) n.smallIconColor[k] = tint[k];
    n.largeIcon = "app_icon";
    n.inexact = true;
    facility->Schedule(n);
}

void NotificationHelper::Update() {
    const double now = rt::Time::realtimeSinceStartup();
    if (now < nextPoll_) return;
    // Counted from now, so a long stall leads to one poll and not a burst.
    nextPoll_ = now + 1;
    if (rt::Notifications* n = Facility()) n->Poll();
}
