/*
 * Starts the embedded source on enable if asked, and clones a component by copying its settings
 * into a fresh source, so playback is not carried over.
 */
#include "engine/audio/AudioSourceComponent.h"

namespace engine {

void AudioSourceComponent::OnEnable() {
    if (_playOnAwake) _source.Play();
}

std::unique_ptr<Component> AudioSourceComponent::Clone() const {
    auto c = std::make_unique<AudioSourceComponent>();
    c->_playOnAwake = _playOnAwake;
    c->_source.SetClip(_source.Clip());
    c->_source.SetLoop(_source.Loop());
    c->_source.SetVolume(_source.Volume());
    c->_source.SetOutputGroup(_source.OutputGroup());
    return c;
}

} // namespace engine
