/*
 * Mixes stored 16-bit clips into blocks of float audio. Clips enter through AddPcm, Play binds one
 * to a channel, and Render advances the channels, sums them into two stems, ducks the music stem
 * and limits the sum. Handles are one-based indexes into _clips, which leaves 0 free to mean
 * failure. Group and ducking choices wait in _next until a Play consumes them, so they have to be
 * set before it. Stop and SetChannelVolume only set counters that Render works off frame by frame.
 */
#include "engine/audio/SoftwareMixer.h"

#include "engine/audio/WavFile.h"
#include "engine/core/FileSystem.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace engine {
namespace {
// Per-frame share of the remaining distance for exponential smoothing: after `seconds`, about 37%
// of the distance is left. At 8000 Hz, 0.03 s is 240 frames and gives about 0.0042.
float Coefficient(float seconds, int rate) {
    return 1.0f - std::exp(-1.0f / (std::max(seconds, 0.001f) * float(rate)));
}
// A 16-bit sample at full scale 1 (a power of two: the float is exactly the decoded one).
constexpr float kSampleScale = 1.0f / 32768.0f;
// NaN has to be caught first: comparisons with it are false, so clamp would hand it back.
float CleanVolume(float volume) {
    return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}
} // namespace

// Members initialise in declaration order, so _rate and _channels are ready for those computed
// from them. The minimum of one frame keeps the divisions by _stopFade and _volumeGlide from
// dividing by zero; at 44100 Hz the stop fade is 220 frames.
SoftwareMixer::SoftwareMixer(int channels, int rate)
    : _rate(std::clamp(rate, 8000, 192000)), _channels(size_t(std::max(channels, 1))),
      _next(_channels.size()), _limiter(_rate), _duckAttack(Coefficient(DuckAttackSeconds, _rate)),
      _duckRelease(Coefficient(DuckReleaseSeconds, _rate)),
      _duckFloor(std::pow(10.0f, DuckDb / 20.0f)),
      _stopFade(std::max<size_t>(1, size_t(StopFadeSeconds * float(_rate)))),
      _volumeGlide(std::max<size_t>(1, size_t(VolumeGlideSeconds * float(_rate)))) {}

// `samples` is written only on success. A readable file without frames succeeds with no samples.
bool SoftwareMixer::DecodeWav(const std::string& path, int rate, std::vector<int16_t>& samples) {
    auto bytes = FileSystem::ReadFile(path);
    std::vector<int16_t> pcm;
    auto info = bytes ? WavFile::Decode(*bytes, pcm) : std::nullopt;
    // The file's bytes go before the conversion buffers are allocated, to keep peak memory down.
    bytes.reset();
    if (!info || info->Channels <= 0 || info->SampleRate <= 0 || rate <= 0) return false;
    const size_t channels = size_t(info->Channels);
    // Integer division drops an incomplete last frame.
    const size_t frames = pcm.size() / channels;
    if (channels == 1 && info->SampleRate == rate) { // the usual file: its samples as they are
        pcm.resize(frames);
        pcm.shrink_to_fit();
        samples = std::move(pcm);
        return true;
    }
    std::vector<float> mono(frames);
    for (size_t f = 0; f < frames; ++f) {
        float sum = 0;
        for (size_t c = 0; c < channels; ++c)
            sum += pcm[f * channels + c];
        mono[f] = sum / float(channels);
    }
    pcm = {};
    // Source frames per output frame. Going from 4000 to 8000 Hz the step is 0.5, so 3 frames
    // become floor(2 / 0.5) + 1 = 5; zero frames are handled apart because frames - 1 would wrap.
    const double step = double(info->SampleRate) / rate;
    const size_t out = frames == 0 ? 0 : size_t(std::floor(double(frames - 1) / step)) + 1;
    samples.assign(out, 0);
    for (size_t i = 0; i < out; ++i) {
        const double at = double(i) * step;
        const size_t k = size_t(at);
        const double t = at - double(k);
        // The last source frame has no successor and is blended with itself.
        const float next = k + 1 < frames ? mono[k + 1] : mono[k];
        samples[i] =
            int16_t(std::clamp(std::lround(mono[k] * (1.0 - t) + next * t), -32768L, 32767L));
    }
    return true;
}

ClipHandle SoftwareMixer::LoadWav(const std::string& path, double& seconds) {
    std::vector<int16_t> samples;
    if (!DecodeWav(path, _rate, samples)) return 0;
    // Taken after resampling, and before the samples are moved away.
    seconds = double(samples.size()) / _rate;
    return AddPcm(std::filesystem::path(path).stem().string(), std::move(samples));
}

// Reuses the most recently freed slot before growing _clips, so a handle is unique only among the
// clips now loaded.
ClipHandle SoftwareMixer::AddPcm(std::string name, std::vector<int16_t> samples) {
    if (!_freed.empty()) {
        const ClipHandle h = _freed.back();
        _freed.pop_back();
        _clips[size_t(h - 1)] = {std::move(name), std::move(samples)};
        return h;
    }
    _clips.push_back({std::move(name), std::move(samples)});
    return ClipHandle(_clips.size());
}

void SoftwareMixer::FreeClip(ClipHandle clip) {
    // The loaded flag makes a second free do nothing; otherwise the handle would enter _freed
    // twice and two later clips would share a slot.
    if (clip <= 0 || clip > ClipHandle(_clips.size()) || !_clips[size_t(clip - 1)].loaded) return;
    // A channel left on this handle would go on with whichever clip takes the slot next.
    for (Channel& c : _channels)
        if (c.clip == clip) c = Channel{}; // no fade: its samples are gone
    _clips[size_t(clip - 1)] = {{}, {}, false};
    _freed.push_back(clip);
}

size_t SoftwareMixer::ClipBytes(ClipHandle clip) const {
    return clip > 0 && clip <= ClipHandle(_clips.size())
               ? _clips[size_t(clip - 1)].samples.size() * sizeof(int16_t)
               : 0;
}

ClipHandle SoftwareMixer::AddClip(std::string name, const std::vector<float>& samples) {
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        // Full scale 1.0 becomes 32768, one more than fits, and is clamped to 32767; 0.25 becomes
        // 8192.
        const float v = std::isnan(samples[i]) ? 0.0f : samples[i] * 32768.0f;
        pcm[i] = int16_t(std::clamp(std::lround(v), -32768L, 32767L));
    }
    return AddPcm(std::move(name), std::move(pcm));
}

size_t SoftwareMixer::ClipBytes() const {
    size_t n = 0;
    for (const Clip& c : _clips)
        n += c.samples.size() * sizeof(int16_t);
    return n;
}

// The reference points into _clips, so adding a clip may invalidate it.
const std::string& SoftwareMixer::ClipName(ClipHandle clip) const {
    static const std::string none;
    return clip > 0 && clip <= ClipHandle(_clips.size()) ? _clips[size_t(clip - 1)].name : none;
}

void SoftwareMixer::Clear() {
    for (auto& c : _channels)
        c = Channel{};
    for (auto& n : _next)
        n = Next{};
    _clips.clear();
    // Has to be emptied along with _clips, or AddPcm would index a slot that no longer exists.
    _freed.clear();
    _duck = 1.0f;
}

void SoftwareMixer::SetChannelGroup(int channel, const std::string& group) {
    if (Valid(channel)) _next[size_t(channel)].music = group == "Music";
}

void SoftwareMixer::SetChannelDucks(int channel, bool ducks) {
    if (Valid(channel)) _next[size_t(channel)].ducks = ducks;
}

// A refused call leaves the channel and its waiting settings alone. A valid handle without samples
// is accepted but never counts as playing.
bool SoftwareMixer::Play(int channel, ClipHandle clip, float volume, bool loop) {
    if (!Valid(channel) || clip <= 0 || clip > ClipHandle(_clips.size())) return false;
    Next& next = _next[size_t(channel)];
    Channel& c = _channels[size_t(channel)];
    c = Channel{};
    c.clip = clip;
    c.loop = loop;
    c.playing = !_clips[size_t(clip - 1)].samples.empty();
    c.volume = c.gain = CleanVolume(volume);
    c.music = next.music;
    c.ducks = next.ducks;
    // The settings serve one Play; without new ones the next sound is an effect that does not
    // duck.
    next = Next{};
    return true;
}

void SoftwareMixer::Stop(int channel) {
    if (!Valid(channel)) return;
    Channel& c = _channels[size_t(channel)];
    // Only a playing channel gets a fade, so a second Stop does not restart it.
    if (c.playing) c.fade = _stopFade;
    c.playing = false;
}

bool SoftwareMixer::IsPlaying(int channel) const {
    return Valid(channel) && _channels[size_t(channel)].playing;
}

void SoftwareMixer::SetChannelVolume(int channel, float volume) {
    if (!Valid(channel)) return;
    Channel& c = _channels[size_t(channel)];
    c.volume = CleanVolume(volume);
    c.glide = _volumeGlide;
    // Measured from the present gain, so a change in mid-glide carries on from the level reached.
    // From 1.0 to 0.25 over 80 frames the step is -0.009375.
    c.step = (c.volume - c.gain) / float(_volumeGlide);
}

float SoftwareMixer::ChannelVolume(int channel) const {
    return Valid(channel) ? _channels[size_t(channel)].volume : 0.0f;
}

void SoftwareMixer::Reserve(size_t frames) {
    if (_musicScratch.size() < frames) _musicScratch.resize(frames);
    if (_effectsScratch.size() < frames) _effectsScratch.resize(frames);
}

void SoftwareMixer::Render(float* mix, float* music, float* effects, size_t frames) {
    if (frames == 0) return;
    if (!music || !effects) Reserve(frames);
    if (!music) music = _musicScratch.data();
    if (!effects) effects = _effectsScratch.data();
    std::fill(music, music + frames, 0.0f);
    std::fill(effects, effects + frames, 0.0f);
    // Channels start and stop between blocks, so a ducking sound covers the block from its
    // start to where it ended.
    size_t duckUntil = 0;
    for (Channel& c : _channels) {
        // Also keeps a channel that never played away from the lookup below, where clip 0 would
        // give a wrapped index.
        if (!c.playing && c.fade == 0) continue;
        const std::vector<int16_t>& s = _clips[size_t(c.clip - 1)].samples;
        float* stem = c.music ? music : effects;
        size_t i = 0;
        for (; i < frames; ++i) {
            // The end is noticed when a further frame is wanted, so a one-shot that exactly fills
            // the block still counts as playing until the next Render.
            if (c.position >= s.size()) {
                if (!c.loop) {
                    c.playing = false;
                    c.fade = 0;
                    break;
                }
                c.position = 0;
            }
            // The last glide frame takes the target itself, which removes the rounding gathered by
            // adding steps.
            if (c.glide > 0) c.gain = --c.glide == 0 ? c.volume : c.gain + c.step;
            float level = c.gain;
            if (!c.playing) {
                if (c.fade == 0) break;
                // With a 40-frame fade the factors run 39/40, 38/40 and so on down to 0, so the
                // last frame is silent.
                level *= float(--c.fade) / float(_stopFade);
            }
            stem[i] += float(s[c.position++]) * kSampleScale * level;
        }
        if (c.ducks && c.playing)
            duckUntil = frames;
        else if (c.ducks)
            duckUntil = std::max(duckUntil, i);
    }
    for (size_t i = 0; i < frames; ++i) {
        const float target = i < duckUntil ? _duckFloor : 1.0f;
        // _duck carries over between blocks and moves on every frame, even with no music playing,
        // so the level has no jumps at block borders.
        _duck += (target - _duck) * (target < _duck ? _duckAttack : _duckRelease);
        music[i] *= _duck;
    }
    if (mix) {
        for (size_t i = 0; i < frames; ++i)
            mix[i] = music[i] + effects[i];
        _limiter.Process(mix, frames, 1);
    }
}

// Pushes silence through the limiter to bring out what it still holds; channels do not advance.
// `mix` needs room for Latency() frames.
void SoftwareMixer::FlushMix(float* mix) {
    std::fill(mix, mix + Latency(), 0.0f);
    _limiter.Process(mix, Latency(), 1);
}

} // namespace engine
