/*
 * Keeps one global list of layouts waiting for a rebuild and runs them. Marking climbs to a root
 * object and queues it once; RebuildDirty takes the queue and walks each active root's subtree
 * twice, widths before heights. While a walk runs, g_rebuilding turns new marks and nested
 * RebuildDirty calls into no-ops, so sizes set by controllers do not queue further work.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <vector>

namespace engine {
namespace {
std::vector<Handle<RectTransform>>& Dirty() {
    static std::vector<Handle<RectTransform>> d;
    return d;
}
bool g_rebuilding = false;

bool HasController(const GameObject* go) {
    for (auto& c : go->Components())
        if (c->IsActiveAndEnabled() && dynamic_cast<ILayoutController*>(c.get())) return true;
    return false;
}

void Walk(GameObject* go, int axis) {
    if (!go->ActiveInHierarchy()) return;
    // Fitters (own size) run before groups (children), both before the children's own layouts.
    std::vector<Handle<Component>> controllers;
    for (int pass = 0; pass < 2; ++pass)
        for (auto& c : go->Components())
            if (auto* ctl = dynamic_cast<ILayoutController*>(c.get());
                ctl && c->IsActiveAndEnabled() && ctl->ControlsOwnSize() == (pass == 0))
                controllers.emplace_back(c.get());
    // A controller that is gone by its turn gives null here and is skipped.
    for (auto& h : controllers) {
        auto* ctl = dynamic_cast<ILayoutController*>(h.Get());
        if (!ctl) continue;
        if (axis == 0)
            ctl->SetLayoutHorizontal();
        else
            ctl->SetLayoutVertical();
    }
    for (size_t i = 0; i < go->ChildCount(); ++i)
        Walk(go->Child(i), axis);
}
} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rt) {
    if (!rt || !rt->gameObject()) return;
    // Whatever waited for a rebuild inside this subtree is served now.
    GameObject* root = rt->gameObject();
    std::erase_if(Dirty(), [root](const Handle<RectTransform>& h) {
        RectTransform* d = h.Get();
        return !d || d->gameObject() == root || d->gameObject()->IsChildOf(root);
    });
    // Restored rather than cleared, so a forced rebuild called from within a walk leaves the outer
    // one still flagged.
    bool was = g_rebuilding;
    g_rebuilding = true;
    Walk(rt->gameObject(), 0);
    Walk(rt->gameObject(), 1);
    g_rebuilding = was;
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rt) {
    if (!rt || g_rebuilding) return; // sizes set by a rebuild do not start another one
    GameObject* root = nullptr;
    GameObject* g = rt->gameObject();
    if (g && HasController(g)) root = g;
    // Stops at the first parent without an active controller, so an outer group beyond a plain
    // panel is not marked. The starting object itself needs no controller.
    for (GameObject* p = g ? g->Parent() : nullptr; p && HasController(p); p = p->Parent())
        root = p;
    if (!root) return;
    RectTransform* rrt = RectOf(root);
    for (auto& h : Dirty())
        if (h.Get() == rrt) return;
    Dirty().emplace_back(rrt);
}

void LayoutRebuilder::RebuildDirty() {
    if (g_rebuilding) return;
    // The queue is moved out first because ForceRebuildLayoutImmediate erases from Dirty(), which
    // would invalidate a loop over it. Inactive layouts are dropped, not queued again.
    auto dirty = std::move(Dirty());
    Dirty().clear();
    for (auto& h : dirty)
        if (RectTransform* rt = h.Get(); rt && rt->gameObject()->ActiveInHierarchy())
            ForceRebuildLayoutImmediate(rt);
}

size_t LayoutRebuilder::DirtyCount() {
    std::erase_if(Dirty(), [](const Handle<RectTransform>& h) { return !h; });
    return Dirty().size();
}

} // namespace engine
