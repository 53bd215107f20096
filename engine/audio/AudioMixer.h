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
    // Gain of a parameter; 1 for an empty or undeclared name so ungrouped sources play as set.
    float Linear(const std::string& name) const;
    // Called after every change so playing channels follow at once.
    void SetOnChanged(std::function<void()> onChanged) { _onChanged = std::move(onChanged); }

private:
    std::map<std::string, float> _decibels;
    std::function<void()> _onChanged;
};

} // namespace engine
