/*
 * Tracks a pointer drag from press to target. PointerDown records the rest position, PointerMove
 * places the element and measures its distance to the target, and PointerUp restores the rest
 * position. Block and _isDone gate all three, so input after completion is ignored until the
 * element is enabled again.
 */
#include "ui/DragCtrl.h"

void DragCtrl::Awake() {
    _rect = engine::RectOf(gameObject());
}

void DragCtrl::OnEnable() {
    if (auto* rt = _rect.Get()) _originalPosition = rt->AnchoredPosition();
    _isDrag = false;
    _isDone = false;
    Block = true;
}

void DragCtrl::OnDisable() {
    _onDone = nullptr;
    _isDrag = false;
    _isDone = false;
    Block = true;
}

void DragCtrl::Init(engine::RectTransform* target, UICallback onDone) {
    _target = target;
    _onDone = std::move(onDone);
}

void DragCtrl::PointerDown(engine::Vec2) {
    if (Block || _isDone) return;
    _isDrag = true;
    if (auto* rt = _rect.Get()) _originalPosition = rt->AnchoredPosition();
}

void DragCtrl::PointerUp(engine::Vec2) {
    if (Block || _isDone) return;
    _isDrag = false;
    if (auto* rt = _rect.Get()) rt->SetAnchoredPosition(_originalPosition);
}

void DragCtrl::PointerMove(engine::Vec2 position) {
    if (Block || _isDone || !_isDrag) return;
    auto* rt = _rect.Get();
    if (!rt) return;
    rt->SetWorldPosition(position + offset);
    auto* target = _target.Get();
    if (!target) return;
    // Both positions in canvas units, like the radius.
    _distance = (rt->WorldPosition() - target->WorldPosition()).Length();
    if (_distance < detectionRadius) {
        // Set before the callback, so pointer input arriving while it runs is ignored.
        _isDone = true;
        OnDone();
        // PointerUp returns early once done, so the jump back has to happen here.
        rt->SetAnchoredPosition(_originalPosition);
    }
}

void DragCtrl::OnDone() {
    // Runs a copy, because the callback may hide this element and OnDisable then clears _onDone.
    if (UICallback cb = _onDone) cb();
}

void ChickenDragCtrl::Init(std::shared_ptr<const engine::Sprite> sprite,
                           engine::RectTransform* target, UICallback onDone) {
    for (auto& h : _chickens) {
        if (auto* img = h.Get()) {
            img->SetSprite(sprite);
            img->SetNativeSize();
        }
    }
    DragCtrl::Init(target, std::move(onDone));
}
