#pragma once
// Runs the layout controllers (layout groups and size fitters) of a subtree: widths first, top
// down, then heights, so a text's height can follow the width its group gave it. Changes mark the
// outermost controller above them dirty; dirty layouts rebuild once a frame in the controllers'
// LateUpdate, before drawing, or at once through ForceRebuildLayoutImmediate.
#include "engine/ui/RectTransform.h"

namespace engine {

// Implemented by LayoutGroup (places its children) and ContentSizeFitter (sizes its own rect).
struct ILayoutController {
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    virtual bool ControlsOwnSize() const { return false; }
};

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* rt);
    static void MarkLayoutForRebuild(RectTransform* rt);
    // Rebuilds every layout marked since the last call.
    static void RebuildDirty();
    static size_t DirtyCount();
};

} // namespace engine
