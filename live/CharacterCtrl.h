#pragma once
// The streamer behind the table: her skeleton (every animation on track 0), the mouth point the
// food is measured against, and a lean toward food that comes near. The mouth point follows the
// skeleton's "mouth" bone, so it moves with her head as she leans and chews.
#include "core/EmotionType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class SkeletonGraphic;
class RectTransform;
class TrackEntry;
} // namespace engine

// "Mouth_Noodle" for Noodle, "Mouth_Drink" for Drink, "Mouth_Eat" for every other bite sound.
std::string MouthAnimation(SoundType sound);
// "Emoji_" + the emotion's name for Blow..Spicy; "Idle" for None and numbers outside the kind.
std::string ReactionAnimation(EmotionType emotion);

class CharacterCtrl : public engine::Component {
public:
    static constexpr std::array<const char*, 7> EMOJIS = {
        "Emoji_Blow",  "Emoji_Burp",  "Emoji_Cool", "Emoji_Cute",
        "Emoji_Demon", "Emoji_Relax", "Emoji_Shock"};

    engine::Handle<engine::SkeletonGraphic> _skeleton;
    engine::Handle<engine::RectTransform> _mPoint;
    std::string _mouthBone = "mouth"; // _mPoint follows it when the skeleton has it
    // Leaning in: how much bigger and lower the streamer gets and how far she tilts toward the
    // food at full lean, and how fast she follows (per second, exponential).
    float _leanScale = 0.07f;
    float _leanDrop = 26;
    float _leanTilt = 4;
    float _leanSpeed = 9;

    engine::SkeletonGraphic* Skeleton() const;
    engine::RectTransform* mPoint() const;
    // The mouth point in canvas space (the skeleton's mouth bone when there is no mPoint).
    engine::Vec2 MouthPosition() const;

    // Plays on track 0, replacing what played; onComplete runs when a pass completes.
    engine::TrackEntry* PlayAnimByName(std::string_view animName, bool loop,
                                       std::function<void()> callbackOnComplete = nullptr);
    // Only while "Idle" plays: a random pose of EMOJIS (the camera flash); else none.
    engine::TrackEntry* PlayAnimFlash(bool loop,
                                      std::function<void()> callbackOnComplete = nullptr);
    // Plays once; onEnd runs exactly once: true when the pass completed, false when something
    // replaced or cleared it first, or at once (false) when the animation does not exist.
    engine::TrackEntry* PlayOnce(std::string_view animName, std::function<void(bool)> onEnd);
    std::string_view CurrentAnimation() const;
    // A flash pose is still playing.
    bool IsFlashPosing() const;

    // 0 sits upright, 1 leans fully in; the sign of side is where the food is on the screen
    // (negative: left of her mouth), and she tips her head that way.
    void SetLeanTarget(float amount, float side);
    float Lean() const { return _lean; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void ApplyLean();
    float _lean = 0, _leanGoal = 0, _side = 0;
    bool _hasBase = false;
    engine::Vec2 _baseScale{1, 1}, _basePos{0, 0};
    float _baseRotation = 0;
    engine::Handle<engine::TrackEntry> _flashEntry;
};
