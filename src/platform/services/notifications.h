#pragma once
// Local notifications: reminders the device shows at a given time, even with the game closed.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace rt {

struct LocalNotification {
    int id = 0;
    std::string title;
    std::string text;      // the message
    int64_t fireTime = 0;  // seconds since the Unix epoch
    int64_t delay = 0;     // seconds from scheduling to fireTime
    std::string ticker;    // the line shown in the status bar as it arrives
    bool sound = true;
    bool vibrate = true;
    std::vector<int> vibratePattern;  // milliseconds, alternately waiting and vibrating
    bool light = true;
    int lightOnMs = 1000, lightOffMs = 1000;
    std::string smallIcon;                   // a facility icon name
    float smallIconColor[4] = {1, 1, 1, 1};  // its tint, RGBA 0..1
    std::string largeIcon;                   // an application resource name
    bool inexact = true;                     // the device may shift the delivery to save power
};

class Notifications {
  public:
    virtual ~Notifications() = default;
    virtual int NextId() = 0;  // an identifier no scheduled notification uses
    virtual void Schedule(const LocalNotification& n) = 0;  // same id: replaces
    virtual void Cancel(int id) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void CancelAllDisplayed() = 0;  // clear the ones already shown
    virtual void Poll() {}                  // while the game runs: deliver the due ones
};

// Desktop: nothing runs while the game is closed, so the facility starts empty and keeps the
// notifications of this session in a JSON file (written atomically) for tools and tests to
// read; one whose time has passed counts as shown until cleared, and is logged once when it
// falls due while the game runs (Poll).
class DesktopNotifications : public Notifications {
  public:
    // path "" keeps them in memory only; else the file is rewritten empty at once.
    // now: seconds since the Unix epoch.
    explicit DesktopNotifications(std::string path, std::function<int64_t()> now = nullptr);

    int NextId() override;
    void Schedule(const LocalNotification& n) override;
    void Cancel(int id) override;
    void CancelAllScheduled() override;
    void CancelAllDisplayed() override;

    // Every notification known, in scheduling order (shown ones included until cleared).
    const std::vector<LocalNotification>& all() const { return list_; }
    std::vector<LocalNotification> pending() const;

    // Logs the ones that fell due since the last call.
    void Poll() override;

    static std::string Encode(const std::vector<LocalNotification>& list);

  private:
    void Persist();
    bool Shown(const LocalNotification& n) const { return n.fireTime <= now_(); }

    std::string path_;
    std::function<int64_t()> now_;
    std::vector<LocalNotification> list_;
    std::vector<int> announced_;
};

}  // namespace rt
