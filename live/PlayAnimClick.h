#pragma once
// Tap the character to make her emote: each click plays one emotion of _animList (never the same
// one twice in a row when there are several) with its sound, then she goes back to "Idle". Clicks
// wait while an emotion plays; an empty list ignores them.
#include "core/EmotionType.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventSystem.h"

#include <vector>

namespace engine {
class SkeletonGraphic;
}

class PlayAnimClick : public engine::Component, public engine::IPointerClickHandler {
public:
    engine::Handle<engine::SkeletonGraphic> _skeleton;
    std::vector<EmotionType> _animList;
    float _waitOnDone = 0; // layout value; the next click waits for the animation's end instead

    void OnPointerClick(engine::PointerEventData& e) override;
    // One click (what a tap does); false when it was ignored.
    bool PlayClick();
    bool CanClick() const { return _canClick; }
    int LastIndex() const { return _lastIndex; }

protected:
    void Start() override;

private:
    void OnEmotionEnd(bool completed);
    bool _canClick = true;
    int _lastIndex = -1;
};
