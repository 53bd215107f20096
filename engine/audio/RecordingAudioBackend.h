#pragma once
// A sound device in game time: mixes every channel in software as Update advances the clock and,
// on Close, writes what a player would have heard to a WAV file (mono, 44.1 kHz, through the
// master limiter). Headless runs record with it (--audio-out), so a scenario's sound can be
// measured. Beside the mix it writes two stems, <name>.music.wav (the "Music" group) and
// <name>.effects.wav (everything else), before the limiter, and <name>.events.tsv: one line per
// sound started ("seconds<TAB>clip<TAB>group<TAB>volume").
#include "engine/audio/AudioBackend.h"
#include "engine/audio/MasterLimiter.h"

#include <string>
#include <vector>

namespace engine {

class RecordingAudioBackend : public AudioBackend {
public:
    static constexpr int Rate = 44100;

    explicit RecordingAudioBackend(std::string path, int channels = 32);
    ~RecordingAudioBackend() override;
    bool Open(std::string& error) override;
    void Close() override;
    std::string Name() const override { return "recording to " + _path; }
    int ChannelCount() const override { return int(_channels.size()); }
    ClipHandle LoadWav(const std::string& path, double& seconds) override;
    bool Play(int channel, ClipHandle clip, float volume, bool loop) override;
    void Stop(int channel) override;
    bool IsPlaying(int channel) const override;
    void SetChannelVolume(int channel, float volume) override;
    void SetChannelGroup(int channel, const std::string& group) override;
    void Update(double seconds) override;

    // The mix so far (after the limiter), full scale 1.
    const std::vector<float>& Mix() const { return _mix; }
    // The three file names written next to each other.
    static std::string StemPath(const std::string& path, const std::string& suffix);

private:
    struct Clip {
        std::string name;
        std::vector<float> samples; // at Rate
    };
    struct Channel {
        ClipHandle clip = 0;
        size_t position = 0;
        bool loop = false;
        bool playing = false;
        float volume = 1;
        bool music = false;
    };
    bool Valid(int channel) const { return channel >= 0 && channel < int(_channels.size()); }
    void Render(size_t frames);
    bool Write();

    std::string _path;
    bool _open = false;
    std::vector<Clip> _clips; // handle h is _clips[h - 1]
    std::vector<Channel> _channels;
    std::vector<std::string> _groups; // told before the next Play
    double _seconds = 0;              // game time recorded so far
    std::vector<float> _mix, _music, _effects;
    std::string _events;
    MasterLimiter _limiter{Rate};
};

} // namespace engine
