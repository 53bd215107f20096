#pragma once
// Plays animations of one SkeletonData on numbered tracks. Track 0 is the base; higher tracks
// are applied after it and override what they key (a blink on track 1 over an idle on track 0).
//
// Entries. SetAnimation replaces what a track plays (and drops what was queued on it);
// AddAnimation queues after the track's last entry. Both return the new TrackEntry, or null when
// the animation or the track index is bad. The state owns every entry. A TrackEntry* stays valid
// while the entry is current, queued or mixing out, and through its own Dispose callback; after
// that it is deleted. Keep a Handle<TrackEntry> to hold on to one safely: it reads null once the
// entry is gone. A non-looping entry that completes stays current, holding its last pose, until
// it is replaced or cleared.
//
// Callbacks. Start, Interrupt, End, Complete (once per pass of a loop), Dispose and timeline
// events are queued and delivered at the end of Update(), after every track has advanced, first
// to the entry's own listener and then to the state's listeners. Changes made outside Update
// (SetAnimation, ClearTrack...) are reported at the next Update, so listeners set on a fresh
// entry hear its Start. A callback may set, queue or clear animations: its events are delivered
// in the same round; a new animation starts advancing at the next Update.
//
// Order when an entry is replaced: Interrupt, End, Dispose of the old one, then Start of the new
// one; with a crossfade (a mix duration > 0) the old entry's End and Dispose come when the
// crossfade is over. ClearTrack: Dispose of queued entries, then End and Dispose of the current.
// Destroying the state delivers nothing that is still queued. A callback must not destroy the
// state that is calling it (GameObject::Destroy is deferred, so destroying its owner is fine;
// SkeletonGraphic::Rebuild keeps the old state until it has finished delivering).
#include "engine/core/Handle.h"
#include "engine/skeleton/Skeleton.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class AnimationState;

class TrackEntry : public Object {
public:
    using Listener = std::function<void(TrackEntry&)>;
    using EventListener = std::function<void(TrackEntry&, const SkeletonEvent&)>;

    Listener OnStart, OnInterrupt, OnEnd, OnComplete, OnDispose;
    EventListener OnEvent;

    bool Loop = false;
    float TimeScale = 1; // 0 freezes the entry (its time can still be set)
    // Crossfade from the entry it replaced, in seconds; may be changed while it runs.
    float MixDuration = 0;

    const Animation& GetAnimation() const { return *animation_; }
    const std::string& AnimationName() const { return animation_->Name; }
    float Duration() const { return animation_->Duration; }
    int TrackIndex() const { return track_; }
    // For a queued entry: the previous entry's track time at which this one takes over.
    float Delay() const { return delay_; }

    // Seconds this entry has played (scaled by its time scale), from 0 when it became current.
    float TrackTime() const { return static_cast<float>(trackTime_); }
    // Moves the play head; events between the old and new time are not reported.
    void SetTrackTime(float seconds);
    // The time the pose is taken at: wrapped for a loop, held at the end otherwise.
    float AnimationTime() const;
    int CompletedLoops() const { return completedLoops_; }
    bool IsComplete() const { return completedLoops_ > 0; }
    // The entry this one crossfades from, or null.
    TrackEntry* MixingFrom() const { return from_.get(); }
    float MixTime() const { return mixTime_; }

private:
    friend class AnimationState;
    const Animation* animation_ = nullptr;
    int track_ = 0;
    float delay_ = 0;     // queued: start at this track time of the previous entry
    float delayLeft_ = 0; // added to an empty track: seconds still to wait
    double trackTime_ = 0;
    bool inclusiveStart_ = true; // events exactly at the current time are still to come
    int completedLoops_ = 0;
    float mixTime_ = 0;
    std::unique_ptr<TrackEntry> next_;
    std::unique_ptr<TrackEntry> from_;
};

// Listeners for every entry of a state; any member may be empty.
struct AnimationStateListener {
    TrackEntry::Listener Start, Interrupt, End, Complete, Dispose;
    TrackEntry::EventListener Event;
};

class AnimationState {
public:
    static constexpr int kMaxTracks = 16;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const SkeletonData& Data() const { return *data_; }

    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    // delay > 0: seconds of the previous entry's track time after which this one starts (or
    // seconds to wait on an empty track); delay <= 0: the previous entry's end (the end of its
    // current pass for a loop) plus delay.
    TrackEntry* AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
    void ClearTrack(int track);
    void ClearTracks();

    TrackEntry* GetCurrent(int track) const;
    // Name of the animation current on the track, or empty.
    std::string_view CurrentAnimationName(int track) const;
    int TrackCount() const { return static_cast<int>(tracks_.size()); }
    // Duration of a named animation of the data; 0 with a warning when it has none.
    float AnimationDuration(std::string_view name) const;

    // Crossfades: a pair's own duration, else DefaultMix. 0 switches at once.
    float DefaultMix = 0;
    void SetMix(std::string_view from, std::string_view to, float seconds);
    float GetMix(const Animation* from, const Animation* to) const;

    float TimeScale = 1;

    // Advances every track by dt seconds (times TimeScale), then delivers the queued callbacks.
    void Update(float dt);
    // Poses the skeleton's bones and slots; false when it shows other data. Properties that no
    // animation of the data keys are left as they are (the game may drive them).
    bool Apply(Skeleton& skeleton) const;

    // True while callbacks are being delivered.
    bool Delivering() const { return draining_; }

    int AddListener(AnimationStateListener listener);
    void RemoveListener(int id);

private:
    enum class EventType { Start, Interrupt, End, Complete, Dispose, Event };
    struct Queued {
        EventType Type;
        TrackEntry* Entry;
        const SkeletonEvent* Event;
    };

    TrackEntry* Track(int track) const;
    bool CheckTrack(int track) const;
    std::unique_ptr<TrackEntry> NewEntry(int track, const Animation& anim, bool loop) const;
    void Replace(int track, std::unique_ptr<TrackEntry> entry);
    void EndAndDispose(std::unique_ptr<TrackEntry> entry);
    void DisposeQueued(TrackEntry& entry);
    void UpdateTrack(int track, double dt);
    void AdvanceMix(TrackEntry& entry, double dt);
    void Advance(TrackEntry& entry, double amount);
    void Gather(TrackEntry& entry, double prev, double now);
    void Queue(EventType type, TrackEntry* entry, const SkeletonEvent* ev = nullptr);
    void Drain();
    void Fire(const Queued& q);
    void ApplyEntry(Skeleton& skeleton, const TrackEntry& entry) const;

    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::unique_ptr<TrackEntry>> tracks_;
    std::vector<Queued> queue_;
    std::vector<std::unique_ptr<TrackEntry>> disposed_; // deleted once the queue is delivered
    bool draining_ = false;
    std::map<std::pair<std::string, std::string>, float, std::less<>> mixes_;
    std::vector<std::pair<int, AnimationStateListener>> listeners_;
    int nextListenerId_ = 1;
};

} // namespace engine
