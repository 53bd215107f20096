/*
 * Plays named keyframe clips on a UI object. AddClip sorts the tracks once, and both sampling and
 * Duration rely on that order. Play selects a clip and applies its first pose; after that each
 * Update hands the frame time to Advance, which moves the clock and lets Apply sample every track
 * and write the results to the object's components. A looped clip wraps its clock, while a single
 * one stops on its last pose and then reports the end.
 */
#include "engine/ui/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIImage.h"

#include <cmath>

namespace engine {
namespace {

// The last key is the latest only because the track has been sorted; an empty track counts as 0.
template <typename T> float LastTime(const std::vector<Keyframe<T>>& keys) {
    return keys.empty() ? 0 : keys.back().time;
}

Vec2 Mix(Vec2 a, Vec2 b, float t) {
    return Vec2::Lerp(a, b, t);
}
float Mix(float a, float b, float t) {
    return Lerp(a, b, t);
}

// Keys are sorted by time; before the first key the first value holds, after the last the last.
template <typename T> bool Sample(const std::vector<Keyframe<T>>& keys, float time, T& out) {
    // The output stays untouched and the caller skips the property, so a clip without this track
    // leaves it as it is.
    if (keys.empty()) return false;
    if (time <= keys.front().time) return out = keys.front().value, true;
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        const auto& a = keys[i];
        const auto& b = keys[i + 1];
        // Strictly less, so of two later keys at the same time the second wins from that moment
        // on, which makes an instant jump. With keys at 0 and 2, time 0.5 gives t = 0.25;
        // smoothing turns that into 0.0625 * 2.5 = 0.15625.
        if (time < b.time) {
            float span = b.time - a.time;
            float t = span > 0 ? (time - a.time) / span : 1;
            if (a.smooth) t = t * t * (3 - 2 * t);
            out = Mix(a.value, b.value, t);
            return true;
        }
    }
    out = keys.back().value;
    return true;
}

// A stable sort keeps keys with equal times in the order they were given, and Sample depends on
// that order for jumps.
template <typename T> void SortKeys(std::vector<Keyframe<T>>& keys) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe<T>& a, const Keyframe<T>& b) { return a.time < b.time; });
}

} // namespace

float AnimationClip::Duration() const {
    return std::max({LastTime(position), LastTime(scale), LastTime(rotation), LastTime(alpha),
                     LastTime(sprites)});
}

void Animator::AddClip(AnimationClip clip) {
    SortKeys(clip.position);
    SortKeys(clip.scale);
    SortKeys(clip.rotation);
    SortKeys(clip.alpha);
    SortKeys(clip.sprites);
    // Copied first, because the clip, name included, is moved away in the next statement. A clip
    // with the same name is replaced.
    std::string name = clip.name;
    clips_[name] = std::move(clip);
}

// An unknown name leaves the running state and its callback alone. Otherwise the callback of an
// interrupted state is dropped without being called, and playing the current state again starts it
// over.
bool Animator::Play(const std::string& name, std::function<void()> onDone) {
    auto it = clips_.find(name);
    if (it == clips_.end()) {
        Log::Warning("Animator: no state {0} on {1}", name, gameObject() ? Name() : "?");
        return false;
    }
    current_ = name;
    time_ = 0;
    playing_ = true;
    onDone_ = std::move(onDone);
    Apply(it->second, 0);
    return true;
}

void Animator::Update() {
    Advance(unscaled_ ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void Animator::Advance(float dt) {
    if (!playing_) return;
    auto it = clips_.find(current_);
    if (it == clips_.end()) return;
    const AnimationClip& clip = it->second;
    float duration = clip.Duration();
    time_ += dt * speed_;
    if (clip.loop) {
        // Keeps the overshoot: with a duration of 1.5, a clock at 1.75 goes on at 0.25. A duration
        // of 0 is left out because fmod by zero gives NaN.
        if (duration > 0) time_ = std::fmod(time_, duration);
        Apply(clip, time_);
        return;
    }
    if (time_ < duration) {
        Apply(clip, time_);
        return;
    }
    time_ = duration;
    Apply(clip, duration);
    // Cleared before the callbacks run, so that a Play from inside them stays in force.
    playing_ = false;
    // The callback may play the next state: take it out first.
    auto done = std::move(onDone_);
    onDone_ = nullptr;
    // A copy, since the callback may start another state and overwrite the current name before
    // listeners hear which one ended.
    std::string finished = current_;
    if (done) done();
    onComplete.Invoke(finished);
}

void Animator::Apply(const AnimationClip& clip, float t) {
    auto* rt = RectOf(gameObject());
    if (!rt) return;
    Vec2 v;
    float f = 0;
    if (Sample(clip.position, t, v)) rt->SetAnchoredPosition(v);
    if (Sample(clip.scale, t, v)) rt->SetLocalScale(v);
    if (Sample(clip.rotation, t, f)) rt->SetLocalRotation(f);
    if (Sample(clip.alpha, t, f)) {
        if (auto* group = GetComponent<CanvasGroup>())
            group->SetAlpha(f);
        else if (auto* g = GetComponent<Graphic>())
            g->SetAlpha(f);
    }
    if (!clip.sprites.empty()) {
        // Sprites switch, they do not blend: the last key at or before t wins.
        const Keyframe<std::shared_ptr<const Sprite>>* key = &clip.sprites.front();
        for (auto& k : clip.sprites)
            if (k.time <= t) key = &k;
        // The sprite is set only when it changes, not on every frame between two sprite keys.
        if (auto* img = GetComponent<UIImage>(); img && img->GetSprite() != key->value)
            img->SetSprite(key->value);
    }
}

// The copy gets the clips and settings but starts idle: the current state, its clock, the pending
// callback and the listeners stay with the original.
std::unique_ptr<Component> Animator::Clone() const {
    auto c = std::make_unique<Animator>();
    c->clips_ = clips_;
    c->speed_ = speed_;
    c->unscaled_ = unscaled_;
    return c;
}

} // namespace engine
