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
std::vector<int16_t> ToPcm(const std::vector<float>& x) {
    std::vector<int16_t> out(x.size());
    for (size_t i = 0; i < x.size(); ++i)
        out[i] = int16_t(std::lround(std::clamp(x[i], -1.0f, 1.0f) * 32767.0f));
    return out;
}
} // namespace

RecordingAudioBackend::RecordingAudioBackend(std::string path, int channels)
    : _path(std::move(path)), _channels(size_t(std::max(channels, 1))), _groups(_channels.size()) {}

RecordingAudioBackend::~RecordingAudioBackend() {
    Close();
}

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
    _open = false;
    if (Write())
        Log::Info("Recorded {0} s of sound to {1}", _seconds, _path);
    else
        Log::Error("Could not write the recorded sound to {0}", _path);
    for (auto& c : _channels)
        c = Channel{};
    _clips.clear();
}

std::string RecordingAudioBackend::StemPath(const std::string& path, const std::string& suffix) {
    std::filesystem::path p(path);
    return (p.parent_path() / (p.stem().string() + suffix)).string();
}

bool RecordingAudioBackend::Write() {
    const std::filesystem::path parent = std::filesystem::path(_path).parent_path();
    if (!parent.empty()) FileSystem::CreateDirectories(parent.string());
    return FileSystem::WriteFileAtomic(_path, WavFile::Encode(ToPcm(_mix), Rate)) &&
           FileSystem::WriteFileAtomic(StemPath(_path, ".music.wav"),
                                       WavFile::Encode(ToPcm(_music), Rate)) &&
           FileSystem::WriteFileAtomic(StemPath(_path, ".effects.wav"),
                                       WavFile::Encode(ToPcm(_effects), Rate)) &&
           FileSystem::WriteFileAtomic(StemPath(_path, ".events.tsv"), _events);
}

// Mono or stereo 16-bit PCM at any rate, folded to mono and resampled (linear) to Rate.
ClipHandle RecordingAudioBackend::LoadWav(const std::string& path, double& seconds) {
    if (!_open) return 0;
    auto bytes = FileSystem::ReadFile(path);
    std::vector<int16_t> pcm;
    auto info = bytes ? WavFile::Decode(*bytes, pcm) : std::nullopt;
    if (!info || info->Channels <= 0 || info->SampleRate <= 0) return 0;
    const size_t frames = pcm.size() / size_t(info->Channels);
    std::vector<float> mono(frames);
    for (size_t f = 0; f < frames; ++f) {
        float sum = 0;
        for (int c = 0; c < info->Channels; ++c)
            sum += pcm[f * size_t(info->Channels) + size_t(c)] / 32768.0f;
        mono[f] = sum / float(info->Channels);
    }
    Clip clip{std::filesystem::path(path).stem().string(), {}};
    const double step = double(info->SampleRate) / Rate;
    const size_t out = frames == 0 ? 0 : size_t(std::floor(double(frames - 1) / step)) + 1;
    clip.samples.resize(out);
    for (size_t i = 0; i < out; ++i) {
        const double at = double(i) * step;
        const size_t k = size_t(at);
        const double t = at - double(k);
        const float next = k + 1 < frames ? mono[k + 1] : mono[k];
        clip.samples[i] = float(mono[k] * (1.0 - t) + next * t);
    }
    seconds = double(clip.samples.size()) / Rate;
    _clips.push_back(std::move(clip));
    return ClipHandle(_clips.size());
}

bool RecordingAudioBackend::Play(int channel, ClipHandle clip, float volume, bool loop) {
    if (!_open || !Valid(channel) || clip <= 0 || clip > ClipHandle(_clips.size())) return false;
    const std::string& group = _groups[size_t(channel)];
    Channel& c = _channels[size_t(channel)];
    c = {clip, 0, loop, !_clips[size_t(clip - 1)].samples.empty(), volume, group == "Music"};
    char line[64];
    std::snprintf(line, sizeof line, "%.4f\t", _seconds);
    _events += line + _clips[size_t(clip - 1)].name + "\t" + (group.empty() ? "-" : group);
    std::snprintf(line, sizeof line, "\t%.4f\n", volume);
    _events += line;
    _groups[size_t(channel)].clear();
    return true;
}

void RecordingAudioBackend::Stop(int channel) {
    if (Valid(channel)) _channels[size_t(channel)].playing = false;
}

bool RecordingAudioBackend::IsPlaying(int channel) const {
    return Valid(channel) && _channels[size_t(channel)].playing;
}

void RecordingAudioBackend::SetChannelVolume(int channel, float volume) {
    if (Valid(channel)) _channels[size_t(channel)].volume = volume;
}

void RecordingAudioBackend::SetChannelGroup(int channel, const std::string& group) {
    if (Valid(channel)) _groups[size_t(channel)] = group;
}

void RecordingAudioBackend::Update(double seconds) {
    if (!_open || !(seconds > 0)) return;
    _seconds += seconds;
    const size_t target = size_t(std::llround(_seconds * Rate));
    if (target > _mix.size()) Render(target - _mix.size());
}

void RecordingAudioBackend::Render(size_t frames) {
    const size_t from = _mix.size();
    _mix.resize(from + frames, 0.0f);
    _music.resize(from + frames, 0.0f);
    _effects.resize(from + frames, 0.0f);
    for (Channel& c : _channels) {
        if (!c.playing) continue;
        const std::vector<float>& s = _clips[size_t(c.clip - 1)].samples;
        std::vector<float>& stem = c.music ? _music : _effects;
        for (size_t i = from; i < from + frames; ++i) {
            if (c.position >= s.size()) {
                if (!c.loop) {
                    c.playing = false;
                    break;
                }
                c.position = 0;
            }
            stem[i] += s[c.position++] * c.volume;
        }
    }
    for (size_t i = from; i < from + frames; ++i)
        _mix[i] = _music[i] + _effects[i];
    _limiter.Process(_mix.data() + from, frames, 1);
}

} // namespace engine
