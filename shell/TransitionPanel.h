#pragma once
// The curtain between modes. Transition(callOnSwap, callOnCompleted) plays the closing sound and
// the curtain animation; at 1.0 s the screens are swapped behind it, at 1.5 s the opening sound
// plays and the collapsible banner is asked for, and at _transitionTime (2.5 s) an interstitial
// is asked for; when it answers, callOnCompleted runs and the curtain goes away. All in game
// time. Deactivating the curtain cancels what is still pending.
//
// A transition asked for while another runs gets its own steps: each transition calls both of
// its callbacks exactly once, and the curtain stays up until the last one has completed.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "shell/IntroOuttro.h"

#include <memory>
#include <vector>

namespace engine {
class SkeletonGraphic;
}
class TransitionCurtain;

class TransitionPanel : public engine::Component {
public:
    static constexpr const char* TRANSITION = "animation";
    static constexpr float SwapDelay = 1.0f;
    static constexpr float OpenDelay = 1.5f;

    engine::Handle<engine::SkeletonGraphic> _skelTransition;
    engine::Handle<TransitionCurtain> _curtain; // drawn drapes when there is no skeleton
    std::shared_ptr<engine::AudioClip> _soundOpen;
    std::shared_ptr<engine::AudioClip> _soundClose;
    float _transitionTime = 2.5f;
    // The swap and completion steps of the latest transition.
    engine::Tween _callDelaySwap, _callDelayComplete;

    void Transition(UICallback callOnSwap, UICallback callOnCompleted);
    // Transitions started and not yet completed (or cancelled).
    int RunningCount() const { return static_cast<int>(runs_.size()); }
    bool IsRunning() const { return !runs_.empty(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Run {
        int id = 0;
        engine::Tween swap, open, complete;
    };
    void ResetCurtain();
    void PlayCurtain();
    void Complete(int id, UICallback callOnCompleted);
    Run* Find(int id);
    void Cancel(Run& run);

    std::vector<Run> runs_;
    int nextId_ = 1;
};
