#pragma once
// The one audio engine of the process: owns the backend, the mixer, the channel pool and the
// vibration device. It starts silent, so sources work before (and without) a sound device.
// Call Update once a frame with the real time elapsed.
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Vibration.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioSource;

class AudioSystem {
public:
    static AudioSystem& Get();

    // Opens the backend's device. Without one, says so once in the log and plays silence
    // (a NullAudioBackend) instead; returns whether the device opened.
    bool Start(std::unique_ptr<AudioBackend> backend);
    // Start() while the game already plays (a device opened after the first frame): the looping
    // clips of sources that were playing start again on the new device; one-shots that were
    // sounding on the old backend are let go.
    bool StartKeepingLoops(std::unique_ptr<AudioBackend> backend);
    // Stops everything and falls back to silence.
    void Shutdown();
    AudioBackend& Backend() { return *_backend; }
    bool IsSilent() const { return _silent; }
    // Changes with every backend; clips carry the serial of the backend that decoded them.
    uint32_t BackendSerial() const { return _serial; }
    AudioMixer& Mixer() { return _mixer; }
    Vibration& Vibrator() { return *_vibration; }
    void SetVibration(std::unique_ptr<Vibration> vibration);
    void Update(double realSeconds);
    // The game in the background holds every sound where it is; coming back plays on.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }

    // Clips by asset name: "click" is sounds/click.wav in the first asset root that holds it.
    // Only its header is read here; the samples are decoded when it first plays.
    std::shared_ptr<AudioClip> LoadClip(const std::string& name);
    // Decoded clips are kept up to this many bytes; past it, the clips played longest ago that
    // are not sounding are freed, and decoded again when next played (0: no limit).
    static constexpr size_t DefaultClipBudget = 4u << 20;
    void SetClipBudget(size_t bytes);
    size_t ClipBudget() const { return _clipBudget; }
    // Bytes of decoded samples the backend holds for the clips played through this system.
    size_t DecodedClipBytes() const;
    // Makes AssetStore::Get<AudioClip>(name) load through LoadClip.
    static void RegisterClipLoader();

private:
    friend class AudioSource;
    struct Channel {
        const AudioSource* owner = nullptr;
        bool main = false;  // the source's own clip, as opposed to a one-shot
        float scale = 1;    // one-shot volume scale
        bool ducks = false; // pulls the music down while it sounds
        uint64_t order = 0;
        ClipHandle clip = 0;
    };
    struct Decoded {
        uint64_t ticket = 0; // AudioClip::Ticket of the decoding
        size_t bytes = 0;
        uint64_t played = 0; // when it last started, in _order
    };

    AudioSystem();
    void Use(std::unique_ptr<AudioBackend> backend, bool silent);
    bool Resolve(AudioClip& clip);
    void KeepWithinBudget();
    int FreeChannel();
    float ChannelVolume(const Channel& c) const;
    bool PlayOn(const AudioSource& owner, AudioClip& clip, float scale, bool loop, bool main,
                bool ducks = false);
    void StopOwned(const AudioSource& owner, bool mainOnly);
    bool IsPlaying(const AudioSource& owner) const;
    void RefreshVolumes(const AudioSource* owner);

    std::unique_ptr<AudioBackend> _backend;
    bool _silent = true;
    bool _paused = false;
    uint32_t _serial = 0;
    uint64_t _order = 0;
    std::vector<Channel> _channels;
    std::map<ClipHandle, Decoded> _decoded; // clips decoded on this backend, by handle
    uint64_t _tickets = 0;
    size_t _clipBudget = DefaultClipBudget;
    AudioMixer _mixer;
    std::unique_ptr<Vibration> _vibration;
};

} // namespace engine
