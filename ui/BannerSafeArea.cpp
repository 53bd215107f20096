/*
 * Walks an object tree depth first, carrying the clip rectangle left by the masks passed so far,
 * and collects the raycast targets whose visible part reaches below Height. Each hit is charged to
 * the object that would take the touch, and hits with the same owner merge into one entry. The
 * overload without arguments repeats the walk on each canvas that is not an ad canvas. Nothing is
 * cached: a result describes the layout at the moment of the call, and its object pointers are not
 * owned.
 */
#include "ui/BannerSafeArea.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace BannerSafeArea {
namespace {
using engine::GameObject;
using engine::Rect;
using engine::Vec2;

// The object that takes a touch landing on `go`: itself or the nearest parent with a button or
// a click, press or drag handler (as the event system looks them up).
GameObject* TouchOwner(GameObject* go) {
    for (GameObject* g = go; g; g = g->Parent())
        for (auto& c : g->Components()) {
            // A disabled handler takes no touch, so the search goes on to the next component or
            // the parent.
            if (!c->IsActiveAndEnabled()) continue;
            if (dynamic_cast<engine::Selectable*>(c.get()) ||
                dynamic_cast<engine::IPointerClickHandler*>(c.get()) ||
                dynamic_cast<engine::IPointerDownHandler*>(c.get()) ||
                dynamic_cast<engine::IDragHandler*>(c.get()))
                return g;
        }
    return nullptr;
}

Rect Bounds(const engine::RectTransform* rt) {
    Vec2 c[4];
    rt->GetWorldCorners(c);
    // The inverted extremes let the first corner set all four sides, and min/max keep the size
    // non-negative for a rotated or mirrored element.
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (Vec2 p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

struct Walk {
    Vec2 canvas;
    std::vector<Intruder> found;

    bool CoversScreen(const Rect& r) const {
        // One unit of slack absorbs rounding at the sides and bottom; the top needs 95%, so on a
        // height of 1920 a top edge at 1830 still counts.
        return r.x <= 1 && r.x + r.w >= canvas.x - 1 && r.y <= 1 && r.y + r.h >= canvas.y * 0.95f;
    }

    void Add(GameObject* owner, const Rect& visible) {
        for (auto& i : found)
            if (i.object == owner) {
                // The union spans gaps too: x 100..200 and 300..350 give 100..350.
                float x0 = std::min(i.visible.x, visible.x), y0 = std::min(i.visible.y, visible.y);
                float x1 = std::max(i.visible.x + i.visible.w, visible.x + visible.w);
                float y1 = std::max(i.visible.y + i.visible.h, visible.y + visible.h);
                i.visible = {x0, y0, x1 - x0, y1 - y0};
                return;
            }
        found.push_back({owner, visible});
    }

    void Visit(GameObject* go, Rect clip) {
        if (!go->ActiveInHierarchy()) return;
        auto* rt = engine::RectOf(go);
        for (auto& c : go->Components()) {
            if (!c->IsActiveAndEnabled()) continue;
            // Drops the whole subtree, not just this object's graphics.
            if (auto* cg = dynamic_cast<engine::CanvasGroup*>(c.get()); cg && !cg->BlocksRaycasts())
                return;
            // All masks are applied before any graphic is tested, so a mask clips its own object
            // too. clip is a copy, so siblings keep theirs.
            if (rt && dynamic_cast<engine::RectMask*>(c.get()))
                clip = Rect::Intersect(clip, Bounds(rt));
        }
        if (rt)
            for (auto& c : go->Components()) {
                auto* g = dynamic_cast<engine::Graphic*>(c.get());
                if (!g || !g->IsActiveAndEnabled() || !g->RaycastTarget()) continue;
                Rect visible = Rect::Intersect(Bounds(rt), clip);
                // y points up, so visible.y is the bottom edge. Half a unit of tolerance keeps
                // slivers and blocks resting exactly at Height out of the result.
                if (visible.w <= 0.5f || visible.h <= 0.5f || visible.y >= Height - 0.5f) continue;
                if (CoversScreen(visible)) continue;
                if (GameObject* owner = TouchOwner(go)) Add(owner, visible);
            }
        for (size_t i = 0; i < go->ChildCount(); ++i)
            Visit(go->Child(i), clip);
    }
};

bool IsAdCanvas(const GameObject* go) {
    return go->Name() == "AdCanvas" || go->Name() == "ReviewCanvas";
}

} // namespace

std::vector<Intruder> Intruders(GameObject* root, Vec2 canvasSize) {
    Walk w{canvasSize, {}};
    if (root) w.Visit(root, {0, 0, canvasSize.x, canvasSize.y});
    return w.found;
}

std::vector<Intruder> Intruders() {
    std::vector<Intruder> all;
    for (engine::Canvas* c : engine::Canvas::All()) {
        GameObject* root = c->gameObject();
        if (IsAdCanvas(root)) continue;
        auto found = Intruders(root, c->Size());
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

bool BannerOnShow() {
    // The first ad canvas with a BannerAd child decides the answer.
    for (engine::Canvas* c : engine::Canvas::All())
        if (IsAdCanvas(c->gameObject()))
            if (GameObject* banner = c->gameObject()->FindChild("BannerAd"))
                return banner->ActiveInHierarchy();
    return false;
}

std::string Describe(const Intruder& i) {
    return fmt::format("{} reaches {:.0f} units under the banner (x {:.0f}..{:.0f})",
                       i.object->Path(), Height - i.visible.y, i.visible.x,
                       i.visible.x + i.visible.w);
}

} // namespace BannerSafeArea
