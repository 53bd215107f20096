/*
 * Scrolls a content rect behind a viewport by dragging, with inertia and edge handling. Drag
 * events place the content directly and LateUpdate takes over when no drag is on, flinging it or
 * springing it back; during a drag LateUpdate only samples the velocity. Both rely on
 * CalculateOffset, which compares content and view bounds in the viewport's space and returns the
 * shift that closes a gap at an edge. Movement by either path ends in NotifyIfMoved, which raises
 * onValueChanged once per new position.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Time.h"
#include "engine/ui/CloneRemap.h"

#include <cmath>

namespace engine {
namespace {
// Returns a reference, so loops over a = 0 and 1 can read and write x and y with the same code.
float& Axis(Vec2& v, int a) {
    return a == 0 ? v.x : v.y;
}

// A critically damped spring toward target (the classic smooth-damp step).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x), so the remaining distance shrinks smoothly even with a long dt.
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // Never overshoot the target.
    if ((target - current > 0) == (out > target)) {
        out = target;
        // out now equals target, so the velocity becomes zero. dt must be above zero, which
        // LateUpdate checks.
        velocity = (out - target) / dt;
    }
    return out;
}
} // namespace

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return RectOf(gameObject());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    RectTransform* v = Viewport();
    if (!v) return {};
    engine::Rect r = v->LocalRect();
    return {r.Min(), r.Max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* c = content_.Get();
    RectTransform* v = Viewport();
    if (!c || !v) return {};
    Vec2 corners[4];
    c->GetWorldCorners(corners);
    // Inverted extremes, so the first corner replaces both ends.
    Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (Vec2 w : corners) {
        // Going through canvas space takes in the content's own scale and rotation and makes the
        // result comparable with ViewBounds.
        Vec2 p = v->WorldToLocal(w);
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    return b;
}

Vec2 ScrollRect::ContentSize() const {
    Bounds b = ContentBounds();
    return b.max - b.min;
}

Vec2 ScrollRect::ViewportSize() const {
    Bounds b = ViewBounds();
    return b.max - b.min;
}

// delta is a move not yet made: the result is the extra shift needed after it, zero on axes that
// are locked or already covered.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movement_ == MovementType::Unrestricted || !content_) return offset;
    Bounds view = ViewBounds(), content = ContentBounds();
    Vec2 pivot = content_->Pivot();
    for (int a = 0; a < 2; ++a) {
        if (!(a == 0 ? horizontal_ : vertical_)) continue;
        float cmin = Axis(content.min, a) + Axis(delta, a);
        float cmax = Axis(content.max, a) + Axis(delta, a);
        float vmin = Axis(view.min, a), vmax = Axis(view.max, a);
        // Content smaller than the view stays pinned at its pivot's side.
        float diff = (vmax - vmin) - (cmax - cmin);
        if (diff > 0) {
            // Widens the content to the view's size. With a view of 0..100, content at 40..100 and
            // pivot 1, the minimum drops by 40 to 0 and the maximum stays, so no shift is due.
            cmin -= diff * Axis(pivot, a);
            cmax += diff * (1 - Axis(pivot, a));
        }
        // Content is now at least as large as the view, so only one side can show a gap. Content
        // at -150..50 in a view of 0..100 gives +50.
        if (cmin > vmin)
            Axis(offset, a) = vmin - cmin;
        else if (cmax < vmax)
            Axis(offset, a) = vmax - cmax;
    }
    return offset;
}

float ScrollRect::RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    // k stays below 1, so the result never reaches viewSize: 100 past the edge of a view of 100
    // gives about 35.5.
    float k = 1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1);
    return k * viewSize * (over < 0 ? -1.0f : 1.0f);
}

Vec2 ScrollRect::ContentParentPoint(Vec2 canvasPoint) const {
    RectTransform* c = content_.Get();
    RectTransform* parent = c ? c->ParentRect() : nullptr;
    // The content's position is measured in its parent's space, so converting there keeps it under
    // the finger when the canvas is scaled.
    return parent ? parent->WorldToLocal(canvasPoint) : canvasPoint;
}

void ScrollRect::SetContentPosition(Vec2 p) {
    RectTransform* c = content_.Get();
    if (!c) return;
    Vec2 cur = c->AnchoredPosition();
    if (!horizontal_) p.x = cur.x;
    if (!vertical_) p.y = cur.y;
    c->SetAnchoredPosition(p);
}

void ScrollRect::OnPointerDown(PointerEventData&) {
    velocity_ = {}; // a touch stops a fling
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!IsActiveAndEnabled() || !content_) return;
    dragging_ = true;
    velocity_ = {};
    // OnDrag works from this pair of start points, so rounding does not pile up over many small
    // moves.
    pointerStart_ = ContentParentPoint(e.position);
    contentStart_ = content_->AnchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* c = content_.Get();
    if (!dragging_ || !c) return;
    Vec2 pos = contentStart_ + (ContentParentPoint(e.position) - pointerStart_);
    Vec2 cur = c->AnchoredPosition();
    if (!horizontal_) pos.x = cur.x;
    if (!vertical_) pos.y = cur.y;
    // The bounds are measured where the content is now, so the move is passed relative to cur, not
    // to the drag's start.
    Vec2 offset = CalculateOffset(pos - cur);
    // This puts the content exactly at the edge, which is final for Clamped; Elastic then gives
    // back a damped part of the overshoot.
    pos += offset;
    if (movement_ == MovementType::Elastic) {
        Vec2 view = ViewportSize();
        // Past an edge the content follows the finger less and less.
        if (offset.x != 0) pos.x -= RubberDelta(offset.x, view.x);
        if (offset.y != 0) pos.y -= RubberDelta(offset.y, view.y);
    }
    SetContentPosition(pos);
    NotifyIfMoved();
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    // velocity_ is kept, so LateUpdate can carry the drag on as a fling.
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.Get();
    // Unscaled time keeps scrolling independent of the game's time scale.
    float dt = Time::UnscaledDeltaTime();
    if (!c || dt <= 0) return;
    Vec2 pos = c->AnchoredPosition();
    Vec2 offset = CalculateOffset();
    if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
        for (int a = 0; a < 2; ++a) {
            float& v = Axis(velocity_, a);
            // Past an edge the spring replaces the fling on that axis and starts from its
            // velocity, so the handover has no jump.
            if (movement_ == MovementType::Elastic && Axis(offset, a) != 0) {
                float p = Axis(pos, a);
                Axis(pos, a) = SmoothDamp(p, p + Axis(offset, a), v, elasticity_, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia_) {
                // deceleration_ is the share of speed left after one second; raising it to dt
                // gives the same slowdown at any frame rate. Below one unit per second the motion
                // stops.
                v *= std::pow(deceleration_, dt);
                if (std::fabs(v) < 1) v = 0;
                Axis(pos, a) += v * dt;
            } else {
                v = 0;
            }
        }
        // Checks the proposed move before it is applied, so a clamped fling ends at the edge. It
        // also pulls content back at once if its size changed.
        if (movement_ == MovementType::Clamped) pos += CalculateOffset(pos - c->AnchoredPosition());
        SetContentPosition(pos);
    }
    Vec2 now = c->AnchoredPosition();
    if (dragging_ && inertia_ && havePrev_) {
        Vec2 fresh = (now - prevPosition_) / dt;
        // Blends in about a sixth of the fresh speed at 60 frames per second, and all of it from
        // dt 0.1 up. A finger held still feeds in zeros, so releasing it then gives little fling.
        velocity_ = Vec2::Lerp(velocity_, fresh, std::min(1.0f, dt * 10));
    }
    // Recorded without a drag too, so a drag's first sample has a recent position to compare with.
    prevPosition_ = now;
    havePrev_ = true;
    NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
    RectTransform* c = content_.Get();
    if (!c) return;
    Vec2 p = c->AnchoredPosition();
    if (p == lastNotified_) return;
    // An x of -1e9 marks that nothing was recorded yet; that first position is stored without an
    // event.
    bool first = lastNotified_.x == -1e9f;
    // Stored before the event, so a listener that leads back here at the same position does not
    // fire it again.
    lastNotified_ = p;
    if (!first) onValueChanged.Invoke(NormalizedPosition());
}

Vec2 ScrollRect::NormalizedPosition() {
    Bounds view = ViewBounds(), content = ContentBounds();
    Vec2 n;
    for (int a = 0; a < 2; ++a) {
        float csize = Axis(content.max, a) - Axis(content.min, a);
        float vsize = Axis(view.max, a) - Axis(view.min, a);
        float vmin = Axis(view.min, a), cmin = Axis(content.min, a);
        // Content that fits has nothing to scroll, and dividing by the difference would fail at
        // equal sizes, so the answer is just 0 or 1.
        if (csize <= vsize)
            Axis(n, a) = vmin > cmin ? 1.0f : 0.0f;
        else
            Axis(n, a) = (vmin - cmin) / (csize - vsize);
    }
    return n;
}

void ScrollRect::SetNormalizedPosition(Vec2 n) {
    RectTransform* c = content_.Get();
    if (!c) return;
    Bounds view = ViewBounds(), content = ContentBounds();
    Vec2 pos = c->AnchoredPosition();
    for (int a = 0; a < 2; ++a) {
        float hidden =
            (Axis(content.max, a) - Axis(content.min, a)) - (Axis(view.max, a) - Axis(view.min, a));
        // Inverse of NormalizedPosition: 0.75 with 200 hidden asks for a content minimum of -150,
        // and the content moves by the difference from its present minimum.
        float wantMin = Axis(view.min, a) - Axis(n, a) * hidden;
        Axis(pos, a) += wantMin - Axis(content.min, a);
    }
    c->SetAnchoredPosition(pos); // both axes, whatever the drag directions
    NotifyIfMoved();
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    // SetNormalizedPosition moves both axes, so the other one is read back and passed along.
    SetNormalizedPosition({x, NormalizedPosition().y});
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
    SetNormalizedPosition({NormalizedPosition().x, y});
}

// Copies the settings and references only; velocity, drag state and onValueChanged start fresh in
// the copy.
std::unique_ptr<Component> ScrollRect::Clone() const {
    auto c = std::make_unique<ScrollRect>();
    c->content_ = content_;
    c->viewport_ = viewport_;
    c->horizontal_ = horizontal_;
    c->vertical_ = vertical_;
    c->movement_ = movement_;
    c->elasticity_ = elasticity_;
    c->inertia_ = inertia_;
    c->deceleration_ = deceleration_;
    return c;
}

void ScrollRect::OnCloned(const Component& original) {
    // Clone copied the original's references as they were, so they are passed through Remap to fit
    // this copy.
    content_ = Remap(original, *this, content_.Get());
    viewport_ = Remap(original, *this, viewport_.Get());
}

} // namespace engine
