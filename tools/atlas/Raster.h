#pragma once
// SVG to straight-alpha pixels. An SVG's width and height (px) are its size in reference units
// (the 1080x1920 canvas); `scale` renders smaller atlases for smaller devices.
#include "engine/core/Platform.h"

#include <array>
#include <optional>
#include <string>

namespace atlas {

struct SvgPicture {
    engine::Image image;
    float refWidth = 0, refHeight = 0; // reference units
    // Normalised pivot, y up from the bottom-left; data-pivot="x y" on the root element.
    float pivotX = 0.5f, pivotY = 0.5f;
    // 9-slice borders in reference units, data-border="left bottom right top".
    std::optional<std::array<float, 4>> border;
    // The element with id="shadow" alone, when the drawing has one: bites and sinking levels
    // leave the shadow on the table.
    std::optional<engine::Image> shadow;
};

bool RasteriseSvg(const std::string& path, float scale, SvgPicture& out, std::string& error);

} // namespace atlas
