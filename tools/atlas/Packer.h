#pragma once
// Skyline bottom-left packer over several pages. Every rectangle gets `padding` free pixels on
// each side (filled later by edge extrusion), so neighbours never bleed into each other.
#include <string>
#include <vector>

namespace atlas {

struct PackInput {
    std::string name;
    int width = 0, height = 0;
};

struct PackPlacement {
    int page = -1;
    int x = 0, y = 0; // top-left of the sprite itself (inside its padding)
};

struct PackPage {
    int width = 0, height = 0; // used extent, rounded up to a multiple of 4
};

struct PackResult {
    std::vector<PackPlacement> placements; // same order as the inputs
    std::vector<PackPage> pages;
    std::string error; // set when some rectangle can never fit
};

// Deterministic: inputs are placed tallest first, ties broken by width and then by name.
PackResult Pack(const std::vector<PackInput>& inputs, int maxPageSize, int padding);

} // namespace atlas
