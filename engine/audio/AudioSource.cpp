/*
 * Holds one source's settings and hands playing, stopping and volume updates to the AudioSystem
 * singleton. The source keeps no channel numbers: the system finds its channels by the source's
 * address, which is why the destructor has to release them.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioSource::~AudioSource() {
    AudioSystem::Get().StopOwned(*this, false);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    AudioSystem::Get().RefreshVolumes(this);
}

void AudioSource::SetOutputGroup(std::string group) {
    _group = std::move(group);
    AudioSystem::Get().RefreshVolumes(this);
}

bool AudioSource::Play() {
    auto& audio = AudioSystem::Get();
    // Frees the previous main channel first, so the restart can reuse it even in a full pool.
    audio.StopOwned(*this, true);
    return _clip && audio.PlayOn(*this, *_clip, 1.0f, _loop, true);
}

bool AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale,
                              bool ducksMusic) {
    if (!clip) return false;
    const float scale = std::isnan(volumeScale) ? 0.0f : std::max(volumeScale, 0.0f);
    return AudioSystem::Get().PlayOn(*this, *clip, scale, false, false, ducksMusic);
}

void AudioSource::Stop() {
    AudioSystem::Get().StopOwned(*this, false);
}

bool AudioSource::IsPlaying() const {
    return AudioSystem::Get().IsPlaying(*this);
}

} // namespace engine
