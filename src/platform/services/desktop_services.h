#pragma once
// The desktop implementations of every service, living in one data folder:
//   prefs            the preference store
//   analytics.jsonl  analytics events
//   notifications.json  this session's local notifications
//   pogward.log      the log
#include <string>

#include "platform/services/analytics.h"
#include "platform/services/device_info.h"
#include "platform/services/haptics.h"
#include "platform/services/notifications.h"
#include "platform/services/translation.h"
#include "platform/storage/preference_store.h"

namespace rt {

struct DesktopServicesConfig {
    std::string dataDir;  // must exist (see PrepareDataDir)
    std::string translationsDir = "assets/translations";
    std::string language = "en";
    DeviceInfo device;
};

class DesktopServices {
  public:
    explicit DesktopServices(const DesktopServicesConfig& config);
    ~DesktopServices();  // withdraws itself from Services and closes the log file
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    // Points Services::Get() at these implementations.
    void Install();

  private:
    struct LogFile {
        explicit LogFile(const std::string& path);
        ~LogFile();
    } logFile_;  // first, so that loading the others can already log to the file

  public:
    PreferenceStore prefs;
    JsonlAnalyticsSink analytics;
    DesktopHaptics haptics;
    DesktopNotifications notifications;
    TableTranslation translation;
    DeviceInfo device;
};

}  // namespace rt
