#pragma once
// A skeleton in the UI: owns a Skeleton and its AnimationState, advances them every frame (game
// time, or real time when asked) and draws the draw list inside its RectTransform.
// Sprites are found by name through the asset store (AssetStore::Get<Sprite>) and drawn centred
// on their attachment (the sprite's own pivot is not used).
#include "engine/skeleton/AnimationState.h"
#include "engine/ui/Graphic.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct Sprite;

enum class SkeletonFit {
    Contain, // the data's bounds box scaled to fit the rect, centred (keeps the aspect)
    None,    // skeleton origin at the rect's pivot, skeleton units times Scale()
};

class SkeletonGraphic : public Graphic {
public:
    SkeletonGraphic();

    // A fresh skeleton (set-up pose) and state for the data; null leaves an empty skeleton.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    // By asset name; false (logged by the store) when there is no such skeleton.
    bool SetSkeletonData(const std::string& name);
    const std::shared_ptr<const SkeletonData>& SkeletonDataShared() const { return data_; }
    // Throws the current skeleton and state away and builds them again from the same data
    // (skin, tracks and listeners are lost; entries of the old state are disposed silently).
    // Safe inside one of the state's own callbacks: the old state is kept until it is done.
    void Rebuild();

    // Always valid; an empty skeleton and a state that knows no animation when there is no data.
    engine::Skeleton& GetSkeleton() { return *skeleton_; }
    engine::AnimationState& State() { return *state_; }

    bool UnscaledTime() const { return unscaledTime_; }
    void SetUnscaledTime(bool v) { unscaledTime_ = v; }
    SkeletonFit Fit() const { return fit_; }
    void SetFit(SkeletonFit f) { fit_ = f; }
    float Scale() const { return scale_; }
    void SetScale(float s) { scale_ = s; }
    // False stops the per-frame advance (the pose stays; Advance still works).
    bool Playing() const { return playing_; }
    void SetPlaying(bool v) { playing_ = v; }

    // Advances the state by dt seconds, applies it and updates world transforms.
    void Advance(float dt);
    // Skeleton space -> the rect's own space.
    Mat3 SkeletonToLocal() const;
    // A bone's position in canvas space (the origin of the rect for an unknown bone).
    Vec2 BoneCanvasPosition(std::string_view bone) const;

    void Populate(DrawContext& ctx, const Mat3& world, engine::Color tint) override;
    std::unique_ptr<Component> Clone() const override;

protected:
    void Update() override;

private:
    const Sprite* FindSprite(std::string_view name);

    std::shared_ptr<const SkeletonData> data_;
    std::unique_ptr<engine::Skeleton> skeleton_;
    std::unique_ptr<engine::AnimationState> state_;
    std::vector<std::unique_ptr<engine::AnimationState>> retired_; // replaced mid-callback
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites_;
    std::vector<SkeletonDraw> draws_;
    SkeletonFit fit_ = SkeletonFit::Contain;
    float scale_ = 1;
    bool unscaledTime_ = false;
    bool playing_ = true;
};

} // namespace engine
