/*
 * Drives tweens by hand-fed time steps and checks the driven values, callback order and handle
 * state against numbers worked out beforehand. A test builds a tween through chained setters,
 * advances it with Step or TweenManager::Update, then reads the local variable that the tween
 * writes through its closures. Notes and counters filled by the callbacks show how often and in
 * which order they ran. Step sizes such as 0.25 and 0.5 add up without rounding error, so loop and
 * end boundaries are hit exactly. The groups go from plain playback through loops, kills and
 * manual control to paths.
 */
#include "engine/core/Handle.h"
#include "engine/tween/TweenFixture.h"

#include <memory>

namespace engine {
namespace {

using TweenBasics = TweenFixture;

// The value covers 4 units in 1 s: 2 + 4 * 0.25 = 3, then 2 + 4 * 0.75 = 5. The third step reaches
// 1.25 s and must clamp to 6. The extra step after the end shows that no callback runs again and
// that completion alone released the tween, with "kill" after "complete".
TEST_F(TweenBasics, PlaysFromStartToEndAndFiresEachCallbackOnce) {
    float v = 2;
    Tween t =
        Linear(v, 6, 1).OnStart(Note("start")).OnComplete(Note("complete")).OnKill(Note("kill"));
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsPlaying());
    Step(0.25f);
    EXPECT_FLOAT_EQ(v, 3);
    Step(0.5f);
    EXPECT_FLOAT_EQ(v, 5);
    Step(0.5f);
    EXPECT_FLOAT_EQ(v, 6); // never past the end
    EXPECT_FALSE(t.IsActive());
    Step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "complete", "kill"}));
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

// No SetEase here, so the default curve applies. OutQuad at half time gives 1 - (1 - 0.5)^2 =
// 0.75, where a linear tween would give 0.5.
TEST_F(TweenBasics, DefaultEaseIsOutQuad) {
    float v = 0;
    TweenTo<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1);
    Step(0.5f);
    EXPECT_FLOAT_EQ(v, 0.75f);
}

// The curve receives progress from 0 to 1 and its result scales the distance: 0.5^3 = 0.125, times
// 10 is 1.25.
TEST_F(TweenBasics, CustomCurveShapesProgress) {
    float v = 0;
    Linear(v, 10, 1).SetEase([](float t) { return t * t * t; });
    Step(0.5f);
    EXPECT_FLOAT_EQ(v, 1.25f);
}

// The start is sampled when the delay runs out, not when the tween is made. It therefore begins at
// 6, and half of the remaining 4 units brings it to 8. A start sampled at creation would give 5
// and a visible jump.
TEST_F(TweenBasics, DelayedTweenReadsItsStartWhenTheDelayEnds) {
    float v = 0;
    Linear(v, 10, 1).SetDelay(0.5f);
    Step(0.25f);
    v = 6; // moved by something else while the tween waits
    Step(0.25f);
    EXPECT_FLOAT_EQ(v, 6);
    Step(0.5f);
    EXPECT_FLOAT_EQ(v, 8);
}

// One step of 0.5 s uses up the 0.25 s delay and spends the other 0.25 s on the tween. Dropping
// the remainder would leave the value at 0 and make timing depend on the frame rate.
TEST_F(TweenBasics, LeftoverOfTheDelayCountsTowardTheTween) {
    float v = 0;
    Linear(v, 1, 1).SetDelay(0.25f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(v, 0.25f);
}

// With no duration there is no progress to divide out, so the first update must go straight to the
// end. That holds even for an update of 0 s, which is why both step sizes are tried. The order
// inside that single update is start, update, step, complete.
TEST_F(TweenBasics, ZeroDurationCompletesOnFirstUpdateWithCallbacksOnce) {
    for (float dt : {0.0f, 0.5f}) {
        SCOPED_TRACE(dt);
        log.clear();
        float v = 1;
        Tween t = Linear(v, 4, 0)
                      .OnStart(Note("start"))
                      .OnUpdate(Note("update"))
                      .OnStepComplete(Note("step"))
                      .OnComplete(Note("complete"));
        EXPECT_FLOAT_EQ(v, 1); // nothing happens before the first update
        Step(dt);
        EXPECT_FLOAT_EQ(v, 4);
        EXPECT_FALSE(t.IsActive());
        Step(dt);
        EXPECT_EQ(log, (std::vector<std::string>{"start", "update", "step", "complete"}));
    }
}

// The setter takes an int, so values are rounded rather than cut off; truncation would show 2
// here. The initial -1 is outside the range, which proves that the setter ran.
TEST_F(TweenBasics, IntegerValuesRound) {
    int shown = -1;
    DOValue(0, 10, 1, [&](int v) { shown = v; }).SetEase(Ease::Linear);
    Step(0.25f);
    EXPECT_EQ(shown, 3); // 2.5 rounds away from zero
    Step(1);
    EXPECT_EQ(shown, 10);
}

// Each component is blended on its own. A quarter of the way from opaque black to transparent
// white, the colour channels have risen to 0.25 while alpha has fallen from 1 to 0.75.
TEST_F(TweenBasics, VectorAndColourValues) {
    Vec2 p;
    Color c;
    DOValue(Vec2{0, 0}, Vec2{4, -8}, 1, [&](Vec2 v) { p = v; }).SetEase(Ease::Linear);
    DOValue(Color::Black(), Color::White().WithAlpha(0), 1, [&](Color v) {
        c = v;
    }).SetEase(Ease::Linear);
    Step(0.25f);
    EXPECT_EQ(p, (Vec2{1, -2}));
    EXPECT_EQ(c, (Color{0.25f, 0.25f, 0.25f, 0.75f}));
}

// From turns the tween round: the given value becomes the start and is written before any update,
// so nothing shows the old value for a frame. From() without an argument ends at the value held so
// far, passing (1 + 5) / 2 = 3 at half time.
TEST_F(TweenBasics, FromPlaysTowardTheCurrentValueAndAppliesAtOnce) {
    float v = 5;
    Linear(v, 1, 1).From();
    EXPECT_FLOAT_EQ(v, 1);
    Step(0.5f);
    EXPECT_FLOAT_EQ(v, 3);
    Step(0.5f);
    EXPECT_FLOAT_EQ(v, 5);

    float w = 5;
    // With an argument, From replaces only the start and the end stays 10. The current 5 plays no
    // part; the 5 at half time is the middle of 0 and 10.
    Linear(w, 10, 1).From(0); // an int literal on a float tween
    EXPECT_FLOAT_EQ(w, 0);
    Step(0.5f);
    EXPECT_FLOAT_EQ(w, 5);
}

// The offset is added to the start read after the delay, so 10 + 2 = 12. Adding it to the value at
// creation would end at 5.
TEST_F(TweenBasics, RelativeEndIsAnOffsetFromTheStart) {
    float v = 3;
    Linear(v, 2, 1).SetRelative().SetDelay(0.5f);
    v = 10;
    Step(1.5f);
    EXPECT_FLOAT_EQ(v, 12);
}

// Fast takes the shorter arc, FastBeyond360 the plain difference. From 350 to 10 the short way is
// +20, which gives 360 and then 370: results are not wrapped back into 0..360. A target of 720
// from 0 is the same direction, so Fast does not move at all, while FastBeyond360 makes both
// turns.
TEST_F(TweenBasics, AnglesTurnTheShortWayOrBeyondAFullTurn) {
    struct Case {
        RotateMode mode;
        float start, end, atHalf, atEnd;
    };
    const Case cases[] = {
        {RotateMode::Fast, 350, 10, 360, 370},
        {RotateMode::Fast, 10, 350, 0, -10},
        {RotateMode::Fast, 0, 720, 0, 0},
        {RotateMode::FastBeyond360, 0, 720, 360, 720},
        {RotateMode::FastBeyond360, 350, 10, 180, 10},
    };
    for (const Case& c : cases) {
        // Names the failing row of the table by its end angle, as the expectations are shared by
        // all rows.
        SCOPED_TRACE(c.end);
        float a = c.start;
        TweenAngle([&] { return a; }, [&](float v) { a = v; }, c.end, 1, c.mode)
            .SetEase(Ease::Linear);
        Step(0.5f);
        EXPECT_FLOAT_EQ(a, c.atHalf);
        Step(0.5f);
        EXPECT_FLOAT_EQ(a, c.atEnd);
    }
}

// ---- Loops ----

using TweenLoops = TweenFixture;

// At an inner boundary the value already belongs to the next loop: Restart shows 0 at 1 s and 2 s,
// and only the last loop rests on its end value. Yoyo rests at 0 after an even number of loops and
// at 1 after an odd one. Incremental starts each loop where the one before ended. Two loops are
// over at 2 s, so the last step must leave that row unchanged.
TEST_F(TweenLoops, ValuesAtLoopBoundaries) {
    struct Case {
        LoopType type;
        int loops;
        float at[5]; // after 0.5, 1, 1.5, 2, 3 seconds of a 0 -> 1 tween of 1 s
    };
    const Case cases[] = {
        {LoopType::Restart, 3, {0.5f, 0.0f, 0.5f, 0.0f, 1.0f}},
        {LoopType::Yoyo, 2, {0.5f, 1.0f, 0.5f, 0.0f, 0.0f}},
        {LoopType::Yoyo, 3, {0.5f, 1.0f, 0.5f, 0.0f, 1.0f}},
        {LoopType::Incremental, 3, {0.5f, 1.0f, 1.5f, 2.0f, 3.0f}},
    };
    for (const Case& c : cases) {
        // Joins type and loop count in one number, so that the two Yoyo rows can be told apart in
        // a failure.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
        float v = 0;
        Tween t = Linear(v, 1, 1).SetLoops(c.loops, c.type);
        const float steps[] = {0.5f, 0.5f, 0.5f, 0.5f, 1.0f};
        for (int k = 0; k < 5; ++k) {
            Step(steps[k]);
            EXPECT_FLOAT_EQ(v, c.at[k]) << "step " << k;
        }
        EXPECT_FALSE(t.IsActive());
    }
}

// One way counts as one loop, so two loops of 0.5 s make a trip there and back. OnStepComplete
// runs at each end, OnComplete only once the value is back at 0.
TEST_F(TweenLoops, YoyoCountsStepsAndCallsBackAfterTheWayBack) {
    float v = 0;
    int steps = 0, completes = 0;
    Tween t = Linear(v, 1, 0.5f)
                  .SetLoops(2, LoopType::Yoyo)
                  .OnStepComplete([&] { ++steps; })
                  .OnComplete([&] { ++completes; });
    Step(0.5f);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(t.CompletedLoops(), 1);
    Step(0.5f);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(v, 0);
}

// 3.25 s crosses three loop ends in one update and each must be reported. The fourth loop is then
// a quarter done and runs from 1 to 0, hence 0.75. The step of 100 s must report only the two
// loops left, not a hundred, and the fifth loop runs forwards and so ends at 1.
TEST_F(TweenLoops, LargeStepSpanningSeveralLoopsCountsEveryLoop) {
    float v = 0;
    int steps = 0;
    Tween t = Linear(v, 1, 1).SetLoops(5, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
    Step(3.25f);
    EXPECT_EQ(steps, 3);
    EXPECT_FLOAT_EQ(v, 0.75f); // fourth loop plays backwards
    EXPECT_TRUE(t.IsActive());
    Step(100);
    EXPECT_EQ(steps, 5);
    EXPECT_FLOAT_EQ(v, 1);
}

// 10.25 s divided by 0.5 s is 20 full loops and half of the next. After an even number of loops
// the direction is forwards, so the value is 0.5.
TEST_F(TweenLoops, EndlessLoopsNeverComplete) {
    float v = 0;
    int steps = 0;
    bool completed = false;
    Tween t = Linear(v, 1, 0.5f)
                  .SetLoops(-1, LoopType::Yoyo)
                  .OnStepComplete([&] { ++steps; })
                  .OnComplete([&] { completed = true; });
    Step(10.25f);
    EXPECT_EQ(steps, 20);
    EXPECT_FLOAT_EQ(v, 0.5f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(completed);
    // Duration(true) counts the loops in, and with an endless count the result is infinity rather
    // than a negative length.
    EXPECT_TRUE(std::isinf(t.Duration(true)));
}

// The ease restarts within each loop instead of stretching over both. The first loop goes from 1
// to 3; the second adds the same 2 units from there, and at its half OutQuad gives 3 + 2 * 0.75 =
// 4.5.
TEST_F(TweenLoops, IncrementalCarriesOnWithEase) {
    float v = 1;
    Linear(v, 3, 1).SetLoops(2, LoopType::Incremental).SetEase(Ease::OutQuad);
    Step(1.5f);
    EXPECT_FLOAT_EQ(v, 3 + 2 * 0.75f);
    Step(1);
    EXPECT_FLOAT_EQ(v, 5);
}

// ---- Kills ----

using TweenKills = TweenFixture;

TEST_F(TweenKills, KillFromItsOwnUpdateStopsAtOnce) {
    float v = 0;
    int updates = 0;
    // Declared before it is assigned, so that the callback can capture the handle by reference and
    // find it filled in when it runs.
    Tween t;
    t = Linear(v, 1, 1)
            .OnUpdate([&] {
                if (++updates == 2) t.Kill();
            })
            .OnComplete(Note("complete"))
            .OnKill(Note("kill"));
    // Four steps would finish the tween. The kill in the second one freezes the value at 0.5, and
    // a plain kill reports "kill" without "complete".
    Step(0.25f, 4);
    EXPECT_EQ(updates, 2);
    EXPECT_FLOAT_EQ(v, 0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"kill"}));
}

// Covers a callback that ends its own tween again and starts a successor on the same value.
// Neither kill may run OnComplete a second time, and the new tween must not be lost when the
// finished one is released.
TEST_F(TweenKills, KillAndReplaceFromOnComplete) {
    float v = 0;
    Tween first, second;
    first = Linear(v, 1, 0.5f).SetLoops(1).OnComplete([&] {
        first.Kill();                // already finishing: harmless
        first.Kill(true);            // no second OnComplete
        second = Linear(v, 5, 0.5f); // made while the old slot is being freed
        log.push_back("complete");
    });
    Step(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"complete"}));
    EXPECT_FALSE(first.IsActive());
    ASSERT_TRUE(second.IsActive());
    // The successor does not advance in the update that created it. It then reads 1 as its start,
    // so half of its 0.5 s gives 1 + 4 * 0.5 = 3.
    EXPECT_FLOAT_EQ(v, 1);
    Step(0.25f);
    EXPECT_FLOAT_EQ(v, 3);
    Step(0.25f);
    EXPECT_FLOAT_EQ(v, 5);
}

// The outcome depends on creation order, because tweens made earlier update earlier. With the
// victim first it has already moved to 0.5 when the killer strikes; with the killer first it is
// stopped before its second update and stays at 0.25.
TEST_F(TweenKills, AnotherTweensCallbackKillsThisOne) {
    for (bool victimFirst : {true, false}) {
        SCOPED_TRACE(victimFirst);
        float a = 0, b = 0;
        Tween victim, killer;
        auto makeVictim = [&] { victim = Linear(b, 1, 1).OnKill(Note("victim killed")); };
        if (victimFirst) makeVictim();
        killer = Linear(a, 1, 1).OnUpdate([&] {
            if (a >= 0.5f) victim.Kill();
        });
        if (!victimFirst) makeVictim();
        log.clear();
        Step(0.25f);
        Step(0.25f);
        float frozen = b;
        // The killer calls Kill again in this step, since its value is still above 0.5. The single
        // log entry shows that killing a dead handle does nothing.
        Step(0.25f);
        EXPECT_FALSE(victim.IsActive());
        EXPECT_FLOAT_EQ(b, frozen);
        EXPECT_FLOAT_EQ(b, victimFirst ? 0.5f : 0.25f);
        EXPECT_EQ(log, (std::vector<std::string>{"victim killed"}));
        // The killer is only at 0.75 s and its closures refer to variables of this loop pass, so
        // it has to go before they leave scope.
        TweenManager::KillAll();
    }
}

// The setter runs while the tween is being updated, so a kill from inside must not destroy the
// closure that is executing. Making another tween at that point can also reuse or grow the
// storage. Three steps with one call show that the kill took hold at once.
TEST_F(TweenKills, SetterMayKillItsOwnTween) {
    int calls = 0;
    Tween t;
    t = DOValue(0.0f, 1.0f, 1, [&](float) {
        t.Kill();
        DOValue(0.0f, 1.0f, 1, [](float) {}); // and make another while inside
        ++calls;                              // the closure must still be alive here
    });
    Step(0.25f, 3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(t.IsActive());
}

// Kill(true) jumps to the end, reports completion, then kills. A finite tween goes to the end of
// its last loop: three Incremental loops of 8 units end at 24. An endless one has no last loop, so
// the current one is finished: at 1.25 s that is the second, which ends at 8 for Restart and at 0
// for Yoyo. The second Kill(true) and the later step must add nothing to the log.
TEST_F(TweenKills, KillCompletingAppliesTheEndAndCallsBackOnce) {
    struct Case {
        float delay;
        int loops;
        LoopType type;
        float stepBefore, expected;
    };
    const Case cases[] = {
        {0, 1, LoopType::Restart, 0.25f, 8},
        {2, 1, LoopType::Restart, 0.25f, 8},  // still waiting out its delay
        {0, -1, LoopType::Restart, 1.25f, 8}, // endless: the end of the current loop
        {0, -1, LoopType::Yoyo, 1.25f, 0},    // ... which plays backwards
        {0, 3, LoopType::Incremental, 1.25f, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay * 100 + c.loops);
        log.clear();
        float v = 0;
        Tween t = Linear(v, 8, 1)
                      .SetDelay(c.delay)
                      .SetLoops(c.loops, c.type)
                      .OnComplete(Note("complete"))
                      .OnKill(Note("kill"));
        Step(c.stepBefore);
        t.Kill(true);
        EXPECT_FLOAT_EQ(v, c.expected);
        EXPECT_FALSE(t.IsActive());
        t.Kill(true);
        Step(1);
        EXPECT_EQ(log, (std::vector<std::string>{"complete", "kill"}));
    }
}

// Each tween carries one kind of tag, so each call may remove exactly one and returns that count.
// Only the address of the target matters, not its value. Text and number ids are both accepted,
// and an id nobody uses removes nothing.
TEST_F(TweenKills, KillByTargetIdAndOwner) {
    float v = 0;
    int target = 0;
    Object owner;
    Tween byTarget = Linear(v, 1, 1).SetTarget(&target);
    Tween byName = Linear(v, 1, 1).SetId("sweep");
    Tween byNumber = Linear(v, 1, 1).SetId(42);
    Tween byOwner = Linear(v, 1, 1).SetLink(&owner);
    Tween bystander = Linear(v, 1, 1).SetId(7);
    EXPECT_TRUE(TweenManager::IsTweening(&target));
    EXPECT_EQ(TweenManager::Kill(&target), 1);
    EXPECT_FALSE(TweenManager::IsTweening(&target));
    EXPECT_EQ(TweenManager::KillById("sweep"), 1);
    EXPECT_EQ(TweenManager::KillById(42), 1);
    EXPECT_EQ(TweenManager::KillById(43), 0);
    EXPECT_EQ(TweenManager::KillByOwner(&owner), 1);
    for (const Tween& t : {byTarget, byName, byNumber, byOwner})
        EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(bystander.IsActive());
    EXPECT_EQ(TweenManager::ActiveCount(), 1);
}

// The completing flag works through the manager as it does on a handle: the value jumps from its
// partial state to 3 and OnComplete runs once.
TEST_F(TweenKills, KillByTargetWithCompleteFinishesIt) {
    float v = 0;
    int target = 0;
    Linear(v, 3, 1).SetTarget(&target).OnComplete(Note("complete"));
    Step(0.25f);
    TweenManager::Kill(&target, true);
    EXPECT_FLOAT_EQ(v, 3);
    EXPECT_EQ(Count("complete"), 1);
}

// What a tween drives is gone: the tween stops without touching it.
TEST_F(TweenKills, LinkedOwnerDestroyedStopsTheTween) {
    struct Box : Object {
        float value = 0;
    };
    auto box = std::make_unique<Box>();
    Box* raw = box.get();
    // The closures hold a bare pointer and cannot tell when the box is gone; SetLink is what ties
    // the tween to its lifetime.
    Tween t =
        TweenTo<float>([raw] { return raw->value; }, [raw](float v) { raw->value = v; }, 1.0f, 1)
            .SetLink(raw)
            .OnComplete(Note("complete"))
            .OnKill(Note("kill"));
    Step(0.25f);
    EXPECT_GT(raw->value, 0);
    box.reset();
    Step(0.25f); // would write through a dangling pointer if it went on
    EXPECT_FALSE(t.IsActive());
    // Losing the owner counts as a kill, not as a completion, so "complete" must not appear.
    EXPECT_EQ(log, (std::vector<std::string>{"kill"}));
}

// The owner must be checked even when the tween has nothing to write. Without that check the
// unpaused tween would pass its 1 s delay during the second step, at 1.5 s, and call the setter;
// the paused one would stay in the pool as active.
TEST_F(TweenKills, OwnerDestroyedDuringTheDelayOrWhilePaused) {
    for (bool paused : {false, true}) {
        auto owner = std::make_unique<Object>();
        int writes = 0;
        Tween t = DOValue(0.0f, 1.0f, 1, [&](float) { ++writes; }).SetDelay(1).SetLink(owner.get());
        if (paused) t.Pause();
        Step(0.5f);
        owner.reset();
        Step(1);
        EXPECT_FALSE(t.IsActive());
        EXPECT_EQ(writes, 0);
    }
}

// A slot is reused once its tween is dead, so a handle must identify the tween and not merely the
// slot. Setters and controls called through the old handle must not reach the new tenant: an
// InQuad ease getting through would give 0.25 instead of 0.5 at half time.
TEST_F(TweenKills, HandlesToRecycledSlotsStayDead) {
    float a = 0, b = 0;
    Tween old = Linear(a, 1, 1);
    old.Kill();
    int pool = TweenManager::PoolSize();
    Tween fresh = Linear(b, 1, 1);
    EXPECT_EQ(TweenManager::PoolSize(), pool); // the slot was reused
    EXPECT_FALSE(old.IsActive());
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_FALSE(old == fresh);
    old.SetEase(Ease::InQuad).SetLoops(3).OnComplete(Note("old"));
    old.Pause();
    old.Kill();
    old.Complete();
    EXPECT_TRUE(fresh.IsActive());
    Step(0.5f);
    EXPECT_FLOAT_EQ(b, 0.5f); // still linear, still playing
    Step(0.5f);
    EXPECT_EQ(Count("old"), 0);
    // A handle that never referred to a tween accepts the same calls and ignores them.
    Tween never;
    EXPECT_FALSE(never.IsActive());
    never.Kill();
    never.Restart();
}

// ---- Control ----

using TweenControl = TweenFixture;

// A second Play must not double the speed, so half time still gives 2. Restart writes the start
// value at once, without waiting for an update. OnStart stays at one call, because the replay is
// the same tween.
TEST_F(TweenControl, PlayingTwiceIsHarmlessAndRestartReplaysFromTheStart) {
    float v = 0;
    int starts = 0, completes = 0;
    Tween t = Linear(v, 4, 1).OnStart([&] { ++starts; }).OnComplete([&] { ++completes; });
    t.Play();
    t.Play();
    Step(0.5f);
    EXPECT_FLOAT_EQ(v, 2);
    t.Restart();
    EXPECT_FLOAT_EQ(v, 0);
    Step(0.25f);
    EXPECT_FLOAT_EQ(v, 1);
    Step(1);
    EXPECT_FLOAT_EQ(v, 4);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completes, 1);
}

// With auto kill off, a finished tween stays active but no longer counts as playing, so its handle
// can replay it. OnComplete runs once per playthrough, hence 2.
TEST_F(TweenControl, KeptAliveAfterCompletingItCanRestart) {
    float v = 0;
    int completes = 0;
    Tween t = Linear(v, 4, 1).SetAutoKill(false).OnComplete([&] { ++completes; });
    Step(2);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(TweenManager::PlayingCount(), 0);
    t.Restart();
    Step(0.5f);
    EXPECT_FLOAT_EQ(v, 2);
    Step(0.5f);
    EXPECT_EQ(completes, 2);
}

// After OnComplete returns, the tween must be checked again before it is released, since the
// callback may have set it going. The counter lets only the first completion restart it, so the
// second one ends it normally.
TEST_F(TweenControl, RestartFromItsOwnOnCompleteKeepsItAlive) {
    float v = 0;
    int completes = 0;
    Tween t;
    t = Linear(v, 2, 1).OnComplete([&] {
        if (++completes == 1) t.Restart();
    });
    Step(1);
    EXPECT_TRUE(t.IsActive());
    Step(0.5f);
    EXPECT_FLOAT_EQ(v, 1);
    Step(0.5f);
    EXPECT_EQ(completes, 2);
    EXPECT_FALSE(t.IsActive());
}

// Two loops of 2 s give a timeline of 4 s. Goto(3) lands 1 s into the way back, at 4, and leaves
// the tween paused. Goto(1, true) lands at 4 on the way out and resumes, so another 0.5 s gives 8
// * 1.5 / 2 = 6. Complete goes to the end of both loops, which is 0.
TEST_F(TweenControl, PauseGotoAndComplete) {
    float v = 0;
    Tween t = Linear(v, 8, 2).SetLoops(2, LoopType::Yoyo).OnComplete(Note("complete"));
    Step(0.5f);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    Step(1);
    EXPECT_FLOAT_EQ(v, 2);
    t.Goto(3); // in the way back
    EXPECT_FLOAT_EQ(v, 4);
    EXPECT_FALSE(t.IsPlaying());
    t.Goto(1, true);
    EXPECT_FLOAT_EQ(v, 4);
    Step(0.5f);
    EXPECT_FLOAT_EQ(v, 6);
    t.Complete();
    EXPECT_FLOAT_EQ(v, 0);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(Count("complete"), 1);
}

// Update takes the scaled step first and the real one second. The delay runs on the same clock as
// the tween it holds back: the unscaled one has used 0.75 - 0.5 = 0.25 s after the first call,
// while the scaled one has not left its delay.
TEST_F(TweenControl, TimeScaleAgainstUnscaledTime) {
    float scaled = 0, unscaled = 0;
    Linear(scaled, 1, 1).SetDelay(0.5f);
    Linear(unscaled, 1, 1).SetDelay(0.5f).SetUpdate(true);
    TweenManager::Update(0, 0.75f); // time scale 0: the game clock stands still
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(unscaled, 0.25f);
    TweenManager::Update(0.75f, 0.375f); // time scale 2
    EXPECT_FLOAT_EQ(scaled, 0.25f);
    EXPECT_FLOAT_EQ(unscaled, 0.625f);
}

// Delayed calls follow real time unless the last argument is false. The second callback adds 10
// instead of 1, so a count of 1 also proves that the scaled call stayed silent. Killing it before
// game time moves again keeps it that way.
TEST_F(TweenControl, DelayedCallRunsInRealTimeWhileTheGameIsFrozen) {
    int calls = 0;
    DelayedCall(1, [&] { ++calls; });
    Tween scaled = DelayedCall(
        1, [&] { calls += 10; }, false);
    TweenManager::Update(0, 0.5f);
    EXPECT_EQ(calls, 0);
    TweenManager::Update(0, 0.5f);
    EXPECT_EQ(calls, 1);
    TweenManager::Update(0, 5);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(scaled.IsActive());
    scaled.Kill();
    Step(2);
    EXPECT_EQ(calls, 1);
}

// The new tween is created in the middle of an update and must not receive that update's time, or
// its progress would depend on its place in the list. It gets its first 0.25 s from the next step.
TEST_F(TweenControl, TweensMadeDuringAnUpdateStartOnTheNextOne) {
    float v = 0;
    DelayedCall(
        0.25f, [&] { Linear(v, 1, 1); }, false);
    Step(0.25f);
    EXPECT_FLOAT_EQ(v, 0);
    Step(0.25f);
    EXPECT_FLOAT_EQ(v, 0.25f);
}

// ---- Paths ----

using TweenPaths = TweenFixture;

// The current position is the implied first point, so there are two legs of 100 units, each taking
// 1 s. At 1.5 s the object is halfway up the second leg and has turned from 0 to 90 degrees.
// Values on the way allow for rounding, but the end must match exactly.
TEST_F(TweenPaths, LinearPathWalksEqualLegsInEqualTimes) {
    Vec2 p{0, 0};
    float angle = 0;
    PathOptions opt;
    opt.Type = PathType::Linear;
    opt.OrientToPath = true;
    TweenAlongPath([&] { return p; }, [&](Vec2 v) { p = v; }, {{100, 0}, {100, 100}}, 2, opt,
                   [&](float a) { angle = a; })
        .SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_NEAR(p.x, 50, 1e-3f);
    EXPECT_NEAR(p.y, 0, 1e-3f);
    EXPECT_NEAR(angle, 0, 1e-3f);
    Step(1);
    EXPECT_NEAR(p.x, 100, 1e-3f);
    EXPECT_NEAR(p.y, 50, 1e-3f);
    EXPECT_NEAR(angle, 90, 1e-3f);
    Step(0.5f);
    EXPECT_EQ(p, (Vec2{100, 100}));
}

// Without options the path is curved. It is sampled at 512 places and the closest approach to each
// point is kept. A sample seldom falls right on a point, hence the tolerance of 2 units. The step
// 1/512 is exact in binary, so the steps add up to exactly 1 s and the last position can be
// compared for equality.
TEST_F(TweenPaths, CurvePassesThroughEveryPointFromTheCurrentPosition) {
    Vec2 p{0, 0};
    std::vector<Vec2> points{{100, 200}, {300, 0}, {400, 100}};
    TweenAlongPath([&] { return p; }, [&](Vec2 v) { p = v; }, points, 1).SetEase(Ease::Linear);
    std::vector<float> nearest(points.size(), 1e9f);
    for (int k = 0; k < 512; ++k) {
        Step(1.0f / 512);
        for (size_t i = 0; i < points.size(); ++i)
            nearest[i] = std::min(nearest[i], Vec2::Distance(p, points[i]));
    }
    for (size_t i = 0; i < points.size(); ++i)
        EXPECT_LT(nearest[i], 2.0f) << i;
    EXPECT_EQ(p, (Vec2{400, 100}));
}

// Closing adds the way back to the starting position, which is not in the list. The check at half
// time makes sure that the object really left and did not simply stay put.
TEST_F(TweenPaths, ClosedPathComesBack) {
    Vec2 p{10, 10};
    PathOptions opt;
    opt.Closed = true;
    TweenAlongPath([&] { return p; }, [&](Vec2 v) { p = v; }, {{50, 10}, {30, 40}}, 1, opt)
        .SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_GT(Vec2::Distance(p, {10, 10}), 5);
    Step(0.5f);
    EXPECT_EQ(p, (Vec2{10, 10}));
}

} // namespace
} // namespace engine
