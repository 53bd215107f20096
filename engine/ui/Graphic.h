#pragma once
// Base of everything drawn in the UI: a colour, a raycast flag and a way to put geometry into the
// batcher. Images, texts and skeletons derive from it.
#include "engine/ui/DrawContext.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Graphic : public Component {
public:
    engine::Color Color() const { return color_; }
    virtual void SetColor(engine::Color c) { color_ = c; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }
    RectTransform* Rect() const { return RectOf(gameObject()); }

    // world: own space -> canvas space; tint: colour times the canvas groups' alpha above.
    virtual void Populate(DrawContext& ctx, const Mat3& world, engine::Color tint) = 0;
    // Point in own local space; the default accepts the whole rect.
    virtual bool HitTest(Vec2 localPoint) const;

protected:
    void CopyGraphicTo(Graphic& other) const {
        other.color_ = color_;
        other.raycastTarget_ = raycastTarget_;
    }
    engine::Color color_ = engine::Color::White();
    bool raycastTarget_ = true;
};

// A plain coloured rectangle (also the base for blockers and overlays).
class SolidRect : public Graphic {
public:
    void Populate(DrawContext& ctx, const Mat3& world, engine::Color tint) override;
    std::unique_ptr<Component> Clone() const override;
};

// Alpha multiplier and input switch for a subtree.
class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a; }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
    std::unique_ptr<Component> Clone() const override;
    // False when any group above (or on) the object turns interaction off.
    static bool InteractableAt(const GameObject* go);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

// Clips its subtree's drawing and hits to its rectangle (axis-aligned bounds).
class RectMask : public Component {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RectMask>(); }
};

} // namespace engine
