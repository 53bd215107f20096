/*
 * Writes and reads 16-bit PCM WAV data held in a string. FindChunks locates the format and sample
 * chunks, ReadInfo checks the format and derives the frame count, and Decode builds on both to
 * copy the samples out. ReadInfoFromFile tries the start of a file first and needs the true file
 * size to count frames it has not read.
 */
#include "engine/audio/WavFile.h"

#include "engine/core/FileSystem.h"

#include <algorithm>
#include <fstream>

namespace engine {
namespace {

// Lowest byte first whatever the host's order: 0x01020304 is written as 04 03 02 01.
void Put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        s.push_back(char((v >> (8 * i)) & 0xff));
}
void Put16(std::string& s, uint16_t v) {
    s.push_back(char(v & 0xff));
    s.push_back(char(v >> 8));
}
// The caller makes sure four bytes exist at `at`. The uint8_t cast keeps bytes above 127 from
// turning negative where char is signed.
uint32_t Get32(const std::string& s, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | uint8_t(s[at + i]);
    return v;
}
uint16_t Get16(const std::string& s, size_t at) {
    return uint16_t(uint8_t(s[at]) | (uint8_t(s[at + 1]) << 8));
}

// Zero means not found; a chunk body cannot start there because the file header comes first.
struct Chunks {
    size_t fmt = 0, data = 0, dataSize = 0;
};

// Walks the chunk list; sizes that run past the end are cut to what the file holds. `b` may be
// the start of a file of `total` bytes: chunk headers are read from it, sizes checked against
// the whole file.
std::optional<Chunks> FindChunks(const std::string& b, size_t total) {
    total = std::max(total, b.size());
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0)
        return std::nullopt;
    Chunks c;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        size_t size = Get32(b, at + 4);
        size_t body = at + 8;
        if (b.compare(at, 4, "fmt ") == 0 && size >= 16 && body + 16 <= b.size()) c.fmt = body;
        if (b.compare(at, 4, "data") == 0) {
            c.data = body;
            // A chunk that claims 1000 bytes with 600 left counts as 600.
            c.dataSize = std::min(size, total - body);
        }
        // Compared by subtraction, so a huge size cannot overflow; body never exceeds total here.
        if (size > total - body) break;
        // Chunks start on even offsets: a body of 5 bytes takes up 6.
        at = body + size + (size & 1);
    }
    if (c.fmt == 0 || c.data == 0) return std::nullopt;
    return c;
}

} // namespace

std::string WavFile::Encode(const std::vector<int16_t>& samples, int sampleRate, int channels) {
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    std::string s;
    s.reserve(44 + dataBytes);
    s += "RIFF";
    // Everything after this field: 6 bytes of samples give 42, in a file of 50.
    Put32(s, 36 + dataBytes);
    s += "WAVEfmt ";
    Put32(s, 16);
    Put16(s, 1); // PCM
    Put16(s, uint16_t(channels));
    Put32(s, uint32_t(sampleRate));
    Put32(s, uint32_t(sampleRate * channels * 2));
    Put16(s, uint16_t(channels * 2));
    Put16(s, 16);
    s += "data";
    Put32(s, dataBytes);
    for (int16_t v : samples)
        Put16(s, uint16_t(v));
    return s;
}

std::optional<WavInfo> WavFile::ReadInfo(const std::string& bytes) {
    return ReadInfo(bytes, bytes.size());
}

std::optional<WavInfo> WavFile::ReadInfo(const std::string& bytes, size_t fileSize) {
    auto c = FindChunks(bytes, fileSize);
    if (!c || Get16(bytes, c->fmt) != 1) return std::nullopt;
    WavInfo info;
    info.Channels = Get16(bytes, c->fmt + 2);
    info.SampleRate = int(Get32(bytes, c->fmt + 4));
    info.BitsPerSample = Get16(bytes, c->fmt + 14);
    // Under 8 bits per sample this is 0, which is refused before the division below.
    const size_t frameBytes = size_t(info.Channels) * size_t(info.BitsPerSample / 8);
    if (info.Channels <= 0 || info.SampleRate <= 0 || frameBytes == 0) return std::nullopt;
    info.FrameCount = c->dataSize / frameBytes;
    return info;
}

std::optional<WavInfo> WavFile::ReadInfoFromFile(const std::string& path) {
    // Only the start: a music file is megabytes and the chunk headers sit in its first bytes.
    // A file whose headers lie further in (a long metadata chunk first) is read whole.
    constexpr size_t kHead = 4096;
    // Opened at the end, so tellg gives the size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    std::string head(std::min(size_t(size), kHead), '\0');
    in.seekg(0);
    if (!in.read(head.data(), std::streamsize(head.size()))) return std::nullopt;
    // If the head was the whole file, a failure is final and a second read would not help.
    if (auto info = ReadInfo(head, size_t(size)); info || head.size() == size_t(size)) return info;
    auto bytes = FileSystem::ReadFile(path);
    if (!bytes) return std::nullopt;
    return ReadInfo(*bytes);
}

std::optional<WavInfo> WavFile::Decode(const std::string& bytes, std::vector<int16_t>& samples) {
    // Emptied first, so a failed decode leaves no old samples behind.
    samples.clear();
    auto info = ReadInfo(bytes);
    if (!info || info->BitsPerSample != 16) return std::nullopt;
    auto c = FindChunks(bytes, bytes.size());
    // The frame count was rounded down from a data size cut to the bytes present, so the reads
    // below stay inside the string.
    const size_t count = info->FrameCount * size_t(info->Channels);
    samples.resize(count);
    for (size_t i = 0; i < count; ++i)
        samples[i] = int16_t(Get16(bytes, c->data + 2 * i));
    return info;
}

} // namespace engine
