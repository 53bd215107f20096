/*
 * Drives a real TransitionPanel through stepped game time and checks when its steps run, how
 * often, and when the panel goes down. A null audio backend counts the plays of the two curtain
 * sounds, and the scripted ad calls record their times or hold their answers back. Most scenarios
 * follow from the default schedule of 1.0, 1.5 and 2.5 s, so changing those delays means
 * revisiting the run lengths here.
 */
#include "shell/TransitionPanel.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "shell/GameTest.h"
#include "shell/Scenes.h"
#include "shell/TransitionCurtain.h"

#include <cmath>

namespace {

class TransitionTest : public GameTest {
protected:
    TransitionTest() : GameTest(Logic()) {}

protected:
    void SetUp() override {
        GameTest::SetUp();
        auto backend = std::make_unique<engine::NullAudioBackend>(16);
        // The audio system takes ownership just below, so this raw pointer is good only until
        // Shutdown.
        audio = backend.get();
        ASSERT_TRUE(engine::AudioSystem::Get().Start(std::move(backend)));
        panel = scenes::BuildTransitionPanel(canvas);
        // Clips are registered with the running backend, so they can be made only after Start.
        panel->_soundClose = Clip("curtain-close");
        panel->_soundOpen = Clip("curtain-open");
    }
    void TearDown() override {
        engine::AudioSystem::Get().Shutdown();
        GameTest::TearDown();
    }
    std::shared_ptr<engine::AudioClip> Clip(const char* name) {
        auto clip = std::make_shared<engine::AudioClip>();
        clip->Name = name;
        clip->Seconds = 0.5;
        clip->Handle = audio->AddClip(name, 0.5);
        clip->BackendSerial = engine::AudioSystem::Get().BackendSerial();
        return clip;
    }
    bool Up() const { return panel->gameObject()->ActiveSelf(); }
    // Frames until `done` holds, as game seconds; -1 when it never does within `limit`.
    double TimeUntil(const std::function<bool()>& done, float limit = 10) {
        for (int i = 0; i < static_cast<int>(limit / Step); ++i) {
            if (done()) return Now();
            Frame();
        }
        return done() ? Now() : -1;
    }

    engine::NullAudioBackend* audio = nullptr;
    TransitionPanel* panel = nullptr;
};

// Each step of the curtain at its documented time, within one frame.
TEST_F(TransitionTest, StepsHappenAtTheirTimes) {
    // -1 marks a callback that did not run; game time does not go below 0.
    double swapAt = -1, completeAt = -1;
    panel->Transition([&] { swapAt = Now(); }, [&] { completeAt = Now(); });
    EXPECT_TRUE(Up());
    EXPECT_EQ(audio->PlayCount("curtain-close"), 1);
    EXPECT_EQ(audio->PlayCount("curtain-open"), 0);
    double openAt = TimeUntil([&] { return audio->PlayCount("curtain-open") > 0; });
    TimeUntil([&] { return completeAt >= 0; });

    struct Expect {
        const char* step;
        double at, expected;
    };
    // These must stop the test on failure, because the table below reads element 0 of both lists.
    ASSERT_EQ(collapseTimes.size(), 1u);
    ASSERT_EQ(interstitialTimes.size(), 1u);
    // The tolerance is one and a half steps, 0.025 s, since a delay can only be noticed on a frame
    // boundary.
    for (auto [step, at, expected] :
         {Expect{"swap", swapAt, 1.0}, Expect{"open sound", openAt, 1.5},
          Expect{"collapse banner", collapseTimes[0], 1.5},
          Expect{"interstitial", interstitialTimes[0], 2.5}, Expect{"complete", completeAt, 2.5}})
        EXPECT_NEAR(at, expected, Step * 1.5) << step;
    EXPECT_FALSE(Up());
}

TEST_F(TransitionTest, CompletionWaitsForTheInterstitial) {
    holdAds = true;
    int completed = 0;
    panel->Transition(nullptr, [&] { ++completed; });
    // Well past the request at 2.5 s, so only the held answer can be keeping the panel up.
    Run(4);
    ASSERT_EQ(pendingAds.size(), 1u);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(Up()) << "the curtain stays while the ad shows";
    pendingAds[0](false); // refused or failed: the game goes on all the same
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Up());
}

TEST_F(TransitionTest, EmptySwapStillCompletes) {
    int completed = 0;
    panel->Transition(nullptr, [&] { ++completed; });
    Run(3);
    EXPECT_EQ(completed, 1);
}

// A second transition asked for while one runs: both keep their own steps, each callback runs
// exactly once, and the curtain stays up until the later one ends.
TEST_F(TransitionTest, OverlappingTransitionsEachCompleteOnce) {
    int swapA = 0, doneA = 0, swapB = 0, doneB = 0;
    panel->Transition([&] { ++swapA; }, [&] { ++doneA; });
    // The second transition starts at 0.5 s, so its swap falls at 1.5 s and its completion at 3.0
    // s.
    Run(0.5f);
    panel->Transition([&] { ++swapB; }, [&] { ++doneB; });
    EXPECT_EQ(panel->RunningCount(), 2);
    Run(2.1f); // 2.6 s: the first has ended
    EXPECT_EQ(doneA, 1);
    EXPECT_EQ(doneB, 0);
    EXPECT_TRUE(Up()) << "taken down while the second still runs";
    // Now at 3.6 s, past the second completion.
    Run(1.0f);
    EXPECT_EQ(swapA, 1);
    EXPECT_EQ(swapB, 1);
    EXPECT_EQ(doneB, 1);
    EXPECT_EQ(interstitialTimes.size(), 2u);
    EXPECT_FALSE(Up());
    Run(3);
    EXPECT_EQ(doneA + doneB, 2) << "nothing fires twice";
}

TEST_F(TransitionTest, DeactivatingCancelsPendingSteps) {
    int swapped = 0, completed = 0;
    panel->Transition([&] { ++swapped; }, [&] { ++completed; });
    Run(0.5f);
    // At 0.5 s not even the swap at 1.0 s has happened, so all the steps are still pending; the 3
    // s that follow would cover them all.
    panel->gameObject()->SetActive(false);
    Run(3);
    EXPECT_EQ(swapped, 0);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(interstitialTimes.empty());
}

TEST_F(TransitionTest, CompletionMayStartTheNextTransition) {
    int second = 0;
    // The inner call comes while the first Run is already removed but before the panel checks
    // whether to switch itself off.
    panel->Transition(nullptr, [&] { panel->Transition(nullptr, [&] { ++second; }); });
    // The first ends at 2.5 s and the chained one about 5.0 s; the two runs stop at 2.6 s and 5.2
    // s.
    Run(2.6f);
    EXPECT_TRUE(Up()) << "the chained transition keeps the curtain";
    Run(2.6f);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(Up());
}

TEST_F(TransitionTest, DrawnCurtainClosesForTheSwapAndOpensAfter) {
    auto* curtain = panel->_curtain.Get();
    ASSERT_NE(curtain, nullptr);
    float closedAtSwap = -1;
    // Sampled inside the swap callback at 1.0 s, after the drapes have met at 0.90 s.
    panel->Transition([&] { closedAtSwap = curtain->Closed(); }, nullptr);
    EXPECT_FLOAT_EQ(curtain->Closed(), 0);
    Run(1.2f);
    EXPECT_FLOAT_EQ(closedAtSwap, 1) << "the screens change behind a shut curtain";
    // At 2.4 s the drapes have finished opening at 2.35 s, but the panel is not yet switched off
    // at 2.5 s, so the value comes from the animation and not from the reset on disable.
    Run(1.2f);
    EXPECT_LT(curtain->Closed(), 0.05f);
}

} // namespace
