/*
 * Turns raw pointer input into handler calls on game objects. A press raycasts through the
 * canvases, picks a press target and a drag target by walking up from the hit, and stores both in
 * a per-pointer state that later moves and the release work from. The targets are held as handles
 * and looked up again on each event, since handlers may change the scene in between. The same
 * event data object is passed to the handlers from press to release, so what one handler changes
 * in it the later ones see.
 */
#include "engine/ui/EventSystem.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

// The handles are what lasts between events; the raw pointers in `data` are refreshed from them on
// a move or release.
struct PointerState {
    PointerEventData data;
    bool down = false;
    Handle<GameObject> press, drag;
};
// A map keeps references to its entries valid when others are inserted, so a handler may press
// another pointer while this one's state is in use.
std::map<int, PointerState>& Pointers() {
    static std::map<int, PointerState> p;
    return p;
}

// Calls every enabled handler component of one object (copying the list first: handlers may add
// or remove components).
template <typename Handler, typename Fn> void Execute(GameObject* go, Fn fn) {
    if (!go || go->IsDestroyed()) return;
    std::vector<Handle<Component>> comps;
    for (auto& c : go->Components())
        if (dynamic_cast<Handler*>(c.get())) comps.emplace_back(c.get());
    for (auto& h : comps) {
        // Looked up again just before the call: an earlier handler in this loop may have removed
        // or disabled this component.
        Component* c = h.Get();
        if (c && c->IsActiveAndEnabled()) fn(dynamic_cast<Handler*>(c));
    }
}

// Gathers hits parent first, then children in order, so the last hit is the topmost. An inactive
// object or a group that does not block drops its whole subtree. `clippedOut` is passed by value,
// so a mask affects its own object and descendants but not its siblings.
void Collect(GameObject* go, const Mat3& parentWorld, Vec2 p, bool clippedOut,
             std::vector<Graphic*>& hits) {
    if (!go->ActiveInHierarchy()) return;
    auto* rt = RectOf(go);
    Mat3 world = rt ? parentWorld * rt->LocalMatrix() : parentWorld;
    // Taking the point into local space lets rotated and scaled rectangles be tested as plain
    // ones.
    Vec2 local = world.Inverse().Apply(p);
    // Groups and masks are settled in a pass of their own, so they apply to a graphic on the same
    // object whatever the component order.
    for (auto& c : go->Components()) {
        Component* comp = c.get();
        if (!comp->IsActiveAndEnabled()) continue;
        if (auto* cg = dynamic_cast<CanvasGroup*>(comp); cg && !cg->BlocksRaycasts()) return;
        if (rt && dynamic_cast<RectMask*>(comp) && !rt->LocalRect().Contains(local))
            clippedOut = true;
    }
    if (!clippedOut) {
        for (auto& c : go->Components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (g && g->IsActiveAndEnabled() && g->RaycastTarget() && g->HitTest(local))
                hits.push_back(g);
        }
    }
    for (size_t i = 0; i < go->ChildCount(); ++i)
        Collect(go->Child(i), world, p, clippedOut, hits);
}
} // namespace

void EventSystem::RaycastAll(Vec2 canvasPoint, std::vector<Graphic*>& out) {
    out.clear();
    auto canvases = Canvas::All();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        std::vector<Graphic*> hits;
        Collect((*it)->gameObject(), Mat3::Identity(), canvasPoint, false, hits);
        out.insert(out.end(), hits.rbegin(), hits.rend()); // later in draw order is on top
    }
}

Graphic* EventSystem::Raycast(Vec2 canvasPoint) {
    std::vector<Graphic*> hits;
    RaycastAll(canvasPoint, hits);
    return hits.empty() ? nullptr : hits.front();
}

// Of the three input methods only this one checks enabled_; a pointer that is already down still
// gets its moves and its release.
void EventSystem::PointerDown(Vec2 p, int id) {
    if (!enabled_) return;
    auto& st = Pointers()[id];
    st = PointerState{};
    st.down = true;
    auto& e = st.data;
    e.pointerId = id;
    e.position = e.pressPosition = p;
    Graphic* hit = Raycast(p);
    e.pointerCurrentRaycast = hit ? hit->gameObject() : nullptr;
    GameObject* press = FindHandler<IPointerDownHandler>(e.pointerCurrentRaycast);
    // A click handler is the fallback: a down handler anywhere up the chain is preferred, even
    // over a nearer click handler.
    if (!press) press = FindHandler<IPointerClickHandler>(e.pointerCurrentRaycast);
    e.pointerPress = press;
    e.pointerDrag = FindHandler<IDragHandler>(e.pointerCurrentRaycast);
    // Set before the handlers run, so OnPointerDown can clear it to refuse the click.
    e.eligibleForClick = true;
    st.press = press;
    st.drag = e.pointerDrag;
    Execute<IPointerDownHandler>(press, [&](IPointerDownHandler* h) { h->OnPointerDown(e); });
}

void EventSystem::PointerMove(Vec2 p, int id) {
    auto it = Pointers().find(id);
    if (it == Pointers().end() || !it->second.down) return;
    auto& st = it->second;
    auto& e = st.data;
    // Must come before the position is overwritten, as it is measured from the previous event.
    e.delta = p - e.position;
    e.position = p;
    GameObject* drag = st.drag.Get();
    e.pointerDrag = drag;
    e.pointerPress = st.press.Get();
    if (!drag) return;
    // Distance is taken from where the press began, so slow movement adds up. Once begun, the drag
    // continues even if the pointer returns.
    if (!e.dragging && (p - e.pressPosition).Length() >= dragThreshold_) {
        e.dragging = true;
        // Dragging a different object, such as a list around a button, cancels the click; an
        // object that is both pressed and dragged keeps it.
        if (drag != e.pointerPress) e.eligibleForClick = false;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler* h) { h->OnBeginDrag(e); });
    }
    if (e.dragging) Execute<IDragHandler>(drag, [&](IDragHandler* h) { h->OnDrag(e); });
}

void EventSystem::PointerUp(Vec2 p, int id) {
    auto it = Pointers().find(id);
    if (it == Pointers().end() || !it->second.down) return;
    // Brings the drag up to the release point. It must run before `down` is cleared, or it would
    // return at once; it also means a release during a drag sends one more OnDrag.
    PointerMove(p, id);
    auto& st = it->second;
    auto& e = st.data;
    st.down = false;
    GameObject* press = st.press.Get();
    GameObject* drag = st.drag.Get();
    e.pointerPress = press;
    Graphic* hit = Raycast(p);
    e.pointerCurrentRaycast = hit ? hit->gameObject() : nullptr;
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler* h) { h->OnPointerUp(e); });
    GameObject* clickTarget = FindHandler<IPointerClickHandler>(e.pointerCurrentRaycast);
    // The click needs the release to resolve to the pressed object itself, though the graphic hit
    // may be another child of it.
    if (press && e.eligibleForClick && clickTarget == press)
        Execute<IPointerClickHandler>(press,
                                      [&](IPointerClickHandler* h) { h->OnPointerClick(e); });
    if (drag && e.dragging)
        Execute<IEndDragHandler>(drag, [&](IEndDragHandler* h) { h->OnEndDrag(e); });
    // Cleared after the up, click and end-drag calls, so those handlers can still tell that a drag
    // took place.
    e.dragging = false;
    st.press.Reset();
    st.drag.Reset();
}

bool EventSystem::IsPointerDown(int id) {
    auto it = Pointers().find(id);
    return it != Pointers().end() && it->second.down;
}
Vec2 EventSystem::PointerPosition(int id) {
    auto it = Pointers().find(id);
    return it == Pointers().end() ? Vec2{} : it->second.data.position;
}
GameObject* EventSystem::PressedObject(int id) {
    auto it = Pointers().find(id);
    return it == Pointers().end() ? nullptr : it->second.press.Get();
}
// Pressed pointers are forgotten without up or end-drag events. The drag threshold keeps its
// value.
void EventSystem::Reset() {
    Pointers().clear();
    enabled_ = true;
}

} // namespace engine
