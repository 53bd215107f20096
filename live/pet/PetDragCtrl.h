#pragma once
// Picking the pet up: a press on the idle pet lifts it under the finger (it squirms, "touch"),
// it follows the drag and snaps home the moment it is released. Nothing can be picked while the
// live session blocks picking, and an eating or happy pet is not picked up.
//
// Lifting draws the pet above its siblings (its layer becomes the last child of its parent) and
// puts it back where it was when released.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/EventSystem.h"

#include <memory>

namespace engine {
class RectTransform;
class AudioClip;
} // namespace engine

namespace Pet {

class PetCtrl;
class PetStateMachine;

class PetDragCtrl : public engine::Component {
public:
    engine::Vec2 _dragPositionOffset{0, -60};       // the finger holds the pet by its middle
    engine::Handle<engine::GameObject> _liftCanvas; // the layer raised while dragged
    int _liftSortOrder = 1;                         // kept for the layout: raising is by order
    engine::Handle<PetCtrl> _character;
    engine::Handle<PetStateMachine> _stateMachine;
    engine::Handle<engine::RectTransform> _rect; // what moves
    std::shared_ptr<engine::AudioClip> _touchPet;

    bool IsDragging() const { return _dragging; }
    engine::Vec2 HomeAnchored() const { return _homeAnchored; }
    bool CanPick() const;

    void BeginDrag(engine::Vec2 canvasPoint);
    void Drag(engine::Vec2 canvasPoint);
    void EndDrag();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void MoveTo(engine::Vec2 canvasPoint);
    void GoHome();
    void Lift(bool on);

    engine::Vec2 _homeAnchored{0, 0};
    bool _dragging = false;
    bool _lifted = false;
    int _restIndex = 0;
};

// Forwards the pointer to the drag controller on its object or a parent.
class PetDragPointerInput : public engine::Component,
                            public engine::IPointerDownHandler,
                            public engine::IDragHandler,
                            public engine::IPointerUpHandler {
public:
    engine::Handle<PetDragCtrl> _host;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

private:
    PetDragCtrl* Host();
};

} // namespace Pet
