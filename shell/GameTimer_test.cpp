/*
 * Walks one timer through start, stop and reset on simulated frames and checks the total after
 * each stage. The stages share the timer and the clock settings, so their order matters.
 */
#include "shell/GameTimer.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

using engine::GameObject;

namespace {

TEST(GameTimerTest, CountsScaledFrameTimeOnlyWhileRunning) {
    engine::SceneManager::UnloadAll();
    engine::Time::Reset();
    engine::Time::SetFixedStep(0.25f);
    auto* timer = GameObject::Create("GameTimer")->AddComponent<GameTimer>();
    auto frames = [](int n) {
        for (int i = 0; i < n; ++i) {
            // The real time passed is 0; the fixed step supplies the 0.25 s, so four frames give
            // 1.0.
            engine::Time::BeginFrame(0);
            engine::World::Step();
        }
    };
    frames(2);
    EXPECT_FLOAT_EQ(timer->GetElapsedTime(), 0) << "not started";
    timer->StartTimer();
    frames(4);
    EXPECT_FLOAT_EQ(timer->GetElapsedTime(), 1.0f);
    engine::Time::SetTimeScale(0.5f);
    frames(2);
    // Two frames at half scale add 2 × 0.125 to the earlier 1.0.
    EXPECT_FLOAT_EQ(timer->GetElapsedTime(), 1.25f) << "game time, scaled";
    timer->StopTimer();
    frames(3);
    EXPECT_FLOAT_EQ(timer->GetElapsedTime(), 1.25f) << "stopping keeps the value";
    timer->ResetTimer();
    frames(1);
    EXPECT_FLOAT_EQ(timer->GetElapsedTime(), 0) << "reset does not start it";
    timer->StartTimer();
    frames(1);
    // Drops the first 0.125 frame; the next one adds the 0.125 expected below.
    timer->ResetTimer();
    frames(1);
    EXPECT_FLOAT_EQ(timer->GetElapsedTime(), 0.125f) << "reset keeps it counting";
    timer->ElapsedTime = 5;
    timer->StartTimer();
    EXPECT_FLOAT_EQ(timer->GetElapsedTime(), 0) << "start counts from zero again";
    engine::Time::SetFixedStep(0);
    engine::Time::Reset();
    engine::SceneManager::UnloadAll();
}

} // namespace
