/*
 * Owns one implementation of each service and lends their addresses to the global Services table.
 * Install fills the table, and the destructor empties it before the members it points at are
 * destroyed.
 */
#include "platform/services/desktop_services.h"

#include "platform/services/log.h"
#include "platform/services/services.h"

namespace rt {

DesktopServices::LogFile::LogFile(const std::string& path) {
    log::OpenFile(path);
}
DesktopServices::LogFile::~LogFile() {
    log::CloseFile();
}

DesktopServices::DesktopServices(const DesktopServicesConfig& c)
    : logFile_(c.dataDir + "/pogward.log"),
      prefs(c.dataDir + "/prefs"),
      analytics(c.dataDir + "/analytics.jsonl"),
      notifications(c.dataDir + "/notifications.json"),
      translation(c.translationsDir, c.language),
      device(c.device) {}

DesktopServices::~DesktopServices() {
    auto& s = Services::Get();
    // Cleared only while the table still points at this instance, so destroying an older one
    // leaves a later Install by another intact.
    if (s.prefs == &prefs) s = Services{};
}

void DesktopServices::Install() {
    auto& s = Services::Get();
    s.prefs = &prefs;
    s.analytics = &analytics;
    s.haptics = &haptics;
    s.notifications = &notifications;
    s.translation = &translation;
    s.device = &device;
}

}  // namespace rt
