#pragma once
// Reminders inviting the player back for a free gift: one evening 1, 3, 7, ... 90 days after
// the current start. Every start replaces the previous series, so it always counts from the
// last time the game was opened. Without the daily gift it only clears the shown ones.
#include <cstdint>

#include "platform/runtime/component.h"
#include "platform/runtime/routine.h"

class NotificationHelper : public rt::Component {
  public:
    RT_COMPONENT(NotificationHelper)

    static constexpr int kDays[] = {1, 3, 7, 15, 30, 45, 60, 75, 90};

    void ScheduleNotification();
    void SheduleNotificationDay(int day);
    // 19:00:00 local on the calendar day `day` days after the one of `now`.
    static int64_t ReminderTime(int64_t now, int day);

  protected:
    void Start() override;
    void Update() override;

  private:
    rt::Routine StartUp();
    double nextPoll_ = 0;
};
