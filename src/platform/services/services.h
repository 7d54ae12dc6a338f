#pragma once
// Service locator: the narrow interfaces through which the game reaches the device.
// The application fills it at start-up (DesktopServices::Install); tests fill it with their own
// fakes. Null means absent. Each type has its own header in storage/ or services/.
namespace rt {

class PreferenceStore;
class AnalyticsSink;
class Haptics;
class Notifications;
class Translation;
struct DeviceInfo;

struct Services {
    PreferenceStore* prefs = nullptr;
    AnalyticsSink* analytics = nullptr;
    Haptics* haptics = nullptr;
    Notifications* notifications = nullptr;
    Translation* translation = nullptr;
    DeviceInfo* device = nullptr;

    static Services& Get();
};

}  // namespace rt
