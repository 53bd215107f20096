/*
 * Plays a skeleton inside a UI rectangle: advancing moves the animation state on, poses the
 * skeleton and refreshes its world transforms, and drawing turns the resulting list into textured
 * quads. New data goes through Rebuild, which replaces skeleton and state as a pair and forgets
 * the cached sprites. Drawing and bone positions share the mapping from SkeletonToLocal, so they
 * agree.
 */
#include "engine/skeleton/SkeletonGraphic.h"

#include "engine/core/AssetStore.h"
#include "engine/core/Sprite.h"
#include "engine/core/Time.h"

namespace engine {

SkeletonGraphic::SkeletonGraphic() {
    Rebuild();
}

void SkeletonGraphic::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    Rebuild();
}

bool SkeletonGraphic::SetSkeletonData(const std::string& name) {
    auto data = AssetStore::Get<SkeletonData>(name);
    SetSkeletonData(data);
    return data != nullptr;
}

void SkeletonGraphic::Rebuild() {
    // A delivering state is still running further up the call stack, so it is parked instead of
    // destroyed. The move leaves state_ null and the reset below does nothing.
    if (state_ && state_->Delivering()) retired_.push_back(std::move(state_));
    state_.reset();
    skeleton_ = std::make_unique<engine::Skeleton>(data_);
    // Takes the data from the skeleton, because data_ may be null while the skeleton has put empty
    // data in its place.
    state_ = std::make_unique<engine::AnimationState>(skeleton_->DataShared());
    sprites_.clear();
}

void SkeletonGraphic::Update() {
    if (playing_) Advance(unscaledTime_ ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void SkeletonGraphic::Advance(float dt) {
    // Advance may itself be called from a retired state's callback, so only those that have
    // finished delivering are freed.
    std::erase_if(retired_, [](auto& s) { return !s->Delivering(); });
    state_->Update(dt);
    // Both members are read afresh: if a callback during Update called Rebuild, the new state is
    // applied to the new skeleton.
    state_->Apply(*skeleton_);
    skeleton_->UpdateWorldTransform();
}

Mat3 SkeletonGraphic::SkeletonToLocal() const {
    const SkeletonData& d = skeleton_->Data();
    RectTransform* rt = Rect();
    if (fit_ == SkeletonFit::None || !rt || d.Width <= 0 || d.Height <= 0)
        return Mat3::Scale({scale_, scale_});
    engine::Rect r = rt->LocalRect();
    // The smaller ratio keeps the whole box visible: 200x300 in a 400x300 rect gives min(2, 1) =
    // 1.
    float s = std::min(r.w / d.Width, r.h / d.Height);
    Vec2 boxCentre{d.X + d.Width * 0.5f, d.Y + d.Height * 0.5f};
    // Read from right to left: box centre to the origin, scale, then out to the rect's centre.
    return Mat3::Translate(r.Center()) * Mat3::Scale({s, s}) * Mat3::Translate(-boxCentre);
}

Vec2 SkeletonGraphic::BoneCanvasPosition(std::string_view bone) const {
    RectTransform* rt = Rect();
    Mat3 toCanvas = (rt ? rt->WorldMatrix() : Mat3::Identity()) * SkeletonToLocal();
    const Bone* b = skeleton_->FindBone(bone);
    return toCanvas.Apply(b ? b->WorldPosition() : Vec2{});
}

const Sprite* SkeletonGraphic::FindSprite(std::string_view name) {
    auto it = sprites_.find(name);
    if (it == sprites_.end()) // asked once: a missing sprite logs once, then draws nothing
        it = sprites_.emplace(std::string(name), AssetStore::Get<Sprite>(std::string(name))).first;
    return it->second.get();
}

void SkeletonGraphic::Populate(DrawContext& ctx, const Mat3& world, engine::Color tint) {
    if (tint.a <= 0) return;
    Mat3 toCanvas = world * SkeletonToLocal();
    // CollectDraws appends, so the previous frame's entries must go first.
    draws_.clear();
    skeleton_->CollectDraws(draws_);
    static const Vec2 kUnit[4] = {{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};
    for (auto& d : draws_) {
        const Sprite* sprite = FindSprite(d.Sprite);
        if (!sprite) continue;
        Mat3 m = toCanvas * d.World;
        Vec2 corners[4];
        for (int i = 0; i < 4; ++i)
            corners[i] = m.Apply(kUnit[i]);
        const engine::Rect& uv = sprite->uv; // y down: the bottom edge is the larger v
        // Same corner order as kUnit: bottom left, top left, top right, bottom right. The two
        // arrays must change together.
        Vec2 uvs[4] = {
            {uv.x, uv.y + uv.h}, {uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}};
        ctx.AddQuad(sprite->DrawTexture(), corners, uvs, tint * d.Colour);
    }
}

std::unique_ptr<Component> SkeletonGraphic::Clone() const {
    auto c = std::make_unique<SkeletonGraphic>();
    CopyGraphicTo(*c);
    // This rebuilds the copy's skeleton, so it must come before the skin is set.
    c->SetSkeletonData(data_);
    if (const Skin* skin = skeleton_->GetSkin()) {
        c->skeleton_->SetSkin(*skin);
        c->skeleton_->SetSlotsToSetupPose();
    }
    c->fit_ = fit_;
    c->scale_ = scale_;
    c->unscaledTime_ = unscaledTime_;
    c->playing_ = playing_;
    return c;
}

} // namespace engine
