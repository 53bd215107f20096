#pragma once
// Tweens on UI objects. Each verb reads its start value when the tween starts, uses the driven
// component as the kill key (TweenManager::Kill(rect)), links the tween to the component's object
// (TweenManager::KillByOwner(go)) and stops it for good once the component is destroyed.
// A null target logs a warning and gives a dead handle, on which every call is a no-op.
#include "engine/tween/TweenManager.h"

namespace engine {

class RectTransform;
class Graphic;
class CanvasGroup;

// Position of the pivot: anchored (layout) position, parent space, or canvas space.
Tween DOAnchorPos(RectTransform* rt, Vec2 end, float duration);
Tween DOAnchorPosX(RectTransform* rt, float x, float duration);
Tween DOAnchorPosY(RectTransform* rt, float y, float duration);
Tween DOLocalMove(RectTransform* rt, Vec2 end, float duration);
Tween DOLocalMoveX(RectTransform* rt, float x, float duration);
Tween DOLocalMoveY(RectTransform* rt, float y, float duration);
Tween DOMove(RectTransform* rt, Vec2 worldEnd, float duration);
Tween DOMoveX(RectTransform* rt, float worldX, float duration);
Tween DOMoveY(RectTransform* rt, float worldY, float duration);

Tween DOScale(RectTransform* rt, Vec2 end, float duration);
Tween DOScale(RectTransform* rt, float uniformEnd, float duration);
Tween DOSizeDelta(RectTransform* rt, Vec2 end, float duration);

// Degrees, counter-clockwise. DORotate aims at a canvas-space angle (the parents' turns removed).
Tween DOLocalRotate(RectTransform* rt, float degrees, float duration,
                    RotateMode mode = RotateMode::Fast);
Tween DORotate(RectTransform* rt, float worldDegrees, float duration,
               RotateMode mode = RotateMode::Fast);

// Along waypoints from the current anchored (DOPath) or local (DOLocalPath) position.
// options.OrientToPath turns the rect's local rotation along the way.
Tween DOPath(RectTransform* rt, std::vector<Vec2> waypoints, float duration,
             PathOptions options = {});
Tween DOLocalPath(RectTransform* rt, std::vector<Vec2> waypoints, float duration,
                  PathOptions options = {});

// Pictures and texts (any Graphic), and whole subtrees through their canvas group.
Tween DOFade(Graphic* g, float alpha, float duration);
Tween DOColor(Graphic* g, Color end, float duration);
Tween DOFade(CanvasGroup* group, float alpha, float duration);

} // namespace engine
