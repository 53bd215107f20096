/*
 * Works out where a UI rect lies from its anchors, pivot, offset and size delta. Nothing is
 * cached: Size asks the parent for its LocalRect, which asks its own parent in turn, so a change
 * to an ancestor shows at the next call. LocalPosition and LocalMatrix build on that, WorldMatrix
 * chains the matrices up the tree, and the corner, bounds and hit queries go through WorldMatrix.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

void RectTransform::OnAttach() {
    // RectOf reads this slot back with a static_cast, so the parent chain depends on this
    // registration.
    Owner().SetTransformComponent(this);
}

GameObject* NewUIObject(std::string name, GameObject* parent) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    go->AddComponent<RectTransform>();
    return go;
}

void RectTransform::Place(Vec2 anchor, Vec2 anchoredPosition, Vec2 size, Vec2 pivot) {
    // With both anchors at one point their span is zero, so the size delta is the whole size.
    anchorMin_ = anchorMax_ = anchor;
    pivot_ = pivot;
    anchoredPosition_ = anchoredPosition;
    sizeDelta_ = size;
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    pivot_ = {0.5f, 0.5f};
    // Insets of left 10 and right 30 in a parent 200 wide give a delta of -40 and an offset of
    // -10: width 160, centre 90, edges at 10 and 170.
    sizeDelta_ = {-(left + right), -(bottom + top)};
    anchoredPosition_ = {(left - right) * 0.5f, (bottom - top) * 0.5f};
}

RectTransform* RectTransform::ParentRect() const {
    GameObject* p = gameObject() ? gameObject()->Parent() : nullptr;
    return RectOf(p);
}

Rect RectTransform::ParentLocalRect() const {
    if (auto* p = ParentRect()) return p->LocalRect();
    // Without a parent rect the anchors add nothing: the size is sizeDelta_ and the position is
    // anchoredPosition_.
    return {0, 0, 0, 0};
}

// Same arithmetic as Size and LocalPosition, on passed values instead of fields, so the three must
// change together. Scale and rotation play no part.
Rect RectTransform::ComputeInParent(const Rect& pr, Vec2 amin, Vec2 amax, Vec2 pivot, Vec2 apos,
                                    Vec2 sdelta) {
    Vec2 aMinP{pr.x + amin.x * pr.w, pr.y + amin.y * pr.h};
    Vec2 aMaxP{pr.x + amax.x * pr.w, pr.y + amax.y * pr.h};
    Vec2 size = (aMaxP - aMinP) + sdelta;
    Vec2 ref = aMinP + (aMaxP - aMinP) * pivot;
    Vec2 pivotPos = ref + apos;
    return {pivotPos.x - pivot.x * size.x, pivotPos.y - pivot.y * size.y, size.x, size.y};
}

Vec2 RectTransform::Size() const {
    Rect pr = ParentLocalRect();
    return Vec2{(anchorMax_.x - anchorMin_.x) * pr.w, (anchorMax_.y - anchorMin_.y) * pr.h} +
           sizeDelta_;
}

Rect RectTransform::LocalRect() const {
    Vec2 s = Size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

void RectTransform::SetSize(Vec2 size) {
    Rect pr = ParentLocalRect();
    // Inverse of Size: for 150 wide, stretched over a parent of 200, the delta becomes -50.
    sizeDelta_ =
        size - Vec2{(anchorMax_.x - anchorMin_.x) * pr.w, (anchorMax_.y - anchorMin_.y) * pr.h};
}

Vec2 RectTransform::LocalPosition() const {
    Rect pr = ParentLocalRect();
    Vec2 aMinP{pr.x + anchorMin_.x * pr.w, pr.y + anchorMin_.y * pr.h};
    Vec2 aMaxP{pr.x + anchorMax_.x * pr.w, pr.y + anchorMax_.y * pr.h};
    return aMinP + (aMaxP - aMinP) * pivot_ + anchoredPosition_;
}

void RectTransform::SetLocalPosition(Vec2 p) {
    // anchoredPosition_ enters LocalPosition as a plain sum, so adding the difference lands
    // exactly on p, whatever the anchors.
    anchoredPosition_ += p - LocalPosition();
}

Mat3 RectTransform::LocalMatrix() const {
    return Mat3::TRS(LocalPosition(), localRotation_ * kDeg2Rad, localScale_);
}

Mat3 RectTransform::WorldMatrix() const {
    Mat3 m = LocalMatrix();
    for (RectTransform* p = ParentRect(); p; p = p->ParentRect())
        m = p->LocalMatrix() * m;
    return m;
}

Vec2 RectTransform::WorldPosition() const {
    return WorldMatrix().Apply({0, 0});
}

void RectTransform::SetWorldPosition(Vec2 p) {
    Mat3 parentWorld = Mat3::Identity();
    if (auto* pr = ParentRect()) parentWorld = pr->WorldMatrix();
    SetLocalPosition(parentWorld.Inverse().Apply(p));
}

Vec2 RectTransform::WorldScale() const {
    Mat3 m = WorldMatrix();
    // Lengths of the transformed axes, so a negative local scale comes out positive.
    return {Vec2{m.a, m.b}.Length(), Vec2{m.c, m.d}.Length()};
}

void RectTransform::GetWorldCorners(Vec2 out[4]) const {
    Mat3 m = WorldMatrix();
    Rect r = LocalRect();
    out[0] = m.Apply({r.x, r.y});
    out[1] = m.Apply({r.x, r.y + r.h});
    out[2] = m.Apply({r.x + r.w, r.y + r.h});
    out[3] = m.Apply({r.x + r.w, r.y});
}

Rect RectTransform::WorldBounds() const {
    Vec2 c[4];
    GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 RectTransform::WorldToLocal(Vec2 canvasPoint) const {
    return WorldMatrix().Inverse().Apply(canvasPoint);
}
Vec2 RectTransform::LocalToWorld(Vec2 localPoint) const {
    return WorldMatrix().Apply(localPoint);
}

bool RectTransform::ContainsWorldPoint(Vec2 canvasPoint) const {
    // Testing in own space keeps the answer exact for rotated rects, where WorldBounds would be
    // too wide.
    return LocalRect().Contains(WorldToLocal(canvasPoint));
}

std::unique_ptr<Component> RectTransform::Clone() const {
    auto c = std::make_unique<RectTransform>();
    c->anchorMin_ = anchorMin_;
    c->anchorMax_ = anchorMax_;
    c->pivot_ = pivot_;
    c->anchoredPosition_ = anchoredPosition_;
    c->sizeDelta_ = sizeDelta_;
    c->localScale_ = localScale_;
    c->localRotation_ = localRotation_;
    return c;
}

} // namespace engine
