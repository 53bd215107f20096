// Feeds arbitrary bytes to the WAV reader (the clips the sound build writes, read back for their
// length and samples). Nothing may crash or read past the bytes; what decodes must fit in the file
// and encode and decode again as the same samples.
#include "engine/audio/WavFile.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
void Check(bool ok) {
    if (!ok) std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using engine::WavFile;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    auto info = WavFile::ReadInfo(bytes);
    if (info) {
        Check(info->Channels > 0 && info->SampleRate > 0 && info->BitsPerSample >= 8);
        Check(info->FrameCount * info->Channels * (info->BitsPerSample / 8) <= size);
        Check(info->Seconds() >= 0);
    }
    std::vector<int16_t> samples;
    auto decoded = WavFile::Decode(bytes, samples);
    if (!decoded) {
        Check(samples.empty());
        return 0;
    }
    Check(info && decoded->FrameCount == info->FrameCount);
    Check(samples.size() == decoded->FrameCount * decoded->Channels);
    // The writer takes the rates and channel counts the sound build uses.
    if (decoded->SampleRate <= 192000 && decoded->Channels <= 8) {
        std::vector<int16_t> again;
        auto back = WavFile::Decode(
            WavFile::Encode(samples, decoded->SampleRate, decoded->Channels), again);
        Check(back && again == samples && back->SampleRate == decoded->SampleRate);
    }
    return 0;
}
