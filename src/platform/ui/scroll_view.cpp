#include "platform/ui/scroll_view.h"

#include <cmath>

#include "platform/math/det_math.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/time.h"
#include "platform/ui/rect_transform.h"

namespace rt {

namespace {
// One step of a critically damped spring, with e approximating exp(-x). The velocity is carried
// between calls by the caller, and the floor on smoothTime avoids a division by zero.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // Never overshoot the target.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}

// How far a drag past the end shows: less and less as the finger pulls further.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    // Approaches viewSize without reaching it: in a view of 400, a pull of 100 shows about 48 and
    // a pull of 400 about 142.
    float s = 1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1);
    return s * viewSize * (over < 0 ? -1.0f : 1.0f);
}

float& Axis(Vec2& v, int i) {
    return i == 0 ? v.x : v.y;
}
}  // namespace

RectTransform* ScrollView::View() {
    if (RectTransform* v = viewport.get()) return v;
    return gameObject()->GetComponent<RectTransform>();
}

bool ScrollView::GetBounds(Bounds& b) {
    RectTransform* c = content.get();
    RectTransform* v = View();
    if (!c || !v) return false;
    c->ForceUpdate();
    UiAffine m = v->localToWindow().Inverse() * c->localToWindow();
    b.view = v->rect();
    b.content = m.Bounds(c->rect());
    // A content smaller than the view is held where its pivot says.
    for (int i = 0; i < 2; ++i) {
        float viewSize = i == 0 ? b.view.w : b.view.h;
        float& pos = i == 0 ? b.content.x : b.content.y;
        float& size = i == 0 ? b.content.w : b.content.h;
        float excess = viewSize - size;
        if (excess > 0) {
            float pivot = i == 0 ? c->pivot().x : c->pivot().y;
            float center = pos + size * 0.5f - excess * (pivot - 0.5f);
            size = viewSize;
            pos = center - size * 0.5f;
        }
    }
    return true;
}

// Gives the correction needed after a move by delta, zero on an axis that is off or in range. With
// a view of 0 to 400 and content of 0 to 1000, a move of 50 leaves a gap at the low end and
// returns -50; a move of -650 ends at 350 and returns 50. Content from GetBounds is at least as
// large as the view, so both ends cannot gape at once.
Vec2 ScrollView::Offset(const Bounds& b, Vec2 delta, bool horizontal, bool vertical) {
    Vec2 off{};
    auto axis = [&](float viewMin, float viewMax, float cMin, float cMax, float d) {
        float minOffset = viewMin - (cMin + d);
        float maxOffset = viewMax - (cMax + d);
        if (minOffset < -0.001f) return minOffset;
        if (maxOffset > 0.001f) return maxOffset;
        return 0.0f;
    };
    if (horizontal) off.x = axis(b.view.x, b.view.xMax(), b.content.x, b.content.xMax(), delta.x);
    if (vertical) off.y = axis(b.view.y, b.view.yMax(), b.content.y, b.content.yMax(), delta.y);
    return off;
}

Vec2 ScrollView::normalizedPosition() {
    Bounds b;
    if (!GetBounds(b)) return {};
    auto axis = [](float viewMin, float viewSize, float cMin, float cSize) {
        // Content that fits has no range to scroll, and dividing by it would fail.
        if (cSize <= viewSize + 0.001f) return 0.0f;
        return (viewMin - cMin) / (cSize - viewSize);
    };
    return {axis(b.view.x, b.view.w, b.content.x, b.content.w),
            axis(b.view.y, b.view.h, b.content.y, b.content.h)};
}

void ScrollView::SetNormalizedPosition(Vec2 n) {
    Bounds b;
    if (!GetBounds(b)) return;
    RectTransform* c = content.get();
    Vec2 pos = c->anchoredPosition();
    if (b.content.w > b.view.w) pos.x += (b.view.x - n.x * (b.content.w - b.view.w)) - b.content.x;
    if (b.content.h > b.view.h) pos.y += (b.view.y - n.y * (b.content.h - b.view.h)) - b.content.y;
    SetContentPosition(pos);
    prevPosition_ = pos;
}

void ScrollView::SetContentPosition(Vec2 p) {
    RectTransform* c = content.get();
    if (!horizontal) p.x = c->anchoredPosition().x;
    if (!vertical) p.y = c->anchoredPosition().y;
    c->SetAnchoredPosition(p);
}

void ScrollView::BeginDrag(Vec2 windowPos) {
    RectTransform* v = View();
    if (!isActiveAndEnabled() || !content || !v) return;
    v->ForceUpdate();
    dragging_ = true;
    velocity = {};
    dragStartPointer_ = v->WindowToLocal(windowPos);
    dragStartContent_ = content->anchoredPosition();
}

void ScrollView::Drag(Vec2 windowPos) {
    RectTransform* v = View();
    if (!dragging_ || !content || !v) return;
    Vec2 pos = dragStartContent_ + (v->WindowToLocal(windowPos) - dragStartPointer_);
    if (!horizontal) pos.x = content->anchoredPosition().x;
    if (!vertical) pos.y = content->anchoredPosition().y;
    Bounds b;
    if (movementType != Movement::Unrestricted && GetBounds(b)) {
        Vec2 off = Offset(b, pos - content->anchoredPosition(), horizontal, vertical);
        pos = pos + off;
        if (movementType == Movement::Elastic) {
            if (off.x != 0) pos.x -= RubberDelta(off.x, b.view.w);
            if (off.y != 0) pos.y -= RubberDelta(off.y, b.view.h);
        }
    }
    SetContentPosition(pos);
}

void ScrollView::EndDrag() {
    // The velocity stays, for LateUpdate to coast on.
    dragging_ = false;
}

void ScrollView::Wheel(float steps) {
    if (!isActiveAndEnabled() || !content || dragging_) return;
    const float d = steps * kWheelStep;
    // Vertical views move their content down to show what is above; a row scrolls sideways.
    Vec2 pos = content->anchoredPosition() + (vertical ? Vec2{0, -d} : Vec2{d, 0});
    Bounds b;
    if (movementType != Movement::Unrestricted && GetBounds(b))
        pos = pos + Offset(b, pos - content->anchoredPosition(), horizontal, vertical);
    velocity = {};
    SetContentPosition(pos);
    prevPosition_ = content->anchoredPosition();
}

void ScrollView::OnDisable() {
    dragging_ = false;
    velocity = {};
}

void ScrollView::LateUpdate() {
    RectTransform* c = content.get();
    float dt = Time::unscaledDeltaTime();
    if (!c || dt <= 0) return;
    Bounds b;
    if (!GetBounds(b)) return;
    Vec2 offset = Offset(b, {}, horizontal, vertical);
    bool moving = offset.x != 0 || offset.y != 0 || velocity.x != 0 || velocity.y != 0;
    if (!dragging_ && moving) {
        Vec2 pos = c->anchoredPosition();
        for (int i = 0; i < 2; ++i) {
            float& v = Axis(velocity, i);
            bool on = i == 0 ? horizontal : vertical;
            if (!on) {
                v = 0;
                continue;
            }
            float off = Axis(offset, i);
            if (movementType == Movement::Elastic && off != 0) {
                float& p = Axis(pos, i);
                p = SmoothDamp(p, p + off, v, elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                v *= rt::Pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                Axis(pos, i) += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == Movement::Clamped) {
            Vec2 off = Offset(b, pos - c->anchoredPosition(), horizontal, vertical);
            pos = pos + off;
            if (off.x != 0) velocity.x = 0;
            if (off.y != 0) velocity.y = 0;
        }
        SetContentPosition(pos);
    }
    if (dragging_ && inertia) {
        Vec2 now = (c->anchoredPosition() - prevPosition_) / dt;
        float k = std::min(1.0f, dt * 10);
        velocity = velocity + (now - velocity) * k;
    }
    prevPosition_ = c->anchoredPosition();
}

}  // namespace rt
