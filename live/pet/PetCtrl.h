#pragma once
// The pet's body: its skeleton (every animation on track 0), the mouth point held food is
// measured against (the equipped pet's own point, else the skeleton's "mouth" bone), and its
// sounds from the pet sound table.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class SkeletonGraphic;
class RectTransform;
class TrackEntry;
} // namespace engine

namespace Pet {

class PetCtrl : public engine::Component {
public:
    static constexpr const char* IDLE = "idle";
    static constexpr const char* CHEW = "chew";
    static constexpr const char* TOUCH = "touch";
    static constexpr const char* HAPPY = "happy";

    engine::Handle<engine::SkeletonGraphic> _skeleton; // this object's skeleton when unset
    engine::Handle<engine::RectTransform> _mPoint;
    std::string _mouthBone = "mouth";

    engine::SkeletonGraphic* Skeleton() const { return _skeleton.Get(); }
    engine::RectTransform* mPoint() const { return _mPoint.Get(); }
    void SetMPoint(engine::RectTransform* point);
    // Canvas position of the mouth point.
    engine::Vec2 MouthPosition() const;

    // Plays on track 0, replacing what played; onComplete runs when a pass completes.
    engine::TrackEntry* PlayAnimByName(std::string_view name, bool loop,
                                       std::function<void()> onComplete = nullptr);
    // Plays the animation `times` passes in a row, then onDone once. onDone also runs (at once)
    // when the animation is missing.
    void PlayTimes(std::string_view name, int times, std::function<void()> onDone);
    // "chew": the bite sound; "touch": the cute voice; "happy": the happy voice; else nothing.
    void PlaySound(std::string_view state) const;
    // The clip PlaySound plays for a state (empty for none).
    static std::string SoundOf(std::string_view state);

protected:
    void Awake() override;
};

} // namespace Pet
