#pragma once
// An AudioSource on a scene object: it plays on enable when asked to and falls silent when its
// object is disabled or destroyed.
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace engine {

class AudioSourceComponent : public Component {
public:
    AudioSource& Source() { return _source; }
    const AudioSource& Source() const { return _source; }
    void Play() { _source.Play(); }
    void Stop() { _source.Stop(); }
    bool IsPlaying() const { return _source.IsPlaying(); }

    bool _playOnAwake = false; // plays the clip each time the object becomes active

    std::unique_ptr<Component> Clone() const override;

protected:
    void OnEnable() override;
    void OnDisable() override { _source.Stop(); }

private:
    AudioSource _source;
};

} // namespace engine
