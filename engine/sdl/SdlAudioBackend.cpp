/*
 * Plays the game's sounds by running a software mixer inside SDL's audio callback. Calls from the
 * game change the mixer's clips and channels, and Fill renders one value per frame, converts it to
 * 16 bits and copies it to every device channel. Both threads use the same mixer, so game calls
 * hold the device lock, which SDL also holds around the callback. Open must succeed before a clip
 * can be loaded, and Close ends the callback before it clears the mixer.
 */
#include "engine/sdl/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <type_traits>

namespace engine {
namespace {
// The format record SDL's device open takes (wanted and obtained), named from the call itself.
template <typename Open> struct FormatOf;
// Matches a pointer to a five-parameter function and strips the pointer from the fourth: Have is
// SDL_AudioSpec*, so Type is SDL_AudioSpec.
template <typename R, typename Name, typename Capture, typename Want, typename Have,
          typename Changes>
struct FormatOf<R (*)(Name, Capture, Want, Have, Changes)> {
    using Type = std::remove_pointer_t<Have>;
};
using DeviceFormat = FormatOf<decltype(&SDL_OpenAudioDevice)>::Type;
} // namespace

// The device's lock for one call from the game (nothing to lock while closed).
class SdlAudioBackend::Lock {
public:
    // SDL returns 0 for a failed open and never for a device opened this way, so 0 can stand for
    // "nothing locked" in the destructor too.
    explicit Lock(const SdlAudioBackend& audio) : _device(audio._open ? audio._device : 0) {
        if (_device) SDL_LockAudioDevice(_device);
    }
    ~Lock() {
        if (_device) SDL_UnlockAudioDevice(_device);
    }
    // A copy would unlock the device a second time.
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    SDL_AudioDeviceID _device;
};

SdlAudioBackend::SdlAudioBackend(int channels, int frequency) : _mixer(channels, frequency) {}

SdlAudioBackend::~SdlAudioBackend() {
    // The callback holds a raw pointer to this object, so it has to end before the mixer and the
    // block are destroyed.
    Close();
}

bool SdlAudioBackend::Open(std::string& error) {
    if (_open) return true;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = SDL_GetError();
            return false;
        }
        // Set only when this object started the subsystem, so Close doesn't shut down audio that
        // was already up.
        _ownsSubsystem = true;
    }
    DeviceFormat want{}, have{};
    want.freq = _mixer.Rate();
    // Native byte order lets Fill write plain int16_t values.
    want.format = AUDIO_S16SYS;
    want.channels = DeviceChannels;
    // Counted in frames: at 44100 Hz, 1024 of them are about 23 ms per callback.
    want.samples = 1024;
    want.callback = [](void* self, Uint8* stream, int bytes) {
        static_cast<SdlAudioBackend*>(self)->Fill(stream, bytes);
    };
    want.userdata = this;
    // No changes allowed: SDL converts to whatever the hardware takes.
    _device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (_device == 0) {
        error = SDL_GetError();
        if (_ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        _ownsSubsystem = false;
        return false;
    }
    // SDL opens a device paused, so the buffers are sized here before the callback can first run.
    _block.assign(size_t(std::max<int>(have.samples, want.samples)), 0.0f);
    _mixer.Reserve(_block.size());
    _open = true;
    SDL_PauseAudioDevice(_device, 0);
    return true;
}

void SdlAudioBackend::Close() {
    if (!_open) return;
    // No callback can run after this, which is why the mixer is cleared below without the lock.
    SDL_CloseAudioDevice(_device); // waits for the audio thread
    _device = 0;
    _open = false;
    _mixer.Clear();
    if (_ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _ownsSubsystem = false;
}

std::string SdlAudioBackend::Name() const {
    const char* driver = SDL_GetCurrentAudioDriver();
    return std::string("the game's mixer on SDL ") + (driver ? driver : "no driver");
}

ClipHandle SdlAudioBackend::LoadWav(const std::string& path, double& seconds) {
    if (!_open) return 0;
    std::vector<int16_t> samples; // decoded outside the lock: the device plays on meanwhile
    if (!SoftwareMixer::DecodeWav(path, _mixer.Rate(), samples)) return 0;
    // Taken before the samples are moved away; 22050 samples at a rate of 44100 give 0.5 s. On
    // failure the caller's value stays as it was.
    seconds = double(samples.size()) / _mixer.Rate();
    Lock lock(*this);
    return _mixer.AddPcm(std::filesystem::path(path).stem().string(), std::move(samples));
}

void SdlAudioBackend::UnloadClip(ClipHandle clip) {
    if (!_open) return;
    Lock lock(*this);
    _mixer.FreeClip(clip);
}

size_t SdlAudioBackend::ClipBytes(ClipHandle clip) const {
    if (!_open) return 0;
    Lock lock(*this);
    return _mixer.ClipBytes(clip);
}

bool SdlAudioBackend::Play(int channel, ClipHandle clip, float volume, bool loop) {
    if (!Usable(channel)) return false;
    Lock lock(*this);
    return _mixer.Play(channel, clip, volume, loop);
}

void SdlAudioBackend::Stop(int channel) {
    if (!Usable(channel)) return;
    Lock lock(*this);
    _mixer.Stop(channel);
}

bool SdlAudioBackend::IsPlaying(int channel) const {
    if (!Usable(channel)) return false;
    Lock lock(*this);
    return _mixer.IsPlaying(channel);
}

void SdlAudioBackend::SetChannelVolume(int channel, float volume) {
    if (!Usable(channel)) return;
    Lock lock(*this);
    _mixer.SetChannelVolume(channel, volume);
}

void SdlAudioBackend::SetChannelGroup(int channel, const std::string& group) {
    if (!Usable(channel)) return;
    Lock lock(*this);
    _mixer.SetChannelGroup(channel, group);
}

void SdlAudioBackend::SetChannelDucks(int channel, bool ducks) {
    if (!Usable(channel)) return;
    Lock lock(*this);
    _mixer.SetChannelDucks(channel, ducks);
}

void SdlAudioBackend::SetPaused(bool paused) {
    // While paused, SDL outputs silence without calling Fill, so the mixer stands still and sounds
    // resume where they stopped.
    if (_open) SDL_PauseAudioDevice(_device, paused ? 1 : 0);
}

float SdlAudioBackend::ChannelVolume(int channel) const {
    if (!Usable(channel)) return 0.0f;
    Lock lock(*this);
    return _mixer.ChannelVolume(channel);
}

// Runs on the audio thread with the device lock already held by SDL, so it takes no Lock of its
// own.
void SdlAudioBackend::Fill(uint8_t* stream, int bytes) {
    if (!stream || bytes <= 0) return;
    // With an empty block, n below would be 0 and the loop would never end.
    if (_block.empty()) _block.resize(1024);
    auto* out = reinterpret_cast<int16_t*>(stream);
    size_t frames = size_t(bytes) / (sizeof(int16_t) * DeviceChannels);
    while (frames > 0) {
        // A request longer than the block takes several passes: 2500 frames with a block of 1024
        // go as 1024, 1024 and 452.
        const size_t n = std::min(frames, _block.size());
        _mixer.Render(_block.data(), nullptr, nullptr, n);
        for (size_t i = 0; i < n; ++i) {
            // Loud mixes can pass 1.0, and clamping comes first because 1.5 would scale to about
            // 49151, beyond int16_t; clamped, it becomes 32767, and -1.0 becomes -32767.
            const auto v = int16_t(std::lround(std::clamp(_block[i], -1.0f, 1.0f) * 32767.0f));
            for (int c = 0; c < DeviceChannels; ++c)
                *out++ = v;
        }
        frames -= n;
    }
}

} // namespace engine
