#include "platform/services/notifications.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <sstream>

#include "platform/services/log.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/pref_codec.h"

namespace rt {
namespace {

const char kMagic[] = "pogward-notifications\t1";

int64_t WallClock() {
    return static_cast<int64_t>(std::time(nullptr));
}

}  // namespace

DesktopNotifications::DesktopNotifications(std::string path, std::function<int64_t()> now)
    : path_(std::move(path)), now_(now ? std::move(now) : WallClock) {
    if (path_.empty()) return;
    RemoveStaleTemporaries(path_);
    std::string error;
    auto text = ReadWholeFile(path_, &error);
    if (!text && error.empty()) return;
    if (text && Decode(*text, &list_)) return;
    list_.clear();
    std::string aside = MoveAside(path_, &error);
    log::Error("notifications file " + path_ + " unreadable; " +
               (aside.empty() ? "could not move it aside: " + error : "moved aside as " + aside));
}

int DesktopNotifications::NextId() {
    int id = 0;
    for (const auto& n : list_) id = std::max(id, n.id);
    return id + 1;
}

void DesktopNotifications::Schedule(const LocalNotification& n) {
    auto it = std::find_if(list_.begin(), list_.end(), [&](auto& o) { return o.id == n.id; });
    if (it != list_.end())
        *it = n;
    else
        list_.push_back(n);
    log::Debug("notification " + std::to_string(n.id) + " scheduled at " +
               std::to_string(n.fireTime) + ": " + n.title);
    Persist();
}

void DesktopNotifications::Cancel(int id) {
    auto before = list_.size();
    std::erase_if(list_, [&](auto& n) { return n.id == id; });
    if (list_.size() != before) Persist();
}

void DesktopNotifications::CancelAllScheduled() {
    std::erase_if(list_, [&](auto& n) { return !Shown(n); });
    Persist();
}

void DesktopNotifications::CancelAllDisplayed() {
    std::erase_if(list_, [&](auto& n) { return Shown(n); });
    Persist();
}

std::vector<LocalNotification> DesktopNotifications::pending() const {
    std::vector<LocalNotification> out;
    for (const auto& n : list_)
        if (!Shown(n)) out.push_back(n);
    return out;
}

void DesktopNotifications::Persist() {
    if (path_.empty()) return;
    std::string error;
    if (!WriteFileAtomically(path_, Encode(list_), &error))
        log::Error("notifications not saved, previous file kept: " + error);
}

std::string DesktopNotifications::Encode(const std::vector<LocalNotification>& list) {
    std::string body = std::string(kMagic) + "\n";
    for (const auto& n : list)
        body += "n\t" + std::to_string(n.id) + "\t" + std::to_string(n.fireTime) + "\t" +
                EscapePrefField(n.title) + "\t" + EscapePrefField(n.text) + "\n";
    char crc[16];
    std::snprintf(crc, sizeof crc, "%08x", Crc32(body));
    return body + "end\t" + std::to_string(list.size()) + "\t" + crc + "\n";
}

bool DesktopNotifications::Decode(const std::string& text, std::vector<LocalNotification>* out) {
    out->clear();
    if (text.empty() || text.back() != '\n') return false;
    size_t endStart = text.rfind('\n', text.size() - 2);
    if (endStart == std::string::npos) return false;
    std::string body = text.substr(0, endStart + 1);
    auto end = SplitTabs(text.substr(endStart + 1, text.size() - endStart - 2));
    char crc[16];
    std::snprintf(crc, sizeof crc, "%08x", Crc32(body));
    size_t count = 0;
    if (end.size() != 3 || end[0] != "end" || end[2] != crc || !ParseWhole(end[1], &count))
        return false;
    std::istringstream lines(body);
    std::string line;
    if (!std::getline(lines, line) || line != kMagic) return false;
    while (std::getline(lines, line)) {
        auto f = SplitTabs(line);
        LocalNotification n;
        if (f.size() != 5 || f[0] != "n" || !ParseWhole(f[1], &n.id) ||
            !ParseWhole(f[2], &n.fireTime) || !UnescapePrefField(f[3], &n.title) ||
            !UnescapePrefField(f[4], &n.text)) {
            out->clear();
            return false;
        }
        out->push_back(std::move(n));
    }
    if (out->size() != count) {
        out->clear();
        return false;
    }
    return true;
}

}  // namespace rt
