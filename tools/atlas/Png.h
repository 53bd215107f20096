#pragma once
// A small PNG codec for 8-bit straight-alpha RGBA. We write our own rather than going through
// cairo: cairo stores premultiplied pixels, so handing it our pages would zero the colour of every
// transparent pixel (the bled edge colours that keep filtering free of dark fringes) and round
// faint edge colours twice. Output bytes depend only on the pixels, so builds are reproducible.
#include "engine/core/Platform.h"

#include <string>
#include <vector>

namespace atlas {

std::vector<uint8_t> EncodePng(const engine::Image& image);
bool WritePng(const std::string& path, const engine::Image& image);
// Reads what EncodePng writes (8-bit RGBA, not interlaced, any row filter).
bool DecodePng(const std::vector<uint8_t>& bytes, engine::Image& out);
bool ReadPng(const std::string& path, engine::Image& out);

} // namespace atlas
