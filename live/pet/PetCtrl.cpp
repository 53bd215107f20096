/*
 * Plays the pet's animations and sounds and tells where its mouth is. Animations share track 0, so
 * a new one replaces the last; PlayTimes chains single passes through the completion callback.
 * Mouth position and sounds fall back quietly when a point, skeleton or game manager is absent.
 */
#include "live/pet/PetCtrl.h"

#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/RectTransform.h"
#include "live/LiveAudio.h"
#include "shell/GameManager.h"

namespace Pet {

namespace {
const CharacterSoundSO& PetSounds() {
    // Static because a reference to it is returned and must outlive the call.
    static const CharacterSoundSO empty;
    return GameManager::HasInstance() ? GameManager::Instance()->PetSound() : empty;
}
} // namespace

void PetCtrl::SetMPoint(engine::RectTransform* point) {
    _mPoint = point;
}

void PetCtrl::Awake() {
    if (!_skeleton) _skeleton = GetComponent<engine::SkeletonGraphic>();
}

engine::Vec2 PetCtrl::MouthPosition() const {
    if (auto* p = mPoint()) return p->WorldPosition();
    if (auto* sk = Skeleton()) return sk->BoneCanvasPosition(_mouthBone);
    return {};
}

engine::TrackEntry* PetCtrl::PlayAnimByName(std::string_view name, bool loop,
                                            std::function<void()> onComplete) {
    auto* sk = Skeleton();
    if (!sk) return nullptr;
    engine::TrackEntry* entry = sk->State().SetAnimation(0, name, loop);
    if (entry && onComplete)
        entry->OnComplete = [cb = std::move(onComplete)](engine::TrackEntry&) { cb(); };
    return entry;
}

// Each pass starts the next with one fewer: 2 plays, 1 plays, 0 calls onDone.
void PetCtrl::PlayTimes(std::string_view name, int times, std::function<void()> onDone) {
    if (times <= 0) {
        if (onDone) onDone();
        return;
    }
    // The callback may run after the pet is gone; the handle notices this, and onDone still runs
    // so that a waiting caller isn't left hanging.
    engine::Handle<PetCtrl> self(this);
    std::string anim(name);
    auto next = [self, anim, times, onDone]() {
        if (auto* me = self.Get())
            me->PlayTimes(anim, times - 1, onDone);
        else if (onDone)
            onDone();
    };
    if (!PlayAnimByName(anim, false, next) && onDone) onDone();
}

std::string PetCtrl::SoundOf(std::string_view state) {
    const CharacterSoundSO& s = PetSounds();
    if (state == CHEW) return s.GetEatSound(SoundType::Eat);
    if (state == TOUCH) return s.GetEmotionSound(EmotionType::Cute);
    if (state == HAPPY) return s.GetEmotionSound(EmotionType::Happy);
    return {};
}

void PetCtrl::PlaySound(std::string_view state) const {
    LiveAudio::PlayEffect(SoundOf(state));
}

} // namespace Pet
