#pragma once
// The one-line toast of refusals ("Not enough coin", "Basket is full"): it appears at its resting
// place, fades in while rising by _toPos over _timeMove, then disappears and goes back. A second
// Show restarts it with the new text.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <string>

namespace engine {
class Text;
class CanvasGroup;
class RectTransform;
class ContentSizeFitter;
} // namespace engine

class NotifyCtrl : public engine::Component {
public:
    engine::Handle<engine::Text> _message;
    engine::Handle<engine::CanvasGroup> _canvasGroup;
    float _timeMove = 0.75f;
    engine::Ease _ease = engine::Ease::OutCubic;
    engine::Vec2 _toPos{0, 100};

    void Show(const std::string& message);
    engine::Vec2 OriginPos() const { return _originPos; }

protected:
    void Awake() override;

private:
    void Stop();
    engine::Vec2 _originPos;
    engine::Handle<engine::RectTransform> _rectTransform;
    engine::Handle<engine::ContentSizeFitter> _contentSizeFitter;
    engine::Tween fade_, move_;
    bool showing_ = false;
};
