#pragma once
// Rectangles of the UI tree, measured in canvas units (y up). A rect sits in its parent's rect by
// anchors (normalised corners of the parent), a pivot (normalised point of its own rect), an
// anchored position (pivot offset from the anchor reference point) and a size delta (size beyond
// the anchors' span). Local scale and rotation (degrees, counter-clockwise) turn around the pivot.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform : public Component {
public:
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    Vec2 LocalScale() const { return localScale_; }
    float LocalRotation() const { return localRotation_; }
    void SetAnchorMin(Vec2 v) { anchorMin_ = v; }
    void SetAnchorMax(Vec2 v) { anchorMax_ = v; }
    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    void SetPivot(Vec2 v) { pivot_ = v; }
    void SetAnchoredPosition(Vec2 v) { anchoredPosition_ = v; }
    void SetSizeDelta(Vec2 v) { sizeDelta_ = v; }
    void SetLocalScale(Vec2 v) { localScale_ = v; }
    void SetLocalScale(float s) { localScale_ = {s, s}; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }

    // Fixed-size rect anchored at one point of the parent.
    void Place(Vec2 anchor, Vec2 anchoredPosition, Vec2 size, Vec2 pivot = {0.5f, 0.5f});
    // Stretch over the parent with optional insets (left, bottom, right, top).
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    Vec2 Size() const;          // the rect's size
    Rect LocalRect() const;     // in own space: pivot at the origin
    void SetSize(Vec2 size);    // keeps the anchors, adjusts the size delta
    Vec2 LocalPosition() const; // the pivot in the parent's space
    void SetLocalPosition(Vec2 p);
    Mat3 LocalMatrix() const;   // own space -> parent space
    Mat3 WorldMatrix() const;   // own space -> canvas space
    Vec2 WorldPosition() const; // the pivot in canvas space
    void SetWorldPosition(Vec2 p);
    Vec2 WorldScale() const;
    // Bottom-left, top-left, top-right, bottom-right in canvas space.
    void GetWorldCorners(Vec2 out[4]) const;
    Rect WorldBounds() const; // axis-aligned box around the corners
    Vec2 WorldToLocal(Vec2 canvasPoint) const;
    Vec2 LocalToWorld(Vec2 localPoint) const;
    bool ContainsWorldPoint(Vec2 canvasPoint) const;

    RectTransform* ParentRect() const;
    std::unique_ptr<Component> Clone() const override;

    // Parent-space rect that the anchors and size give, for a parent rect (used by layouts).
    static Rect ComputeInParent(const Rect& parentRect, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                                Vec2 anchoredPosition, Vec2 sizeDelta);

protected:
    void OnAttach() override;

private:
    Rect ParentLocalRect() const;
    Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{0, 0}, sizeDelta_{100, 100}, localScale_{1, 1};
    float localRotation_ = 0;
};

// The rect of an object (null when it has none).
inline RectTransform* RectOf(const GameObject* go) {
    return go ? static_cast<RectTransform*>(go->TransformComponent()) : nullptr;
}

// Creates a UI object with a RectTransform under parent.
GameObject* NewUIObject(std::string name, GameObject* parent);

} // namespace engine
