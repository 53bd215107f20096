/*
 * Supplies the default rectangle hit test, the plain coloured quad and the check for whether the
 * groups above an object allow input.
 */
#include "engine/ui/Graphic.h"

namespace engine {

bool Graphic::HitTest(Vec2 localPoint) const {
    auto* rt = Rect();
    return rt && rt->LocalRect().Contains(localPoint);
}

void SolidRect::Populate(DrawContext& ctx, const Mat3& world, engine::Color tint) {
    // A fully transparent rectangle adds no geometry, though HitTest ignores the colour and still
    // accepts points.
    if (tint.a <= 0) return;
    engine::Rect r = Rect()->LocalRect();
    Vec2 corners[4] = {world.Apply({r.x, r.y}), world.Apply({r.x, r.y + r.h}),
                       world.Apply({r.x + r.w, r.y + r.h}), world.Apply({r.x + r.w, r.y})};
    // Listed in the order of the corners: v is 1 at r.y and 0 at r.y + r.h.
    Vec2 uvs[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    ctx.AddQuad(0, corners, uvs, tint);
}

std::unique_ptr<Component> SolidRect::Clone() const {
    auto c = std::make_unique<SolidRect>();
    CopyGraphicTo(*c);
    return c;
}

std::unique_ptr<Component> CanvasGroup::Clone() const {
    auto c = std::make_unique<CanvasGroup>();
    c->alpha_ = alpha_;
    c->interactable_ = interactable_;
    c->blocksRaycasts_ = blocksRaycasts_;
    return c;
}

// Disabled or inactive groups are passed over, and an enabled group cannot undo one above it that
// is off.
bool CanvasGroup::InteractableAt(const GameObject* go) {
    for (const GameObject* g = go; g; g = g->Parent())
        for (auto& c : g->Components())
            if (auto* cg = dynamic_cast<CanvasGroup*>(c.get());
                cg && cg->IsActiveAndEnabled() && !cg->interactable_)
                return false;
    return true;
}

} // namespace engine
