/*
 * Builds the cover's fade as one tween sequence, which disabling the object or calling Transition
 * again kills.
 */
#include "shell/FadeTransition.h"

#include "engine/tween/TweenVerbs.h"
#include "engine/ui/Graphic.h"

void FadeTransition::OnDisable() {
    sequence_.Kill();
}

void FadeTransition::Transition(UICallback callOnSwap) {
    gameObject()->SetActive(true);
    auto* group = _canvasGroup.Get();
    if (!group) group = GetComponent<engine::CanvasGroup>();
    // Without a canvas group nothing can fade, so the swap runs at once and the caller still gets
    // its change of screens.
    if (!group) {
        if (callOnSwap) callOnSwap();
        gameObject()->SetActive(false);
        return;
    }
    sequence_.Kill();
    group->SetAlpha(0);
    // A handle and not a bare this, since the component may be gone when the sequence completes.
    engine::Handle<FadeTransition> self(this);
    sequence_ = engine::Sequence::Create();
    sequence_.Append(engine::DOFade(group, 1, _transitionTime).SetEase(engine::Ease::Linear));
    sequence_.AppendCallback([swap = std::move(callOnSwap)] {
        if (swap) swap();
    });
    sequence_.Append(engine::DOFade(group, 0, _transitionTime).SetEase(engine::Ease::Linear));
    sequence_.OnComplete([self] {
        if (auto* me = self.Get()) me->gameObject()->SetActive(false);
    });
    sequence_.SetLink(gameObject());
}
