#include "engine/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
int MixVolume(float volume) {
    return int(
        std::lround(std::clamp(std::isnan(volume) ? 0.0f : volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
} // namespace

SdlAudioBackend::SdlAudioBackend(int channels, int frequency)
    : _channels(std::max(channels, 1)), _frequency(frequency) {}

SdlAudioBackend::~SdlAudioBackend() {
    Close();
}

bool SdlAudioBackend::Open(std::string& error) {
    if (_open) return true;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = SDL_GetError();
            return false;
        }
        _ownsSubsystem = true;
    }
    if (Mix_OpenAudio(_frequency, AUDIO_S16SYS, 2, 1024) != 0) {
        error = Mix_GetError();
        if (_ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        _ownsSubsystem = false;
        return false;
    }
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    _bytesPerSecond = freq * channels * int(SDL_AUDIO_BITSIZE(format) / 8);
    _channels = Mix_AllocateChannels(_channels);
    _open = true;
    return true;
}

void SdlAudioBackend::Close() {
    if (!_open) return;
    Mix_HaltChannel(-1);
    for (Mix_Chunk* c : _chunks)
        Mix_FreeChunk(c);
    _chunks.clear();
    Mix_CloseAudio();
    if (_ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _ownsSubsystem = false;
    _open = false;
}

std::string SdlAudioBackend::Name() const {
    const char* driver = SDL_GetCurrentAudioDriver();
    return std::string("SDL_mixer on ") + (driver ? driver : "no driver");
}

ClipHandle SdlAudioBackend::LoadWav(const std::string& path, double& seconds) {
    if (!_open) return 0;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) return 0;
    // Chunks are converted to the device format, so their length follows from its byte rate.
    seconds = _bytesPerSecond > 0 ? double(chunk->alen) / _bytesPerSecond : 0.0;
    _chunks.push_back(chunk);
    return ClipHandle(_chunks.size());
}

Mix_Chunk* SdlAudioBackend::Chunk(ClipHandle clip) const {
    return clip > 0 && clip <= ClipHandle(_chunks.size()) ? _chunks[size_t(clip - 1)] : nullptr;
}

bool SdlAudioBackend::Play(int channel, ClipHandle clip, float volume, bool loop) {
    Mix_Chunk* chunk = Chunk(clip);
    if (!Usable(channel) || !chunk) return false;
    Mix_Volume(channel, MixVolume(volume)); // before the start, so no loud first buffer
    return Mix_PlayChannel(channel, chunk, loop ? -1 : 0) == channel;
}

void SdlAudioBackend::Stop(int channel) {
    if (Usable(channel)) Mix_HaltChannel(channel);
}

bool SdlAudioBackend::IsPlaying(int channel) const {
    return Usable(channel) && Mix_Playing(channel) != 0;
}

void SdlAudioBackend::SetChannelVolume(int channel, float volume) {
    if (Usable(channel)) Mix_Volume(channel, MixVolume(volume));
}

int SdlAudioBackend::DeviceVolume(int channel) const {
    return Usable(channel) ? Mix_Volume(channel, -1) : 0;
}

} // namespace engine
