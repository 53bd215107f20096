#pragma once
// Small geometry helpers on UI pictures.
#include "engine/ui/UIImage.h"

namespace CanvasExtentions {
// Canvas-space middle of the image's top edge; "Image is null!" and the zero vector for none.
engine::Vec2 GetTopCenterPosition(const engine::UIImage* image);
} // namespace CanvasExtentions
