/*
 * Plays nothing but answers as a device would, from a table of clip lengths and a clock that moves
 * only in Update. Loading a clip stores its name and length, Play works out when it will end and
 * logs the start, and IsPlaying compares that end with the clock. A channel's ducking flag is set
 * beforehand and used up by the next successful Play.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/audio/WavFile.h"

#include <algorithm>
#include <filesystem>

namespace engine {

// At least one channel exists even when zero or fewer are asked for. _ducks takes its size from
// _channels, which must stay declared before it.
NullAudioBackend::NullAudioBackend(int channels)
    : _channels(size_t(std::max(channels, 1))), _ducks(_channels.size(), false) {}

bool NullAudioBackend::Open(std::string& /*error*/) {
    return true;
}

// Empties channels and clips together, so no channel keeps a handle into the cleared table. The
// clock and the list of plays stay readable.
void NullAudioBackend::Close() {
    for (auto& c : _channels)
        c = Channel{};
    _clips.clear();
}

// Returns 0 and leaves seconds untouched when the file's header can't be read.
ClipHandle NullAudioBackend::LoadWav(const std::string& path, double& seconds) {
    auto info = WavFile::ReadInfoFromFile(path);
    if (!info) return 0;
    seconds = info->Seconds();
    return AddClip(std::filesystem::path(path).stem().string(), seconds);
}

// The handle is the size after adding, so the first clip is 1 and 0 stays free to mean none.
ClipHandle NullAudioBackend::AddClip(const std::string& name, double seconds) {
    _clips.push_back({name, seconds});
    return ClipHandle(_clips.size());
}

// Replaces whatever the channel held. A 0.1 s clip started at 0.5 ends at 0.6. A refused call
// changes nothing, the ducking flag included.
bool NullAudioBackend::Play(int channel, ClipHandle clip, float volume, bool loop) {
    if (!Valid(channel) || clip <= 0 || clip > ClipHandle(_clips.size())) return false;
    const Clip& c = _clips[size_t(clip - 1)];
    _channels[size_t(channel)] = {clip, _now + c.seconds, loop, volume};
    _played.push_back({c.name, channel, volume, loop, _now, _ducks[size_t(channel)]});
    _ducks[size_t(channel)] = false;
    return true;
}

void NullAudioBackend::Stop(int channel) {
    if (Valid(channel)) _channels[size_t(channel)] = Channel{};
}

bool NullAudioBackend::IsPlaying(int channel) const {
    if (!Valid(channel)) return false;
    const Channel& c = _channels[size_t(channel)];
    // At exactly endTime a one-shot is already over; a loop lasts until it is stopped or replaced.
    return c.clip != 0 && (c.loop || _now < c.endTime);
}

void NullAudioBackend::SetChannelVolume(int channel, float volume) {
    if (Valid(channel)) _channels[size_t(channel)].volume = volume;
}

void NullAudioBackend::SetChannelDucks(int channel, bool ducks) {
    if (Valid(channel)) _ducks[size_t(channel)] = ducks;
}

void NullAudioBackend::Update(double seconds) {
    // Zero and negative steps are ignored, so the clock never runs back.
    if (seconds > 0) _now += seconds;
}

int NullAudioBackend::PlayCount(std::string_view clip) const {
    return int(std::count_if(_played.begin(), _played.end(),
                             [&](const PlayedSound& p) { return p.Clip == clip; }));
}

float NullAudioBackend::ChannelVolume(int channel) const {
    return Valid(channel) ? _channels[size_t(channel)].volume : 0.0f;
}

std::string NullAudioBackend::ChannelClip(int channel) const {
    if (!IsPlaying(channel)) return {};
    return _clips[size_t(_channels[size_t(channel)].clip - 1)].name;
}

} // namespace engine
