#pragma once
// The one place that plays music and sound effects and vibrates the device. Volumes and the
// vibration switch persist in the stored settings ("Music", "Sound", "VIBRATION"); the volumes
// drive the mixer's "Music" and "Sound" levels in decibels. One-shot effects, the shake effect
// and the click are also gated by the stored "Sound" value at every call, so a change in the
// settings popup takes effect on the next effect; music and the looping effect are only quieted
// through the mixer.
//
// The sources are set by the scene; any left unset when the manager wakes gets a child object of
// its own (the main one looping on "Music", the others on their mixer group).
#include "shell/SceneSingleton.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSourceComponent.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class AudioManager : public SceneSingleton<AudioManager> {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;
    using SourceRef = engine::Handle<engine::AudioSourceComponent>;

    static constexpr const char* KEY_MUSIC = "Music";
    static constexpr const char* KEY_SOUND = "Sound";
    static constexpr const char* KEY_VIBRATION = "VIBRATION";
    // Mixer levels at or below this volume are silence.
    static constexpr float SilentVolume = 0.001f;
    // The mix: music files are as loud as the effects, and play this far under them.
    static constexpr float MusicUnderEffectsDb = -12.0f;

    engine::AudioMixer* audioMixer = nullptr; // the audio system's mixer unless the scene sets one
    SourceRef audioMain;                      // background music (looping)
    SourceRef audioGamePlay;                  // one-off music of a scene step
    SourceRef audioSoundEffect;               // overlapping one-shots
    SourceRef audioSoundEffectLoop;           // one looping effect at a time
    SourceRef audioClick;                     // the button click
    SourceRef audioSourceShakeDrink;          // the shake effect, never overlapping itself
    bool isPlayingMainMusic = false;
    int _vibrateMilliseconds = 400;

    // 20 log10(volume) dB above SilentVolume, else -80 dB.
    static float VolumeToDecibels(float volume);

    void SetMusic(float volume);
    void SetSound(float volume);
    float GetMusicVolumn() const;
    float GetSoundVolumn() const;
    // Stores a volume under any key and writes the stored settings (nothing else).
    void SetStatusAudio(const std::string& name, float volume);

    void PlayBMG(const Clip& clip);
    void PlayMusicMain();
    void StopBGM();
    void PlayMusicGamePlay(const Clip& clip);
    void StopMusicGamePlay();
    void PlaySoundEffect(const Clip& clip);
    // volumeScale 0..1: a take played a little quieter (eating sounds vary their level).
    void PlaySoundEffect(const Clip& clip, float volumeScale);
    void StopSoundEffect();
    void PlaySoundLoop(const Clip& clip);
    void StopSoundLoop();
    void PlayShakeEffect(const Clip& clip);
    void StopShakeEffect();
    void PlayAudioClick();

    // The same by clip name (a name from the sound tables); an empty name plays nothing, quietly.
    void PlayBMG(const std::string& clipName) { PlayBMG(ClipNamed(clipName)); }
    void PlayMusicGamePlay(const std::string& clipName) { PlayMusicGamePlay(ClipNamed(clipName)); }
    void PlaySoundEffect(const std::string& clipName);
    void PlaySoundLoop(const std::string& clipName) { PlaySoundLoop(ClipNamed(clipName)); }
    void PlayShakeEffect(const std::string& clipName);
    static Clip ClipNamed(const std::string& clipName);

    // Bites and reactions play as takes: a table's clip "crunch-2" stands for its family, the
    // numbered siblings that exist ("crunch-1" .. "crunch-9") and the synthesiser's takes of
    // each ("crunch-2-v2" ..). The first play of a family is the table's own clip; after that
    // a take is drawn at random, never the one the family played last nor, for a bite, the
    // bite sound just before, each a little quieter than full level, so a meal never sounds
    // looped. A reaction (not a bite) is a voice: the music sinks under it while it sounds.
    // Gated like PlaySoundEffect.
    static constexpr float TakeGainMin = 0.89f; // about 1 dB of level jitter
    void PlayTake(const std::string& clipName, bool bite);
    // The takes of a clip's family that exist, the clip itself first; empty for no clip.
    static std::vector<std::string> Takes(const std::string& clipName);

    bool CheckOnVibration() const;
    void SetVibration(bool on);
    void PlayVibrate();

protected:
    void Awake() override;

private:
    static engine::AudioSource* Source(const SourceRef& ref);
    std::map<std::string, std::string> _lastTakes; // table clip -> the take it played last
    std::string _lastBite;
    void EnsureSources();
    SourceRef MakeSource(const char* name, const char* group, bool loop);
    void ApplyLevel(const char* parameter, float volume);
    bool SoundOn() const { return GetSoundVolumn() > 0; }
    void PlayEffect(const Clip& clip, float volumeScale, bool ducksMusic);
};
