/*
 * These tests pin down the WAV writer and reader against each other and against fixed byte
 * offsets. Encode builds a file in memory, then the tests read its raw header bytes or pass it to
 * ReadInfo and Decode. Damaged or extended files are made by editing an encoded string at offsets
 * that rely on the 44-byte header checked in the first test. The last test writes byte strings to
 * a temporary file and requires the file reader to agree with the in-memory one.
 */
#include "engine/audio/WavFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace engine;

namespace {
// Copies the bytes because `at` need not be aligned for a direct read. There is no bounds check,
// so the caller must know that four bytes exist there.
uint32_t U32(const std::string& s, size_t at) {
    uint32_t v;
    std::memcpy(&v, s.data() + at, 4); // the test machine is little-endian like the format
    return v;
}
uint16_t U16(const std::string& s, size_t at) {
    uint16_t v;
    std::memcpy(&v, s.data() + at, 2);
    return v;
}
} // namespace

TEST(WavFile, EncodeWritesCanonicalHeader) {
    std::vector<int16_t> samples(1000, 0);
    samples[1] = -32768;
    samples[2] = 32767;
    const std::string b = WavFile::Encode(samples, 22050, 1);
    // 1000 samples of 2 bytes follow the 44-byte header. ASSERT stops here on a wrong size, before
    // the reads at fixed offsets below.
    ASSERT_EQ(b.size(), 44u + 2000u);
    EXPECT_EQ(b.substr(0, 4), "RIFF");
    // The RIFF size leaves out its own 8 leading bytes: 2044 - 8 = 2036.
    EXPECT_EQ(U32(b, 4), 36u + 2000u);
    EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
    struct Field {
        size_t at;
        int bytes;
        uint32_t value;
    };
    // The derived fields for mono 16-bit are 22050 * 1 * 2 = 44100 bytes per second at 28, 1 * 2 =
    // 2 bytes per frame at 32 and 1000 * 2 = 2000 data bytes at 40.
    for (const Field& f :
         {Field{16, 4, 16}, Field{20, 2, 1}, Field{22, 2, 1}, Field{24, 4, 22050},
          Field{28, 4, 44100}, Field{32, 2, 2}, Field{34, 2, 16}, Field{40, 4, 2000}}) {
        EXPECT_EQ(f.bytes == 4 ? U32(b, f.at) : U16(b, f.at), f.value) << "offset " << f.at;
    }
    EXPECT_EQ(b.substr(36, 4), "data");
    // Sample 1 starts at 44 + 1 * 2 = 46. The cast restores the sign that U16 drops.
    EXPECT_EQ(int16_t(U16(b, 46)), -32768);
    EXPECT_EQ(int16_t(U16(b, 48)), 32767);
}

TEST(WavFile, InfoAndDecodeRoundTrip) {
    std::vector<int16_t> samples;
    // 882 samples in 2 channels make 441 frames, or 441 / 44100 = 0.01 s. The values run from
    // -16000 to 16597, so they fit 16 bits and show any lost sign or swapped order.
    for (int i = 0; i < 882; ++i)
        samples.push_back(int16_t(i * 37 - 16000));
    const std::string b = WavFile::Encode(samples, 44100, 2);
    auto info = WavFile::ReadInfo(b);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->SampleRate, 44100);
    EXPECT_EQ(info->Channels, 2);
    EXPECT_EQ(info->BitsPerSample, 16);
    EXPECT_EQ(info->FrameCount, 441u);
    EXPECT_DOUBLE_EQ(info->Seconds(), 0.01);
    std::vector<int16_t> back;
    ASSERT_TRUE(WavFile::Decode(b, back));
    EXPECT_EQ(back, samples);
}

TEST(WavFile, SkipsForeignChunksAndCutsShortData) {
    std::string b = WavFile::Encode(std::vector<int16_t>(100, 5), 8000, 1);
    // An odd-sized "LIST" chunk (padded to even) between "fmt " and "data".
    std::string list = std::string("LIST") + std::string("\x03\0\0\0", 4) + "abc" + '\0';
    // Offset 36 is the end of "fmt ": 12 + 8 + 16. The RIFF size at offset 4 is not raised by the
    // 12 added bytes, so the reader must still find all 100 frames despite the old total.
    b.insert(36, list);
    auto info = WavFile::ReadInfo(b);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->FrameCount, 100u);
    // The count must come from the bytes present: 150 / 2 = 75 frames, not 200 / 2 = 100.
    b.resize(b.size() - 50); // data chunk says 200 bytes, 150 remain
    info = WavFile::ReadInfo(b);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->FrameCount, 75u);
}

TEST(WavFile, RejectsWhatIsNotPcmWav) {
    const std::string good = WavFile::Encode(std::vector<int16_t>(10, 1), 8000, 1);
    std::string floatFormat = good;
    // Offset 20 holds the format tag, which is 1 in the files Encode writes; another value must be
    // refused.
    floatFormat[20] = 3;
    std::string noData = good.substr(0, 36);
    std::string zeroChannels = good;
    zeroChannels[22] = 0;
    for (const std::string& bad : {std::string(), std::string("RIFF"), std::string(64, 'x'),
                                   good.substr(0, 30), noData, floatFormat, zeroChannels}) {
        EXPECT_FALSE(WavFile::ReadInfo(bad)) << bad.size();
        // Starts with three elements, so the check below proves that Decode empties the vector on
        // failure too.
        std::vector<int16_t> s(3);
        EXPECT_FALSE(WavFile::Decode(bad, s));
        EXPECT_TRUE(s.empty());
    }
}

TEST(WavFile, FileInfoMatchesTheWholeFile) {
    const std::string music = WavFile::Encode(std::vector<int16_t>(40000, 7), 22050, 1);
    std::string longList = music;
    // Metadata larger than the part read first: the headers of "data" lie beyond it.
    const std::string body(9000, 'm');
    // The size bytes are little-endian: 0x2328 = 9000, the length of the body. It is even, so no
    // padding byte follows.
    longList.insert(36, std::string("LIST") + std::string("\x28\x23\0\0", 4) + body);
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The cut file keeps 80044 - 1001 = 79043 bytes, which leaves 78999 of data and so half a
    // sample at the end.
    const Case cases[] = {
        {"long music", music},
        {"cut short", music.substr(0, music.size() - 1001)},
        {"metadata first", longList},
        {"tiny", WavFile::Encode(std::vector<int16_t>(3, 1), 8000, 1)},
        {"not a wav", std::string(5000, 'x')},
    };
    const auto path = std::filesystem::temp_directory_path() /
                      ("nomcast-wavinfo-" + std::to_string(::getpid()) + ".wav");
    for (const auto& c : cases) {
        {
            // The inner block closes the stream, so the bytes are flushed before the file is read
            // back.
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(c.bytes.data(), std::streamsize(c.bytes.size()));
        }
        auto whole = WavFile::ReadInfo(c.bytes);
        auto file = WavFile::ReadInfoFromFile(path.string());
        ASSERT_EQ(bool(whole), bool(file)) << c.what;
        // Both readers refused the bytes, which is agreement; there are no fields to compare.
        if (!whole) continue;
        EXPECT_EQ(file->FrameCount, whole->FrameCount) << c.what;
        EXPECT_EQ(file->SampleRate, whole->SampleRate) << c.what;
        EXPECT_EQ(file->Channels, whole->Channels) << c.what;
    }
    std::filesystem::remove(path);
    EXPECT_FALSE(WavFile::ReadInfoFromFile(path.string())) << "a missing file";
}
