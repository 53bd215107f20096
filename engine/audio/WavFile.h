#pragma once
// 16-bit PCM WAV files: the synthesiser writes them, the silent backend reads their length.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct WavInfo {
    int SampleRate = 0;
    int Channels = 0;
    int BitsPerSample = 0;
    size_t FrameCount = 0; // samples per channel
    double Seconds() const { return SampleRate > 0 ? double(FrameCount) / SampleRate : 0.0; }
};

class WavFile {
public:
    // A canonical RIFF file: "fmt " chunk of 16 bytes, then "data"; samples interleaved.
    static std::string Encode(const std::vector<int16_t>& samples, int sampleRate,
                              int channels = 1);
    // Reads the format and data size of any PCM WAV (chunks in any order, odd sizes padded).
    static std::optional<WavInfo> ReadInfo(const std::string& bytes);
    // The same from a file, reading only its chunk headers where it can.
    static std::optional<WavInfo> ReadInfoFromFile(const std::string& path);
    // The samples of a 16-bit PCM file; empty with no info for anything else.
    static std::optional<WavInfo> Decode(const std::string& bytes, std::vector<int16_t>& samples);

private:
    // `bytes` is the start of a file of `fileSize` bytes.
    static std::optional<WavInfo> ReadInfo(const std::string& bytes, size_t fileSize);
};

} // namespace engine
