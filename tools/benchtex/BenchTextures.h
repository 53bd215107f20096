#pragma once
// The four 64x64 pictures of the engine-comparison scenes, drawn from shape formulas so every
// machine gets the same bytes. Each has partial alpha, so blending and filtering both do real
// work. Colour is kept under fully transparent pixels too (no dark fringes when filtered).
#include "engine/core/Platform.h"

#include <string>
#include <vector>

namespace benchtex {

constexpr int kSize = 64;

engine::Image RedCircle();  // soft radial circle: opaque centre, alpha falling to 0 at r 31
engine::Image GreenBox();   // rounded box (radius 12): see-through fill, opaque 3 px border
engine::Image BlueStar();   // five-point star, point up, anti-aliased edge
engine::Image YellowRing(); // ring radius 22, width 12; alpha grows from left to right

struct NamedTexture {
    std::string file; // "red_circle.png", ...
    engine::Image image;
};
// In the order the scenes use them: sprite i shows texture i mod 4.
std::vector<NamedTexture> AllTextures();

} // namespace benchtex
