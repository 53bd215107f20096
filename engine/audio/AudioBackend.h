#pragma once
// What the audio engine asks of a sound device. engine/sdl plays the game's SoftwareMixer through
// the device, RecordingAudioBackend mixes with it in game time; the NullAudioBackend plays
// silence and keeps a record for tests and headless runs.
#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

using ClipHandle = int32_t; // 0 means none

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Opens the output device; false with a reason when there is none.
    virtual bool Open(std::string& error) = 0;
    // Stops every channel and frees every clip this backend loaded.
    virtual void Close() = 0;
    virtual std::string Name() const = 0;
    virtual int ChannelCount() const = 0;
    // Decodes a WAV file into a playable clip; 0 when it cannot. seconds receives its length.
    virtual ClipHandle LoadWav(const std::string& path, double& seconds) = 0;
    // Frees what LoadWav decoded; channels playing the clip go quiet and the handle may come back
    // from a later LoadWav.
    virtual void UnloadClip(ClipHandle /*clip*/) {}
    // Bytes of decoded samples the clip holds (0 for a backend that decodes nothing).
    virtual size_t ClipBytes(ClipHandle /*clip*/) const { return 0; }
    // Plays from the start, replacing whatever the channel played. volume is linear 0..1.
    virtual bool Play(int channel, ClipHandle clip, float volume, bool loop) = 0;
    virtual void Stop(int channel) = 0;
    virtual bool IsPlaying(int channel) const = 0;
    virtual void SetChannelVolume(int channel, float volume) = 0;
    // The mixer group ("Music", "Sound") of what the channel plays next; told before each Play.
    virtual void SetChannelGroup(int /*channel*/, const std::string& /*group*/) {}
    // Whether what the channel plays next pulls the music down while it sounds (a voice);
    // told before each Play.
    virtual void SetChannelDucks(int /*channel*/, bool /*ducks*/) {}
    // The game went to the background (true) or came back: everything holds where it is.
    virtual void SetPaused(bool /*paused*/) {}
    // Once a frame with the real time elapsed; a real device keeps its own clock.
    virtual void Update(double /*seconds*/) {}
};

} // namespace engine
