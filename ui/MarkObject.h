#pragma once
// Keeps an element at a fixed layer among its siblings (behind everything, first, or last),
// checked again whenever its parent changes.
#include "core/DecorItemSO.h"

#include "engine/core/GameObject.h"

class MarkObject : public engine::Component {
public:
    DisplayType _displayType = DisplayType::Non;

    virtual void UpdateTransform();
    virtual void ChangeSibling(DisplayType displayType);

protected:
    void OnEnable() override;
    // The engine has no parent-changed hook: the marker looks once a frame.
    void LateUpdate() override;

private:
    const engine::GameObject* _parent = nullptr;
};
