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
    std::string text;
    int64_t fireTime = 0;  // seconds since the Unix epoch
};

class Notifications {
  public:
    virtual ~Notifications() = default;
    virtual int NextId() = 0;  // an identifier no scheduled notification uses
    virtual void Schedule(const LocalNotification& n) = 0;  // same id: replaces
    virtual void Cancel(int id) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void CancelAllDisplayed() = 0;  // clear the ones already shown
};

// Desktop: nothing is shown. Scheduled notifications are recorded and kept in a file (written
// atomically); one whose time has passed counts as shown until cleared.
class DesktopNotifications : public Notifications {
  public:
    // path "" keeps them in memory only. now: seconds since the Unix epoch.
    explicit DesktopNotifications(std::string path, std::function<int64_t()> now = nullptr);

    int NextId() override;
    void Schedule(const LocalNotification& n) override;
    void Cancel(int id) override;
    void CancelAllScheduled() override;
    void CancelAllDisplayed() override;

    // Every notification known, in scheduling order (shown ones included until cleared).
    const std::vector<LocalNotification>& all() const { return list_; }
    std::vector<LocalNotification> pending() const;

    static std::string Encode(const std::vector<LocalNotification>& list);
    static bool Decode(const std::string& text, std::vector<LocalNotification>* out);

  private:
    void Persist();
    bool Shown(const LocalNotification& n) const { return n.fireTime <= now_(); }

    std::string path_;
    std::function<int64_t()> now_;
    std::vector<LocalNotification> list_;
};

}  // namespace rt
