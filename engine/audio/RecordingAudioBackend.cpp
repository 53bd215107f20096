/*
 * Turns game time into recorded sound: Update works out how many frames the clock has reached and
 * Render has the mixer fill them into three buffers of equal length, the mix and its two stems.
 * Play also adds a row to a text list of sounds. Nothing reaches the disk until Close, which
 * writes all of it once; the destructor calls Close for a recording left open.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include "engine/audio/WavFile.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace engine {
namespace {
// Clamps before scaling, so a sum of 2.4 becomes 32767 instead of overflowing; -1 becomes -32767.
std::vector<int16_t> ToPcm(const std::vector<float>& x) {
    std::vector<int16_t> out(x.size());
    for (size_t i = 0; i < x.size(); ++i)
        out[i] = int16_t(std::lround(std::clamp(x[i], -1.0f, 1.0f) * 32767.0f));
    return out;
}
} // namespace

RecordingAudioBackend::RecordingAudioBackend(std::string path, int channels)
    : _path(std::move(path)), _mixer(channels, Rate), _groups(size_t(_mixer.ChannelCount())) {}

RecordingAudioBackend::~RecordingAudioBackend() {
    Close();
}

// Only an empty path is refused here. A path that can't be written shows up as an error in the log
// at Close.
bool RecordingAudioBackend::Open(std::string& error) {
    if (_path.empty()) {
        error = "no file to record to";
        return false;
    }
    _open = true;
    return true;
}

void RecordingAudioBackend::Close() {
    if (!_open) return;
    // Cleared before writing, so a second Close, such as the destructor's, does not write again.
    _open = false;
    if (Write())
        Log::Info("Recorded {0} s of sound to {1}", _seconds, _path);
    else
        Log::Error("Could not write the recorded sound to {0}", _path);
    _mixer.Clear();
}

// Replaces the extension: "out/session.wav" with ".music.wav" gives "out/session.music.wav".
std::string RecordingAudioBackend::StemPath(const std::string& path, const std::string& suffix) {
    std::filesystem::path p(path);
    return (p.parent_path() / (p.stem().string() + suffix)).string();
}

bool RecordingAudioBackend::Write() {
    // The limiter's look-ahead holds back the mix's last frames: flushed, and the mix moved
    // back in line with the stems and the game time.
    const size_t latency = _mixer.Latency();
    std::vector<float> mix(_mix.size() + latency, 0.0f);
    std::copy(_mix.begin(), _mix.end(), mix.begin());
    _mixer.FlushMix(mix.data() + _mix.size());
    // With 1000 frames and a latency of 74, the buffer grows to 1074 and loses its first 74,
    // ending as long as the stems.
    mix.erase(mix.begin(), mix.begin() + long(latency));
    const std::filesystem::path parent = std::filesystem::path(_path).parent_path();
    if (!parent.empty()) FileSystem::CreateDirectories(parent.string());
    // Written in turn; the first failure skips the files after it and makes Close log the error.
    return FileSystem::WriteFileAtomic(_path, WavFile::Encode(ToPcm(mix), Rate)) &&
           FileSystem::WriteFileAtomic(StemPath(_path, ".music.wav"),
                                       WavFile::Encode(ToPcm(_music), Rate)) &&
           FileSystem::WriteFileAtomic(StemPath(_path, ".effects.wav"),
                                       WavFile::Encode(ToPcm(_effects), Rate)) &&
           FileSystem::WriteFileAtomic(StemPath(_path, ".events.tsv"), _events);
}

ClipHandle RecordingAudioBackend::LoadWav(const std::string& path, double& seconds) {
    return _open ? _mixer.LoadWav(path, seconds) : 0;
}

bool RecordingAudioBackend::Play(int channel, ClipHandle clip, float volume, bool loop) {
    if (!_open || channel < 0 || channel >= ChannelCount()) return false;
    // The group counts for one Play only, and is used up even if the mixer then refuses the clip.
    // The clear below is needed because a moved-from string may hold anything.
    const std::string group = std::move(_groups[size_t(channel)]);
    _groups[size_t(channel)].clear();
    _mixer.SetChannelGroup(channel, group);
    if (!_mixer.Play(channel, clip, volume, loop)) return false;
    char line[64];
    std::snprintf(line, sizeof line, "%.4f\t", _seconds);
    // A sound without a group gets "-", so a row always has four columns.
    _events += line + _mixer.ClipName(clip) + "\t" + (group.empty() ? "-" : group);
    std::snprintf(line, sizeof line, "\t%.4f\n", volume);
    _events += line;
    return true;
}

void RecordingAudioBackend::Stop(int channel) {
    _mixer.Stop(channel);
}

bool RecordingAudioBackend::IsPlaying(int channel) const {
    return _mixer.IsPlaying(channel);
}

void RecordingAudioBackend::SetChannelVolume(int channel, float volume) {
    _mixer.SetChannelVolume(channel, volume);
}

// Held back until the next Play, so a sound already on the channel keeps the group it started
// with.
void RecordingAudioBackend::SetChannelGroup(int channel, const std::string& group) {
    if (channel >= 0 && channel < ChannelCount()) _groups[size_t(channel)] = group;
}

void RecordingAudioBackend::SetChannelDucks(int channel, bool ducks) {
    _mixer.SetChannelDucks(channel, ducks);
}

void RecordingAudioBackend::Update(double seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!_open || !(seconds > 0)) return;
    _seconds += seconds;
    // Rounded from the total time, not per step, so errors don't add up: steps of 0.016 s are
    // 705.6 frames each and render 706, 705, 706.
    const size_t target = size_t(std::llround(_seconds * Rate));
    if (target > _mix.size()) Render(target - _mix.size());
}

// New frames start as zeros. While paused they stay so and the mixer is not run, which holds its
// sounds in place. Pointers are taken after the resizes, which may move the buffers.
void RecordingAudioBackend::Render(size_t frames) {
    const size_t from = _mix.size();
    _mix.resize(from + frames, 0.0f);
    _music.resize(from + frames, 0.0f);
    _effects.resize(from + frames, 0.0f);
    if (!_paused)
        _mixer.Render(_mix.data() + from, _music.data() + from, _effects.data() + from, frames);
}

} // namespace engine
