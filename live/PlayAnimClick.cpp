/*
 * Plays one random emotion per accepted click and holds off further clicks until it is over.
 * PlayClick() takes the lock by clearing _canClick, and OnEmotionEnd() gives it back, reached from
 * whichever track callback fires first, or directly when the animation can't start.
 */
#include "live/PlayAnimClick.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "live/CharacterCtrl.h"
#include "live/LiveAudio.h"

#include <memory>

// Checked before the first frame, once the layout has set the fields.
void PlayAnimClick::Start() {
    if (!_skeleton) _skeleton = GetComponent<engine::SkeletonGraphic>();
    if (!_skeleton) engine::Log::Error("PlayAnimClick on {0} has no skeleton", Name());
    if (_animList.empty()) engine::Log::Warning("Animation list is empty!");
}

void PlayAnimClick::OnPointerClick(engine::PointerEventData&) {
    PlayClick();
}

bool PlayAnimClick::PlayClick() {
    if (!_skeleton) _skeleton = GetComponent<engine::SkeletonGraphic>();
    engine::SkeletonGraphic* sk = _skeleton.Get();
    int n = static_cast<int>(_animList.size());
    if (!_canClick || !sk || n == 0) return false;
    int index = engine::Random::Range(0, n);
    // Draws again until the emotion differs from the last one. The n > 1 test matters: with a
    // single emotion the loop would never end.
    while (n > 1 && index == _lastIndex)
        index = engine::Random::Range(0, n);
    _lastIndex = index;
    EmotionType emotion = _animList[static_cast<size_t>(index)];

    _canClick = false;
    sk->State().ClearTracks();
    sk->GetSkeleton().SetToSetupPose();
    LiveAudio::PlayReaction(LiveAudio::StreamerSounds().GetEmotionSound(emotion));
    engine::TrackEntry* entry = sk->State().SetAnimation(0, ReactionAnimation(emotion), false);
    if (!entry) {
        // Without an entry no callback will come, so the lock is released here.
        OnEmotionEnd(false);
        return true;
    }
    engine::Handle<PlayAnimClick> self(this);
    // Starting "Idle" on completion replaces this entry, so its OnEnd can follow OnComplete. The
    // shared flag lets only the first count; a late second call could unlock clicks and stop the
    // sound of a newer emotion.
    auto fired = std::make_shared<bool>(false);
    auto once = [self, fired](bool completed) {
        if (*fired) return;
        *fired = true;
        if (PlayAnimClick* me = self.Get()) me->OnEmotionEnd(completed);
    };
    entry->OnComplete = [once](engine::TrackEntry&) { once(true); };
    // Replaced by anything else (a bite, a flash): clicks must not stay blocked.
    entry->OnEnd = [once](engine::TrackEntry&) { once(false); };
    return true;
}

// "Idle" starts only after a full play; when cut short, track 0 already belongs to the replacing
// animation.
void PlayAnimClick::OnEmotionEnd(bool completed) {
    if (completed)
        if (engine::SkeletonGraphic* sk = _skeleton.Get())
            sk->State().SetAnimation(0, "Idle", true);
    _canClick = true;
    LiveAudio::StopEffects();
}
