#pragma once
// Image files: PNGs through libpng, everything else through SDL_image. Usable without a window
// (the asset tools decode and encode too).
#include "engine/core/Platform.h"

#include <string>

struct SDL_Surface;

namespace engine {

struct SdlImage {
    // Any format SDL_image reads, converted to RGBA8 straight alpha. Logs and returns false on
    // failure.
    static bool Decode(const std::string& path, Image& out);
    static bool EncodePng(const std::string& path, const Image& image);
    // Copies a surface of any format into RGBA8.
    static bool FromSurface(SDL_Surface* surface, Image& out);
};

} // namespace engine
