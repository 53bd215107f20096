#include "engine/sdl/SdlImage.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <cstring>

namespace engine {

bool SdlImage::FromSurface(SDL_Surface* surface, Image& out) {
    // RGBA32 names the byte order R,G,B,A on any endianness (ABGR8888 on little-endian). PNGs
    // with alpha decode in that order already: copied straight, a page is not held three times.
    const bool same = surface->format->format == SDL_PIXELFORMAT_RGBA32;
    SDL_Surface* rgba =
        same ? surface : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) {
        Log::Error("Image conversion failed: {0}", SDL_GetError());
        return false;
    }
    out.width = rgba->w;
    out.height = rgba->h;
    // Appended row by row rather than zeroed first: a page's pixels are written once.
    out.rgba.clear();
    out.rgba.reserve(size_t(rgba->w) * size_t(rgba->h) * 4);
    SDL_LockSurface(rgba);
    const size_t row = size_t(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* from =
            static_cast<const uint8_t*>(rgba->pixels) + size_t(rgba->pitch) * size_t(y);
        out.rgba.insert(out.rgba.end(), from, from + row);
    }
    SDL_UnlockSurface(rgba);
    if (!same) SDL_FreeSurface(rgba);
    return true;
}

namespace {
// A PNG straight into the image's pixels: through SDL_image a page would sit in memory twice
// while it is copied out of the decoded surface (7 MB more for a 1320x1320 page). False when
// the file is not a PNG libpng can read to the end; `out` is then left empty.
bool DecodePng(const std::string& path, Image& out, bool& wasPng) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    wasPng = png_image_begin_read_from_file(&png, path.c_str()) != 0;
    if (!wasPng) return false;
    png.format = PNG_FORMAT_RGBA;
    const size_t w = png.width, h = png.height;
    if (w == 0 || h == 0 || w > 16384 || h > 16384) {
        Log::Error("Cannot load image {0}: {1}x{2} pixels", path, w, h);
        png_image_free(&png);
        return false;
    }
    out.rgba.assign(w * h * 4, 0);
    if (!png_image_finish_read(&png, nullptr, out.rgba.data(), 0, nullptr)) {
        Log::Error("Cannot load image {0}: {1}", path, png.message);
        out = {};
        return false;
    }
    out.width = int(w);
    out.height = int(h);
    return true;
}
} // namespace

bool SdlImage::Decode(const std::string& path, Image& out) {
    bool wasPng = false;
    if (DecodePng(path, out, wasPng)) return true;
    if (wasPng) return false; // said why
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        Log::Error("Cannot load image {0}: {1}", path, IMG_GetError());
        return false;
    }
    bool ok = FromSurface(loaded, out);
    SDL_FreeSurface(loaded);
    return ok;
}

bool SdlImage::EncodePng(const std::string& path, const Image& image) {
    if (image.Empty() || image.rgba.size() < size_t(image.width) * size_t(image.height) * 4) {
        Log::Error("Cannot save {0}: the image is empty or short of pixels", path);
        return false;
    }
    // The surface only borrows the pixels; SDL_image does not write through it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(image.rgba.data()), image.width, image.height, 32, image.width * 4,
        SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("Cannot save {0}: {1}", path, SDL_GetError());
        return false;
    }
    int rc = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (rc != 0) {
        Log::Error("Cannot save {0}: {1}", path, IMG_GetError());
        return false;
    }
    return true;
}

} // namespace engine
