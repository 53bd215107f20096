/*
 * Pointer moves tilt the element and count its flips between right and left, telling onMoved each
 * time and onDone once at the end. After that, presses and moves are ignored until the object is
 * shown again.
 */
#include "modes/cooking/chicken/ShakeCtrl.h"

#include <algorithm>

void ShakeCtrl::SetRectShake(engine::RectTransform* rect) {
    _rectTransform = rect;
    if (rect) _originalRotation = rect->LocalRotation();
}

void ShakeCtrl::OnEnable() {
    _isDown = false;
    _isDone = false;
    _shakeCount = 0;
    if (auto* rt = _rectTransform.Get()) _originalRotation = rt->LocalRotation();
}

void ShakeCtrl::OnDisable() {
    onDown.Clear();
    onUp.Clear();
    onMoved.Clear();
    onDone.Clear();
    if (auto* rt = _rectTransform.Get()) rt->SetLocalRotation(_originalRotation);
}

void ShakeCtrl::PointerDown(engine::Vec2 position) {
    if (_isDone) return;
    _isDown = true;
    _startMousePos = position;
    onDown.Invoke();
}

void ShakeCtrl::PointerUp() {
    _isDown = false;
    onUp.Invoke();
}

void ShakeCtrl::PointerMove(engine::Vec2 position) {
    if (_isDone || !_isDown) return;
    // At 0.1 degree per unit, 50 units tilt by 5 degrees; with the default limit, 300 or more stop
    // at 30.
    float angle = std::clamp((position.x - _startMousePos.x) * DegreesPerUnit, -maxAngle, maxAngle);
    if (auto* rt = _rectTransform.Get()) rt->SetLocalRotation(angle);
    bool right = angle > 0;
    if (right != _isMovingRight) {
        _isMovingRight = right;
        ++_shakeCount;
    }
    // Sent on every move, so listeners may see the same count repeatedly.
    onMoved.Invoke(_shakeCount, TIMEMOVE);
    if (_shakeCount >= TIMEMOVE) {
        _isDone = true;
        if (auto* rt = _rectTransform.Get()) rt->SetLocalRotation(_originalRotation);
        onDone.Invoke();
    }
}
