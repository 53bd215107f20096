#pragma once
// A sound device in game time: mixes every channel with the game's SoftwareMixer (the one the
// real device plays through) as Update advances the clock and, on Close, writes what a player
// would have heard to a WAV file (mono, 44.1 kHz, through the master limiter). Headless runs record
// with it (--audio-out), so a scenario's sound can be measured. Beside the mix it writes two stems,
// <name>.music.wav (the "Music" group) and <name>.effects.wav (everything else), as heard but
// before the limiter, and <name>.events.tsv: one line per sound started
// ("seconds<TAB>clip<TAB>group<TAB>volume").
#include "engine/audio/AudioBackend.h"
#include "engine/audio/SoftwareMixer.h"

#include <string>
#include <vector>

namespace engine {

class RecordingAudioBackend : public AudioBackend {
public:
    static constexpr int Rate = SoftwareMixer::DefaultRate;

    explicit RecordingAudioBackend(std::string path, int channels = 32);
    ~RecordingAudioBackend() override;
    bool Open(std::string& error) override;
    void Close() override;
    std::string Name() const override { return "recording to " + _path; }
    int ChannelCount() const override { return _mixer.ChannelCount(); }
    ClipHandle LoadWav(const std::string& path, double& seconds) override;
    void UnloadClip(ClipHandle clip) override { _mixer.FreeClip(clip); }
    size_t ClipBytes(ClipHandle clip) const override { return _mixer.ClipBytes(clip); }
    bool Play(int channel, ClipHandle clip, float volume, bool loop) override;
    void Stop(int channel) override;
    bool IsPlaying(int channel) const override;
    void SetChannelVolume(int channel, float volume) override;
    void SetChannelGroup(int channel, const std::string& group) override;
    void SetChannelDucks(int channel, bool ducks) override;
    // Paused (the game in the background), game time passes in silence and nothing advances.
    void SetPaused(bool paused) override { _paused = paused; }
    void Update(double seconds) override;

    // The mix so far (after the limiter, as the device would play it: Latency() frames behind
    // the game time; the file is written in line), full scale 1.
    const std::vector<float>& Mix() const { return _mix; }
    // The three file names written next to each other.
    static std::string StemPath(const std::string& path, const std::string& suffix);
    size_t Latency() const { return _mixer.Latency(); }

private:
    void Render(size_t frames);
    bool Write();

    std::string _path;
    bool _open = false;
    bool _paused = false;
    SoftwareMixer _mixer;
    std::vector<std::string> _groups; // told before the next Play, for the list of sounds
    double _seconds = 0;              // game time recorded so far
    std::vector<float> _mix, _music, _effects;
    std::string _events;
};

} // namespace engine
