#pragma once
// Named volume parameters in decibels ("Music", "Sound"). Sources name the parameter they play
// through; a channel's loudness is the source volume times its parameter's linear gain.
#include <functional>
#include <map>
#include <string>

namespace engine {

class AudioMixer {
public:
    static constexpr float SilenceDecibels = -80.0f; // at or below: no sound at all
    static constexpr float MaxDecibels = 0.0f;       // a channel cannot play louder than its clip

    static float DecibelsToLinear(float decibels);
    static float LinearToDecibels(float linear);

    void AddParameter(const std::string& name, float decibels = 0.0f);
    bool HasParameter(const std::string& name) const;
    // Clamped to [SilenceDecibels, MaxDecibels]; false (and a warning) for an undeclared name.
    bool SetDecibels(const std::string& name, float decibels);
    bool GetDecibels(const std::string& name, float& decibels) const;
    // A fixed offset of the group under the player's level (the mix: music sits under the
    // effects); at most 0 dB, never stored with the volume settings.
    void SetTrim(const std::string& name, float decibels);
    float Trim(const std::string& name) const;
    // Gain of a parameter times its trim; 1 for an empty or undeclared name with no trim, so
    // ungrouped sources play as set.
    float Linear(const std::string& name) const;
    // Called after every change so playing channels follow at once.
    void SetOnChanged(std::function<void()> onChanged) { _onChanged = std::move(onChanged); }

private:
    std::map<std::string, float> _decibels;
    std::map<std::string, float> _trims;
    std::function<void()> _onChanged;
};

} // namespace engine
