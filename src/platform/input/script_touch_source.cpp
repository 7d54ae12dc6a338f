/*
 * Turns a text of timed touches into a list of entries and feeds them to Input as they fall due.
 * Load reads the file and hands its text to Parse, which gives back either a source holding every
 * entry or null with the error filled in. Parse keeps the times from going back, and Poll relies
 * on that: it looks only at the entry at next_ and stops at the first one not yet due.
 */
#include "platform/input/script_touch_source.h"

#include <charconv>
#include <cmath>

#include "platform/input/input.h"
#include "platform/services/message_text.h"
#include "platform/storage/atomic_file.h"

namespace rt {

namespace {

// Steps of 1/60 s add up to a hair under a whole second; a touch due at 1.0 s belongs to the
// frame that reaches 1.0 s, not the one after.
constexpr double kTimeSlack = 1e-6;

bool IsSpace(char c) {
    // The '\r' lets files with CRLF line ends parse.
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Splits on spaces and tabs into at most 6 fields; returns how many there were.
int Split(std::string_view s, std::string_view (&out)[6]) {
    int n = 0;
    while (true) {
        while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
        if (s.empty()) return n;
        size_t end = 0;
        while (end < s.size() && !IsSpace(s[end])) ++end;
        // A seventh field returns 7 before out is written past its end; Parse accepts exactly 5,
        // so 6 and 7 are both refused.
        if (n == 6) return 7;
        out[n++] = s.substr(0, end);
        s.remove_prefix(end);
    }
}

template <class T>
bool ParseNumber(std::string_view s, T& v) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole field must be used up: in 1.5s the number stops before the s, and the field is
    // refused.
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

}  // namespace

std::unique_ptr<ScriptTouchSource> ScriptTouchSource::Parse(std::string_view text,
                                                            std::string_view name,
                                                            std::string& error) {
    auto src = std::make_unique<ScriptTouchSource>();
    double lastTime = 0;
    int lineNo = 0;
    auto fail = [&](const std::string& what) {
        error = QuotedForMessage(name) + ":" + std::to_string(lineNo) + ": " + what;
        return nullptr;
    };
    while (!text.empty()) {
        size_t nl = text.find('\n');
        std::string_view line = Trim(text.substr(0, nl));
        // Without a final newline nl is npos: the line is the rest of the text, and all of it is
        // consumed here.
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        ++lineNo;
        if (line.empty() || line.front() == '#') continue;

        std::string_view f[6];
        if (Split(line, f) != 5)
            return fail("expected '<seconds> down|move|up <finger> <x> <y>', got '" +
                        QuotedForMessage(line) + "'");
        Entry e{};
        // from_chars also reads inf and nan as numbers, so finiteness needs its own check.
        if (!ParseNumber(f[0], e.time) || !std::isfinite(e.time) || e.time < 0)
            return fail("bad time '" + QuotedForMessage(f[0]) + "'");
        // Equal times pass, so a down and an up at 1.0 go out in one Poll, in file order.
        if (e.time < lastTime)
            return fail("time " + QuotedForMessage(f[0]) + " is earlier than the line before");
        if (f[1] == "down")
            e.touch.phase = TouchPhase::Down;
        else if (f[1] == "move")
            e.touch.phase = TouchPhase::Move;
        else if (f[1] == "up")
            e.touch.phase = TouchPhase::Up;
        else
            return fail("expected down, move or up, got '" + QuotedForMessage(f[1]) + "'");
        if (!ParseNumber(f[2], e.touch.finger) || e.touch.finger < 0 ||
            e.touch.finger >= kMaxFingers)
            return fail("finger must be 0 to " + std::to_string(kMaxFingers - 1) + ", got '" +
                        QuotedForMessage(f[2]) + "'");
        if (!ParseNumber(f[3], e.touch.x) || !std::isfinite(e.touch.x))
            return fail("bad x '" + QuotedForMessage(f[3]) + "'");
        if (!ParseNumber(f[4], e.touch.y) || !std::isfinite(e.touch.y))
            return fail("bad y '" + QuotedForMessage(f[4]) + "'");
        lastTime = e.time;
        src->entries_.push_back(e);
    }
    return src;
}

std::unique_ptr<ScriptTouchSource> ScriptTouchSource::Load(const std::string& path,
                                                           std::string& error) {
    // Only a regular file: a folder is no empty script, and a FIFO must not hang the start.
    std::string why;
    auto text = ReadWholeFile(path, &why);
    if (!text) {
        error = why.empty() ? path + ": cannot be read: no such file" : why;
        return nullptr;
    }
    return Parse(*text, path, error);
}

void ScriptTouchSource::Poll(double realTime, Input& input) {
    // A late frame sends all entries that fell due since the last one. With the slack, an entry at
    // 1.0 goes out at 0.9999999.
    while (next_ < entries_.size() && entries_[next_].time <= realTime + kTimeSlack) {
        const RawTouch& t = entries_[next_++].touch;
        // The aimed argument keeps its default of true, so scripted touches can press the
        // interface.
        input.PushTouch(t.finger, t.phase, t.x, t.y);
    }
}

}  // namespace rt
