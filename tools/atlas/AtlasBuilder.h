#pragma once
// Builds the sprite atlases from assets/art: every SVG (sub-folders allowed) becomes a sprite
// named after its file, as does every PNG (taken pixel for pixel); edible items with a
// <item>.bites.json get their bite steps. Sprites are grouped into atlases by top folder (ui, food,
// bg, ...), so a screen decodes only what it shows. Writes <out>/<group>_<n>.png, <out>/atlas.json
// and <out>/steps.json; the same input always gives the same bytes.
#include "engine/core/Platform.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace atlas {

struct BuildOptions {
    std::string sourceDir;
    std::string outputDir;
    float scale = 1.0f; // atlas pixels per reference unit
    int maxPageSize = 2048;
    int padding = 2;      // extruded pixels around every sprite
    int bleedPasses = 4;  // how far edge colours spread into transparent pixels
    std::string sheetDir; // when set: one contact sheet PNG per group
};

struct BuiltSprite {
    std::vector<std::string> names; // the sprite's own name first, then its step aliases
    std::string group;
    int page = -1;
    engine::RectI rect;
    float width = 0, height = 0; // reference units
    float pivotX = 0.5f, pivotY = 0.5f;
    std::optional<std::array<float, 4>> border;
};

struct BuiltPage {
    std::string file, group;
    int width = 0, height = 0;
};

struct BuildResult {
    std::vector<BuiltSprite> sprites;
    std::vector<BuiltPage> pages;
    std::vector<std::pair<std::string, std::vector<std::string>>> steps; // item -> picture list
    std::string error;                                                   // empty on success
    size_t PixelBytes() const;
};

BuildResult BuildAtlas(const BuildOptions& options);

} // namespace atlas
