/*
 * Turns each Transition call into a Run of three delayed calls: swap, open and complete.
 * Completing asks for an interstitial, and its answer looks the Run up by id, removes it and calls
 * back; an answer for a Run already cancelled is dropped. The object stays active while runs_
 * holds anything, and disabling it kills and clears all Runs.
 */
#include "shell/TransitionPanel.h"

#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/TweenManager.h"
#include "shell/ShellServices.h"
#include "shell/TransitionCurtain.h"

#include <algorithm>

void TransitionPanel::OnEnable() {
    ResetCurtain();
}

void TransitionPanel::OnDisable() {
    for (auto& run : runs_)
        Cancel(run);
    runs_.clear();
}

void TransitionPanel::Cancel(Run& run) {
    run.swap.Kill();
    run.open.Kill();
    run.complete.Kill();
}

TransitionPanel::Run* TransitionPanel::Find(int id) {
    auto it = std::find_if(runs_.begin(), runs_.end(), [id](const Run& r) { return r.id == id; });
    return it == runs_.end() ? nullptr : &*it;
}

void TransitionPanel::ResetCurtain() {
    if (auto* skel = _skelTransition.Get()) {
        skel->GetSkeleton().SetToSetupPose();
        skel->State().ClearTrack(0);
    }
    if (auto* c = _curtain.Get()) c->ResetPose();
}

// The skeleton plays only if its data is present; otherwise the drawn curtain takes its place.
void TransitionPanel::PlayCurtain() {
    if (auto* skel = _skelTransition.Get(); skel && skel->SkeletonDataShared())
        skel->State().SetAnimation(0, TRANSITION, false);
    else if (auto* c = _curtain.Get())
        c->Play();
}

void TransitionPanel::Transition(UICallback callOnSwap, UICallback callOnCompleted) {
    gameObject()->SetActive(true);
    ShellServices::PlaySound(_soundClose);
    // An overlapping call restarts the animation from the open pose, while the earlier Run keeps
    // its own timers.
    ResetCurtain();

    Run run;
    run.id = nextId_++;
    // The callbacks hold the id and not a pointer, because growing or erasing runs_ moves its
    // elements.
    int id = run.id;
    engine::Handle<TransitionPanel> self(this);
    // Game time: a paused game holds the curtain.
    run.swap = engine::DelayedCall(
        SwapDelay,
        [swap = std::move(callOnSwap)] {
            if (swap) swap();
        },
        false);
    run.open = engine::DelayedCall(
        OpenDelay,
        [self] {
            if (auto* me = self.Get()) ShellServices::PlaySound(me->_soundOpen);
            ShellServices::ShowCollapse();
        },
        false);
    run.complete = engine::DelayedCall(
        _transitionTime,
        [self, id, done = std::move(callOnCompleted)] {
            if (auto* me = self.Get()) me->Complete(id, done);
        },
        false);
    run.swap.SetLink(gameObject());
    run.open.SetLink(gameObject());
    run.complete.SetLink(gameObject());
    _callDelaySwap = run.swap;
    _callDelayComplete = run.complete;
    runs_.push_back(std::move(run));
    PlayCurtain();
}

// The Run stays listed until the ad answers, which keeps the curtain up meanwhile.
void TransitionPanel::Complete(int id, UICallback callOnCompleted) {
    engine::Handle<TransitionPanel> self(this);
    ShellServices::ShowInterstitial([self, id, done = std::move(callOnCompleted)](bool) {
        auto* me = self.Get();
        // Cancelled meanwhile (the curtain was taken down): nothing more to do.
        if (!me || !me->Find(id)) return;
        // Removed before done() runs: a transition started inside done() then leaves runs_
        // non-empty, and the check below keeps the panel active.
        std::erase_if(me->runs_, [id](const Run& r) { return r.id == id; });
        if (done) done();
        if (me->runs_.empty()) me->gameObject()->SetActive(false);
    });
}
