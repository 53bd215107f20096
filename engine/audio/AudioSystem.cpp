/*
 * Shares a backend's fixed set of channels among the audio sources and keeps decoded clips within
 * a memory budget. A play goes through Resolve, which loads the clip if needed, then FreeChannel,
 * then the backend; the Channel entry records owner, scale and order so that later stops and
 * volume changes can find it. Use is the one place that swaps backends, and it raises a serial
 * that makes older clip handles invalid. A silent NullAudioBackend fills in when no device opens,
 * so _backend is set from construction on.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/WavFile.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

AudioSystem& AudioSystem::Get() {
    // Never destroyed: sources living in other statics may still release channels at exit.
    static AudioSystem* system = new AudioSystem();
    return *system;
}

AudioSystem::AudioSystem() : _vibration(std::make_unique<LogVibration>()) {
    _mixer.SetOnChanged([this] { RefreshVolumes(nullptr); });
    Use(std::make_unique<NullAudioBackend>(), true);
}

bool AudioSystem::Start(std::unique_ptr<AudioBackend> backend) {
    // Use closes it again, so a backend's Close must bear being called twice.
    _backend->Close(); // one device at a time
    std::string error;
    if (backend && backend->Open(error)) {
        Use(std::move(backend), false);
        Log::Info("Audio started on {0}", _backend->Name());
        return true;
    }
    Log::Warning("No audio device ({0}); the game plays in silence",
                 error.empty() ? "none given" : error);
    Use(std::make_unique<NullAudioBackend>(), true);
    return false;
}

bool AudioSystem::StartKeepingLoops(std::unique_ptr<AudioBackend> backend) {
    // Gathered before Start, which clears the channel table; the loops then begin again from the
    // start, even on the silent fallback.
    std::vector<const AudioSource*> loops;
    for (int i = 0; i < int(_channels.size()); ++i) {
        const Channel& c = _channels[size_t(i)];
        if (c.owner && c.main && c.owner->Loop() && c.owner->Clip() && _backend->IsPlaying(i))
            loops.push_back(c.owner);
    }
    bool opened = Start(std::move(backend));
    for (const AudioSource* s : loops)
        PlayOn(*s, *s->Clip(), 1.0f, true, true);
    return opened;
}

void AudioSystem::Shutdown() {
    Use(std::make_unique<NullAudioBackend>(), true);
}

void AudioSystem::Use(std::unique_ptr<AudioBackend> backend, bool silent) {
    if (_backend) _backend->Close();
    _backend = std::move(backend);
    if (silent) {
        // Start has already opened a real device; the silent one is opened here.
        std::string ignored;
        _backend->Open(ignored);
    }
    _silent = silent;
    ++_serial; // clips loaded before are reloaded into the new backend on their next play
    // The handles died with the old backend, so the budget must stop counting them.
    _decoded.clear();
    _channels.assign(size_t(std::max(_backend->ChannelCount(), 0)), Channel{});
    // The new backend has not heard of a pause set earlier.
    if (_paused) _backend->SetPaused(true);
}

void AudioSystem::SetVibration(std::unique_ptr<Vibration> vibration) {
    if (vibration) _vibration = std::move(vibration);
}

void AudioSystem::Update(double realSeconds) {
    _backend->Update(realSeconds);
}

void AudioSystem::SetPaused(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    _backend->SetPaused(paused);
}

std::shared_ptr<AudioClip> AudioSystem::LoadClip(const std::string& name) {
    auto clip = std::make_shared<AudioClip>();
    clip->Name = name;
    clip->Path = AssetStore::Resolve("sounds/" + name + ".wav");
    if (clip->Path.empty()) return nullptr;
    auto info = WavFile::ReadInfoFromFile(clip->Path);
    // Only the format and length are taken here; the samples are loaded by Resolve on first play.
    if (!info || info->BitsPerSample != 16) {
        Log::Error("Sound could not be decoded: {0}", clip->Path);
        return nullptr;
    }
    clip->Seconds = info->Seconds();
    return clip;
}

void AudioSystem::RegisterClipLoader() {
    AssetStore::RegisterLoader<AudioClip>(
        [](const std::string& name) { return AudioSystem::Get().LoadClip(name); });
}

void AudioSystem::SetClipBudget(size_t bytes) {
    _clipBudget = bytes;
    KeepWithinBudget();
}

size_t AudioSystem::DecodedClipBytes() const {
    size_t n = 0;
    for (const auto& [handle, d] : _decoded)
        n += d.bytes;
    return n;
}

void AudioSystem::KeepWithinBudget() {
    // A budget of 0 means no limit.
    if (_clipBudget == 0) return;
    size_t used = DecodedClipBytes();
    // With a budget of 100 and idle clips of 60 (played 3) and 70 (played 5), the first goes and
    // 70 remain.
    while (used > _clipBudget) {
        auto oldest = _decoded.end();
        for (auto it = _decoded.begin(); it != _decoded.end(); ++it) {
            bool sounding = false;
            for (int i = 0; i < int(_channels.size()) && !sounding; ++i)
                sounding = _channels[size_t(i)].clip == it->first && _backend->IsPlaying(i);
            if (!sounding &&
                (oldest == _decoded.end() || it->second.played < oldest->second.played))
                oldest = it;
        }
        if (oldest == _decoded.end()) return; // all of it sounding
        used -= oldest->second.bytes;
        // Finished channels may still name this handle, which a later LoadWav can give to another
        // clip.
        for (Channel& c : _channels)
            if (c.clip == oldest->first) c.clip = 0;
        _backend->UnloadClip(oldest->first);
        _decoded.erase(oldest);
    }
}

bool AudioSystem::Resolve(AudioClip& clip) {
    if (clip.BackendSerial == _serial) {
        // A clip that failed to decode stays silent on this backend instead of retrying every
        // play; one freed for the budget is decoded again.
        if (clip.Handle == 0) return false;
        if (clip.Ticket == 0) return true;
        // A matching handle alone proves nothing, since the backend may have reused the number;
        // the ticket tells whether it is still this clip's decoding.
        if (auto it = _decoded.find(clip.Handle);
            it != _decoded.end() && it->second.ticket == clip.Ticket)
            return true;
    }
    if (clip.Path.empty()) return false;
    double seconds = 0;
    clip.Handle = _backend->LoadWav(clip.Path, seconds);
    clip.BackendSerial = _serial;
    if (clip.Handle == 0) {
        Log::Error("Sound could not be decoded: {0}", clip.Path);
        return false;
    }
    clip.Seconds = seconds;
    clip.Ticket = ++_tickets;
    // Stamped with the current order until PlayOn records the actual play.
    _decoded[clip.Handle] = {clip.Ticket, _backend->ClipBytes(clip.Handle), _order};
    return true;
}

// A quiet channel, else the oldest one-shot (a long loop is never cut for a click).
int AudioSystem::FreeChannel() {
    int oldest = -1;
    for (int i = 0; i < int(_channels.size()); ++i) {
        const Channel& c = _channels[size_t(i)];
        // A finished sound leaves its owner set, so the backend is asked too.
        if (!c.owner || !_backend->IsPlaying(i)) return i;
        if (!c.main && (oldest < 0 || c.order < _channels[size_t(oldest)].order)) oldest = i;
    }
    // -1 when every channel sounds a source's main clip; the new play is then refused.
    return oldest;
}

float AudioSystem::ChannelVolume(const Channel& c) const {
    if (!c.owner) return 0.0f;
    return std::clamp(c.scale * c.owner->Volume() * _mixer.Linear(c.owner->OutputGroup()), 0.0f,
                      1.0f);
}

bool AudioSystem::PlayOn(const AudioSource& owner, AudioClip& clip, float scale, bool loop,
                         bool main, bool ducks) {
    if (!Resolve(clip)) return false;
    int ch = FreeChannel();
    if (ch < 0) return false;
    _backend->Stop(ch);
    Channel& c = _channels[size_t(ch)];
    // Filled in before Play because ChannelVolume reads the owner and scale from it.
    c = {&owner, main, scale, ducks, ++_order, clip.Handle};
    _backend->SetChannelGroup(ch, owner.OutputGroup());
    _backend->SetChannelDucks(ch, ducks);
    if (_backend->Play(ch, clip.Handle, ChannelVolume(c), loop)) {
        if (auto it = _decoded.find(clip.Handle); it != _decoded.end()) it->second.played = _order;
        // Trimmed only after the play has started, so the new clip counts as sounding and is not
        // the one freed.
        KeepWithinBudget();
        return true;
    }
    c = Channel{};
    return false;
}

void AudioSystem::StopOwned(const AudioSource& owner, bool mainOnly) {
    for (int i = 0; i < int(_channels.size()); ++i) {
        Channel& c = _channels[size_t(i)];
        if (c.owner != &owner || (mainOnly && !c.main)) continue;
        // Finished channels are cleared too; otherwise the pointer to a destroyed source would
        // stay in the table.
        _backend->Stop(i);
        c = Channel{};
    }
}

bool AudioSystem::IsPlaying(const AudioSource& owner) const {
    for (int i = 0; i < int(_channels.size()); ++i) {
        if (_channels[size_t(i)].owner == &owner && _backend->IsPlaying(i)) return true;
    }
    return false;
}

void AudioSystem::RefreshVolumes(const AudioSource* owner) {
    for (int i = 0; i < int(_channels.size()); ++i) {
        const Channel& c = _channels[size_t(i)];
        // A null owner means all sources, as when a mixer level changes.
        if (c.owner && (!owner || c.owner == owner))
            _backend->SetChannelVolume(i, ChannelVolume(c));
    }
}

} // namespace engine
