#pragma once
// A portion the player taps to drop it into the pot (no dragging): the first tap hides the
// portion's pictures and runs the completion; later taps, and taps while blocked, do nothing.
// Shown, it re-arms blocked; the owning step unblocks it.
#include "core/DecorItemSO.h"
#include "shell/IntroOuttro.h"

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

#include <memory>
#include <vector>

class NoodleButton : public engine::Component {
public:
    bool Block = true;
    std::vector<engine::Handle<engine::UIImage>> noodles; // the portion's pictures

    // Every picture shows the ingredient; `onDone` runs on the tap.
    void Init(std::shared_ptr<const DecorItemSO> so, engine::RectTransform* target,
              UICallback onDone);
    void Click();
    bool IsDone() const { return _isDone; }
    engine::RectTransform* Rect() const { return _rect.Get(); }
    engine::RectTransform* Target() const { return _target.Get(); }
    const std::shared_ptr<const DecorItemSO>& Item() const { return _item; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Handle<engine::RectTransform> _rect, _target;
    engine::Handle<engine::Button> _button;
    std::shared_ptr<const DecorItemSO> _item;
    engine::Vec2 _originalPosition;
    UICallback _onDone;
    bool _isDone = false;
};
