/*
 * PNG data is encoded and decoded in memory, and the two file functions only wrap that with stream
 * input and output. Failure is passed on as an empty vector or false, without a message. Header
 * fixes the pixel layout for writing, while DecodePng asks for the same layout when reading, so
 * pixels survive a round trip unchanged.
 */
#include "tools/atlas/Png.h"

#include <png.h>

#include <fstream>
#include <iterator>

namespace atlas {
namespace {

png_image Header(int width, int height) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width);
    png.height = static_cast<png_uint_32>(height);
    png.format = PNG_FORMAT_RGBA; // 8-bit sRGB with straight (not premultiplied) alpha
    return png;
}

} // namespace

std::vector<uint8_t> EncodePng(const engine::Image& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4)
        return {};
    png_image png = Header(image.width, image.height);
    png_alloc_size_t size = 0;
    // With a null buffer libpng only reports the size needed, and the second call does the
    // writing. A row stride of 0 means tightly packed rows.
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.rgba.data(), 0, nullptr))
        return {};
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.rgba.data(), 0, nullptr))
        return {};
    out.resize(size);
    return out;
}

bool WritePng(const std::string& path, const engine::Image& image) {
    auto bytes = EncodePng(image);
    // Checked before the file is opened, so an image that cannot be encoded does not truncate an
    // existing file.
    if (bytes.empty()) return false;
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

bool DecodePng(const std::vector<uint8_t>& bytes, engine::Image& out) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return false;
    // Refused before the pixel buffer is allocated; the limit caps it at 16384 * 16384 * 4 bytes,
    // 1 GiB. Leaving between begin and finish requires freeing libpng's state by hand.
    if (png.width == 0 || png.height == 0 || png.width > 16384 || png.height > 16384) {
        png_image_free(&png);
        return false;
    }
    // Must follow begin, which fills in the file's own format, and precede PNG_IMAGE_SIZE, which
    // depends on it.
    png.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, rgba.data(), 0, nullptr)) return false;
    // out is written only from here on, so a failed decode leaves it as it was.
    out.width = static_cast<int>(png.width);
    out.height = static_cast<int>(png.height);
    out.rgba = std::move(rgba);
    return true;
}

bool ReadPng(const std::string& path, engine::Image& out) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)),
                               std::istreambuf_iterator<char>());
    return DecodePng(bytes, out);
}

} // namespace atlas
