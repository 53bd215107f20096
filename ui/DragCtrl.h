#pragma once
// Drag-to-target: while not blocked, the element follows the finger (plus an offset) and
// completes as soon as it comes within detectionRadius of its target, without waiting for the
// release; let go earlier and it jumps back to where it was pressed. Positions and the radius
// are all canvas units. Re-arms (blocked, not done) each time it is shown.
#include "engine/core/Handle.h"
#include "engine/core/Sprite.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "shell/IntroOuttro.h"

#include <memory>
#include <vector>

class DragCtrl : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IDragHandler {
public:
    bool Block = true; // the owning step clears it when dragging is allowed
    engine::Vec2 offset{0, 3};
    float detectionRadius = 100;

    virtual void Init(engine::RectTransform* target, UICallback onDone);
    engine::RectTransform* Rect() const { return _rect.Get(); }
    engine::RectTransform* Target() const { return _target.Get(); }
    bool IsDone() const { return _isDone; }
    bool IsDragging() const { return _isDrag; }
    float Distance() const { return _distance; }

    // Pointer input in canvas units (the handlers below forward here).
    virtual void PointerDown(engine::Vec2 position);
    virtual void PointerUp(engine::Vec2 position);
    virtual void PointerMove(engine::Vec2 position);

    void OnPointerDown(engine::PointerEventData& e) override { PointerDown(e.position); }
    void OnPointerUp(engine::PointerEventData& e) override { PointerUp(e.position); }
    void OnDrag(engine::PointerEventData& e) override { PointerMove(e.position); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnDone();

    engine::Handle<engine::RectTransform> _rect, _target;
    UICallback _onDone;

private:
    bool _isDrag = false, _isDone = false;
    engine::Vec2 _originalPosition; // anchored position at rest
    float _distance = 0;
};

// The chicken piece (or pieces) dragged to a pan.
class ChickenDragCtrl : public DragCtrl {
public:
    std::vector<engine::Handle<engine::UIImage>> _chickens;

    using DragCtrl::Init;
    // Every piece picture takes `sprite` at its native size.
    void Init(std::shared_ptr<const engine::Sprite> sprite, engine::RectTransform* target,
              UICallback onDone);
};
