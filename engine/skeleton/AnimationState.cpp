/*
 * Plays animations on numbered tracks and poses a skeleton from them. A track owns its current
 * entry, which in turn owns the chain queued behind it (next_) and, during a crossfade, the entry
 * it replaced (from_). Update moves time and collects notifications in queue_, delivering them
 * after the tracks have moved; changes made between updates only queue theirs, so those callbacks
 * wait for the next Update. Entries taken off a track stay in disposed_ until that delivery ends,
 * because the queue holds raw pointers. Apply is a separate, const step that turns the current
 * entries into bone and slot values.
 */
#include "engine/skeleton/AnimationState.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// A hitch of hours must not turn into millions of loop passes: only the last ones report.
constexpr long kMaxPassesPerUpdate = 1000;
constexpr double kMaxExactPass = 9007199254740992.0; // 2^53

// Brings an angle into [-180, 180]: 350 becomes -10 and -190 becomes 170. fmod keeps the sign of
// its input, so both directions need a correction.
float WrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

// Reads the bone as it stands, which during Apply is the set-up pose plus whatever lower tracks
// have already written.
Vec2 GetProperty(const Bone& b, BoneProperty p) {
    switch (p) {
    case BoneProperty::Rotate:
        return {b.Rotation, 0};
    case BoneProperty::Translate:
        return {b.X, b.Y};
    case BoneProperty::Scale:
        return {b.ScaleX, b.ScaleY};
    }
    return {};
}

void SetProperty(Bone& b, BoneProperty p, Vec2 v) {
    switch (p) {
    case BoneProperty::Rotate:
        b.Rotation = v.x;
        break;
    case BoneProperty::Translate:
        b.X = v.x, b.Y = v.y;
        break;
    case BoneProperty::Scale:
        b.ScaleX = v.x, b.ScaleY = v.y;
        break;
    }
}

// Timeline values are offsets from the set-up pose.
Vec2 Absolute(const BoneData& d, BoneProperty p, Vec2 v) {
    // A bone set up at 30 degrees with a key of 15 gives 45. Scale is a factor, so a key of 1, not
    // 0, leaves the set-up scale alone.
    switch (p) {
    case BoneProperty::Rotate:
        return {d.Rotation + v.x, 0};
    case BoneProperty::Translate:
        return {d.X + v.x, d.Y + v.y};
    case BoneProperty::Scale:
        return {d.ScaleX * v.x, d.ScaleY * v.y};
    }
    return v;
}

// Rotation takes the shorter way round: from 170 to -170 the difference wraps to 20, so halfway is
// 180 rather than 0. The result itself is not wrapped and may leave [-180, 180].
Vec2 Blend(BoneProperty p, Vec2 a, Vec2 b, float m) {
    if (p == BoneProperty::Rotate) return {a.x + WrapDegrees(b.x - a.x) * m, 0};
    return Vec2::Lerp(a, b, m);
}

// Resets just the properties a BoneTimeline can key.
void SetupBone(Bone& b) {
    b.X = b.Data->X;
    b.Y = b.Data->Y;
    b.Rotation = b.Data->Rotation;
    b.ScaleX = b.Data->ScaleX;
    b.ScaleY = b.Data->ScaleY;
}

// The view points into the key's own string, so it is usable only while the animation lives.
std::string_view NameOf(const AttachmentKey& k) {
    return k.Name ? std::string_view(*k.Name) : std::string_view();
}

// The reference may point into listeners_, which can reallocate when a callback adds a listener;
// running a copy keeps the callable alive through that too.
template <typename F> void Call(const F& listener, TrackEntry& e) {
    if (!listener) return;
    F copy = listener; // the listener may replace itself while it runs
    copy(e);
}

} // namespace

// Negative, NaN and infinite times become 0. Setting inclusiveStart_ makes an event lying exactly
// on the new time fire at the next advance, which the half-open window would otherwise skip.
void TrackEntry::SetTrackTime(float seconds) {
    trackTime_ = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0;
    inclusiveStart_ = true;
}

// Maps the ever-growing track time to a time within the animation. With a duration of 2, track
// time 5 gives 1 when looping and 2 when not; a loop standing exactly on 4 shows time 0, not the
// last frame.
float TrackEntry::AnimationTime() const {
    float dur = animation_->Duration;
    if (dur <= 0) return 0;
    if (Loop) return static_cast<float>(std::fmod(trackTime_, static_cast<double>(dur)));
    return std::min(static_cast<float>(trackTime_), dur);
}

// A null pointer is replaced by empty skeleton data, so the other methods use data_ without
// checking it.
AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    if (!data_) data_ = std::make_shared<SkeletonData>();
}

AnimationState::~AnimationState() = default;

// Guards the calls that grow tracks_, so a bad index cannot cause a negative or huge resize.
// Lookups use Track() instead, which returns null without logging.
bool AnimationState::CheckTrack(int track) const {
    if (track >= 0 && track < kMaxTracks) return true;
    Log::Error("Animation track {0} out of range", track);
    return false;
}

TrackEntry* AnimationState::Track(int track) const {
    if (track < 0 || track >= TrackCount()) return nullptr;
    return tracks_[track].get();
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    return Track(track);
}

std::string_view AnimationState::CurrentAnimationName(int track) const {
    TrackEntry* e = Track(track);
    return e ? std::string_view(e->AnimationName()) : std::string_view();
}

float AnimationState::AnimationDuration(std::string_view name) const {
    if (auto* a = data_->FindAnimation(name)) return a->Duration;
    Log::Warning("Animation '{0}' not found in skeleton '{1}'", name, data_->Name);
    return 0;
}

// The pair is directional: a mix from walk to run says nothing about run to walk. With this
// argument order std::max turns a NaN into 0 as well as a negative time.
void AnimationState::SetMix(std::string_view from, std::string_view to, float seconds) {
    mixes_[{std::string(from), std::string(to)}] = std::max(0.0f, seconds);
}

float AnimationState::GetMix(const Animation* from, const Animation* to) const {
    if (from && to) {
        auto it = mixes_.find(std::make_pair(from->Name, to->Name));
        if (it != mixes_.end()) return it->second;
    }
    return std::max(0.0f, DefaultMix);
}

// The entry only borrows the animation; data_ shares ownership of the skeleton data and so keeps
// it alive for as long as this state exists.
std::unique_ptr<TrackEntry> AnimationState::NewEntry(int track, const Animation& anim,
                                                     bool loop) const {
    auto e = std::make_unique<TrackEntry>();
    e->animation_ = &anim;
    e->track_ = track;
    e->Loop = loop;
    return e;
}

// Both failures return null before anything on the track changes. Start is only queued here, so a
// caller can still set callbacks on the returned entry before the next Update. The pointer lasts
// until the entry's Dispose round has finished.
TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    const Animation* anim = data_->FindAnimation(name);
    if (!anim) {
        Log::Error("Animation '{0}' not found in skeleton '{1}'", name, data_->Name);
        return nullptr;
    }
    if (!CheckTrack(track)) return nullptr;
    if (track >= TrackCount()) tracks_.resize(track + 1);
    auto entry = NewEntry(track, *anim, loop);
    if (TrackEntry* cur = tracks_[track].get()) {
        // When the old entry fades out it lives on as from_, so its queue has to be dropped here
        // rather than left to EndAndDispose.
        DisposeQueued(*cur);
        entry->MixDuration = GetMix(cur->animation_, anim);
    }
    TrackEntry* raw = entry.get();
    Replace(track, std::move(entry));
    return raw;
}

// Queues behind the last entry of the track. A positive delay is the track time of the preceding
// entry at which this one takes over; zero or less counts back from that entry's end. On an empty
// track the delay is a plain wait before starting, with negatives treated as 0.
TrackEntry* AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    const Animation* anim = data_->FindAnimation(name);
    if (!anim) {
        Log::Error("Animation '{0}' not found in skeleton '{1}'", name, data_->Name);
        return nullptr;
    }
    if (!CheckTrack(track)) return nullptr;
    if (!std::isfinite(delay)) delay = 0;
    if (track >= TrackCount()) tracks_.resize(track + 1);
    auto entry = NewEntry(track, *anim, loop);
    TrackEntry* raw = entry.get();
    TrackEntry* last = tracks_[track].get();
    if (!last) {
        entry->delayLeft_ = std::max(0.0f, delay);
        if (entry->delayLeft_ <= 0) Queue(EventType::Start, raw);
        tracks_[track] = std::move(entry);
        return raw;
    }
    bool isCurrent = true;
    while (last->next_)
        last = last->next_.get(), isCurrent = false;
    if (delay <= 0) {
        // A looping current entry ends at its next loop boundary: with duration 2 and track time 5
        // that is 6, so a delay of -0.5 hands over at 5.5. A finished one-shot uses the time
        // already reached, and an entry still waiting in the queue uses one duration.
        double dur = last->Duration();
        double end = dur;
        if (isCurrent) {
            if (last->Loop && dur > 0)
                end = dur * (1 + std::floor(last->trackTime_ / dur));
            else
                end = std::max(dur, last->trackTime_);
        }
        delay = static_cast<float>(std::max(0.0, end + delay));
    }
    entry->delay_ = delay;
    // Only a default: Replace reads MixDuration at the handover, so the caller can change it until
    // then.
    entry->MixDuration = GetMix(last->animation_, anim);
    last->next_ = std::move(entry);
    return raw;
}

// Makes `entry` current on the track, ending what played there.
void AnimationState::Replace(int track, std::unique_ptr<TrackEntry> entry) {
    // Without a mix the order queued is Interrupt, End, Dispose for the old entry, then Start for
    // the new one. With a mix, the old entry's End and Dispose wait until the fade is over.
    std::unique_ptr<TrackEntry> old = std::move(tracks_[track]);
    TrackEntry* raw = entry.get();
    if (old) {
        Queue(EventType::Interrupt, old.get());
        if (raw->MixDuration > 0) {
            // At most two entries blend on a track. Interrupting a running fade ends its outgoing
            // side at once, and the entry that was fading in becomes the new outgoing side.
            if (old->from_) EndAndDispose(std::move(old->from_));
            raw->from_ = std::move(old);
        } else {
            EndAndDispose(std::move(old));
        }
    }
    Queue(EventType::Start, raw);
    tracks_[track] = std::move(entry);
}

// Ends the entry this one was fading from first, then drops its queue. Ownership moves to
// disposed_, since the events just queued still point at the entry.
void AnimationState::EndAndDispose(std::unique_ptr<TrackEntry> entry) {
    if (!entry) return;
    if (entry->from_) EndAndDispose(std::move(entry->from_));
    DisposeQueued(*entry);
    Queue(EventType::End, entry.get());
    Queue(EventType::Dispose, entry.get());
    disposed_.push_back(std::move(entry));
}

// Queued entries never started, so they get Dispose without End. Each is unlinked from its
// successor before being stored, which keeps the chain from being destroyed recursively.
void AnimationState::DisposeQueued(TrackEntry& entry) {
    std::unique_ptr<TrackEntry> next = std::move(entry.next_);
    while (next) {
        std::unique_ptr<TrackEntry> after = std::move(next->next_);
        Queue(EventType::Dispose, next.get());
        disposed_.push_back(std::move(next));
        next = std::move(after);
    }
}

// Leaves the track empty, with no fade and no Interrupt. The callbacks run at the next Update.
void AnimationState::ClearTrack(int track) {
    if (track < 0 || track >= TrackCount() || !tracks_[track]) return;
    std::unique_ptr<TrackEntry> cur = std::move(tracks_[track]);
    DisposeQueued(*cur);
    EndAndDispose(std::move(cur));
}

void AnimationState::ClearTracks() {
    for (int i = 0; i < TrackCount(); ++i)
        ClearTrack(i);
}

void AnimationState::Update(float dt) {
    double d = static_cast<double>(dt) * TimeScale;
    if (!(d > 0)) d = 0; // negative or NaN steps do not run time backwards
    for (int i = 0; i < TrackCount(); ++i)
        if (tracks_[i]) UpdateTrack(i, d);
    // Runs even for a zero step, so Update(0) delivers what earlier calls queued. No callback runs
    // while the loop above is walking the tracks.
    Drain();
}

// Takes d in seconds already scaled by the state's TimeScale; the entry's own TimeScale is applied
// further down and does not affect the start delay.
void AnimationState::UpdateTrack(int track, double d) {
    TrackEntry* e = tracks_[track].get();
    if (e->delayLeft_ > 0) {
        e->delayLeft_ -= static_cast<float>(d);
        if (e->delayLeft_ > 0) return;
        // The part of the step beyond the delay is played: 0.3 left and a step of 0.5 start the
        // entry and advance it by 0.2.
        d = -e->delayLeft_;
        e->delayLeft_ = 0;
        Queue(EventType::Start, e);
    }
    // Hand over to queued entries whose time has come, possibly several within one step.
    while (TrackEntry* next = e->next_.get()) {
        // left is in the current entry's track time, need in step time: 1 second left at a rate of
        // 2 uses 0.5 of the step. A stopped entry never reaches a handover still ahead of it, but
        // one already due happens at no cost.
        double rate = e->TimeScale > 0 ? e->TimeScale : 0.0;
        double left = next->delay_ - e->trackTime_;
        double need = left <= 0  ? 0
                      : rate > 0 ? left / rate
                                 : std::numeric_limits<double>::infinity();
        if (need > d) break;
        // Plays the outgoing entry exactly up to the handover, so its last events are queued
        // before its Interrupt.
        Advance(*e, std::max(0.0, left));
        d -= need;
        std::unique_ptr<TrackEntry> taken = std::move(e->next_);
        Replace(track, std::move(taken));
        e = tracks_[track].get();
    }
    Advance(*e, d * std::max(0.0f, e->TimeScale));
    AdvanceMix(*e, d);
}

// The fade runs on step time, unaffected by the entry's own TimeScale.
void AnimationState::AdvanceMix(TrackEntry& e, double d) {
    TrackEntry* from = e.from_.get();
    if (!from) return;
    // Time is moved directly rather than through Advance, so an entry fading out keeps animating
    // but reports no more events or completions.
    from->trackTime_ += d * std::max(0.0f, from->TimeScale);
    e.mixTime_ += static_cast<float>(d);
    if (e.mixTime_ >= e.MixDuration) EndAndDispose(std::move(e.from_));
}

// Gather must run before the time and the flag are updated, as it reads inclusiveStart_. A zero
// step still gathers once after a start or a jump, which lets an event at time 0 fire.
void AnimationState::Advance(TrackEntry& e, double amount) {
    double prev = e.trackTime_;
    double now = prev + amount;
    if (amount > 0 || e.inclusiveStart_) Gather(e, prev, now);
    e.trackTime_ = now;
    e.inclusiveStart_ = false;
}

// Queues the events and completions between prev and now (track time). An occurrence at time T
// counts when prev < T <= now, or T == prev when the entry has just started or been moved.
void AnimationState::Gather(TrackEntry& e, double prev, double now) {
    const Animation& a = *e.animation_;
    const double dur = a.Duration;
    const bool incl = e.inclusiveStart_;
    auto inWindow = [&](double t) { return (t > prev && t <= now) || (incl && t == prev); };
    auto complete = [&]() {
        ++e.completedLoops_;
        Queue(EventType::Complete, &e);
    };
    // With no length there is no window to test, so events and completion fire together: once for
    // a one-shot until its time is set again, and on every gathering advance for a loop.
    if (dur <= 0) {
        if (!e.Loop && e.completedLoops_ > 0 && !incl) return;
        for (auto& ev : a.Events)
            Queue(EventType::Event, &e, &ev);
        complete();
        return;
    }
    if (!e.Loop) {
        for (auto& ev : a.Events)
            if (inWindow(ev.Time)) Queue(EventType::Event, &e, &ev);
        if (inWindow(dur)) complete();
        return;
    }
    // One pass of margin either side: the window test below is exact, the division may not be.
    // Pass numbers stop where a double still counts them exactly: a loop of a vanishing duration
    // would otherwise overflow the conversion to long (such a loop reports its first passes).
    auto pass = [dur](double t) { return std::min(std::floor(t / dur), kMaxExactPass); };
    // With duration 2, going from 3 to 7 examines passes 0 to 4, and the exact tests keep only the
    // completions at 4 and 6.
    long k0 = std::max(0L, static_cast<long>(pass(prev)) - 1);
    long k1 = static_cast<long>(pass(now)) + 1;
    if (k1 - k0 > kMaxPassesPerUpdate) k0 = k1 - kMaxPassesPerUpdate;
    for (long k = k0; k <= k1; ++k) {
        double base = k * dur;
        for (auto& ev : a.Events)
            if (inWindow(base + ev.Time)) Queue(EventType::Event, &e, &ev);
        // The loop end ignores the inclusive start, so jumping exactly onto a boundary does not
        // complete the pass before it.
        double end = base + dur;
        if (end > prev && end <= now) complete();
    }
}

void AnimationState::Queue(EventType type, TrackEntry* entry, const SkeletonEvent* ev) {
    queue_.push_back({type, entry, ev});
}

// Delivers in queue order. Clearing disposed_ has to come after clearing queue_, whose items point
// at those entries.
void AnimationState::Drain() {
    if (draining_) return; // a callback's own changes join the round being delivered
    draining_ = true;
    // Callbacks can append and reallocate the queue, hence the index, the size read afresh on each
    // pass and the copied item.
    for (size_t i = 0; i < queue_.size(); ++i) {
        Queued q = queue_[i];
        Fire(q);
    }
    queue_.clear();
    draining_ = false;
    disposed_.clear();
    std::erase_if(listeners_, [](auto& l) { return l.first == 0; });
}

// The entry's own callback runs first, then the state's listeners in the order they were added.
void AnimationState::Fire(const Queued& q) {
    TrackEntry& e = *q.Entry;
    auto each = [&](auto member) {
        // The count is taken up front, so a listener added by a callback misses the current
        // notification but gets the following ones. Id 0 marks one removed during the round.
        for (size_t i = 0, n = listeners_.size(); i < n; ++i) {
            if (listeners_[i].first == 0) continue;
            Call(listeners_[i].second.*member, e);
        }
    };
    switch (q.Type) {
    case EventType::Start:
        Call(e.OnStart, e);
        each(&AnimationStateListener::Start);
        break;
    case EventType::Interrupt:
        Call(e.OnInterrupt, e);
        each(&AnimationStateListener::Interrupt);
        break;
    case EventType::End:
        Call(e.OnEnd, e);
        each(&AnimationStateListener::End);
        break;
    case EventType::Complete:
        Call(e.OnComplete, e);
        each(&AnimationStateListener::Complete);
        break;
    case EventType::Dispose:
        Call(e.OnDispose, e);
        each(&AnimationStateListener::Dispose);
        break;
    // Has its own loop because this callback also receives the event payload, which Call does not
    // pass.
    case EventType::Event: {
        if (e.OnEvent) {
            TrackEntry::EventListener copy = e.OnEvent;
            copy(e, *q.Event);
        }
        for (size_t i = 0, n = listeners_.size(); i < n; ++i) {
            if (listeners_[i].first == 0 || !listeners_[i].second.Event) continue;
            TrackEntry::EventListener copy = listeners_[i].second.Event;
            copy(e, *q.Event);
        }
        break;
    }
    }
}

int AnimationState::AddListener(AnimationStateListener listener) {
    int id = nextListenerId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

// Erasing during delivery would shift the entries Fire is indexing, so the id is zeroed first and
// a removed listener is skipped from then on.
void AnimationState::RemoveListener(int id) {
    for (auto& l : listeners_)
        if (l.first == id) l.first = 0; // erased after the current round
    if (!draining_) std::erase_if(listeners_, [](auto& l) { return l.first == 0; });
}

// Rebuilds the keyed part of the pose from scratch on each call, so it does not depend on the
// previous one. A mismatch returns false with the skeleton untouched.
bool AnimationState::Apply(Skeleton& skeleton) const {
    // Compares identity, not content: timelines address bones and slots by index, which has
    // meaning only within the same data object.
    if (&skeleton.Data() != data_.get()) {
        Log::Error("Animation state of '{0}' applied to skeleton '{1}'", data_->Name,
                   skeleton.Data().Name);
        return false;
    }
    // Everything an animation keys starts from the set-up pose, so nothing lingers from an
    // animation that no longer plays.
    for (auto& b : skeleton.Bones())
        if (b.Data->Animated) SetupBone(b);
    auto& slots = skeleton.Slots();
    for (size_t i = 0; i < slots.size(); ++i) {
        const SlotData& sd = *slots[i].Data;
        if (sd.ColourAnimated) slots[i].Colour = sd.Colour;
        if (sd.AttachmentAnimated) skeleton.SetAttachment(static_cast<int>(i), sd.Attachment);
    }
    // Tracks apply in rising order, so a higher one overrides what a lower one wrote to the same
    // property. An entry still waiting for its delay contributes nothing.
    for (auto& t : tracks_)
        if (t && t->delayLeft_ <= 0) ApplyEntry(skeleton, *t);
    return true;
}

// Writes one track over the pose below it. During a fade, a property keyed by both animations
// blends from old to new, and one keyed by a single animation blends with the pose below. The
// lookups rely on Index() having been run on both animations.
void AnimationState::ApplyEntry(Skeleton& skeleton, const TrackEntry& e) const {
    const Animation& a = *e.animation_;
    const TrackEntry* from = e.from_.get();
    float m = 1;
    // A fade of 0.4 seconds that is 0.1 in gives 0.25. The duration is tested again because it can
    // be changed after the fade began, and 0 must not divide.
    if (from && e.MixDuration > 0) m = Clamp01(e.mixTime_ / e.MixDuration);
    const bool mixing = from && m < 1;
    const Animation* fa = mixing ? from->animation_ : nullptr;
    const float t = e.AnimationTime();
    const float ft = mixing ? from->AnimationTime() : 0;
    auto& bones = skeleton.Bones();
    auto& slots = skeleton.Slots();

    for (auto& tl : a.BoneTimelines) {
        Bone& b = bones[tl.Bone];
        Vec2 v = Absolute(*b.Data, tl.Property, tl.Evaluate(t));
        if (mixing) {
            // -1 means the old animation leaves this property alone, so the fade starts from the
            // bone's present value.
            int fi = fa->BoneTimelineOf[tl.Bone][static_cast<int>(tl.Property)];
            Vec2 f = fi >= 0 ? Absolute(*b.Data, tl.Property, fa->BoneTimelines[fi].Evaluate(ft))
                             : GetProperty(b, tl.Property);
            v = Blend(tl.Property, f, v, m);
        }
        SetProperty(b, tl.Property, v);
    }
    for (auto& tl : a.ColourTimelines) {
        Color v = tl.Evaluate(t);
        if (mixing) {
            int fi = fa->ColourTimelineOf[tl.Slot];
            Color f = fi >= 0 ? fa->ColourTimelines[fi].Evaluate(ft) : slots[tl.Slot].Colour;
            v = Color::Lerp(f, v, m);
        }
        slots[tl.Slot].Colour = v;
    }
    // Names cannot be blended, so the new animation's attachment shows from the first moment of
    // the fade. Before its first key the slot keeps what it had.
    for (auto& tl : a.AttachmentTimelines)
        if (auto* key = tl.Evaluate(t)) skeleton.SetAttachment(tl.Slot, NameOf(*key));
    if (!mixing) return;

    // What only the old animation keys fades back to the pose below this track.
    for (auto& tl : fa->BoneTimelines) {
        // Already blended in the first loop; handling it again would pull the finished value back
        // towards the old animation.
        if (a.BoneTimelineOf[tl.Bone][static_cast<int>(tl.Property)] >= 0) continue;
        Bone& b = bones[tl.Bone];
        Vec2 f = Absolute(*b.Data, tl.Property, tl.Evaluate(ft));
        SetProperty(b, tl.Property, Blend(tl.Property, f, GetProperty(b, tl.Property), m));
    }
    for (auto& tl : fa->ColourTimelines) {
        if (a.ColourTimelineOf[tl.Slot] >= 0) continue;
        slots[tl.Slot].Colour = Color::Lerp(tl.Evaluate(ft), slots[tl.Slot].Colour, m);
    }
    // Attachments keyed only by the old animation switch at the midpoint: they hold while m is
    // below 0.5, then the slot keeps the pose below.
    if (m >= 0.5f) return;
    for (auto& tl : fa->AttachmentTimelines) {
        if (a.AttachmentTimelineOf[tl.Slot] >= 0) continue;
        if (auto* key = tl.Evaluate(ft)) skeleton.SetAttachment(tl.Slot, NameOf(*key));
    }
}

} // namespace engine
