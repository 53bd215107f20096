#pragma once
// A scroll view: a content rect moved inside a viewport (which should carry a RectMask) by
// dragging, horizontally and/or vertically, with inertia that decelerates, and edges that are
// elastic (pulled past, they spring back), clamped or unrestricted. Drags that start on a button
// in the content still scroll, and that button then does not click. Normalised positions run
// 0..1 (0 = left / bottom).
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Signal.h"

namespace engine {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component,
                   public IPointerDownHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    Signal<Vec2> onValueChanged; // the normalised position

    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* rt) { content_ = rt; }
    // The visible area; the scroll view's own rect when unset.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* rt) { viewport_ = rt; }
    bool Horizontal() const { return horizontal_; }
    bool Vertical() const { return vertical_; }
    void SetHorizontal(bool v) { horizontal_ = v; }
    void SetVertical(bool v) { vertical_ = v; }
    MovementType Movement() const { return movement_; }
    void SetMovementType(MovementType m) { movement_ = m; }
    float Elasticity() const { return elasticity_; }
    void SetElasticity(float seconds) { elasticity_ = seconds; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool v) { inertia_ = v; }
    // Share of the speed kept after one second.
    float DecelerationRate() const { return deceleration_; }
    void SetDecelerationRate(float r) { deceleration_ = r; }

    Vec2 Velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    Vec2 NormalizedPosition();
    void SetNormalizedPosition(Vec2 n);
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);
    Vec2 ContentSize() const;
    Vec2 ViewportSize() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    std::unique_ptr<Component> Clone() const override;
    void OnCloned(const Component& original) override;

    // How far the content must move (in its parent's units) to sit inside the viewport.
    Vec2 CalculateOffset(Vec2 delta = {}) const;

protected:
    void LateUpdate() override;

private:
    struct Bounds {
        Vec2 min, max;
    };
    Bounds ContentBounds() const; // in viewport space
    Bounds ViewBounds() const;    // in viewport space
    Vec2 ContentParentPoint(Vec2 canvasPoint) const;
    void SetContentPosition(Vec2 anchored);
    static float RubberDelta(float overStretch, float viewSize);
    void NotifyIfMoved();

    Handle<RectTransform> content_, viewport_;
    bool horizontal_ = false, vertical_ = true;
    MovementType movement_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float deceleration_ = 0.135f;

    bool dragging_ = false;
    Vec2 velocity_;
    Vec2 pointerStart_, contentStart_;
    Vec2 prevPosition_;
    bool havePrev_ = false;
    Vec2 lastNotified_{-1e9f, -1e9f};
};

} // namespace engine
