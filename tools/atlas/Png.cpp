#include "tools/atlas/Png.h"

#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace atlas {
namespace {

const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8)
        out.push_back(static_cast<uint8_t>(v >> s));
}
uint32_t Get32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    Put32(out, static_cast<uint32_t>(data.size()));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    Put32(out, static_cast<uint32_t>(crc));
}

int Paeth(int a, int b, int c) {
    int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

// Applies (encode) or undoes (decode) one row filter; `prev` is the previous raw row or zeros.
void FilterRow(int type, const uint8_t* raw, const uint8_t* prev, uint8_t* out, size_t n,
               bool decode) {
    for (size_t i = 0; i < n; ++i) {
        int a = i >= 4 ? (decode ? out[i - 4] : raw[i - 4]) : 0;
        int b = prev[i];
        int c = i >= 4 ? prev[i - 4] : 0;
        int pred = 0;
        switch (type) {
        case 1:
            pred = a;
            break;
        case 2:
            pred = b;
            break;
        case 3:
            pred = (a + b) / 2;
            break;
        case 4:
            pred = Paeth(a, b, c);
            break;
        default:
            pred = 0;
            break;
        }
        out[i] = static_cast<uint8_t>(decode ? raw[i] + pred : raw[i] - pred);
    }
}

} // namespace

std::vector<uint8_t> EncodePng(const engine::Image& image) {
    const size_t rowBytes = static_cast<size_t>(image.width) * 4;
    std::vector<uint8_t> filtered;
    filtered.reserve((rowBytes + 1) * image.height);
    std::vector<uint8_t> zero(rowBytes, 0), best(rowBytes), trial(rowBytes);
    for (int y = 0; y < image.height; ++y) {
        const uint8_t* raw = image.rgba.data() + y * rowBytes;
        const uint8_t* prev = y > 0 ? raw - rowBytes : zero.data();
        // The usual heuristic: the filter whose output has the smallest sum of signed magnitudes.
        long bestScore = -1;
        int bestType = 0;
        for (int type = 0; type <= 4; ++type) {
            FilterRow(type, raw, prev, trial.data(), rowBytes, false);
            long score = 0;
            for (uint8_t v : trial)
                score += v < 128 ? v : 256 - v;
            if (bestScore < 0 || score < bestScore) {
                bestScore = score;
                bestType = type;
                best.swap(trial);
            }
        }
        filtered.push_back(static_cast<uint8_t>(bestType));
        filtered.insert(filtered.end(), best.begin(), best.end());
    }
    uLongf zSize = compressBound(static_cast<uLong>(filtered.size()));
    std::vector<uint8_t> z(zSize);
    compress2(z.data(), &zSize, filtered.data(), static_cast<uLong>(filtered.size()), 9);
    z.resize(zSize);

    std::vector<uint8_t> out(kSignature, kSignature + 8);
    std::vector<uint8_t> ihdr;
    Put32(ihdr, static_cast<uint32_t>(image.width));
    Put32(ihdr, static_cast<uint32_t>(image.height));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0}); // 8-bit, RGBA, deflate, adaptive filter, no interlace
    PutChunk(out, "IHDR", ihdr);
    PutChunk(out, "IDAT", z);
    PutChunk(out, "IEND", {});
    return out;
}

bool WritePng(const std::string& path, const engine::Image& image) {
    auto bytes = EncodePng(image);
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

bool DecodePng(const std::vector<uint8_t>& bytes, engine::Image& out) {
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature, 8) != 0) return false;
    size_t pos = 8;
    int width = 0, height = 0;
    std::vector<uint8_t> z;
    while (pos + 12 <= bytes.size()) {
        uint32_t len = Get32(&bytes[pos]);
        if (pos + 12 + len > bytes.size()) return false;
        const char* type = reinterpret_cast<const char*>(&bytes[pos + 4]);
        const uint8_t* data = &bytes[pos + 8];
        if (std::memcmp(type, "IHDR", 4) == 0) {
            if (len != 13 || data[8] != 8 || data[9] != 6 || data[12] != 0) return false;
            width = static_cast<int>(Get32(data));
            height = static_cast<int>(Get32(data + 4));
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            z.insert(z.end(), data, data + len);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            break;
        }
        pos += 12 + len;
    }
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return false;
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    uLongf rawSize = static_cast<uLongf>((rowBytes + 1) * height);
    std::vector<uint8_t> raw(rawSize);
    if (uncompress(raw.data(), &rawSize, z.data(), static_cast<uLong>(z.size())) != Z_OK ||
        rawSize != raw.size())
        return false;
    out.width = width;
    out.height = height;
    out.rgba.assign(rowBytes * height, 0);
    std::vector<uint8_t> zero(rowBytes, 0);
    for (int y = 0; y < height; ++y) {
        const uint8_t* src = raw.data() + y * (rowBytes + 1);
        if (src[0] > 4) return false;
        uint8_t* dst = out.rgba.data() + y * rowBytes;
        const uint8_t* prev = y > 0 ? dst - rowBytes : zero.data();
        FilterRow(src[0], src + 1, prev, dst, rowBytes, true);
    }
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
