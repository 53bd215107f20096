/*
 * Builds tweens for the properties of UI components out of getter and setter pairs. A public verb
 * picks the property and hands it to Verb, AxisVerb, Rotation or Path, which reject a null target,
 * make the tween and pass it through Bind. The getters and setters hold the raw component pointer,
 * so they rely on the watch set up in Bind to stop the tween before the component's memory goes.
 */
#include "engine/tween/TweenVerbs.h"

#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Common wiring for every verb: kill key, lifetime watch and the owner link.
template <typename C> Tween Bind(Tween t, C* target) {
    // The key is the address as a C*, the type the verb takes, while the last argument converts to
    // the Object base for the lifetime watch.
    detail::WatchTarget(t.Ref(), static_cast<const void*>(target), target);
    // A component without an object still gets its kill key, but no owner link.
    if (GameObject* go = target->gameObject()) t.SetLink(go);
    return t;
}

// Runs before a tween is created, so a null target leaves nothing behind in the manager; callers
// return an empty Tween when this is false.
template <typename C> bool Check(C* target, const char* verb) {
    if (target) return true;
    Log::Warning("{0} without a target", verb);
    return false;
}

template <typename T, typename C, typename Get, typename Set>
Tween Verb(C* target, const char* name, T end, float duration, Get get, Set set) {
    if (!Check(target, name)) return {};
    // get and set are copied into the closures, which outlive this call; target is captured as a
    // pointer and dereferenced at every step.
    return Bind(TweenTo<T>([target, get] { return get(*target); },
                           [target, set](T v) { set(*target, v); }, end, duration),
                target);
}

// One axis of a Vec2 property; the other axis is left to whatever else moves it.
template <typename Get, typename Set>
Tween AxisVerb(RectTransform* rt, const char* name, int axis, float end, float duration, Get get,
               Set set) {
    return Verb<float>(
        rt, name, end, duration,
        [get, axis](RectTransform& r) { return axis ? get(r).y : get(r).x; },
        [get, set, axis](RectTransform& r, float v) {
            // The whole vector is read again at every step rather than remembered from the start.
            // Otherwise an X tween and a Y tween on the same rect would each write back a stale
            // value for the other's axis.
            Vec2 p = get(r);
            (axis ? p.y : p.x) = v;
            set(r, p);
        });
}

// These pairs are plain functions rather than lambdas so that Path can choose between them at run
// time: both sides of its ?: then have the same type.
Vec2 Anchored(RectTransform& r) {
    return r.AnchoredPosition();
}
void SetAnchored(RectTransform& r, Vec2 v) {
    r.SetAnchoredPosition(v);
}
Vec2 Local(RectTransform& r) {
    return r.LocalPosition();
}
void SetLocal(RectTransform& r, Vec2 v) {
    r.SetLocalPosition(v);
}
Vec2 World(RectTransform& r) {
    return r.WorldPosition();
}
void SetWorld(RectTransform& r, Vec2 v) {
    r.SetWorldPosition(v);
}

// Adds up the turns of the ancestors only; the rect's own rotation is left out, so canvas-space
// angle = this sum + LocalRotation.
float ParentsRotation(const RectTransform& r) {
    float sum = 0;
    for (RectTransform* p = r.ParentRect(); p; p = p->ParentRect())
        sum += p->LocalRotation();
    return sum;
}

Tween Rotation(RectTransform* rt, const char* name, float degrees, float duration, RotateMode mode,
               bool world) {
    if (!Check(rt, name)) return {};
    // Taken once, when the verb is called: a parent that turns while the tween runs is not
    // followed.
    float offset = world ? ParentsRotation(*rt) : 0.0f;
    // The getter adds the offset and the setter takes it away, so the tween itself works in one
    // space throughout. With parents at 30 and a world end of 90, the last write is a local
    // rotation of 60.
    return Bind(TweenAngle([rt, offset] { return rt->LocalRotation() + offset; },
                           [rt, offset](float v) { rt->SetLocalRotation(v - offset); }, degrees,
                           duration, mode),
                rt);
}

Tween Path(RectTransform* rt, const char* name, std::vector<Vec2> waypoints, float duration,
           PathOptions options, bool anchored) {
    if (!Check(rt, name)) return {};
    auto get = anchored ? Anchored : Local;
    auto set = anchored ? SetAnchored : SetLocal;
    // The orient callback is passed in every case; PathDriver calls it only when
    // options.OrientToPath is set. It writes the local rotation with no correction for the
    // parents.
    return Bind(TweenAlongPath([rt, get] { return get(*rt); }, [rt, set](Vec2 v) { set(*rt, v); },
                               std::move(waypoints), duration, options,
                               [rt](float deg) { rt->SetLocalRotation(deg); }),
                rt);
}

} // namespace

Tween DOAnchorPos(RectTransform* rt, Vec2 end, float duration) {
    return Verb<Vec2>(rt, "DOAnchorPos", end, duration, Anchored, SetAnchored);
}
// The third argument picks the axis: 0 is x, anything else is y.
Tween DOAnchorPosX(RectTransform* rt, float x, float duration) {
    return AxisVerb(rt, "DOAnchorPosX", 0, x, duration, Anchored, SetAnchored);
}
Tween DOAnchorPosY(RectTransform* rt, float y, float duration) {
    return AxisVerb(rt, "DOAnchorPosY", 1, y, duration, Anchored, SetAnchored);
}
Tween DOLocalMove(RectTransform* rt, Vec2 end, float duration) {
    return Verb<Vec2>(rt, "DOLocalMove", end, duration, Local, SetLocal);
}
Tween DOLocalMoveX(RectTransform* rt, float x, float duration) {
    return AxisVerb(rt, "DOLocalMoveX", 0, x, duration, Local, SetLocal);
}
Tween DOLocalMoveY(RectTransform* rt, float y, float duration) {
    return AxisVerb(rt, "DOLocalMoveY", 1, y, duration, Local, SetLocal);
}
Tween DOMove(RectTransform* rt, Vec2 worldEnd, float duration) {
    return Verb<Vec2>(rt, "DOMove", worldEnd, duration, World, SetWorld);
}
Tween DOMoveX(RectTransform* rt, float worldX, float duration) {
    return AxisVerb(rt, "DOMoveX", 0, worldX, duration, World, SetWorld);
}
Tween DOMoveY(RectTransform* rt, float worldY, float duration) {
    return AxisVerb(rt, "DOMoveY", 1, worldY, duration, World, SetWorld);
}

Tween DOScale(RectTransform* rt, Vec2 end, float duration) {
    return Verb<Vec2>(
        rt, "DOScale", end, duration, [](RectTransform& r) { return r.LocalScale(); },
        [](RectTransform& r, Vec2 v) { r.SetLocalScale(v); });
}
// Forwards to the Vec2 overload, so a null target is reported there and only once.
Tween DOScale(RectTransform* rt, float uniformEnd, float duration) {
    return DOScale(rt, Vec2{uniformEnd, uniformEnd}, duration);
}
Tween DOSizeDelta(RectTransform* rt, Vec2 end, float duration) {
    return Verb<Vec2>(
        rt, "DOSizeDelta", end, duration, [](RectTransform& r) { return r.SizeDelta(); },
        [](RectTransform& r, Vec2 v) { r.SetSizeDelta(v); });
}

Tween DOLocalRotate(RectTransform* rt, float degrees, float duration, RotateMode mode) {
    return Rotation(rt, "DOLocalRotate", degrees, duration, mode, false);
}
// The last argument makes Rotation convert between canvas space and local space; DOLocalRotate
// passes false and gets an offset of 0.
Tween DORotate(RectTransform* rt, float worldDegrees, float duration, RotateMode mode) {
    return Rotation(rt, "DORotate", worldDegrees, duration, mode, true);
}

Tween DOPath(RectTransform* rt, std::vector<Vec2> waypoints, float duration, PathOptions options) {
    return Path(rt, "DOPath", std::move(waypoints), duration, options, true);
}
Tween DOLocalPath(RectTransform* rt, std::vector<Vec2> waypoints, float duration,
                  PathOptions options) {
    return Path(rt, "DOLocalPath", std::move(waypoints), duration, options, false);
}

// Only the alpha is replaced in the colour read at each step, so changes made to red, green and
// blue meanwhile survive.
Tween DOFade(Graphic* g, float alpha, float duration) {
    return Verb<float>(
        g, "DOFade", alpha, duration, [](Graphic& x) { return x.Color().a; },
        [](Graphic& x, float a) { x.SetColor(x.Color().WithAlpha(a)); });
}
// Writes all four channels, alpha included. If a DOFade runs on the same graphic, the one that
// updates later in the frame decides the alpha.
Tween DOColor(Graphic* g, Color end, float duration) {
    return Verb<Color>(
        g, "DOColor", end, duration, [](Graphic& x) { return x.Color(); },
        [](Graphic& x, Color c) { x.SetColor(c); });
}
// Works on the group's own alpha and leaves the colours of the graphics untouched.
Tween DOFade(CanvasGroup* group, float alpha, float duration) {
    return Verb<float>(
        group, "DOFade", alpha, duration, [](CanvasGroup& x) { return x.Alpha(); },
        [](CanvasGroup& x, float a) { x.SetAlpha(a); });
}

} // namespace engine
