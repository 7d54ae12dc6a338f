// The desktop notifications on any sequence of schedules, cancels and clock moves: the list
// follows a plain model of what each call means, ids stay unique, NextId() is never in use,
// and the file text is strict JSON that reads back to every field scheduled (strings exactly
// when they were valid UTF-8, valid UTF-8 in any case).
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/services/log.h"
#include "platform/services/notifications.h"
#include "strict_json.h"

namespace {

using fuzzjson::Value;

void Check(bool ok) {
    if (!ok) std::abort();
}

const Value& Member(const Value& o, size_t index, const char* key) {
    Check(o.kind == Value::Object && index < o.keys.size() && o.keys[index] == key);
    return o.items[index];
}

int64_t Integer(const Value& v) {
    Check(v.kind == Value::Number);
    int64_t n = 0;
    const char* end = v.text.data() + v.text.size();
    const auto r = std::from_chars(v.text.data(), end, n);
    Check(r.ec == std::errc() && r.ptr == end);
    return n;
}

void SameText(const Value& v, const std::string& want) {
    Check(v.kind == Value::String);
    if (fuzzjson::ValidUtf8(want)) Check(v.text == want);
}

void SameBool(const Value& v, bool want) {
    Check(v.kind == Value::Bool && v.b == want);
}

void CheckFile(const std::vector<rt::LocalNotification>& list) {
    const std::string text = rt::DesktopNotifications::Encode(list);
    const std::optional<Value> doc = fuzzjson::Reader(text).Document();
    Check(doc.has_value());
    const Value& all = Member(*doc, 0, "notifications");
    Check(doc->keys.size() == 1 && all.kind == Value::Array && all.items.size() == list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const rt::LocalNotification& n = list[i];
        const Value& o = all.items[i];
        Check(o.keys.size() == 16);
        Check(Integer(Member(o, 0, "id")) == n.id);
        Check(Integer(Member(o, 1, "fireTime")) == n.fireTime);
        Check(Integer(Member(o, 2, "delay")) == n.delay);
        SameText(Member(o, 3, "title"), n.title);
        SameText(Member(o, 4, "message"), n.text);
        SameText(Member(o, 5, "ticker"), n.ticker);
        SameBool(Member(o, 6, "sound"), n.sound);
        SameBool(Member(o, 7, "vibrate"), n.vibrate);
        const Value& pattern = Member(o, 8, "vibratePattern");
        Check(pattern.kind == Value::Array && pattern.items.size() == n.vibratePattern.size());
        for (size_t k = 0; k < n.vibratePattern.size(); ++k)
            Check(Integer(pattern.items[k]) == n.vibratePattern[k]);
        SameBool(Member(o, 9, "light"), n.light);
        Check(Integer(Member(o, 10, "lightOnMs")) == n.lightOnMs);
        Check(Integer(Member(o, 11, "lightOffMs")) == n.lightOffMs);
        SameText(Member(o, 12, "smallIcon"), n.smallIcon);
        const Value& color = Member(o, 13, "smallIconColor");
        Check(color.kind == Value::Array && color.items.size() == 4);
        for (int k = 0; k < 4; ++k) {
            Check(color.items[k].kind == Value::Number);
            // Six significant digits are written: plenty for a tint.
            const double got = std::strtod(color.items[k].text.c_str(), nullptr);
            Check(std::fabs(got - double(n.smallIconColor[k])) <= 1e-6);
        }
        SameText(Member(o, 14, "largeIcon"), n.largeIcon);
        SameBool(Member(o, 15, "inexact"), n.inexact);
    }
}

std::string Text(FuzzedDataProvider& in) {
    return in.ConsumeRandomLengthString(48);
}

rt::LocalNotification Note(FuzzedDataProvider& in, int id, int64_t now) {
    rt::LocalNotification n;
    n.id = id;
    n.title = Text(in);
    n.text = Text(in);
    // Mostly near the clock so that some are shown and some pending; sometimes anything.
    n.fireTime = in.ConsumeBool() ? now + in.ConsumeIntegralInRange<int64_t>(-100, 100)
                                  : in.ConsumeIntegral<int64_t>();
    n.delay = in.ConsumeIntegral<int64_t>();
    n.ticker = Text(in);
    n.sound = in.ConsumeBool();
    n.vibrate = in.ConsumeBool();
    const int count = in.ConsumeIntegralInRange(0, 4);
    for (int k = 0; k < count; ++k) n.vibratePattern.push_back(in.ConsumeIntegral<int>());
    n.light = in.ConsumeBool();
    n.lightOnMs = in.ConsumeIntegral<int>();
    n.lightOffMs = in.ConsumeIntegral<int>();
    n.smallIcon = Text(in);
    for (float& c : n.smallIconColor) c = in.ConsumeProbability<float>();
    n.largeIcon = Text(in);
    n.inexact = in.ConsumeBool();
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (rt::log::SetQuiet(true), true);
    (void)quiet;
    FuzzedDataProvider in(data, size);
    int64_t now = 1'700'000'000;
    rt::DesktopNotifications facility("", [&now] { return now; });
    std::vector<rt::LocalNotification> model;
    auto shown = [&now](const rt::LocalNotification& n) { return n.fireTime <= now; };

    for (int step = 0; step < 64 && in.remaining_bytes() > 0; ++step) {
        switch (in.ConsumeIntegralInRange(0, 6)) {
            case 0:
            case 1: {
                // Ids as the game takes them (NextId), or an earlier one to replace.
                const int id =
                    in.ConsumeBool() ? facility.NextId() : in.ConsumeIntegralInRange(-2, 8);
                const rt::LocalNotification n = Note(in, id, now);
                auto it =
                    std::find_if(model.begin(), model.end(), [&](auto& o) { return o.id == id; });
                if (it != model.end())
                    *it = n;
                else
                    model.push_back(n);
                facility.Schedule(n);
                break;
            }
            case 2: {
                const int id = in.ConsumeIntegralInRange(-2, 8);
                std::erase_if(model, [&](auto& o) { return o.id == id; });
                facility.Cancel(id);
                break;
            }
            case 3:
                std::erase_if(model, [&](auto& o) { return !shown(o); });
                facility.CancelAllScheduled();
                break;
            case 4:
                std::erase_if(model, shown);
                facility.CancelAllDisplayed();
                break;
            case 5:
                now += in.ConsumeIntegralInRange<int64_t>(-50, 200);
                break;
            default:
                facility.Poll();
                break;
        }
        const auto& all = facility.all();
        Check(all.size() == model.size());
        for (size_t i = 0; i < all.size(); ++i)
            Check(all[i].id == model[i].id && all[i].title == model[i].title &&
                  all[i].fireTime == model[i].fireTime);
        const int next = facility.NextId();
        Check(next >= 1);
        for (size_t i = 0; i < all.size(); ++i) {
            Check(all[i].id != next);
            for (size_t j = i + 1; j < all.size(); ++j) Check(all[i].id != all[j].id);
        }
        const auto pending = facility.pending();
        Check(size_t(std::count_if(model.begin(), model.end(),
                                   [&](auto& o) { return !shown(o); })) == pending.size());
        for (const auto& p : pending) Check(!shown(p));
    }
    CheckFile(facility.all());
    return 0;
}
