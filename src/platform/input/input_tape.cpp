#include "platform/input/input_tape.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/input/input.h"

namespace rt {

namespace {

// As in touch scripts: a touch due at 1.0 s belongs to the frame that reaches 1.0 s.
constexpr double kTimeSlack = 1e-6;
constexpr size_t kReserve = 4096;

template <class T>
void Put(std::string& out, T v) {
    char buf[40];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

template <class T>
bool Read(std::string_view s, T& v) {
    if (s.empty()) return false;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

template <class T>
bool ReadFinite(std::string_view s, T& v) {
    return Read(s, v) && std::isfinite(v);
}

int Split(std::string_view s, std::string_view (&out)[8]) {
    int n = 0;
    while (true) {
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
        if (s.empty()) return n;
        size_t end = 0;
        while (end < s.size() && s[end] != ' ' && s[end] != '\t') ++end;
        if (n == 8) return 9;
        out[n++] = s.substr(0, end);
        s.remove_prefix(end);
    }
}

const char* PhaseName(TouchPhase p) {
    return p == TouchPhase::Down ? "down" : p == TouchPhase::Move ? "move" : "up";
}

}  // namespace

void InputTape::OnInputFrame(const InputFrame& f) {
    if (events_.capacity() == 0) events_.reserve(kReserve);
    const double current = steps_.empty() ? fixedDelta_ : steps_.back().delta;
    if (f.delta != current) steps_.push_back({frames_, f.delta});
    for (size_t i = 0; i < f.touchCount; ++i) {
        TapeEvent e;
        e.time = f.time;
        e.touch = f.touches[i];
        events_.push_back(e);
    }
    auto add = [&](TapeEvent::Kind k) {
        TapeEvent e;
        e.time = f.time;
        e.kind = k;
        e.x = f.wheelX, e.y = f.wheelY, e.steps = f.wheelSteps;
        events_.push_back(e);
    };
    if (f.wheelSteps != 0) add(TapeEvent::Kind::Wheel);
    if (f.back) add(TapeEvent::Kind::Back);
    if (f.pause) add(TapeEvent::Kind::Pause);
    ++frames_;
}

double InputTape::StepAt(long long frame) const {
    auto it = std::upper_bound(steps_.begin(), steps_.end(), frame,
                               [](long long f, const TapeStep& s) { return f < s.frame; });
    return it == steps_.begin() ? fixedDelta_ : std::prev(it)->delta;
}

std::string InputTape::Encode() const {
    std::string out;
    for (const TapeStep& s : steps_) {
        out += "step ";
        Put(out, s.frame);
        out += ' ';
        Put(out, s.delta);
        out += '\n';
    }
    for (const TapeEvent& e : events_) {
        Put(out, e.time);
        switch (e.kind) {
            case TapeEvent::Kind::Touch:
                out += ' ';
                out += PhaseName(e.touch.phase);
                out += ' ';
                Put(out, e.touch.finger);
                out += ' ';
                Put(out, e.touch.x);
                out += ' ';
                Put(out, e.touch.y);
                if (!e.touch.aimed) out += " key";
                break;
            case TapeEvent::Kind::Wheel:
                out += " wheel ";
                Put(out, e.x);
                out += ' ';
                Put(out, e.y);
                out += ' ';
                Put(out, e.steps);
                break;
            case TapeEvent::Kind::Back:
                out += " back";
                break;
            case TapeEvent::Kind::Pause:
                out += " pause";
                break;
        }
        out += '\n';
    }
    return out;
}

bool InputTape::ParseLine(std::string_view line, std::string& error) {
    std::string_view f[8];
    const int n = Split(line, f);
    if (n == 0) {
        error = "empty line";
        return false;
    }
    if (f[0] == "step") {
        TapeStep s;
        if (n != 3 || !Read(f[1], s.frame) || s.frame < 0 || !ReadFinite(f[2], s.delta) ||
            s.delta < 0 || s.delta > 1) {
            error = "expected 'step <frame> <seconds>'";
            return false;
        }
        if (!steps_.empty() && s.frame <= steps_.back().frame) {
            error = "step frames must grow";
            return false;
        }
        steps_.push_back(s);
        return true;
    }
    TapeEvent e;
    if (!ReadFinite(f[0], e.time) || e.time < 0) {
        error = "expected a time in seconds or 'step'";
        return false;
    }
    if (!events_.empty() && e.time < events_.back().time) {
        error = "time goes back";
        return false;
    }
    const std::string_view kind = n > 1 ? f[1] : std::string_view();
    if (kind == "down" || kind == "move" || kind == "up") {
        e.touch.phase = kind == "down"   ? TouchPhase::Down
                        : kind == "move" ? TouchPhase::Move
                                         : TouchPhase::Up;
        if ((n != 5 && !(n == 6 && f[5] == "key")) || !Read(f[2], e.touch.finger) ||
            e.touch.finger < 0 || e.touch.finger >= kMaxFingers || !ReadFinite(f[3], e.touch.x) ||
            !ReadFinite(f[4], e.touch.y)) {
            error = "expected '<seconds> down|move|up <finger 0-9> <x> <y> [key]'";
            return false;
        }
        e.touch.aimed = n == 5;
    } else if (kind == "wheel") {
        e.kind = TapeEvent::Kind::Wheel;
        if (n != 5 || !ReadFinite(f[2], e.x) || !ReadFinite(f[3], e.y) ||
            !ReadFinite(f[4], e.steps) || e.steps == 0) {
            error = "expected '<seconds> wheel <x> <y> <steps>'";
            return false;
        }
    } else if ((kind == "back" || kind == "pause") && n == 2) {
        e.kind = kind == "back" ? TapeEvent::Kind::Back : TapeEvent::Kind::Pause;
    } else {
        error = "expected down, move, up, wheel, back or pause after the time";
        return false;
    }
    events_.push_back(e);
    return true;
}

void TapePlayer::Poll(double realTime, Input& input) {
    const auto& ev = tape_->events();
    while (next_ < ev.size() && ev[next_].time <= realTime + kTimeSlack) {
        const TapeEvent& e = ev[next_++];
        switch (e.kind) {
            case TapeEvent::Kind::Touch:
                input.PushTouch(e.touch.finger, e.touch.phase, e.touch.x, e.touch.y, e.touch.aimed);
                break;
            case TapeEvent::Kind::Wheel:
                input.PushWheel(e.x, e.y, e.steps);
                break;
            case TapeEvent::Kind::Back:
                input.PressBack();
                break;
            case TapeEvent::Kind::Pause:
                input.PressPause();
                break;
        }
    }
}

}  // namespace rt
