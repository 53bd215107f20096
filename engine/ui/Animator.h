#pragma once
// Named states for props that are not skeletons: short keyframe clips on the anchored position,
// scale, rotation and alpha of the object and on its picture's sprite, played once (then
// OnComplete) or looped. Values between keys are linear (or smoothed per key); sprites switch at
// their key times. Alpha goes to a CanvasGroup on the object when there is one, else to its
// graphic.
#include "engine/core/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Signal.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

template <typename T> struct Keyframe {
    float time = 0;
    T value{};
    bool smooth = false; // ease in and out toward the next key
};

struct AnimationClip {
    std::string name;
    bool loop = false;
    std::vector<Keyframe<Vec2>> position; // anchored position
    std::vector<Keyframe<Vec2>> scale;
    std::vector<Keyframe<float>> rotation; // degrees
    std::vector<Keyframe<float>> alpha;
    std::vector<Keyframe<std::shared_ptr<const Sprite>>> sprites;
    float Duration() const;
};

class Animator : public Component {
public:
    // Name of the state that finished (once clips only).
    Signal<const std::string&> onComplete;

    void AddClip(AnimationClip clip);
    bool HasState(const std::string& name) const { return clips_.count(name) > 0; }
    // Starts a state from its beginning; false (logged) for an unknown name.
    bool Play(const std::string& name, std::function<void()> onDone = {});
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }
    const std::string& CurrentState() const { return current_; }
    float StateTime() const { return time_; }
    float Speed() const { return speed_; }
    void SetSpeed(float s) { speed_ = s; }
    void SetUnscaledTime(bool v) { unscaled_ = v; }
    // Advances and applies (Update calls it with the frame time).
    void Advance(float dt);

    std::unique_ptr<Component> Clone() const override;

protected:
    void Update() override;

private:
    void Apply(const AnimationClip& clip, float t);
    std::map<std::string, AnimationClip> clips_;
    std::string current_;
    float time_ = 0, speed_ = 1;
    bool playing_ = false, unscaled_ = false;
    std::function<void()> onDone_;
};

} // namespace engine
