/*
 * Plays music and effects through one audio source per purpose and keeps the volumes in the stored
 * settings. A volume change is saved and then sent to the mixer in decibels, while most effect
 * calls read the stored sound volume again before they play. Awake prepares the mixer and the
 * sources first, since the play and stop calls quietly do nothing without a source. Calls by clip
 * name look the clip up and pass it to the calls that take a clip.
 */
#include "shell/AudioManager.h"

#include "core/StoredSettings.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cctype>
#include <cmath>

using engine::AudioSource;
using engine::Prefs;

// Full volume gives 0 dB, 0.5 about -6 dB and 0.1 gives -20 dB. Just above the limit of 0.001 the
// result is near -60 dB, and from there down it drops straight to silence.
float AudioManager::VolumeToDecibels(float volume) {
    if (!(volume > SilentVolume)) return engine::AudioMixer::SilenceDecibels; // NaN too
    return 20.0f * std::log10(volume);
}

void AudioManager::Awake() {
    // Must run first: it sets the mixer, without which ApplyLevel does nothing.
    EnsureSources();
    // The stored levels drive the mixer. Both keys are written on the first launch, in one write;
    // later starts find them and write nothing (the settings file is synced to disk on every
    // write, which the first frame would wait for).
    const bool stored = Prefs::HasKey(KEY_MUSIC) && Prefs::HasKey(KEY_SOUND);
    // Read before the write below, so if either key is missing, both are stored with the levels
    // applied in this run.
    const float music = GetMusicVolumn(), sound = GetSoundVolumn();
    if (!stored) {
        Prefs::SetFloat(KEY_MUSIC, music);
        Prefs::SetFloat(KEY_SOUND, sound);
        Prefs::Save();
    }
    ApplyLevel(KEY_MUSIC, music);
    ApplyLevel(KEY_SOUND, sound);
    isPlayingMainMusic = false;
}

// Fills only what is unset, so sources and a mixer given by the scene are kept.
void AudioManager::EnsureSources() {
    if (!audioMixer) audioMixer = &engine::AudioSystem::Get().Mixer();
    for (const char* p : {KEY_MUSIC, KEY_SOUND})
        if (!audioMixer->HasParameter(p)) audioMixer->AddParameter(p);
    // Held as a trim, apart from the level that ApplyLevel sets, so the player's music volume is
    // stored without this offset.
    audioMixer->SetTrim(KEY_MUSIC, MusicUnderEffectsDb);
    if (!audioMain) audioMain = MakeSource("AudioMain", KEY_MUSIC, true);
    if (!audioGamePlay) audioGamePlay = MakeSource("AudioGamePlay", KEY_MUSIC, false);
    if (!audioSoundEffect) audioSoundEffect = MakeSource("AudioSoundEffect", KEY_SOUND, false);
    if (!audioSoundEffectLoop)
        audioSoundEffectLoop = MakeSource("AudioSoundEffectLoop", KEY_SOUND, true);
    if (!audioClick) {
        audioClick = MakeSource("AudioClick", KEY_SOUND, false);
        // Looked up once, for a source made here; a click source set by the scene keeps its own
        // clip. PlayAudioClick checks that there is a clip.
        audioClick->Source().SetClip(engine::AssetStore::Find<engine::AudioClip>("click"));
    }
    if (!audioSourceShakeDrink)
        audioSourceShakeDrink = MakeSource("AudioSourceShakeDrink", KEY_SOUND, false);
}

// The group has the same name as the mixer parameter, which is how the stored level reaches this
// source.
AudioManager::SourceRef AudioManager::MakeSource(const char* name, const char* group, bool loop) {
    auto* go = engine::GameObject::Create(name, gameObject());
    auto* source = go->AddComponent<engine::AudioSourceComponent>();
    source->Source().SetOutputGroup(group);
    source->Source().SetLoop(loop);
    return source;
}

// An empty handle becomes a null pointer, which the callers test before playing or stopping.
AudioSource* AudioManager::Source(const SourceRef& ref) {
    return ref ? &ref->Source() : nullptr;
}

AudioManager::Clip AudioManager::ClipNamed(const std::string& clipName) {
    // A null clip is what the play methods ignore, so a table entry without a sound needs no check
    // by the caller.
    if (clipName.empty()) return nullptr;
    return engine::AssetStore::Get<engine::AudioClip>(clipName);
}

// ---- volumes --------------------------------------------------------------------------------

void AudioManager::ApplyLevel(const char* parameter, float volume) {
    if (audioMixer) audioMixer->SetDecibels(parameter, VolumeToDecibels(volume));
}

void AudioManager::SetMusic(float volume) {
    SetStatusAudio(KEY_MUSIC, volume);
    ApplyLevel(KEY_MUSIC, volume);
}

// The stored value also gates the effects: at 0 they are not started at all, while 0.0005 passes
// the gate but is silent in the mixer.
void AudioManager::SetSound(float volume) {
    SetStatusAudio(KEY_SOUND, volume);
    ApplyLevel(KEY_SOUND, volume);
}

float AudioManager::GetMusicVolumn() const {
    return StoredSettings::GetMusic();
}

float AudioManager::GetSoundVolumn() const {
    return StoredSettings::GetSound();
}

void AudioManager::SetStatusAudio(const std::string& name, float volume) {
    Prefs::SetFloat(name, volume);
    Prefs::Save();
}

// ---- music ----------------------------------------------------------------------------------

void AudioManager::PlayBMG(const Clip& clip) {
    AudioSource* main = Source(audioMain);
    // Returns before stopping anything, so a missing clip leaves the current music playing.
    if (!clip || !main) return;
    main->Stop();
    // With the flag down, a later PlayMusicMain starts again from the source's clip, which is now
    // this one.
    isPlayingMainMusic = false;
    main->SetClip(clip);
    main->Play();
}

void AudioManager::PlayMusicMain() {
    AudioSource* main = Source(audioMain);
    // Repeated calls, for example from several screens, do not restart the music.
    if (isPlayingMainMusic || !main) return;
    main->Stop();
    // The flag stays false here, so a later call tries again once the source has a clip.
    if (!main->Clip()) return;
    main->Play();
    isPlayingMainMusic = true;
}

void AudioManager::StopBGM() {
    if (AudioSource* main = Source(audioMain)) main->Stop();
    isPlayingMainMusic = false;
}

void AudioManager::PlayMusicGamePlay(const Clip& clip) {
    AudioSource* step = Source(audioGamePlay);
    if (!clip || !step) return;
    step->Stop();
    // A source set by the scene may be looping, and this music is to play once.
    step->SetLoop(false);
    step->SetClip(clip);
    step->Play();
}

void AudioManager::StopMusicGamePlay() {
    if (AudioSource* step = Source(audioGamePlay)) step->Stop();
}

// ---- effects --------------------------------------------------------------------------------

void AudioManager::PlaySoundEffect(const Clip& clip) {
    PlaySoundEffect(clip, 1.0f);
}

void AudioManager::PlaySoundEffect(const Clip& clip, float volumeScale) {
    PlayEffect(clip, volumeScale, false);
}

// The one path to one-shot effects, for plain sounds and takes alike, so the sound gate is applied
// here.
void AudioManager::PlayEffect(const Clip& clip, float volumeScale, bool ducksMusic) {
    AudioSource* fx = Source(audioSoundEffect);
    if (clip && fx && SoundOn()) fx->PlayOneShot(clip, volumeScale, ducksMusic);
}

void AudioManager::PlaySoundEffect(const std::string& clipName) {
    // Gated before the lookup, so a silenced game loads nothing.
    if (SoundOn()) PlaySoundEffect(ClipNamed(clipName));
}

namespace {
constexpr int MaxTakes = 6;   // "-v2" .. "-v6"
constexpr int MaxSibling = 9; // "-1" .. "-9"

// Adds the clip, then its "-v2" to "-v6" takes; a gap in the numbers is skipped, not taken as the
// end. If the clip itself does not exist, its takes are not looked for.
void AddWithTakes(const std::string& name, std::vector<std::string>& out) {
    if (std::find(out.begin(), out.end(), name) != out.end()) return; // listed with its takes
    if (!engine::AssetStore::Has<engine::AudioClip>(name)) return;
    out.push_back(name);
    for (int v = 2; v <= MaxTakes; ++v) {
        const std::string take = name + "-v" + std::to_string(v);
        if (engine::AssetStore::Has<engine::AudioClip>(take)) out.push_back(take);
    }
}
} // namespace

std::vector<std::string> AudioManager::Takes(const std::string& clipName) {
    std::vector<std::string> out;
    if (clipName.empty()) return out;
    AddWithTakes(clipName, out);
    const size_t dash = clipName.rfind('-');
    // Only a single digit after the last dash marks a numbered family. "crunch-2" gives the stem
    // "crunch-" and tries 1 to 9, with 2 skipped as already listed; "crunch-12" and "crunch-2-v2"
    // get no siblings.
    if (dash != std::string::npos && dash + 2 == clipName.size() &&
        std::isdigit(static_cast<unsigned char>(clipName.back()))) {
        const std::string stem = clipName.substr(0, dash + 1);
        for (int n = 1; n <= MaxSibling; ++n)
            AddWithTakes(stem + std::to_string(n), out);
    }
    return out;
}

// Picks the take, remembers it, then plays it. With sound off it returns early, so the memory of
// the last take stays as it was.
void AudioManager::PlayTake(const std::string& clipName, bool bite) {
    if (clipName.empty() || !SoundOn()) return;
    auto last = _lastTakes.find(clipName);
    const bool first = last == _lastTakes.end();
    std::string take = clipName;
    float gain = 1.0f;
    // A first play uses the table's clip at full level, unless it is a bite that would repeat the
    // bite just heard.
    if (!first || (bite && clipName == _lastBite)) {
        std::vector<std::string> pool;
        // If "crunch-2" last played as "crunch-3", then "crunch-3" is left out, and for a bite so
        // is the last bite from whichever family it came.
        for (const std::string& t : Takes(clipName))
            if ((first || t != last->second) && !(bite && t == _lastBite)) pool.push_back(t);
        // With nothing left to draw from, such as a family of one clip, the table's clip plays
        // again and only its level varies.
        if (!pool.empty()) take = pool[size_t(engine::Random::Range(0, int(pool.size())))];
        gain = engine::Random::Range(TakeGainMin, 1.0f);
    }
    // Kept under the table's name, not the take's, so "crunch-2" and "crunch-3" have separate
    // memories although they share a family. The last bite is shared by all bites.
    _lastTakes[clipName] = take;
    if (bite) _lastBite = take;
    PlayEffect(ClipNamed(take), gain, !bite);
}

void AudioManager::StopSoundEffect() {
    if (AudioSource* fx = Source(audioSoundEffect)) fx->Stop();
}

// Not gated by the stored volume: a loop started while muted keeps running, and is heard once
// SetSound raises the mixer level.
void AudioManager::PlaySoundLoop(const Clip& clip) {
    AudioSource* loop = Source(audioSoundEffectLoop);
    if (!clip || !loop) return;
    loop->SetClip(clip);
    loop->SetLoop(true);
    loop->Play();
}

void AudioManager::StopSoundLoop() {
    if (AudioSource* loop = Source(audioSoundEffectLoop)) loop->Stop();
}

void AudioManager::PlayShakeEffect(const Clip& clip) {
    AudioSource* shake = Source(audioSourceShakeDrink);
    // A call while the shake still sounds is dropped, not queued, so repeated shakes do not
    // restart it.
    if (!clip || !shake || shake->IsPlaying() || !SoundOn()) return;
    shake->SetClip(clip);
    shake->SetLoop(false);
    shake->Play();
}

void AudioManager::PlayShakeEffect(const std::string& clipName) {
    AudioSource* shake = Source(audioSourceShakeDrink);
    // The same conditions are tested before the lookup, so a call that would be dropped does not
    // fetch a clip.
    if (shake && !shake->IsPlaying() && SoundOn()) PlayShakeEffect(ClipNamed(clipName));
}

void AudioManager::StopShakeEffect() {
    if (AudioSource* shake = Source(audioSourceShakeDrink)) shake->Stop();
}

void AudioManager::PlayAudioClick() {
    AudioSource* click = Source(audioClick);
    if (click && click->Clip() && SoundOn()) click->Play();
}

// ---- vibration ------------------------------------------------------------------------------

bool AudioManager::CheckOnVibration() const {
    return StoredSettings::GetVibration();
}

void AudioManager::SetVibration(bool on) {
    StoredSettings::SetVibration(on);
    Prefs::Save();
}

void AudioManager::PlayVibrate() {
    // The switch is read at each call, so a change applies from the next vibration.
    if (CheckOnVibration()) engine::AudioSystem::Get().Vibrator().Vibrate(_vibrateMilliseconds);
}
