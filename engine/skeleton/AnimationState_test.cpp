/*
 * Drives an AnimationState over small fixture data and checks what it reports, what it holds and
 * how it poses a skeleton. A recording listener turns delivered callbacks into text lines, so a
 * test states delivery order by comparing lists. Nothing is logged until Update runs, so the usual
 * sequence is to set or queue entries, call Update, then read the log; poses need a separate Apply
 * before bones and slots are read. Clearing the log between steps limits a check to what came
 * after. The step lengths are chosen against the fixture's key times and durations, so changing
 * those means recalculating the expected values.
 */
#include "engine/skeleton/AnimationState.h"

#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Records every callback of a state as "<animation> <kind>" lines, in delivery order.
class AnimationStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(data);
        AnimationStateListener l;
        // The inner lambda keeps the kind pointer by value; it points at a string literal, so it
        // stays valid after SetUp returns and rec is gone.
        auto rec = [this](const char* kind) {
            return [this, kind](TrackEntry& e) { log.push_back(e.AnimationName() + " " + kind); };
        };
        l.Start = rec("start");
        l.Interrupt = rec("interrupt");
        l.End = rec("end");
        l.Complete = rec("complete");
        l.Dispose = rec("dispose");
        l.Event = [this](TrackEntry& e, const SkeletonEvent& ev) {
            log.push_back(e.AnimationName() + " " + ev.Name + " " + std::to_string(ev.Int));
        };
        state.AddListener(std::move(l));
    }
    // Compares whole lines, so an event must be given with its number: "Idle blink 0" matches
    // where "Idle blink" would count nothing.
    size_t Count(const std::string& line) const {
        return static_cast<size_t>(std::count(log.begin(), log.end(), line));
    }
    // Poses without advancing time, so a test can move an entry with SetTrackTime and read the
    // result at once.
    float HeadRotation() {
        state.Apply(skeleton);
        return skeleton.FindBone("head")->Rotation;
    }

    // Declaration order matters: data must be built before the skeleton and the state that are
    // constructed from it. The skeleton and state share this one object, which Apply requires.
    std::shared_ptr<SkeletonData> data = fixture::LoadFixture();
    Skeleton skeleton{data};
    AnimationState state{data};
    std::vector<std::string> log;
};

using Lines = std::vector<std::string>;

} // namespace

TEST_F(AnimationStateTest, SetAnimationReportsItsEntryAndRejectsBadRequests) {
    TrackEntry* e = state.SetAnimation(0, "Idle", true);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(state.GetCurrent(0), e);
    EXPECT_EQ(state.CurrentAnimationName(0), "Idle");
    EXPECT_EQ(e->TrackIndex(), 0);
    EXPECT_FLOAT_EQ(e->Duration(), 1.0f);
    EXPECT_FLOAT_EQ(state.AnimationDuration("Mouth_Eat"), 0.8f);
    EXPECT_EQ(state.CurrentAnimationName(3), "");

    // The capture still counts messages while the log is quiet; quiet only surrounds the calls
    // that are expected to complain.
    LogCapture cap;
    Log::SetQuiet(true);
    EXPECT_EQ(state.SetAnimation(0, "Emoji_Angry", false), nullptr);
    EXPECT_EQ(state.AddAnimation(0, "Emoji_Angry", false, 0), nullptr);
    EXPECT_EQ(state.SetAnimation(-1, "Idle", false), nullptr);
    EXPECT_EQ(state.SetAnimation(AnimationState::kMaxTracks, "Idle", false), nullptr);
    EXPECT_EQ(state.AnimationDuration("Emoji_Angry"), 0);
    Log::SetQuiet(false);
    // Two unknown names and two bad track indices make four. The failed AnimationDuration lookup
    // is a warning, so it is not in this count.
    EXPECT_EQ(cap.Count(LogLevel::Error), 4u);
    EXPECT_TRUE(cap.Contains("Emoji_Angry", LogLevel::Error));
    EXPECT_EQ(state.GetCurrent(0), e); // the failed calls changed nothing
}

TEST_F(AnimationStateTest, CallbacksWaitForTheEndOfUpdate) {
    TrackEntry* idle = state.SetAnimation(0, "Idle", true);
    TrackEntry* blink = state.SetAnimation(1, "Blink", true);
    int starts = 0;
    idle->OnStart = [&](TrackEntry&) { ++starts; }; // set after the call, still heard
    EXPECT_TRUE(log.empty());
    float seenIdle = -1, seenBlink = -1;
    // Idle is on track 0 and Blink on track 1, so reading Blink's time from here shows whether
    // track 1 had already moved when the callback ran. The starting values of -1 cannot be
    // mistaken for a played time.
    idle->OnComplete = [&](TrackEntry& e) {
        seenIdle = e.TrackTime();
        seenBlink = blink->TrackTime();
    };
    state.Update(1.5f);
    EXPECT_EQ(starts, 1);
    // The completion at 1.0 is delivered once both tracks have reached 1.5.
    EXPECT_FLOAT_EQ(seenIdle, 1.5f);
    EXPECT_FLOAT_EQ(seenBlink, 1.5f);
}

TEST_F(AnimationStateTest, LoopCompletesEveryPassAcrossALargeStep) {
    state.SetAnimation(0, "Idle", true);
    // Pass ends fall at 1, 2 and 3 and blinks at 0.25, 1.25, 2.25 and 3.25, which gives three
    // completions and four blinks, interleaved by time rather than grouped by kind.
    state.Update(3.5f);
    // Passes in order: blink at 0.25, end of pass 1, blink at 1.25, ...
    EXPECT_EQ(log, (Lines{"Idle start", "Idle blink 0", "Idle complete", "Idle blink 0",
                          "Idle complete", "Idle blink 0", "Idle complete", "Idle blink 0"}));
    EXPECT_EQ(state.GetCurrent(0)->CompletedLoops(), 3);
    log.clear();
    // Lands exactly on 4.0. The end of the pass is reported by the step that reaches it, not by
    // the following one, and the next blink at 4.25 is still ahead.
    state.Update(0.5f);
    EXPECT_EQ(log, Lines{"Idle complete"});
    log.clear();
    // Eight steps of 0.125 run from 4.0 to 5.0. These values are exact in binary, so one step ends
    // precisely on 4.25 and the last on 5.0; a key counted at both the end of one step and the
    // start of the next would show up as 2.
    for (int i = 0; i < 8; ++i)
        state.Update(0.125f); // landing exactly on keys counts once
    EXPECT_EQ(Count("Idle blink 0"), 1u);
    EXPECT_EQ(Count("Idle complete"), 1u);
}

TEST_F(AnimationStateTest, OnceCompletesOnceAndHoldsItsLastPose) {
    TrackEntry* e = state.SetAnimation(0, "Emoji_Happy", false);
    state.Update(0.4f);
    EXPECT_FALSE(e->IsComplete());
    // Time goes from 0.4 to 0.8 and so passes the 0.5 s end, which completes the entry. The 5 s
    // step after it must add no second completion, and the animation time stays at 0.5.
    state.Update(0.4f);
    state.Update(5.0f);
    EXPECT_EQ(Count("Emoji_Happy complete"), 1u);
    EXPECT_TRUE(e->IsComplete());
    EXPECT_EQ(state.GetCurrent(0), e);
    EXPECT_FLOAT_EQ(e->AnimationTime(), 0.5f);
    state.Apply(skeleton);
    EXPECT_NEAR(skeleton.FindSlot("head")->Colour.g, 0x80 / 255.0f, 1e-4f);
}

TEST_F(AnimationStateTest, EventsFireOncePerPassWhenAStepJumpsKeys) {
    std::vector<SkeletonEvent> got;
    TrackEntry* e = state.SetAnimation(0, "Mouth_Eat", false);
    e->OnEvent = [&](TrackEntry&, const SkeletonEvent& ev) { got.push_back(ev); };
    state.Update(0.05f);
    EXPECT_TRUE(got.empty());
    state.Update(0.5f); // jumps over 0.1, 0.3 and 0.5 at once
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].Int, 1);
    EXPECT_EQ(got[1].Int, 2);
    EXPECT_EQ(got[2].Int, 3);
    EXPECT_EQ(got[2].String, "crunch");
    EXPECT_FLOAT_EQ(got[2].Float, 0.5f);
    state.Update(2.0f);
    EXPECT_EQ(got.size(), 3u); // played once: no more

    log.clear();
    // The finished entry is still current, so replacing it reports an interrupt and an end even
    // though it had completed. Two passes take 1.6 s, and the remaining 0.1 s just reaches the
    // first bite of the third.
    state.SetAnimation(0, "Mouth_Eat", true); // 0.8 s loop; 1.7 s covers two passes and a bit
    state.Update(1.7f);
    EXPECT_EQ(log,
              (Lines{"Mouth_Eat interrupt", "Mouth_Eat end", "Mouth_Eat dispose", "Mouth_Eat start",
                     "Mouth_Eat bite 1", "Mouth_Eat bite 2", "Mouth_Eat bite 3",
                     "Mouth_Eat complete", "Mouth_Eat bite 1", "Mouth_Eat bite 2",
                     "Mouth_Eat bite 3", "Mouth_Eat complete", "Mouth_Eat bite 1"}));
}

TEST_F(AnimationStateTest, ReplacingReportsInterruptEndDisposeThenStart) {
    TrackEntry* a = state.SetAnimation(0, "Idle", true);
    state.Update(0.1f);
    Handle<TrackEntry> old(a);
    log.clear();
    state.SetAnimation(0, "Mouth_Open", true);
    EXPECT_TRUE(old); // kept until its dispose is delivered
    state.Update(0.1f);
    EXPECT_EQ(log, (Lines{"Idle interrupt", "Idle end", "Idle dispose", "Mouth_Open start"}));
    EXPECT_FALSE(old);

    log.clear();
    // The queued entry never becomes current, so its only callback is Dispose, without Start or
    // End. Clearing the track also reports no Interrupt for the current entry, unlike a
    // replacement.
    state.AddAnimation(0, "Idle", true, 5);
    state.ClearTrack(0);
    state.Update(0.1f);
    EXPECT_EQ(log, (Lines{"Idle dispose", "Mouth_Open end", "Mouth_Open dispose"}));
    EXPECT_EQ(state.GetCurrent(0), nullptr);
}

TEST_F(AnimationStateTest, CrossfadeEndsTheOldEntryWhenItIsOver) {
    state.SetAnimation(0, "Mouth_Open", false);
    state.Update(0.4f); // head moved 10 down
    // The mix is looked up when the new entry is set, so DefaultMix has to be assigned before that
    // call for the entry to take it up.
    state.DefaultMix = 0.2f;
    TrackEntry* idle = state.SetAnimation(0, "Idle", true);
    EXPECT_FLOAT_EQ(idle->MixDuration, 0.2f);
    log.clear();
    // The mix is at 0.05 / 0.2 = 0.25, so the head stands at 70 + 0.25 * 10 = 72.5, on its way
    // back to the set-up height of 80.
    state.Update(0.05f);
    EXPECT_EQ(log, (Lines{"Mouth_Open interrupt", "Idle start"}));
    state.Apply(skeleton);
    // A quarter in: the head's drop, keyed only by the old animation, is a quarter undone.
    EXPECT_NEAR(skeleton.FindBone("head")->Y, 72.5f, 1e-3f);
    EXPECT_EQ(skeleton.FindSlot("mouth")->AttachmentName, "open"); // switches at the half
    state.Update(0.05f);
    state.Apply(skeleton);
    EXPECT_NEAR(skeleton.FindBone("head")->Y, 75, 1e-3f);
    EXPECT_EQ(skeleton.FindSlot("mouth")->AttachmentName, "");
    EXPECT_EQ(Count("Mouth_Open end"), 0u);
    // Brings the mix time to 0.25 s, past the 0.2 s duration, so the old entry ends and is
    // disposed in this update and no longer affects the pose.
    state.Update(0.15f);
    EXPECT_EQ(Count("Mouth_Open end"), 1u);
    EXPECT_EQ(Count("Mouth_Open dispose"), 1u);
    state.Apply(skeleton);
    EXPECT_NEAR(skeleton.FindBone("head")->Y, 80, 1e-3f);
    EXPECT_EQ(skeleton.FindSlot("mouth")->Attachment, nullptr);

    // The pair's own 0.5 s takes precedence over the DefaultMix of 0.2 s that is still set.
    state.SetMix("Idle", "Blink", 0.5f);
    EXPECT_FLOAT_EQ(state.SetAnimation(0, "Blink", false)->MixDuration, 0.5f);
}

TEST_F(AnimationStateTest, QueuedEntriesStartAfterTheirDelay) {
    state.SetAnimation(0, "Idle", true);
    TrackEntry* open = state.AddAnimation(0, "Mouth_Open", true, 0.3f);
    EXPECT_FLOAT_EQ(open->Delay(), 0.3f);
    state.Update(0.2f);
    EXPECT_EQ(state.CurrentAnimationName(0), "Idle");
    // Idle reaches 0.4, which is 0.1 past the 0.3 delay, and the new entry receives that 0.1
    // instead of starting from zero.
    state.Update(0.2f);
    EXPECT_EQ(state.GetCurrent(0), open);
    EXPECT_NEAR(open->TrackTime(), 0.1f, 1e-5f); // the rest of the step carries over

    // delay 0 after a loop: at the end of the loop's current pass.
    state.SetAnimation(0, "Idle", true);
    // At 1.3 the loop is in its second pass, which ends at 2.0; that absolute track time becomes
    // the delay, not the 0.7 s still left to play.
    state.Update(1.3f);
    TrackEntry* eat = state.AddAnimation(0, "Mouth_Eat", false, 0);
    EXPECT_FLOAT_EQ(eat->Delay(), 2.0f);
    // delay 0 after a queued entry that plays once: after its duration.
    TrackEntry* happy = state.AddAnimation(0, "Emoji_Happy", false, 0);
    EXPECT_FLOAT_EQ(happy->Delay(), 0.8f);
    log.clear();
    state.Update(0.8f); // Idle ends at 2.0, Mouth_Eat plays 0.1 s
    EXPECT_EQ(state.GetCurrent(0), eat);
    EXPECT_NEAR(eat->TrackTime(), 0.1f, 1e-5f);
    // One step crosses the hand-over and the next entry's end: 0.1 + 2.0 = 2.1, less the 0.8
    // delay, leaves 1.3 s for Emoji_Happy, which lasts 0.5 s.
    state.Update(2.0f); // Mouth_Eat ends at 0.8, Emoji_Happy runs 1.3 s and completes
    EXPECT_EQ(state.GetCurrent(0), happy);
    EXPECT_EQ(Count("Mouth_Eat complete"), 1u);
    EXPECT_EQ(Count("Emoji_Happy complete"), 1u);
    EXPECT_EQ(Count("Mouth_Eat bite 3"), 1u);

    // On an empty track the entry waits and poses nothing meanwhile.
    TrackEntry* blink = state.AddAnimation(1, "Blink", false, 0.5f);
    log.clear();
    state.Update(0.3f);
    EXPECT_EQ(Count("Blink start"), 0u);
    state.Apply(skeleton);
    EXPECT_EQ(skeleton.FindSlot("hair")->AttachmentName, "hair");
    // The total wait is 0.55 s against a delay of 0.5, so the entry starts with 0.05 s already
    // played.
    state.Update(0.25f);
    EXPECT_EQ(Count("Blink start"), 1u);
    EXPECT_NEAR(blink->TrackTime(), 0.05f, 1e-5f);
    state.Apply(skeleton);
    EXPECT_EQ(skeleton.FindSlot("hair")->AttachmentName, "");
}

TEST_F(AnimationStateTest, CompleteCallbackMaySetTheNextAnimation) {
    TrackEntry* eat = state.SetAnimation(0, "Mouth_Eat", false);
    Handle<TrackEntry> eatHandle(eat);
    TrackEntry* next = nullptr;
    eat->OnComplete = [&](TrackEntry& e) {
        EXPECT_EQ(&e, eat);
        // The events of this call join the queue instead of firing inside it. That is why the log
        // shows "Mouth_Eat complete" before the interrupt, although the entry's own listener runs
        // before the recording one.
        next = state.SetAnimation(0, "Idle", true); // replaces the entry being reported
        EXPECT_EQ(e.AnimationName(), "Mouth_Eat");  // still readable inside its callback
    };
    state.Update(1.0f);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(log, (Lines{"Mouth_Eat start", "Mouth_Eat bite 1", "Mouth_Eat bite 2",
                          "Mouth_Eat bite 3", "Mouth_Eat complete", "Mouth_Eat interrupt",
                          "Mouth_Eat end", "Mouth_Eat dispose", "Idle start"}));
    EXPECT_FALSE(eatHandle);
    EXPECT_EQ(state.GetCurrent(0), next);
    EXPECT_EQ(next->TrackTime(), 0); // starts advancing at the next update
    state.Update(0.1f);
    EXPECT_NEAR(next->TrackTime(), 0.1f, 1e-6f);
}

TEST_F(AnimationStateTest, RestartingFromCompleteRunsOncePerUpdate) {
    int completes = 0;
    // The function refers to itself by reference, so it must outlive the updates below; each new
    // entry gets its own copy of it in OnComplete.
    std::function<void(TrackEntry&)> again = [&](TrackEntry&) {
        ++completes;
        state.SetAnimation(0, "Blink", false)->OnComplete = again;
    };
    state.SetAnimation(0, "Blink", false)->OnComplete = again;
    // Every step is long enough to finish Blink. Were the replacement advanced within the same
    // round, it would complete again at once and delivery would not come to an end.
    for (int i = 0; i < 3; ++i)
        state.Update(10.0f);
    EXPECT_EQ(completes, 3);
}

TEST_F(AnimationStateTest, ClearTracksEndsEverythingAndPoseReturnsToSetup) {
    state.SetAnimation(0, "Mouth_Open", true);
    state.SetAnimation(1, "Emoji_Happy", true);
    state.Update(0.3f);
    state.Apply(skeleton);
    EXPECT_EQ(skeleton.FindSlot("mouth")->AttachmentName, "open");
    log.clear();
    state.ClearTracks();
    state.Update(0.1f);
    EXPECT_EQ(log, (Lines{"Mouth_Open end", "Mouth_Open dispose", "Emoji_Happy end",
                          "Emoji_Happy dispose"}));
    EXPECT_EQ(state.CurrentAnimationName(0), "");
    EXPECT_EQ(state.GetCurrent(1), nullptr);
    skeleton.FindBone("arm")->Rotation = 30; // no animation keys the arm: left to the game
    // With no entry left on either track, Apply still puts back the set-up values of properties
    // that some animation in the data keys, while the unkeyed arm keeps its 30 degrees.
    state.Apply(skeleton);
    EXPECT_EQ(skeleton.FindSlot("mouth")->Attachment, nullptr);
    EXPECT_FLOAT_EQ(skeleton.FindBone("head")->Y, 80);
    EXPECT_FLOAT_EQ(skeleton.FindBone("body")->ScaleX, 1);
    EXPECT_FLOAT_EQ(skeleton.FindBone("arm")->Rotation, 30);
}

TEST_F(AnimationStateTest, TracksLayerOverTrackZero) {
    state.SetAnimation(0, "Idle", true);
    state.SetAnimation(1, "Mouth_Open", false);
    state.Update(0.5f);
    state.Apply(skeleton);
    // The pointer is read again after later Apply calls, which change the bone in place.
    Bone* head = skeleton.FindBone("head");
    EXPECT_NEAR(head->Rotation, 100, 1e-3f); // Idle, track 0: 10 degrees over set-up
    EXPECT_NEAR(head->Y, 70, 1e-3f);         // Mouth_Open, track 1
    state.SetAnimation(1, "Blink", false);
    state.Update(0.05f);
    state.Apply(skeleton);
    EXPECT_EQ(skeleton.FindSlot("hair")->Attachment, nullptr);
    EXPECT_NEAR(head->Y, 80, 1e-3f); // nothing keeps the old layer's pose
}

TEST_F(AnimationStateTest, TimeScalesAndSetTrackTime) {
    TrackEntry* e = state.SetAnimation(0, "Idle", true);
    state.TimeScale = 2;
    state.Update(0.1f);
    EXPECT_NEAR(e->TrackTime(), 0.2f, 1e-6f);
    e->TimeScale = 0.5f;
    // The two scales multiply: 0.1 * 2 * 0.5 adds 0.1 to the 0.2 already played.
    state.Update(0.1f);
    EXPECT_NEAR(e->TrackTime(), 0.3f, 1e-6f);
    e->TimeScale = 0; // frozen, posed wherever its time is set
    e->SetTrackTime(0.5f);
    state.Update(0.1f);
    EXPECT_FLOAT_EQ(e->TrackTime(), 0.5f);
    EXPECT_NEAR(HeadRotation(), 100, 1e-3f);
    // Wraps to 0.25 in the 1 s loop, halfway to the 10 degree turn at 0.5, hence 95. The jump also
    // crosses the end of the pass at 1.0, and no completion is reported for it.
    e->SetTrackTime(1.25f);
    EXPECT_FLOAT_EQ(e->AnimationTime(), 0.25f);
    EXPECT_NEAR(HeadRotation(), 95, 1e-3f);
    state.TimeScale = 1;
    e->TimeScale = 1;
    log.clear();
    // A negative step counts as zero, but still reports an event lying exactly at the play head if
    // that has not been delivered since the time was set.
    state.Update(-1.0f); // time never runs backwards
    EXPECT_FLOAT_EQ(e->TrackTime(), 1.25f);
    EXPECT_EQ(log, Lines{"Idle blink 0"}); // the key exactly at the set time still fires
}

TEST_F(AnimationStateTest, ApplyRefusesAnotherSkeletonsData) {
    // Loaded from the same fixture, yet a separate object: Apply goes by the identity of the data,
    // not by equal content.
    auto other = fixture::LoadFixture();
    Skeleton stranger(other);
    state.SetAnimation(0, "Idle", true);
    LogCapture cap;
    Log::SetQuiet(true);
    EXPECT_FALSE(state.Apply(stranger));
    Log::SetQuiet(false);
    EXPECT_EQ(cap.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(state.Apply(skeleton));
}

TEST_F(AnimationStateTest, ListenersMayBeRemovedWhileReporting) {
    int heard = 0;
    int id = 0;
    AnimationStateListener l;
    // The id is captured by reference because it is known only when AddListener returns. Two Start
    // events are queued in the update; removal during the first must keep this listener from
    // hearing the second.
    l.Start = [&](TrackEntry&) {
        ++heard;
        state.RemoveListener(id);
    };
    id = state.AddListener(l);
    state.SetAnimation(0, "Idle", true);
    state.SetAnimation(1, "Blink", true);
    state.Update(0.1f);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(Count("Blink start"), 1u); // the other listener goes on
}

// A loop far shorter than any step has more passes than a long counts: it still reports a bounded
// number of them instead of overflowing the pass count.
TEST(AnimationStateEdges, VanishingLoopReportsABoundedNumberOfPasses) {
    auto data = SkeletonLoader::Parse(R"({
      "skeleton": { "width": 1, "height": 1 },
      "bones": [ { "name": "root" } ],
      "animations": { "Flicker": { "events": [ { "time": 0, "name": "tick" } ],
                                   "duration": 1e-30 } }
    })",
                                      "flicker");
    ASSERT_TRUE(data);
    AnimationState state(data);
    int completes = 0, ticks = 0;
    AnimationStateListener counts;
    counts.Complete = [&](TrackEntry&) { ++completes; };
    counts.Event = [&](TrackEntry&, const SkeletonEvent&) { ++ticks; };
    state.AddListener(std::move(counts));
    ASSERT_TRUE(state.SetAnimation(0, "Flicker", true));
    // A sixtieth of a second holds about 1.7e28 passes of 1e-30 s, while a 64-bit integer stops
    // near 9.2e18.
    state.Update(1.0f / 60);
    EXPECT_GT(completes, 0);
    EXPECT_LE(completes, 1001);
    EXPECT_GT(ticks, 0);
    // One more than the completions, since the pass still under way has already ticked at its time
    // 0.
    EXPECT_LE(ticks, 1002);
    for (int i = 0; i < 3; ++i)
        state.Update(1000.0f);
    // The limit applies per update: the first one and these three give at most 4 * 1001, however
    // long the steps are.
    EXPECT_LE(completes, 4 * 1001);
}
