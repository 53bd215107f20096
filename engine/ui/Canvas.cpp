/*
 * Fits UI roots to the viewport, converts between pixels and canvas units, and walks object trees
 * to draw them. The viewport is shared by all canvases and the scale is worked out from it on each
 * call, so a new viewport needs no notification. Enabled canvases stand in a registry of plain
 * pointers, from which All makes a sorted copy. Draw lays out the root first, then DrawSubtree
 * carries transform and alpha down to the children.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/StaticLayer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> r;
    return r;
}
Vec2 g_viewport{1080, 1920};
uint64_t g_serial = 0;
} // namespace

void Canvas::SetViewport(Vec2 pixels) {
    g_viewport = pixels;
}
Vec2 Canvas::Viewport() {
    return g_viewport;
}

float Canvas::ScaleFactor() const {
    return ScaleFor(g_viewport, reference_, match_);
}

// Blends the two ratios as logarithms: ratios of 2 and 1 at match 0.5 give 2^0.5, about 1.41. The
// floor of one pixel keeps an empty viewport from giving log2(0).
float Canvas::ScaleFor(Vec2 viewport, Vec2 reference, float match) {
    float lw = std::log2(std::max(1.0f, viewport.x) / reference.x);
    float lh = std::log2(std::max(1.0f, viewport.y) / reference.y);
    return std::exp2(Lerp(lw, lh, match));
}

Vec2 Canvas::Size() const {
    return g_viewport / ScaleFactor();
}

Vec2 Canvas::ScreenToCanvas(Vec2 px) const {
    float s = ScaleFactor();
    // Pixel y runs down and canvas y runs up. At scale 2 and height 1920, pixel (100, 120) becomes
    // (50, 900).
    return {px.x / s, (g_viewport.y - px.y) / s};
}

Vec2 Canvas::CanvasToScreen(Vec2 p) const {
    float s = ScaleFactor();
    return {p.x * s, g_viewport.y - p.y * s};
}

void Canvas::LayoutRoot() {
    auto* rt = RectOf(gameObject());
    if (!rt) return;
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition({0, 0});
    rt->SetSizeDelta(Size());
    rt->SetLocalScale(1.0f);
    rt->SetLocalRotation(0);
}

void Canvas::OnEnable() {
    // A fresh number on every enable, so a canvas enabled again sorts after others of equal order.
    serial_ = ++g_serial;
    Registry().push_back(this);
}

void Canvas::OnDisable() {
    std::erase(Registry(), this);
}

std::vector<Canvas*> Canvas::All() {
    auto v = Registry();
    std::stable_sort(v.begin(), v.end(), [](Canvas* a, Canvas* b) {
        return a->sortOrder_ != b->sortOrder_ ? a->sortOrder_ < b->sortOrder_
                                              : a->serial_ < b->serial_;
    });
    return v;
}

Canvas* NewCanvas(const std::string& name, int sortOrder, GameObject* parent) {
    GameObject* go = NewUIObject(name, parent);
    auto* c = go->AddComponent<Canvas>();
    c->SetSortOrder(sortOrder);
    c->LayoutRoot();
    return c;
}

void DrawSubtree(GameObject* go, DrawContext& ctx, const Mat3& parentWorld, float alpha) {
    if (!go->ActiveInHierarchy()) return;
    auto* rt = RectOf(go);
    Mat3 world = rt ? parentWorld * rt->LocalMatrix() : parentWorld;
    bool masked = false;
    StaticLayer* layer = nullptr;
    // Alpha and layer are gathered before anything is drawn, so a group counts even when it comes
    // after a graphic in the component list.
    for (auto& c : go->Components()) {
        Component* comp = c.get();
        if (!comp->Enabled() || comp->IsDestroyed()) continue;
        if (auto* cg = dynamic_cast<CanvasGroup*>(comp)) alpha *= cg->Alpha();
        if (auto* s = dynamic_cast<StaticLayer*>(comp)) layer = s;
    }
    // Leaves before a layer or clip is opened, so there is nothing to close.
    if (alpha <= 0.0f) return;
    bool inLayer = layer && ctx.BeginLayer(layer->Id());
    for (auto& c : go->Components()) {
        Component* comp = c.get();
        if (!comp->Enabled() || comp->IsDestroyed()) continue;
        if (auto* g = dynamic_cast<Graphic*>(comp)) {
            Color tint = g->Color();
            tint.a *= alpha;
            g->Populate(ctx, world, tint);
        } else if (rt && !masked && dynamic_cast<RectMask*>(comp)) {
            Rect lr = rt->LocalRect();
            // With mirroring the corners swap sides; min and fabs keep the size from going
            // negative.
            Vec2 a = world.Apply({lr.x, lr.y}), b = world.Apply({lr.x + lr.w, lr.y + lr.h});
            ctx.PushClip({std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x),
                          std::fabs(b.y - a.y)});
            masked = true;
        }
    }
    if (inLayer && !layer->IncludesChildren()) {
        ctx.EndLayer();
        inLayer = false;
    }
    for (size_t i = 0; i < go->ChildCount(); ++i)
        DrawSubtree(go->Child(i), ctx, world, alpha);
    if (inLayer) ctx.EndLayer();
    if (masked) ctx.PopClip();
}

void Canvas::Draw(DrawContext& ctx) {
    LayoutRoot();
    DrawSubtree(gameObject(), ctx, Mat3::Identity(), 1.0f);
}

} // namespace engine
