#pragma once
// A shake detector on a touch area: while the finger is down, moving it left or right of where it
// went down tilts an element (0.1 degree per unit, up to maxAngle) and every change of tilt
// direction counts; TIMEMOVE changes complete the shake. The direction starts as "left", so a
// first swing to the right counts one and a first swing to the left counts nothing. Re-arms each
// time it is shown; hiding it drops every listener and puts the tilt back.
#include "engine/core/Handle.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Signal.h"

class ShakeCtrl : public engine::Component,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler,
                  public engine::IDragHandler {
public:
    static constexpr int TIMEMOVE = 12;
    static constexpr float DegreesPerUnit = 0.1f;

    engine::Signal<> onDown, onUp;
    engine::Signal<int, int> onMoved; // (shake count, TIMEMOVE)
    engine::Signal<> onDone;
    float maxAngle = 30;

    void SetRectShake(engine::RectTransform* rect);
    engine::RectTransform* RectShake() const { return _rectTransform.Get(); }
    int ShakeCount() const { return _shakeCount; }
    bool IsDown() const { return _isDown; }
    bool IsDone() const { return _isDone; }

    // Pointer input in canvas units (the handlers below forward here).
    void PointerDown(engine::Vec2 position);
    void PointerUp();
    void PointerMove(engine::Vec2 position);

    void OnPointerDown(engine::PointerEventData& e) override { PointerDown(e.position); }
    void OnPointerUp(engine::PointerEventData&) override { PointerUp(); }
    void OnDrag(engine::PointerEventData& e) override { PointerMove(e.position); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Handle<engine::RectTransform> _rectTransform;
    int _shakeCount = 0;
    bool _isDown = false, _isDone = false, _isMovingRight = false;
    engine::Vec2 _startMousePos;
    float _originalRotation = 0;
};
