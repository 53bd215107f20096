#pragma once
// The sound device: the game's SoftwareMixer (the same mixing the game-time recorder uses, with
// the -1 dBFS limiter on the master) feeds one SDL audio stream through one callback, so nothing
// sums or clips channels after the limiter. Every call from the game takes the device's lock;
// SDL's audio thread mixes under it. Honours SDL_AUDIODRIVER, including "dummy" and "disk"
// (SDL_DISKAUDIOFILE) for headless runs.
#include "engine/audio/AudioBackend.h"
#include "engine/audio/SoftwareMixer.h"

#include <cstdint>
#include <vector>

namespace engine {

class SdlAudioBackend : public AudioBackend {
public:
    static constexpr int DeviceChannels = 2; // signed 16-bit stereo, the mono mix on both sides

    explicit SdlAudioBackend(int channels = 32, int frequency = SoftwareMixer::DefaultRate);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    bool Open(std::string& error) override;
    void Close() override;
    std::string Name() const override;
    int ChannelCount() const override { return _mixer.ChannelCount(); }
    ClipHandle LoadWav(const std::string& path, double& seconds) override;
    void UnloadClip(ClipHandle clip) override;
    size_t ClipBytes(ClipHandle clip) const override;
    bool Play(int channel, ClipHandle clip, float volume, bool loop) override;
    void Stop(int channel) override;
    bool IsPlaying(int channel) const override;
    void SetChannelVolume(int channel, float volume) override;
    void SetChannelGroup(int channel, const std::string& group) override;
    void SetChannelDucks(int channel, bool ducks) override;
    // Holds the device (its thread stops asking for sound) and everything where it is.
    void SetPaused(bool paused) override;

    // What the channel is mixed at, 0..1 (tests read what the device was told).
    float ChannelVolume(int channel) const;
    // What SDL's audio thread calls for every buffer: `bytes` of interleaved stereo samples.
    // Tests drive it directly while the device is paused.
    void Fill(uint8_t* stream, int bytes);

private:
    class Lock;
    bool Usable(int channel) const { return _open && channel >= 0 && channel < ChannelCount(); }

    SoftwareMixer _mixer;
    uint32_t _device = 0;
    bool _open = false;
    bool _ownsSubsystem = false;
    std::vector<float> _block; // the mono mix of one buffer
};

} // namespace engine
