/*
 * Drives sequences with fixed time steps and checks the values, callback order and lifetime that
 * result. Each test builds a timeline, advances it with Step or jumps with Goto, and compares
 * plain floats driven by the child tweens. Note adds labels to the fixture's log, so the order of
 * callbacks can be compared as a whole list. The times are mostly multiples of a quarter second,
 * which floats add exactly, so a step can land precisely on a boundary.
 */
#include "engine/core/Log.h"
#include "engine/tween/TweenFixture.h"

namespace engine {
namespace {

using SequenceTest = TweenFixture;

TEST_F(SequenceTest, AppendJoinAndInsertPlaceTweensOnTheTimeline) {
    // Two tweens drive c at different times, which shows that a child reads its start value when
    // it begins, not when it is placed.
    float a = 0, b = 0, c = 0;
    Sequence s = Sequence::Create();
    s.Append(Linear(a, 1, 1))               // 0..1
        .Append(Linear(b, 1, 1))            // 1..2
        .Join(Linear(c, 1, 0.5f))           // 1..1.5
        .Insert(0.5f, Linear(c, 3, 0.25f)); // 0.5..0.75 (reads c when it starts)
    EXPECT_FLOAT_EQ(s.Duration(), 2);
    Step(0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0);
    EXPECT_FLOAT_EQ(c, 0);
    Step(0.25f);
    EXPECT_FLOAT_EQ(c, 3);
    Step(0.5f); // 1.25
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 0.25f);
    // Halfway from 3 to 1 at 1.25.
    EXPECT_FLOAT_EQ(c, 2); // the joined tween started from 3 at 1.0
    Step(1);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_FLOAT_EQ(c, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, IntervalsAndDelaysShiftWhatFollows) {
    float a = 0, b = 0;
    Sequence s = Sequence::Create();
    s.Append(Linear(a, 1, 1)).AppendInterval(0.5f).Append(Linear(b, 1, 1).SetDelay(0.25f));
    s.PrependInterval(1);
    // The total is 1 prepended, 1 for a, 0.5 interval, then 0.25 delay plus 1 for b. So b begins
    // to move at 2.75 and is halfway at 3.25.
    EXPECT_FLOAT_EQ(s.Duration(), 3.75f);
    Step(1);
    EXPECT_FLOAT_EQ(a, 0);
    Step(1.5f); // 2.5: after the interval, inside b's own delay
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 0);
    Step(0.75f); // 3.25
    EXPECT_FLOAT_EQ(b, 0.5f);
}

// At 0.5 the child's completion comes before the callbacks placed there, and those two run in the
// order they were added.
TEST_F(SequenceTest, CallbacksFireOnceAtTheirTimesInOrder) {
    float a = 0;
    Sequence s = Sequence::Create();
    s.InsertCallback(0, Note("at 0"))
        .Append(Linear(a, 1, 0.5f).OnComplete(Note("tween done")))
        .AppendCallback(Note("at 0.5 first"))
        .InsertCallback(0.5f, Note("at 0.5 second"))
        .InsertCallback(0.75f, Note("at 0.75"))
        .AppendInterval(0.25f)
        .AppendCallback(Note("at end"))
        .OnComplete(Note("sequence done"));
    Step(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"at 0"}));
    Step(0.25f); // lands exactly on 0.5
    Step(0.25f); // exactly on 0.75
    // Moves on after landing exactly on 0.75, to show that the callback there is not fired a
    // second time.
    Step(0.125f);
    EXPECT_EQ(Count("at 0.75"), 1);
    Step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"at 0", "tween done", "at 0.5 first", "at 0.5 second",
                                             "at 0.75", "at end", "sequence done"}));
}

// The timeline has no length, so a zero step is enough to start it; the second step checks that
// nothing fires again.
TEST_F(SequenceTest, OnlyCallbacksCompleteOnTheFirstUpdate) {
    Sequence s = Sequence::Create();
    s.AppendCallback(Note("one")).AppendCallback(Note("two")).OnComplete(Note("done"));
    Step(0);
    Step(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"one", "two", "done"}));
    EXPECT_FALSE(s.IsActive());
}

// One loop lasts 2 seconds. The two children share v, so each new loop has to put it back to 0
// before the first child plays again.
TEST_F(SequenceTest, RestartLoopsRewindEveryChild) {
    float v = 0;
    int steps = 0;
    Sequence s = Sequence::Create();
    s.Append(Linear(v, 1, 1))
        .Append(Linear(v, 3, 1)) // picks up at 1
        .AppendCallback(Note("end of loop"))
        .SetLoops(3)
        .OnStepComplete([&] { ++steps; });
    Step(1.5f);
    EXPECT_FLOAT_EQ(v, 2);
    Step(0.75f); // 2.25: second loop, back on the first tween
    EXPECT_FLOAT_EQ(v, 0.25f);
    EXPECT_EQ(steps, 1);
    Step(3.5f); // 5.75: crosses the second loop's end
    // 5.75 is 1.75 into the third loop: the second child is three quarters of the way from 1 to 3,
    // which is 2.5.
    EXPECT_FLOAT_EQ(v, 2.5f);
    EXPECT_EQ(steps, 2);
    Step(1);
    EXPECT_FLOAT_EQ(v, 3);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(Count("end of loop"), 3);
}

TEST_F(SequenceTest, YoyoPlaysTheTimelineBackwards) {
    float a = 0, b = 0;
    Sequence s = Sequence::Create();
    s.Append(Linear(a, 1, 1))
        .Append(Linear(b, 1, 1))
        .InsertCallback(1.5f, Note("middle"))
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete(Note("done"));
    // The forward pass ends here. On the way back the position is 4 minus the elapsed time, so
    // 2.75 reads as 1.25.
    Step(2);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 1);
    Step(0.75f); // back at 1.25
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 0.25f);
    Step(0.5f); // back at 0.75
    EXPECT_FLOAT_EQ(a, 0.75f);
    EXPECT_FLOAT_EQ(b, 0);
    Step(1);
    EXPECT_FLOAT_EQ(a, 0);
    // The callback at 1.5 fires once in each direction, while completion waits for both loops.
    EXPECT_EQ(log, (std::vector<std::string>{"middle", "middle", "done"}));
}

// The fade of an alpha pulse: two yoyo loops go there and back before calling back.
TEST_F(SequenceTest, YoyoChildInsideALoopingSequence) {
    // The child takes 1 second for both of its loops, and the sequence plays that twice. Its
    // OnComplete therefore fires once per loop of the sequence, not once per yoyo pass.
    float alpha = 0;
    int pulses = 0;
    Sequence s = Sequence::Create();
    s.Append(Linear(alpha, 1, 0.5f).SetLoops(2, LoopType::Yoyo).OnComplete([&] {
         ++pulses;
     })).SetLoops(2);
    EXPECT_FLOAT_EQ(s.Duration(true), 2);
    Step(0.5f);
    EXPECT_FLOAT_EQ(alpha, 1);
    Step(0.25f);
    EXPECT_FLOAT_EQ(alpha, 0.5f);
    Step(0.25f);
    EXPECT_EQ(pulses, 1);
    Step(0.25f);
    EXPECT_FLOAT_EQ(alpha, 0.5f);
    Step(1);
    EXPECT_EQ(pulses, 2);
    EXPECT_FLOAT_EQ(alpha, 0);
}

TEST_F(SequenceTest, InsertIntoARunningSequence) {
    float a = 0, ahead = 0, behind = 0;
    Sequence s = Sequence::Create();
    s.Append(Linear(a, 1, 2));
    Step(1);
    s.Insert(1.5f, Linear(ahead, 1, 1));  // the sequence grows to 2.5
    s.Insert(0.5f, Linear(behind, 1, 1)); // its start is behind the playhead
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    Step(0.25f);
    // The child spans 0.5 to 1.5 and the playhead is at 1.25, so it shows 0.75 at once instead of
    // starting from 0.
    EXPECT_FLOAT_EQ(behind, 0.75f); // joined mid-way
    EXPECT_FLOAT_EQ(ahead, 0);
    Step(0.5f);
    EXPECT_FLOAT_EQ(behind, 1);
    // At 1.75 the child placed at 1.5 has run for a quarter second.
    EXPECT_FLOAT_EQ(ahead, 0.25f);
    Step(0.75f);
    EXPECT_FLOAT_EQ(ahead, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, CallbackAddsToItsOwnSequenceWhileItRuns) {
    float v = 0;
    Sequence s = Sequence::Create();
    // The lambda holds s by reference and changes the timeline while that timeline is being
    // played, so the sequence must not finish on the length it had before the callback.
    s.AppendCallback([&] {
        s.AppendCallback(Note("added"));
        s.Append(Linear(v, 1, 1));
    });
    Step(0.5f); // the sequence was empty when this step began: it stays at 0
    EXPECT_FLOAT_EQ(s.Duration(), 1);
    EXPECT_TRUE(s.IsActive());
    // Time counts from 0 again here: the half second of the first step was not carried over to the
    // new tween.
    Step(0.25f);
    EXPECT_FLOAT_EQ(v, 0.25f);
    Step(0.75f);
    EXPECT_FLOAT_EQ(v, 1);
    EXPECT_EQ(Count("added"), 0); // it sat at time 0, behind the playhead
}

TEST_F(SequenceTest, NestedSequencesRunOnTheirParentsClock) {
    float a = 0, b = 0;
    Sequence inner = Sequence::Create();
    inner.Append(Linear(b, 1, 0.5f)).AppendCallback(Note("inner end")).SetLoops(2);
    Sequence outer = Sequence::Create();
    outer.Append(Linear(a, 1, 1)).Append(inner).OnComplete(Note("outer end"));
    EXPECT_FLOAT_EQ(outer.Duration(), 2);
    // Only the outer sequence counts as playing, because a and inner are driven by it once they
    // are appended.
    EXPECT_EQ(TweenManager::PlayingCount(), 1);
    Step(1.25f);
    // The inner sequence starts at 1, so 1.25 is 0.25 into its first loop and 1.75 is 0.25 into
    // its second. Both give 0.5.
    EXPECT_FLOAT_EQ(b, 0.5f);
    Step(0.5f); // 1.75: the inner's second loop
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_EQ(Count("inner end"), 1);
    Step(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"inner end", "inner end", "outer end"}));
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, NestedSequenceInsideAYoyoParentRewinds) {
    float v = 0;
    Sequence inner = Sequence::Create();
    // Both children drive v, so playing backwards must return the second to its start value of 1
    // before the first takes over.
    inner.Append(Linear(v, 1, 0.5f)).Append(Linear(v, 2, 0.5f));
    Sequence outer = Sequence::Create();
    outer.Append(inner).SetLoops(2, LoopType::Yoyo);
    Step(1);
    EXPECT_FLOAT_EQ(v, 2);
    Step(0.25f);
    // The outer position is 2 - 1.25 = 0.75, halfway through the second child's run from 1 to 2.
    EXPECT_FLOAT_EQ(v, 1.5f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(v, 0.5f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(v, 0);
}

TEST_F(SequenceTest, KillsFromInsideTheSequence) {
    float a = 0, b = 0;
    Sequence s = Sequence::Create();
    Tween first = Linear(a, 1, 0.5f);
    Tween second = Linear(b, 1, 0.5f);
    // The kill happens inside the update that drives the sequence, so the rest of that update must
    // stop at once.
    first.OnComplete([&] { s.Kill(); });
    s.Append(first).Append(second).AppendCallback(Note("after")).OnKill(Note("killed"));
    Step(0.25f);
    // Reaches 0.75, where the second tween would already be at 0.5. The untouched b shows that it
    // never got to play.
    Step(0.5f);
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(second.IsActive()); // children die with their sequence
    EXPECT_FLOAT_EQ(b, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"killed"}));
}

TEST_F(SequenceTest, ChildKilledAloneIsSkipped) {
    float a = 0, b = 0;
    Sequence s = Sequence::Create();
    Tween first = Linear(a, 1, 1);
    s.Append(first).Join(Linear(b, 1, 1));
    Step(0.5f);
    first.Kill();
    Step(0.25f);
    // The killed child leaves a where it was at 0.5 seconds, while the joined one carries on.
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.75f);
    EXPECT_TRUE(s.IsActive());
}

TEST_F(SequenceTest, KillCompletingFinishesEveryChildOnce) {
    float a = 0, b = 0;
    Sequence s = Sequence::Create();
    s.Append(Linear(a, 1, 1).OnComplete(Note("a")))
        .Append(Linear(b, 5, 1).OnComplete(Note("b")))
        .AppendCallback(Note("cb"))
        .OnComplete(Note("seq"));
    Step(0.5f);
    // The second tween has not started yet, but it still jumps to 5. Callbacks run in timeline
    // order, with the sequence's own completion last.
    s.Kill(true);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "cb", "seq"}));
}

TEST_F(SequenceTest, TimeScaleAndDelayApplyToTheWholeSequence) {
    float a = 0;
    Sequence s = Sequence::Create();
    s.Append(Linear(a, 1, 1).SetUpdate(false)).SetDelay(0.5f).SetUpdate(true);
    // The first argument is 0, so only a sequence on unscaled time moves. It advances by 1, spends
    // 0.5 on its delay, and carries the child along despite the child's own SetUpdate(false).
    TweenManager::Update(0, 1);
    EXPECT_FLOAT_EQ(a, 0.5f);
}

TEST_F(SequenceTest, RefusesTweensThatAlreadyBelongOrRun) {
    LogCapture capture;
    float a = 0, b = 0;
    Tween running = Linear(a, 1, 1);
    Step(0.25f);
    Sequence s1 = Sequence::Create(), s2 = Sequence::Create();
    Tween child = Linear(b, 1, 1);
    s1.Append(child);
    // All three are refused: the child already belongs to s1, the second tween has started, and a
    // sequence cannot hold itself.
    s2.Append(child).Append(running).Append(s2);
    // Accepted without a warning. As s2 is empty, the length of s1 stays 1. The fourth warning
    // comes from the append after it.
    s1.Append(s2);
    s2.Append(s1); // would make a loop
    EXPECT_FLOAT_EQ(s1.Duration(), 1);
    EXPECT_FLOAT_EQ(s2.Duration(), 0);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 4);
    Step(0.25f);
    EXPECT_FLOAT_EQ(a, 0.5f); // still runs on its own
    EXPECT_FLOAT_EQ(b, 0.25f);
}

TEST_F(SequenceTest, EndlessChildPlaysOnceAndEndlessSequenceLoops) {
    LogCapture capture;
    float v = 0;
    Sequence s = Sequence::Create();
    // The endless child counts as a single 0.5 second pass, so the sequence has a finite length to
    // bounce over.
    s.Append(Linear(v, 1, 0.5f).SetLoops(-1)).SetLoops(-1, LoopType::Yoyo);
    EXPECT_TRUE(capture.Contains("Endless loops inside a sequence play once"));
    Step(0.5f, 5); // the end of the third pass forwards
    EXPECT_FLOAT_EQ(v, 1);
    Step(0.25f);
    EXPECT_FLOAT_EQ(v, 0.5f);
    EXPECT_TRUE(s.IsActive());
}

TEST_F(SequenceTest, RestartRewindsAndReplays) {
    float v = 0;
    int ends = 0;
    Sequence s = Sequence::Create();
    // Without SetAutoKill(false) the sequence would be gone after completing and Restart would do
    // nothing.
    s.Append(Linear(v, 2, 1)).AppendCallback([&] { ++ends; }).SetAutoKill(false);
    Step(2);
    EXPECT_EQ(ends, 1);
    s.Restart();
    // The rewind is visible immediately, before any further step.
    EXPECT_FLOAT_EQ(v, 0);
    Step(0.5f);
    EXPECT_FLOAT_EQ(v, 1);
    Step(0.5f);
    EXPECT_EQ(ends, 2);
}

TEST_F(SequenceTest, GotoBackOverLoopsRebuildsWithoutCallbacks) {
    float a = 0, b = 0;
    Sequence s = Sequence::Create();
    s.Append(Linear(a, 1, 1)).AppendCallback(Note("middle")).Append(Linear(b, 1, 1)).SetLoops(3);
    // A loop lasts 2 seconds, so 5.5 is 1.5 into the third. The callback sits at 1, 3 and 5 on the
    // total time, and the jump crosses all three.
    s.Goto(5.5f); // third loop, second tween
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_EQ(Count("middle"), 3); // a jump forwards fires what it crosses
    s.Goto(0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0);
    EXPECT_EQ(Count("middle"), 3); // a jump back does not
    // From 0.5 to 3.25 the jump crosses the callback at 1 and 3, raising the count from 3 to 5.
    // Passing true lets the next step move the playhead on.
    s.Goto(3.25f, true);           // second loop
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 0.25f);
    EXPECT_EQ(Count("middle"), 5);
    Step(0.5f);
    EXPECT_FLOAT_EQ(b, 0.75f);
}

// Staggered entrances: child i starts at i times the stagger.
TEST_F(SequenceTest, StaggeredInsertsCallBackAfterTheLastChild) {
    // The children start at 0, 0.25 and 0.5 and last half a second each, so the last one ends at
    // 1. At 0.75 it is halfway and completion must not have fired yet.
    float x[3] = {0, 0, 0};
    Sequence s = Sequence::Create();
    for (int i = 0; i < 3; ++i)
        s.Insert(0.25f * i, Linear(x[i], 1, 0.5f));
    s.OnComplete(Note("done"));
    Step(0.75f);
    EXPECT_FLOAT_EQ(x[0], 1);
    EXPECT_FLOAT_EQ(x[1], 1);
    EXPECT_FLOAT_EQ(x[2], 0.5f);
    EXPECT_TRUE(log.empty());
    Step(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"done"}));
}

} // namespace
} // namespace engine
