/*
 * Keeps a list of notifications in memory and mirrors it to a JSON file after changes. Whether an
 * entry is pending or shown is not stored: it follows from comparing fireTime with the clock at
 * the moment of asking, so entries change sides without any call. The list is the authority and
 * the file is only written here, never read back. Poll has to be called regularly for due entries
 * to reach the log, and it leaves the list and the file alone.
 */
#include "platform/services/notifications.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <sstream>

#include "platform/runtime/wall_clock.h"
#include "platform/services/json_text.h"
#include "platform/services/log.h"
#include "platform/storage/atomic_file.h"

namespace rt {
namespace {

int64_t CalendarNow() {
    return WallClock::Now();
}

}  // namespace

// Without a clock argument the wall clock is used; tests can pass their own to move time by hand.
DesktopNotifications::DesktopNotifications(std::string path, std::function<int64_t()> now)
    : path_(std::move(path)), now_(now ? std::move(now) : CalendarNow) {
    // A save killed half-way leaves its temporary beside the file; the next start sweeps it.
    if (int n = RemoveStaleTemporaries(path_))
        log::Info("notifications: removed " + std::to_string(n) +
                  " temporary file(s) of an interrupted save");
    // The list is still empty here, so this replaces what an earlier session left with an empty
    // array.
    Persist();
}

void DesktopNotifications::Poll() {
    for (const auto& n : list_) {
        // Remembering the id is what keeps a due entry, which stays in the list until cleared,
        // from being logged at every call.
        if (!Shown(n) || std::find(announced_.begin(), announced_.end(), n.id) != announced_.end())
            continue;
        announced_.push_back(n.id);
        log::Info("notification " + std::to_string(n.id) + " due: " + n.title + " - " + n.text);
    }
}

// One above the highest id in the list, so gaps are not filled: ids 3 and 7 give 8, and an empty
// list gives 1.
int DesktopNotifications::NextId() {
    int id = 0;
    for (const auto& n : list_) id = std::max(id, n.id);
    return id + 1;
}

void DesktopNotifications::Schedule(const LocalNotification& n) {
    auto it = std::find_if(list_.begin(), list_.end(), [&](auto& o) { return o.id == n.id; });
    // Replacing in place keeps the entry's position, and so the scheduling order that all() and
    // the file show.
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
    // An unknown id changes nothing, so the file is not rewritten for it.
    if (list_.size() != before) Persist();
}

void DesktopNotifications::CancelAllScheduled() {
    // The boundary is inclusive: at time 100 an entry for 100 counts as shown and stays, while one
    // for 101 is removed.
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
    // A failed save is only logged; the list keeps the change, and the next save writes the whole
    // list again.
    if (!WriteFileAtomically(path_, Encode(list_), &error))
        log::Error("notifications not saved, previous file kept: " + error);
}

// Writes one object per line, with strings passed through JsonQuote. It depends on the argument
// alone, so it can be called without an instance.
std::string DesktopNotifications::Encode(const std::vector<LocalNotification>& list) {
    auto b = [](bool v) { return v ? "true" : "false"; };
    auto f = [](float v) {
        char buf[32];
        // %g drops trailing zeros: 1 is written as 1 and 0.5 as 0.5.
        std::snprintf(buf, sizeof buf, "%g", double(v));
        return std::string(buf);
    };
    std::string out = "{\"notifications\": [";
    for (size_t i = 0; i < list.size(); ++i) {
        const LocalNotification& n = list[i];
        std::string pattern;
        // The separator goes before each element but the first, so {0, 200} becomes "0, 200" and
        // an empty pattern leaves [].
        for (size_t k = 0; k < n.vibratePattern.size(); ++k)
            pattern += (k ? ", " : "") + std::to_string(n.vibratePattern[k]);
        out += std::string(i ? "," : "") + "\n  {\"id\": " + std::to_string(n.id) +
               ", \"fireTime\": " + std::to_string(n.fireTime) +
               ", \"delay\": " + std::to_string(n.delay) + ", \"title\": " + JsonQuote(n.title) +
               ", \"message\": " + JsonQuote(n.text) + ", \"ticker\": " + JsonQuote(n.ticker) +
               ", \"sound\": " + b(n.sound) + ", \"vibrate\": " + b(n.vibrate) +
               ", \"vibratePattern\": [" + pattern + "], \"light\": " + b(n.light) +
               ", \"lightOnMs\": " + std::to_string(n.lightOnMs) +
               ", \"lightOffMs\": " + std::to_string(n.lightOffMs) +
               ", \"smallIcon\": " + JsonQuote(n.smallIcon) + ", \"smallIconColor\": [" +
               f(n.smallIconColor[0]) + ", " + f(n.smallIconColor[1]) + ", " +
               f(n.smallIconColor[2]) + ", " + f(n.smallIconColor[3]) +
               "], \"largeIcon\": " + JsonQuote(n.largeIcon) + ", \"inexact\": " + b(n.inexact) +
               "}";
    }
    return out + (list.empty() ? "]}\n" : "\n]}\n");
}

}  // namespace rt
