/*
 * Keeps named volume levels in decibels and turns them into the linear gains that channels are
 * multiplied by. Levels and trims sit in separate maps, so a trim can lower a group without
 * altering the level GetDecibels reports. Both setters store a value clamped to the mixer's range
 * and then run the change callback, while Linear combines the two on request.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

float AudioMixer::DecibelsToLinear(float decibels) {
    if (!(decibels > SilenceDecibels)) return 0.0f; // also NaN
    return std::pow(10.0f, std::min(decibels, MaxDecibels) / 20.0f);
}

float AudioMixer::LinearToDecibels(float linear) {
    if (!(linear > 0.0001f)) return SilenceDecibels; // 0.0001 is -80 dB
    return 20.0f * std::log10(std::min(linear, 1.0f));
}

void AudioMixer::AddParameter(const std::string& name, float decibels) {
    // SetDecibels refuses names not yet in the map, so the entry must exist first; it then clamps
    // the level and sends the single notification.
    _decibels[name] = SilenceDecibels;
    SetDecibels(name, decibels);
}

bool AudioMixer::HasParameter(const std::string& name) const {
    return _decibels.count(name) > 0;
}

bool AudioMixer::SetDecibels(const std::string& name, float decibels) {
    auto it = _decibels.find(name);
    if (it == _decibels.end()) {
        Log::Warning("Audio mixer has no parameter {0}", name);
        return false;
    }
    it->second =
        std::isnan(decibels) ? SilenceDecibels : std::clamp(decibels, SilenceDecibels, MaxDecibels);
    if (_onChanged) _onChanged();
    return true;
}

bool AudioMixer::GetDecibels(const std::string& name, float& decibels) const {
    auto it = _decibels.find(name);
    if (it == _decibels.end()) return false;
    decibels = it->second;
    return true;
}

void AudioMixer::SetTrim(const std::string& name, float decibels) {
    _trims[name] = std::isnan(decibels) ? 0.0f : std::clamp(decibels, SilenceDecibels, MaxDecibels);
    if (_onChanged) _onChanged();
}

float AudioMixer::Trim(const std::string& name) const {
    auto it = _trims.find(name);
    return it == _trims.end() ? 0.0f : it->second;
}

float AudioMixer::Linear(const std::string& name) const {
    auto it = _decibels.find(name);
    const float level = it == _decibels.end() ? 1.0f : DecibelsToLinear(it->second);
    const float trim = Trim(name);
    // With level -6.0206 and trim -11 this gives about 0.5 * 0.2818 = 0.141.
    return trim < 0.0f ? level * DecibelsToLinear(trim) : level;
}

} // namespace engine
