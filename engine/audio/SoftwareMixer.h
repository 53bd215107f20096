#pragma once
// The game's own mixer: every clip decoded to mono 16-bit samples at one rate (half the memory of
// floats, and exactly the samples of a mono file at the mixer's rate), every channel summed into
// a music stem ("Music" group) and an effects stem (everything else), the music pulled down
// while a ducking sound plays, and the master through the -1 dBFS limiter. The sound device
// (engine/sdl) and the game-time recorder both mix with it, so what a recording measures is what
// the player hears. Not thread-safe: the device backend holds its lock around every call.
#include "engine/audio/AudioBackend.h"
#include "engine/audio/MasterLimiter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class SoftwareMixer {
public:
    static constexpr int DefaultRate = 44100;
    // How far the music sinks under a ducking sound (a voice), and how fast it moves.
    static constexpr float DuckDb = -6.0f;
    static constexpr float DuckAttackSeconds = 0.03f, DuckReleaseSeconds = 0.35f;
    // A stopped sound fades out over this, a volume change glides over that: no clicks.
    static constexpr float StopFadeSeconds = 0.005f, VolumeGlideSeconds = 0.01f;

    explicit SoftwareMixer(int channels = 32, int rate = DefaultRate);
    int Rate() const { return _rate; }
    int ChannelCount() const { return int(_channels.size()); }

    // A 16-bit PCM WAV file folded to mono and resampled (linear) to Rate; 0 when it cannot be
    // read. seconds receives its length.
    ClipHandle LoadWav(const std::string& path, double& seconds);
    // The decoding half of LoadWav, touching no mixer state (a device decodes outside its lock).
    static bool DecodeWav(const std::string& path, int rate, std::vector<int16_t>& samples);
    ClipHandle AddPcm(std::string name, std::vector<int16_t> samples);
    // Samples at full scale 1, rounded to 16 bits as a decoded file would be.
    ClipHandle AddClip(std::string name, const std::vector<float>& samples);
    // Frees the clip's samples and silences the channels playing it; the next clip added may
    // get its handle.
    void FreeClip(ClipHandle clip);
    // Bytes of decoded samples held by one clip (0 for an unknown handle), or by every clip.
    size_t ClipBytes(ClipHandle clip) const;
    size_t ClipBytes() const;
    // Empty for an unknown handle.
    const std::string& ClipName(ClipHandle clip) const;
    // Stops every channel and frees every clip.
    void Clear();

    // The group of what the channel plays next ("Music" goes to the music stem).
    void SetChannelGroup(int channel, const std::string& group);
    // Whether what the channel plays next pulls the music down while it sounds.
    void SetChannelDucks(int channel, bool ducks);
    // Starts at its volume at once, replacing what the channel played (and its fade).
    bool Play(int channel, ClipHandle clip, float volume, bool loop);
    // Quiet at once for IsPlaying; the sound itself fades out over StopFadeSeconds.
    void Stop(int channel);
    bool IsPlaying(int channel) const;
    // The channel glides to it over VolumeGlideSeconds.
    void SetChannelVolume(int channel, float volume);
    float ChannelVolume(int channel) const; // where it is gliding to

    // Mixes the next `frames` samples. music and effects receive the stems as heard (the music
    // after ducking, both before the limiter) and may be null; mix receives their sum through
    // the limiter, Latency() frames later than the stems. Allocates nothing once Reserve has
    // seen the largest block.
    void Render(float* mix, float* music, float* effects, size_t frames);
    size_t Latency() const { return _limiter.Latency(); }
    // The last Latency() frames of the mix still in the limiter (a recording's end).
    void FlushMix(float* mix);
    void Reserve(size_t frames);
    float DuckGain() const { return _duck; }

private:
    struct Clip {
        std::string name;
        std::vector<int16_t> samples;
        bool loaded = true;
    };
    struct Channel {
        ClipHandle clip = 0;
        size_t position = 0;
        bool loop = false;
        bool playing = false;
        float volume = 1; // the target
        bool music = false;
        bool ducks = false;
        float gain = 1, step = 0; // the level now, and its change per frame while gliding
        size_t glide = 0;         // frames left of the glide
        size_t fade = 0;          // frames left of the fade after a stop
    };
    struct Next {
        bool music = false;
        bool ducks = false;
    };
    bool Valid(int channel) const { return channel >= 0 && channel < int(_channels.size()); }

    int _rate;
    std::vector<Clip> _clips;       // handle h is _clips[h - 1]
    std::vector<ClipHandle> _freed; // handles FreeClip gave back, for the next clips
    std::vector<Channel> _channels;
    std::vector<Next> _next; // told before the next Play
    std::vector<float> _musicScratch, _effectsScratch;
    MasterLimiter _limiter;
    float _duck = 1.0f;
    float _duckAttack, _duckRelease, _duckFloor;
    size_t _stopFade, _volumeGlide; // in frames
};

} // namespace engine
