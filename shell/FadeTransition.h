#pragma once
// FadeTransition: a full-screen cover fades in over _transitionTime, the screens are swapped
// behind it, and it fades out again and deactivates.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"
#include "shell/IntroOuttro.h"

namespace engine {
class CanvasGroup;
}

class FadeTransition : public engine::Component {
public:
    engine::Handle<engine::CanvasGroup> _canvasGroup;
    float _transitionTime = 0.35f; // each half

    void Transition(UICallback callOnSwap);

protected:
    void OnDisable() override;

private:
    engine::Sequence sequence_;
};
