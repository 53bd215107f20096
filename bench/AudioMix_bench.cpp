// Cost of one device buffer (1024 frames, 23 ms of sound at 44.1 kHz) from the game's mixer:
// every channel summed, the music ducked and the look-ahead limiter on the master, with
// 1, 8 and 32 clips playing at once. The audio thread has the buffer's length to make it.
#include "engine/audio/SoftwareMixer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

using namespace engine;

namespace {

void BM_DeviceBuffer(benchmark::State& state) {
    const int playing = int(state.range(0));
    SoftwareMixer mixer(32);
    std::vector<float> tone(size_t(mixer.Rate()));
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] = 0.5f * std::sin(float(i) * 0.05f); // loud enough together to keep limiting
    const ClipHandle clip = mixer.AddClip("tone", tone);
    for (int ch = 0; ch < playing; ++ch) {
        mixer.SetChannelGroup(ch, ch == 0 ? "Music" : "Sound");
        mixer.SetChannelDucks(ch, ch == 1);
        mixer.Play(ch, clip, 1.0f, true);
    }
    std::vector<float> buffer(1024);
    mixer.Reserve(buffer.size());
    for (auto _ : state) {
        mixer.Render(buffer.data(), nullptr, nullptr, buffer.size());
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetItemsProcessed(state.iterations() * int64_t(buffer.size()));
}
BENCHMARK(BM_DeviceBuffer)->Arg(1)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
