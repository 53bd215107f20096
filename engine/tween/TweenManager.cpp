/*
 * Stores all tweens in a pool of slots and advances them from TweenManager::Update. A TweenRef
 * names a slot and its generation, and operations given a stale one do nothing. Each frame goes
 * from Advance, which spends the delay and captures the start value, to GotoElapsed, which moves
 * the playhead, applies the value or walks the sequence, and then fires callbacks. Tweens inside a
 * sequence are skipped by Update and placed by their parent through RunTimeline and DriveChild.
 * User code may kill or create tweens at almost any call, so the code compares generations after
 * such calls, and a Guard keeps dead slots from being recycled until the outermost one ends.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Handle.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine {
namespace detail {
namespace {

constexpr uint32_t kNoSlot = UINT32_MAX;
// Length of an endless tween: clamping elapsed time to it changes nothing, and the test for being
// done stays false.
constexpr double kForever = std::numeric_limits<double>::infinity();
// Beyond this many loops in one step, a sequence jumps instead of playing every loop through.
constexpr int kMaxLoopsWalked = 1000;

struct SeqItem {
    double start = 0;
    TweenRef child; // slot == kNoSlot for a callback
    TweenCallback callback;
};

struct TweenCore {
    // Raised on each kill and kept when the slot is recycled, so handles to an earlier tween stop
    // matching.
    uint32_t gen = 1;
    uint32_t slot = kNoSlot;
    bool inUse = false, dead = false, isSequence = false;
    // Settings.
    double duration = 0, delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = kBackOvershoot;
    EaseCurve curve;
    bool unscaled = false, autoKill = true;
    // Identity.
    const void* target = nullptr;
    std::string strId;
    int intId = 0;
    bool hasIntId = false;
    bool watchTarget = false;
    std::weak_ptr<char> targetLife;
    const Object* linkOwner = nullptr;
    std::weak_ptr<char> link;
    // Progress.
    bool playing = true, started = false, complete = false, applied = false;
    double delayElapsed = 0, elapsed = 0;
    uint32_t parent = kNoSlot;
    double parentPos = -1; // playhead of this child on its parent's timeline; -1 untouched
    // Payload.
    std::unique_ptr<TweenDriver> driver;
    std::array<TweenCallback, kCallbackKinds> callbacks;
    // Sequence timeline, kept sorted by start (insertion order among equal starts).
    std::vector<SeqItem> items, pendingItems;
    // Walks of this timeline now in progress. While it is above 0, new items go to pendingItems,
    // because growing items would break the reference the walk holds.
    int running = 0;
    // lastStart is where Join places the next tween. intervalEnd keeps a trailing interval in the
    // duration, since no item stands for it.
    double lastStart = 0, intervalEnd = 0;
};

class Impl {
public:
    // Held by pointer so that a TweenCore& stays valid when a callback creates tweens and this
    // vector grows.
    std::vector<std::unique_ptr<TweenCore>> slots;
    // freeSlots can be handed out now, pendingFree holds killed slots awaiting Flush, and active
    // is the order in which Update visits tweens.
    std::vector<uint32_t> freeSlots, pendingFree, active;
    int depth = 0;  // > 0 while user code may run: slots are not recycled then
    int silent = 0; // > 0 while replaying a timeline without callbacks
    Ease defaultEase = Ease::OutQuad;

    // Null for a killed or recycled tween. Code that has run callbacks calls this again instead of
    // trusting an older pointer.
    TweenCore* Get(TweenRef r) {
        if (r.slot >= slots.size()) return nullptr;
        TweenCore& c = *slots[r.slot];
        return c.inUse && !c.dead && c.gen == r.gen ? &c : nullptr;
    }
    // Looks up by slot alone, for parent links, which store no generation.
    TweenCore* GetSlot(uint32_t slot) {
        return slot < slots.size() && slots[slot]->inUse && !slots[slot]->dead ? slots[slot].get()
                                                                               : nullptr;
    }

    TweenRef Alloc();
    void Flush();
    void KillCore(TweenCore& c);
    void Fire(TweenCore& c, int kind);
    bool Usable(TweenCore& c);
    void StartCore(TweenCore& c);
    void Advance(TweenCore& c, double dt);
    void GotoElapsed(TweenCore& c, double e);
    void ApplyTweener(TweenCore& c, double e);
    void SeqGoto(TweenCore& c, double prev, double e);
    void RunTimeline(TweenCore& c, double from, double to);
    void DriveChild(TweenCore& parent, const SeqItem& item, double target);
    void ApplyStart(TweenCore& c);
    void RewindChildren(TweenCore& c);
    void CompleteCore(TweenCore& c);
    void Insert(TweenCore& seq, SeqItem item);
    void RecomputeDuration(TweenCore& seq);
    template <typename Pred> int KillWhere(Pred pred, bool complete);

private:
    void Release(uint32_t slot);
};

Impl& I() {
    static Impl impl;
    return impl;
}

// Holds slot recycling back while user code may run; recycles when the outermost guard ends.
struct Guard {
    Guard() { ++I().depth; }
    ~Guard() {
        if (--I().depth == 0) I().Flush();
    }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
};

double Full(const TweenCore& c) {
    // An endless tween of zero duration gets length 0, so it finishes at once. Otherwise a
    // duration of 2 with 3 loops gives 6.
    if (c.loops < 0) return c.duration > 0 ? kForever : 0.0;
    return c.duration * std::max(1, c.loops);
}

double Span(const TweenCore& c) {
    return c.delay + Full(c);
}

int LoopCount(const TweenCore& c) {
    return c.loops < 0 ? 1 : std::max(1, c.loops);
}

// Loops finished at elapsed time e.
long LoopsDone(const TweenCore& c, double e) {
    // The end is tested before dividing, so rounding cannot lose the last loop. With duration 2
    // and 3 loops, 5 gives floor(2.5) = 2 and 6 gives 3.
    if (e >= Full(c)) return c.loops < 0 ? 1 : LoopCount(c);
    return c.duration > 0 ? static_cast<long>(std::floor(e / c.duration)) : 0;
}

struct LoopAt {
    long loop;
    double t; // 0..1 within the loop, before yoyo and ease
};

LoopAt LoopPosition(const TweenCore& c, double e) {
    // The very end belongs to the last loop, while inner loop ends belong to the next one. With
    // duration 2 and 3 loops, 2 gives loop 1 at t = 0, but 6 gives loop 2 at t = 1, so the tween
    // rests on its end value.
    if (c.duration <= 0 || e >= Full(c)) return {c.loops < 0 ? 0 : LoopCount(c) - 1, 1.0};
    long loop = static_cast<long>(std::floor(e / c.duration));
    double t = (e - static_cast<double>(loop) * c.duration) / c.duration;
    return {loop, std::clamp(t, 0.0, 1.0)};
}

float Eased(const TweenCore& c, long loop, double t) {
    // Odd yoyo loops mirror the time before easing, so the way back retraces the same values: t =
    // 0.25 in loop 1 is eased as 0.75.
    if (c.loopType == LoopType::Yoyo && loop % 2 == 1) t = 1.0 - t;
    float x = static_cast<float>(t);
    return c.curve ? c.curve(x) : EvaluateEase(c.ease, x, c.overshoot);
}

TweenRef Impl::Alloc() {
    // Recycling is allowed only outside guards, since callers further up the stack may still hold
    // references to dead cores.
    if (depth == 0) Flush();
    uint32_t slot;
    if (!freeSlots.empty()) {
        slot = freeSlots.back();
        freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(slots.size());
        slots.push_back(std::make_unique<TweenCore>());
    }
    TweenCore& c = *slots[slot];
    c.inUse = true;
    c.slot = slot;
    c.ease = defaultEase;
    // Added at the end, past the count Update took at its start, so a tween created during an
    // update first advances in a later one.
    active.push_back(slot);
    return {slot, c.gen};
}

void Impl::Release(uint32_t slot) {
    TweenCore& c = *slots[slot];
    {
        // Closures die here, while the slot is still taken: their destructors may call back in.
        auto driver = std::move(c.driver);
        auto callbacks = std::move(c.callbacks);
        auto items = std::move(c.items);
        auto pending = std::move(c.pendingItems);
        auto curve = std::move(c.curve);
    }
    // The generation outlives the reset. Starting again from 1 could make an old handle match the
    // slot's next tween.
    uint32_t gen = c.gen;
    c = TweenCore{};
    c.gen = gen;
    freeSlots.push_back(slot);
}

void Impl::Flush() {
    if (pendingFree.empty()) return;
    // Raised so that destructors run by Release cannot enter Flush again through Alloc or a Guard.
    ++depth;
    // Slots dead by now leave the list before they are released; one reused while still listed
    // would be advanced twice in a frame. Tweens that have joined a sequence leave too.
    std::erase_if(active, [this](uint32_t s) {
        const TweenCore& c = *slots[s];
        return !c.inUse || c.dead || c.parent != kNoSlot;
    });
    // Destroying closures may kill further tweens. Swapping the list out keeps those additions
    // away from the vector being iterated, and the loop then picks them up.
    while (!pendingFree.empty()) {
        std::vector<uint32_t> batch;
        batch.swap(pendingFree);
        for (uint32_t s : batch)
            Release(s);
    }
    --depth;
}

void Impl::Fire(TweenCore& c, int kind) {
    // A silent replay holds back every callback but the kill one, which reports a real event.
    if (silent > 0 && kind != kOnKill) return;
    TweenCallback& slot = c.callbacks[static_cast<size_t>(kind)];
    if (!slot) return;
    // Called from a local so the callback may replace itself or kill its tween safely.
    uint32_t gen = c.gen;
    // The slot stays empty during the call, so a nested Fire of the same kind does nothing.
    // Afterwards the callback is put back only if the tween is alive and no replacement was set.
    TweenCallback cb = std::move(slot);
    slot = nullptr;
    cb();
    if (c.gen == gen && !c.dead && !c.callbacks[static_cast<size_t>(kind)])
        c.callbacks[static_cast<size_t>(kind)] = std::move(cb);
}

void Impl::KillCore(TweenCore& c) {
    if (!c.inUse || c.dead) return;
    c.dead = true;
    c.playing = false;
    // Handles go stale here, before any kill callback runs. On wrap-around the count skips 0, so
    // no core carries generation 0.
    if (++c.gen == 0) c.gen = 1;
    // Only queued: the core's memory and items stay readable, which lets callers up the stack
    // compare c.gen after a callback killed it.
    pendingFree.push_back(c.slot);
    // Children die first, so the sequence's own kill callback runs after theirs.
    for (const SeqItem& it : c.items)
        if (TweenCore* child = Get(it.child)) KillCore(*child);
    for (const SeqItem& it : c.pendingItems)
        if (TweenCore* child = Get(it.child)) KillCore(*child);
    Fire(c, kOnKill);
}

// False (and the tween killed) once what it drives or is linked to has been destroyed.
bool Impl::Usable(TweenCore& c) {
    if (c.dead) return false;
    // The flag and the owner pointer tell "never watched" from "destroyed", because an empty
    // weak_ptr also counts as expired.
    bool gone = (c.watchTarget && c.targetLife.expired()) || (c.linkOwner && c.link.expired());
    if (gone) KillCore(c);
    return !gone;
}

void Impl::StartCore(TweenCore& c) {
    if (!Usable(c)) return;
    c.started = true;
    if (c.driver) c.driver->Capture();
    // Capture runs the user's getter, which may have killed the tween.
    if (!c.dead) Fire(c, kOnStart);
}

void Impl::Advance(TweenCore& c, double dt) {
    uint32_t gen = c.gen;
    if (c.delayElapsed < c.delay) {
        c.delayElapsed += dt;
        if (c.delayElapsed < c.delay) return;
        // Time left over from the delay goes into the tween: with a delay of 0.5 and a first step
        // of 0.75, it starts and moves on by 0.25.
        dt = c.delayElapsed - c.delay;
        c.delayElapsed = c.delay;
    }
    if (!c.started) {
        StartCore(c);
        if (c.gen != gen) return;
    }
    GotoElapsed(c, std::min(c.elapsed + dt, Full(c)));
}

// Moves to elapsed time e, in either direction. The order is fixed: value, update, one step
// callback per finished loop, then complete. Each callback may kill the tween, so the generation
// is checked before going on.
void Impl::GotoElapsed(TweenCore& c, double e) {
    if (!Usable(c)) return;
    uint32_t gen = c.gen;
    double prev = c.elapsed;
    // Until something has been applied no loop counts as done. Otherwise a zero-length tween would
    // seem finished already and skip its step callback.
    long doneBefore = c.applied ? LoopsDone(c, prev) : 0;
    c.elapsed = e;
    if (c.isSequence)
        SeqGoto(c, prev, e);
    else
        ApplyTweener(c, e);
    if (c.gen != gen) return;
    c.applied = true;
    Fire(c, kOnUpdate);
    if (c.gen != gen) return;
    // A long step reports each loop it passed: duration 1 from 0.5 to 2.25 fires twice. Moving
    // backwards fires none.
    for (long k = doneBefore; k < LoopsDone(c, e); ++k) {
        Fire(c, kOnStepComplete);
        if (c.gen != gen) return;
    }
    bool done = e >= Full(c);
    if (!done) {
        // Going back from the end re-arms completion, so reaching the end again fires the callback
        // again.
        c.complete = false;
        return;
    }
    if (c.complete) return;
    c.complete = true;
    Fire(c, kOnComplete);
    // Gone, nested, or restarted by its own callback: nothing more to do.
    if (c.gen != gen || c.parent != kNoSlot || !c.complete) return;
    // Without auto-kill the tween stays in its slot, stopped, and can be restarted. Nested tweens
    // returned above, because their sequence may play them again.
    if (c.autoKill)
        KillCore(c);
    else
        c.playing = false;
}

void Impl::ApplyTweener(TweenCore& c, double e) {
    // Tweens without a driver, such as DelayedCall, only keep time.
    if (!c.driver) return;
    uint32_t gen = c.gen;
    LoopAt at = LoopPosition(c, e);
    float progress = Eased(c, at.loop, at.t);
    if (c.gen != gen) return; // a custom curve killed it
    // The driver adds whole loops to the progress: from 0 to 10, loop 2 at 0.5 gives 2.5 and so
    // the value 25.
    int whole = c.loopType == LoopType::Incremental ? static_cast<int>(at.loop) : 0;
    c.driver->Apply(progress, whole);
}

// Carries the playhead from prev to e, playing every loop in between to its end so that no child
// or callback is passed over. With duration 2 and restarting loops, 1.5 to 2.5 runs the timeline
// from 1.5 to 2, rewinds, then runs from -1 to 0.5.
void Impl::SeqGoto(TweenCore& c, double prev, double e) {
    uint32_t gen = c.gen;
    // Copied once: if a callback adds items and changes the duration, this walk still uses the one
    // it began with.
    double d = c.duration;
    bool yoyo = c.loopType == LoopType::Yoyo;
    auto head = [&](LoopAt at) {
        // Linear timelines stay in double so a step landing on a child's start lands exactly.
        bool linear = !c.curve && c.ease == Ease::Linear;
        double x = yoyo && at.loop % 2 == 1 ? 1.0 - at.t : at.t;
        // Clamped because an ease that overshoots would put the playhead outside the timeline.
        return std::clamp((linear ? x : Eased(c, at.loop, at.t)) * d, 0.0, d);
    };
    LoopAt from = LoopPosition(c, prev), to = LoopPosition(c, e);
    // A fresh start is -1, not 0, because a forward walk excludes its starting point and would
    // miss callbacks at time 0.
    double pos = c.applied ? head(from) : -1.0;
    long loop = c.applied ? from.loop : 0;
    bool jump = to.loop < loop || to.loop - loop > kMaxLoopsWalked;
    if (jump) {
        // Backwards over loop ends, or too many loops: rebuild the target loop's start silently.
        ++silent;
        RewindChildren(c);
        pos = -1.0;
        // An odd yoyo loop begins at the far end, so the timeline is played silently up to d and
        // then walked back from there.
        if (yoyo && to.loop % 2 == 1) {
            RunTimeline(c, -1.0, d);
            pos = d;
        }
        --silent;
        loop = to.loop;
        if (c.gen != gen) return;
    }
    for (; loop < to.loop; ++loop) {
        double end = yoyo && loop % 2 == 1 ? 0.0 : d;
        RunTimeline(c, pos, end);
        if (c.gen != gen) return;
        // Yoyo turns round where it stands; other loop types put the children back and start
        // afresh.
        if (yoyo) {
            pos = end;
        } else {
            RewindChildren(c);
            if (c.gen != gen) return;
            pos = -1.0;
        }
    }
    RunTimeline(c, pos, head(to));
}

// Moves the playhead from `from` to `to` within one loop. Callbacks fire when the playhead
// crosses them: (from, to] forwards, [to, from) backwards; from = -1 means a fresh start.
void Impl::RunTimeline(TweenCore& c, double from, double to) {
    // Also keeps callbacks at this position from firing again when the playhead has not moved.
    if (from == to) return;
    uint32_t gen = c.gen;
    bool forward = to > from;
    ++c.running;
    size_t n = c.items.size();
    for (size_t k = 0; k < n && c.gen == gen; ++k) {
        // Backwards the items run in reverse order. If two children drive the same value, the
        // earlier one has the last word.
        const SeqItem& it = c.items[forward ? k : n - 1 - k];
        if (it.child.slot != kNoSlot) {
            DriveChild(c, it, to - it.start);
            continue;
        }
        bool crossed =
            forward ? (it.start > from && it.start <= to) : (it.start >= to && it.start < from);
        if (crossed && silent == 0 && it.callback) it.callback();
    }
    // A killed sequence leaves running raised; resetting the core in Release clears it.
    if (c.gen != gen) return;
    // A callback may move its own sequence and so nest walks. Only the outermost one merges the
    // waiting items.
    if (--c.running == 0 && !c.pendingItems.empty()) {
        std::vector<SeqItem> pending;
        pending.swap(c.pendingItems);
        for (SeqItem& p : pending)
            Insert(c, std::move(p));
    }
}

// Places a child at target, measured from the child's start on the parent's timeline and including
// its delay. A child at 1 with delay 0.5, seen from playhead 2, gets target 1 and elapsed time
// 0.5.
void Impl::DriveChild(TweenCore& parent, const SeqItem& item, double target) {
    TweenCore* ch = Get(item.child);
    if (!ch) return;
    bool rewind = false;
    if (target < 0) {
        // Behind its start: only a child that has been played needs putting back.
        if (ch->parentPos < 0 || (ch->parentPos == 0 && !ch->applied)) return;
        rewind = true;
        target = 0;
    }
    // Past its end the child is held there, so later steps find the same position and return
    // below.
    target = std::min(target, Span(*ch));
    // An unchanged position needs no work unless the child was rewound: then parentPos is 0 but
    // nothing is applied, and reaching its start must apply it again.
    if (!rewind && target == ch->parentPos && (ch->applied || target < ch->delay)) return;
    bool backward = rewind || target < ch->parentPos;
    ch->parentPos = target;
    // Moving back into the delay restores the start value and fires no update callback.
    if (backward && target <= ch->delay) {
        ApplyStart(*ch);
        return;
    }
    if (target < ch->delay) return;
    uint32_t parentGen = parent.gen;
    // Started only when the playhead arrives, so its start value includes what earlier items have
    // done.
    if (!ch->started) {
        StartCore(*ch);
        if (parent.gen != parentGen) return;
        ch = Get(item.child);
        if (!ch) return;
    }
    GotoElapsed(*ch, target - ch->delay);
}

// Puts a started tween back on its start values (sequences: every child, last first).
void Impl::ApplyStart(TweenCore& c) {
    // A tween that never started has captured no start value to return to.
    if (!c.started || !Usable(c)) return;
    uint32_t gen = c.gen;
    if (c.isSequence)
        RewindChildren(c);
    else if (c.driver)
        c.driver->Apply(0.0f, 0);
    if (c.gen != gen) return;
    // started stays set, so a replay uses the start value already captured and does not fire the
    // start callback again.
    c.elapsed = 0;
    c.applied = false;
    c.complete = false;
}

void Impl::RewindChildren(TweenCore& c) {
    uint32_t gen = c.gen;
    // Last first, so chained tweens unwind: with 0 to 10 and then 10 to 20 on one value, the
    // second restores 10 and the first then restores 0.
    for (size_t k = c.items.size(); k-- > 0 && c.gen == gen;) {
        TweenCore* ch = Get(c.items[k].child);
        if (!ch || ch->parentPos < 0) continue;
        ch->parentPos = -1;
        ApplyStart(*ch);
    }
}

void Impl::CompleteCore(TweenCore& c) {
    uint32_t gen = c.gen;
    c.delayElapsed = c.delay;
    if (!c.started) {
        StartCore(c);
        if (c.gen != gen) return;
    }
    // An endless tween is given an end at the close of its current loop: duration 1 at elapsed 2.5
    // has 2 loops done, so loops becomes 3 and it ends at 3.
    if (c.loops < 0) c.loops = static_cast<int>(LoopsDone(c, c.elapsed)) + 1;
    GotoElapsed(c, Full(c));
}

// The length is the latest of the interval end and each item's end. Waiting items count, so an
// Append made during a walk lands after them. The change is passed up to enclosing sequences.
void Impl::RecomputeDuration(TweenCore& seq) {
    double d = seq.intervalEnd;
    for (const auto* list : {&seq.items, &seq.pendingItems}) {
        for (const SeqItem& it : *list) {
            TweenCore* ch = Get(it.child);
            d = std::max(d, it.start + (ch ? Span(*ch) : 0.0));
        }
    }
    seq.duration = d;
    if (TweenCore* up = GetSlot(seq.parent)) RecomputeDuration(*up);
}

void Impl::Insert(TweenCore& seq, SeqItem item) {
    if (seq.running > 0) {
        // The timeline is being walked: merge once the walk ends.
        seq.pendingItems.push_back(std::move(item));
        RecomputeDuration(seq);
        return;
    }
    // upper_bound lands after equal starts, which keeps their insertion order.
    auto at = std::upper_bound(seq.items.begin(), seq.items.end(), item.start,
                               [](double t, const SeqItem& it) { return t < it.start; });
    seq.items.insert(at, std::move(item));
    RecomputeDuration(seq);
}

template <typename Pred> int Impl::KillWhere(Pred pred, bool complete) {
    Guard guard;
    int killed = 0;
    size_t n = slots.size();
    for (size_t s = 0; s < n; ++s) {
        TweenCore& c = *slots[s];
        if (!c.inUse || c.dead || !pred(c)) continue;
        // A nested tween is never completed on its own, since its position belongs to the
        // sequence. Completing may already kill c, in which case KillCore returns at once.
        if (complete && c.parent == kNoSlot) CompleteCore(c);
        KillCore(c);
        ++killed;
    }
    return killed;
}

bool IsAncestor(uint32_t maybeAncestor, const TweenCore& c) {
    for (TweenCore* up = I().GetSlot(c.parent); up; up = I().GetSlot(up->parent))
        if (up->slot == maybeAncestor) return true;
    return false;
}

void AddToSequence(TweenRef seqRef, double time, TweenRef childRef) {
    Guard guard;
    TweenCore* seq = I().Get(seqRef);
    TweenCore* ch = I().Get(childRef);
    if (!seq || !ch) return;
    // One parent, because two would fight over parentPos. The ancestor test stops a sequence from
    // containing itself, which would make RecomputeDuration recurse without end.
    if (ch == seq || ch->parent != kNoSlot || ch->started || IsAncestor(ch->slot, *seq)) {
        Log::Warning("A tween joins one sequence only, before it starts");
        return;
    }
    // An endless child would make the sequence infinitely long, and nothing appended after it
    // would be reached.
    if (ch->loops < 0) {
        Log::Warning("Endless loops inside a sequence play once");
        ch->loops = 1;
    }
    ch->parent = seq->slot;
    ch->parentPos = -1;
    seq->lastStart = time;
    I().Insert(*seq, SeqItem{time, childRef, nullptr});
}

// Playback controls go through this, so the handle of a nested tween cannot pause or move it apart
// from its sequence.
TweenCore* TopLevel(TweenRef r) {
    TweenCore* c = I().Get(r);
    return c && c->parent == kNoSlot ? c : nullptr;
}

} // namespace

// ---- Handle operations ----

bool TweenOps::IsActive(TweenRef r) {
    return I().Get(r) != nullptr;
}
bool TweenOps::IsPlaying(TweenRef r) {
    TweenCore* c = I().Get(r);
    // A tween still waiting out its delay counts as playing.
    return c && c->playing && !c->complete;
}
bool TweenOps::IsComplete(TweenRef r) {
    TweenCore* c = I().Get(r);
    return c && c->complete;
}
float TweenOps::Duration(TweenRef r, bool includeLoops) {
    TweenCore* c = I().Get(r);
    if (!c) return 0;
    // Leaves the delay out. An endless tween of positive duration reports infinity when loops are
    // included.
    return static_cast<float>(includeLoops ? Full(*c) : c->duration);
}
float TweenOps::Elapsed(TweenRef r, bool includeLoops) {
    TweenCore* c = I().Get(r);
    if (!c) return 0;
    if (includeLoops || c->duration <= 0) return static_cast<float>(c->elapsed);
    // Time within the loop, not mirrored for yoyo: with duration 2, elapsed 5 gives 1, and the
    // final end gives 2 rather than 0.
    return static_cast<float>(LoopPosition(*c, c->elapsed).t * c->duration);
}
int TweenOps::CompletedLoops(TweenRef r) {
    TweenCore* c = I().Get(r);
    return c && c->applied ? static_cast<int>(LoopsDone(*c, c->elapsed)) : 0;
}
void TweenOps::SetEase(TweenRef r, Ease e, float overshoot) {
    if (TweenCore* c = I().Get(r)) {
        c->ease = e;
        c->overshoot = overshoot;
        // Eased prefers a curve, so one left in place would hide the new ease.
        c->curve = nullptr;
    }
}
void TweenOps::SetCurve(TweenRef r, EaseCurve curve) {
    if (TweenCore* c = I().Get(r)) c->curve = std::move(curve);
}
void TweenOps::SetLoops(TweenRef r, int loops, LoopType type) {
    TweenCore* c = I().Get(r);
    if (!c) return;
    if (loops == 0 || loops < -1) loops = 1;
    if (loops < 0 && c->parent != kNoSlot) {
        Log::Warning("Endless loops inside a sequence play once");
        loops = 1;
    }
    c->loops = loops;
    c->loopType = type;
    if (TweenCore* up = I().GetSlot(c->parent)) I().RecomputeDuration(*up);
}
void TweenOps::SetDelay(TweenRef r, float seconds) {
    TweenCore* c = I().Get(r);
    if (!c) return;
    c->delay = std::max(0.0f, seconds);
    if (TweenCore* up = I().GetSlot(c->parent)) I().RecomputeDuration(*up);
}
void TweenOps::SetUnscaled(TweenRef r, bool ignoreTimeScale) {
    if (TweenCore* c = I().Get(r)) c->unscaled = ignoreTimeScale;
}
void TweenOps::SetId(TweenRef r, std::string id) {
    if (TweenCore* c = I().Get(r)) c->strId = std::move(id);
}
void TweenOps::SetIntId(TweenRef r, int id) {
    if (TweenCore* c = I().Get(r)) {
        c->intId = id;
        c->hasIntId = true;
    }
}
void TweenOps::SetTarget(TweenRef r, const void* target) {
    if (TweenCore* c = I().Get(r)) c->target = target;
}
void TweenOps::SetLink(TweenRef r, const Object* owner) {
    TweenCore* c = I().Get(r);
    if (!c) return;
    c->linkOwner = owner;
    c->link = owner ? owner->LifeToken() : std::weak_ptr<char>();
}
void TweenOps::SetAutoKill(TweenRef r, bool autoKill) {
    if (TweenCore* c = I().Get(r)) c->autoKill = autoKill;
}
void TweenOps::SetRelative(TweenRef r, bool relative) {
    TweenCore* c = I().Get(r);
    if (c && c->driver) c->driver->SetRelative(relative);
}
void TweenOps::MakeFrom(TweenRef r) {
    Guard guard;
    TweenCore* c = I().Get(r);
    // Only before the start: afterwards the captured values are in use. The driver applies the
    // swapped start at once, so a relative setting has to be made before this call.
    if (c && c->driver && !c->started && I().Usable(*c)) c->driver->MakeFrom();
}
bool TweenOps::SetFrom(TweenRef r, const std::type_info& type, const void* value) {
    Guard guard;
    TweenCore* c = I().Get(r);
    if (!c || !c->driver || c->started || !I().Usable(*c)) return false;
    return c->driver->SetFrom(type, value);
}
void TweenOps::SetCallback(TweenRef r, int which, TweenCallback cb) {
    TweenCore* c = I().Get(r);
    if (c && which >= 0 && which < kCallbackKinds)
        c->callbacks[static_cast<size_t>(which)] = std::move(cb);
}
void TweenOps::Kill(TweenRef r, bool complete) {
    Guard guard;
    TweenCore* c = I().Get(r);
    if (!c) return;
    if (complete && c->parent == kNoSlot) I().CompleteCore(*c);
    // Fetched again because completing may have killed it through auto-kill or a callback.
    if ((c = I().Get(r))) I().KillCore(*c);
}
void TweenOps::Pause(TweenRef r) {
    if (TweenCore* c = TopLevel(r)) c->playing = false;
}
void TweenOps::Play(TweenRef r) {
    TweenCore* c = TopLevel(r);
    // A completed tween is not resumed here; Restart or Goto has to move it off its end first.
    if (c && !c->complete) c->playing = true;
}
void TweenOps::Restart(TweenRef r, bool includeDelay) {
    Guard guard;
    TweenCore* c = TopLevel(r);
    if (!c) return;
    I().ApplyStart(*c);
    if (!(c = I().Get(r))) return;
    c->elapsed = 0;
    c->applied = false;
    c->complete = false;
    // Marking the delay as already spent makes the next update move the tween straight away.
    c->delayElapsed = includeDelay ? 0 : c->delay;
    c->playing = true;
}
void TweenOps::Complete(TweenRef r) {
    Guard guard;
    if (TweenCore* c = TopLevel(r)) I().CompleteCore(*c);
}
void TweenOps::Goto(TweenRef r, float time, bool andPlay) {
    Guard guard;
    TweenCore* c = TopLevel(r);
    if (!c) return;
    c->delayElapsed = c->delay;
    if (!c->started) {
        I().StartCore(*c);
        if (!(c = I().Get(r))) return;
    }
    // Time counts across all loops and leaves out the delay. Reaching the end completes the tween
    // and may kill it, hence the lookup below.
    I().GotoElapsed(*c, std::clamp(static_cast<double>(time), 0.0, Full(*c)));
    if ((c = I().Get(r))) c->playing = andPlay && !c->complete;
}

} // namespace detail

// ---- Sequence ----

Sequence Sequence::Create() {
    detail::TweenRef r = detail::I().Alloc();
    detail::TweenCore& c = *detail::I().slots[r.slot];
    c.isSequence = true;
    // Replaces the default ease, so the timeline runs at an even pace and its children are not
    // eased twice.
    c.ease = Ease::Linear;
    return Sequence(r);
}

Sequence& Sequence::Append(Tween t) {
    if (detail::TweenCore* c = detail::I().Get(ref_))
        detail::AddToSequence(ref_, c->duration, t.Ref());
    return *this;
}
Sequence& Sequence::Join(Tween t) {
    if (detail::TweenCore* c = detail::I().Get(ref_))
        detail::AddToSequence(ref_, c->lastStart, t.Ref());
    return *this;
}
Sequence& Sequence::Insert(float time, Tween t) {
    detail::AddToSequence(ref_, std::max(0.0f, time), t.Ref());
    return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
    if (detail::TweenCore* c = detail::I().Get(ref_)) {
        // After 2 seconds of content, an interval of 0.5 sets this to 2.5, which is where the next
        // Append begins.
        c->intervalEnd = c->duration + std::max(0.0f, seconds);
        detail::I().RecomputeDuration(*c);
    }
    return *this;
}
Sequence& Sequence::PrependInterval(float seconds) {
    detail::TweenCore* c = detail::I().Get(ref_);
    if (!c || seconds <= 0) return *this;
    // Every start moves by the same amount, so the items stay sorted.
    for (auto& it : c->items)
        it.start += seconds;
    for (auto& it : c->pendingItems)
        it.start += seconds;
    c->intervalEnd += seconds;
    c->lastStart += seconds;
    detail::I().RecomputeDuration(*c);
    return *this;
}
Sequence& Sequence::AppendCallback(TweenCallback cb) {
    // lastStart is left alone, so a Join after this still lines up with the last tween added.
    if (detail::TweenCore* c = detail::I().Get(ref_))
        detail::I().Insert(*c, detail::SeqItem{c->duration, {}, std::move(cb)});
    return *this;
}
Sequence& Sequence::InsertCallback(float time, TweenCallback cb) {
    if (detail::TweenCore* c = detail::I().Get(ref_))
        detail::I().Insert(*c, detail::SeqItem{std::max(0.0f, time), {}, std::move(cb)});
    return *this;
}

// ---- Manager ----

void TweenManager::Update(float scaledDt, float unscaledDt) {
    using namespace detail;
    Impl& m = I();
    Guard guard;
    // Fixed before the loop because callbacks may add to active, which is also why it is read by
    // index.
    size_t n = m.active.size();
    for (size_t k = 0; k < n; ++k) {
        TweenCore& c = *m.slots[m.active[k]];
        if (!c.inUse || c.dead || c.parent != kNoSlot) continue;
        // Usable is asked before playing, so a paused tween whose target is gone is still killed.
        if (!m.Usable(c) || !c.playing || c.complete) continue;
        float dt = c.unscaled ? unscaledDt : scaledDt;
        // A negative or non-finite step counts as 0, so Update never runs a tween backwards.
        m.Advance(c, std::isfinite(dt) ? std::max(0.0f, dt) : 0.0f);
    }
    std::erase_if(m.active, [&m](uint32_t s) {
        const TweenCore& c = *m.slots[s];
        return !c.inUse || c.dead || c.parent != kNoSlot;
    });
}

int TweenManager::Kill(const void* target, bool complete) {
    // A null target would match every tween that has none; the empty id below is refused for the
    // same reason.
    if (!target) return 0;
    return detail::I().KillWhere(
        [target](const detail::TweenCore& c) { return c.target == target; }, complete);
}
int TweenManager::KillById(std::string_view id, bool complete) {
    if (id.empty()) return 0;
    return detail::I().KillWhere([id](const detail::TweenCore& c) { return c.strId == id; },
                                 complete);
}
int TweenManager::KillById(int id, bool complete) {
    // The flag is needed because 0 is a valid id and also the default value.
    return detail::I().KillWhere(
        [id](const detail::TweenCore& c) { return c.hasIntId && c.intId == id; }, complete);
}
int TweenManager::KillByOwner(const Object* owner, bool complete) {
    if (!owner) return 0;
    return detail::I().KillWhere(
        [owner](const detail::TweenCore& c) { return c.linkOwner == owner; }, complete);
}
int TweenManager::KillAll(bool complete) {
    return detail::I().KillWhere([](const detail::TweenCore&) { return true; }, complete);
}

bool TweenManager::IsTweening(const void* target) {
    for (auto& c : detail::I().slots)
        if (c->inUse && !c->dead && !c->complete && target && c->target == target) return true;
    return false;
}
// Counts nested, paused and finished tweens too, unlike PlayingCount.
int TweenManager::ActiveCount() {
    int n = 0;
    for (auto& c : detail::I().slots)
        n += c->inUse && !c->dead;
    return n;
}
int TweenManager::PlayingCount() {
    int n = 0;
    for (auto& c : detail::I().slots)
        n += c->inUse && !c->dead && c->parent == detail::kNoSlot && c->playing && !c->complete;
    return n;
}
// Slots are reused but never removed, so this is the largest number that was needed at once.
int TweenManager::PoolSize() {
    return static_cast<int>(detail::I().slots.size());
}
// Read when a tween is created, so existing ones keep their ease.
void TweenManager::SetDefaultEase(Ease ease) {
    detail::I().defaultEase = ease;
}
Ease TweenManager::DefaultEase() {
    return detail::I().defaultEase;
}

Tween TweenManager::Create(std::unique_ptr<detail::TweenDriver> driver, float duration) {
    detail::TweenRef r = detail::I().Alloc();
    detail::TweenCore& c = *detail::I().slots[r.slot];
    c.driver = std::move(driver);
    // A bad duration becomes 0, which completes on the first update after any delay.
    c.duration = std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f;
    return Tween(r);
}

namespace detail {
void WatchTarget(TweenRef r, const void* key, const Object* target) {
    TweenCore* c = I().Get(r);
    if (!c || !target) return;
    // The key is what Kill and IsTweening compare, while the lifetime watched is that of target;
    // the two pointers may differ.
    c->target = key;
    c->watchTarget = true;
    c->targetLife = target->LifeToken();
}
} // namespace detail

// ---- Generic tweens ----

Tween TweenAngle(std::function<float()> getter, std::function<void(float)> setter, float endDegrees,
                 float duration, RotateMode mode) {
    auto driver = std::make_unique<detail::ValueDriver<float>>(std::move(getter), std::move(setter),
                                                               endDegrees);
    // The short way is worked out at capture: from 350 to 10 the remainder of -340 is 20, so the
    // end becomes 370.
    driver->SetShortestAngle(mode == RotateMode::Fast);
    return TweenManager::Create(std::move(driver), duration);
}

Tween TweenAlongPath(std::function<Vec2()> getter, std::function<void(Vec2)> setter,
                     std::vector<Vec2> waypoints, float duration, PathOptions options,
                     std::function<void(float)> orient) {
    return TweenManager::Create(
        std::make_unique<detail::PathDriver>(std::move(getter), std::move(setter),
                                             std::move(orient), std::move(waypoints), options),
        duration);
}

namespace {
template <typename T>
Tween ValueTween(T from, T to, float duration, std::function<void(T)> onValue) {
    // The getter returns a constant, so the start stays at from however long the tween is delayed.
    return TweenTo<T>([from] { return from; }, std::move(onValue), to, duration);
}
} // namespace

Tween DOValue(float from, float to, float duration, std::function<void(float)> onValue) {
    return ValueTween(from, to, duration, std::move(onValue));
}
Tween DOValue(int from, int to, float duration, std::function<void(int)> onValue) {
    return ValueTween(from, to, duration, std::move(onValue));
}
Tween DOValue(Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> onValue) {
    return ValueTween(from, to, duration, std::move(onValue));
}
Tween DOValue(Color from, Color to, float duration, std::function<void(Color)> onValue) {
    return ValueTween(from, to, duration, std::move(onValue));
}

Tween DelayedCall(float seconds, TweenCallback callback, bool ignoreTimeScale) {
    // The wait is the tween's duration, not its delay, and the callback runs on completion. Even
    // with 0 seconds it waits for an update.
    Tween t = TweenManager::Create(nullptr, seconds);
    return t.SetEase(Ease::Linear).SetUpdate(ignoreTimeScale).OnComplete(std::move(callback));
}

} // namespace engine
