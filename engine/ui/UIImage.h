#pragma once
// A picture in the UI: a sprite (or a plain colour rectangle when it has none) drawn simply,
// 9-sliced, or filled (horizontal, vertical or radial, for progress bars and cooldown rings).
// Named UIImage because engine::Image is the RGBA pixel buffer.
#include "engine/core/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"

#include <array>
#include <memory>
#include <string>

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where a fill starts: Horizontal Left/Right, Vertical Bottom/Top, Radial360 Bottom/Right/Top/Left.
enum class FillOrigin { Left = 0, Right = 1, Bottom = 0, Top = 1 };
enum class RadialOrigin { Bottom = 0, Right = 1, Top = 2, Left = 3 };

class UIImage : public Graphic, public ILayoutElement {
public:
    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    // By name through the asset store; a missing name logs and clears the sprite.
    void SetSprite(const std::string& name);

    ImageType Type() const { return type_; }
    void SetType(ImageType t) { type_ = t; }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: RadialOrigin.
    int GetFillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    void SetFillOrigin(FillOrigin o) { fillOrigin_ = static_cast<int>(o); }
    void SetFillOrigin(RadialOrigin o) { fillOrigin_ = static_cast<int>(o); }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool cw) { fillClockwise_ = cw; }
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v) { preserveAspect_ = v; }

    // 9-slice insets (left, bottom, right, top) in reference units; overrides the sprite's own.
    void SetBorder(std::array<float, 4> border);
    void ClearBorder() { hasBorder_ = false; }
    std::array<float, 4> Border() const;
    // Draws the 9-slice ends at this scale of their size (the picture's middle shrinks with
    // them): a pill drawn lower than its picture keeps round ends instead of losing their middle.
    float BorderScale() const { return borderScale_; }
    void SetBorderScale(float s) { borderScale_ = s > 0 ? s : 1.0f; }

    // Sizes the rect to the sprite's native size.
    void SetNativeSize();
    // Above 0: only pixels with at least this alpha (0..1) take hits. 1/255 = any visible pixel.
    float AlphaHitThreshold() const { return alphaHitThreshold_; }
    void SetAlphaHitThreshold(float t) { alphaHitThreshold_ = t; }

    void Populate(DrawContext& ctx, const Mat3& world, engine::Color tint) override;
    bool HitTest(Vec2 localPoint) const override;
    std::unique_ptr<Component> Clone() const override;

    // The rectangle actually drawn (the local rect, narrowed when the aspect is kept).
    engine::Rect DrawRect() const;
    // Preferred layout size: the sprite's native size (zero without one).
    Vec2 NativeSize() const;
    float LayoutPreferredSize(int axis) override {
        return axis == 0 ? NativeSize().x : NativeSize().y;
    }

private:
    void DrawSimple(DrawContext& ctx, const Mat3& world, engine::Color tint, engine::Rect r);
    void DrawSliced(DrawContext& ctx, const Mat3& world, engine::Color tint, engine::Rect r);
    void DrawFilled(DrawContext& ctx, const Mat3& world, engine::Color tint, engine::Rect r);
    void DrawRadial(DrawContext& ctx, const Mat3& world, engine::Color tint, engine::Rect r);
    engine::Rect SpriteUv() const;

    std::shared_ptr<const Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    bool hasBorder_ = false;
    std::array<float, 4> border_{};
    float borderScale_ = 1;
    float alphaHitThreshold_ = 0;
};

} // namespace engine
