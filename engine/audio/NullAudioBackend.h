#pragma once
// Silence that keeps books: what was played, on which channel, how loud, and for how long a clip
// counts as playing (its length in WAV frames, measured by the clock Update advances).
#include "engine/audio/AudioBackend.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct PlayedSound {
    std::string Clip; // the clip's name: its file name without folder and extension
    int Channel = 0;
    float Volume = 1;
    bool Loop = false;
    double StartTime = 0;
    bool Ducks = false; // the music sinks under it
};

class NullAudioBackend : public AudioBackend {
public:
    explicit NullAudioBackend(int channels = 32);
    bool Open(std::string& error) override;
    void Close() override;
    std::string Name() const override { return "silence"; }
    int ChannelCount() const override { return int(_channels.size()); }
    ClipHandle LoadWav(const std::string& path, double& seconds) override;
    bool Play(int channel, ClipHandle clip, float volume, bool loop) override;
    void Stop(int channel) override;
    bool IsPlaying(int channel) const override;
    void SetChannelVolume(int channel, float volume) override;
    void SetChannelDucks(int channel, bool ducks) override;
    void Update(double seconds) override;

    // A clip with no file behind it, for tests that need a length but no asset.
    ClipHandle AddClip(const std::string& name, double seconds);
    const std::vector<PlayedSound>& Played() const { return _played; }
    int PlayCount(std::string_view clip) const;
    float ChannelVolume(int channel) const;
    std::string ChannelClip(int channel) const; // empty when the channel is quiet
    double Now() const { return _now; }
    void ClearPlayed() { _played.clear(); }

private:
    struct Clip {
        std::string name;
        double seconds = 0;
    };
    struct Channel {
        ClipHandle clip = 0;
        double endTime = 0;
        bool loop = false;
        float volume = 1;
    };
    bool Valid(int channel) const { return channel >= 0 && channel < int(_channels.size()); }

    std::vector<Clip> _clips; // handle h is _clips[h - 1]
    std::vector<Channel> _channels;
    std::vector<bool> _ducks; // told before the next Play
    std::vector<PlayedSound> _played;
    double _now = 0;
};

} // namespace engine
