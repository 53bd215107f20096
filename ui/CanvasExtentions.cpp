/*
 * Finds the middle of an image's top edge from its corners.
 */
#include "ui/CanvasExtentions.h"

#include "engine/core/Log.h"

engine::Vec2 CanvasExtentions::GetTopCenterPosition(const engine::UIImage* image) {
    engine::RectTransform* rt = image ? image->Rect() : nullptr;
    if (!rt) {
        engine::Log::Error("Image is null!");
        return {};
    }
    engine::Vec2 corners[4]; // bottom-left, top-left, top-right, bottom-right
    rt->GetWorldCorners(corners);
    // Averaging both top corners stays on the edge even when the image is rotated.
    return (corners[1] + corners[2]) * 0.5f;
}
