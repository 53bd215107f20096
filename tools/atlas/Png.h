#pragma once
// PNG files of 8-bit straight-alpha RGBA pixels, through libpng's simplified interface. Not
// through cairo: cairo stores premultiplied pixels, so handing it our pages would zero the colour
// of every transparent pixel (the bled edge colours that keep filtering free of dark fringes) and
// round faint edge colours twice. Output bytes depend only on the pixels (and the libpng
// version), so builds are reproducible.
#include "engine/core/Platform.h"

#include <string>
#include <vector>

namespace atlas {

// Empty for an image without pixels or whose buffer does not match its size.
std::vector<uint8_t> EncodePng(const engine::Image& image);
bool WritePng(const std::string& path, const engine::Image& image);
// Reads any PNG as 8-bit RGBA (at most 16384 pixels a side).
bool DecodePng(const std::vector<uint8_t>& bytes, engine::Image& out);
bool ReadPng(const std::string& path, engine::Image& out);

} // namespace atlas
