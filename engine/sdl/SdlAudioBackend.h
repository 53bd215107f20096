#pragma once
// The sound device on SDL_mixer: every clip is a decoded chunk, every engine channel a mixer
// channel (music too: a looping chunk, so the main and step music can overlap and fade alike).
// Honours SDL_AUDIODRIVER, including "dummy" and "disk" (SDL_DISKAUDIOFILE) for headless runs.
#include "engine/audio/AudioBackend.h"

#include <vector>

struct Mix_Chunk;

namespace engine {

class SdlAudioBackend : public AudioBackend {
public:
    explicit SdlAudioBackend(int channels = 32, int frequency = 44100);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    bool Open(std::string& error) override;
    void Close() override;
    std::string Name() const override;
    int ChannelCount() const override { return _channels; }
    ClipHandle LoadWav(const std::string& path, double& seconds) override;
    bool Play(int channel, ClipHandle clip, float volume, bool loop) override;
    void Stop(int channel) override;
    bool IsPlaying(int channel) const override;
    void SetChannelVolume(int channel, float volume) override;

    // Mix volume of a channel, 0..128 (tests read what the device was told).
    int DeviceVolume(int channel) const;

private:
    bool Usable(int channel) const { return _open && channel >= 0 && channel < _channels; }
    Mix_Chunk* Chunk(ClipHandle clip) const;

    int _channels;
    int _frequency;
    bool _open = false;
    bool _ownsSubsystem = false;
    int _bytesPerSecond = 0;
    std::vector<Mix_Chunk*> _chunks; // handle h is _chunks[h - 1]
};

} // namespace engine
