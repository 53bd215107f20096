#pragma once
// Plays one clip (optionally looping) plus any number of overlapping one-shots, through a mixer
// parameter. Stop silences both. Destroying the source stops what it plays.
#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>

namespace engine {

class AudioSource {
public:
    AudioSource() = default;
    virtual ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    void SetClip(std::shared_ptr<AudioClip> clip) { _clip = std::move(clip); }
    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    // Takes effect on the next Play.
    void SetLoop(bool loop) { _loop = loop; }
    bool Loop() const { return _loop; }
    // Linear 0..1; applies at once to everything the source is playing.
    void SetVolume(float volume);
    float Volume() const { return _volume; }
    // The mixer parameter this source plays through ("Music", "Sound"); empty for none.
    void SetOutputGroup(std::string group);
    const std::string& OutputGroup() const { return _group; }

    // Restarts the source's clip from the beginning; one-shots already playing go on.
    bool Play();
    // ducksMusic: the music sinks under it while it sounds (a voice over the background).
    bool PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f,
                     bool ducksMusic = false);
    void Stop();
    bool IsPlaying() const;

private:
    std::shared_ptr<AudioClip> _clip;
    bool _loop = false;
    float _volume = 1.0f;
    std::string _group;
};

// A looping source on the "Music" parameter.
class MusicSource : public AudioSource {
public:
    MusicSource() {
        SetLoop(true);
        SetOutputGroup("Music");
    }
};

} // namespace engine
