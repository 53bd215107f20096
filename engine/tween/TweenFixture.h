#pragma once
// Shared by the tween tests: a clean manager per test and a recorder for callback order.
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace engine {

class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        TweenManager::KillAll();
        TweenManager::SetDefaultEase(Ease::OutQuad);
    }
    void TearDown() override { TweenManager::KillAll(); }

    // Steps of powers of two keep the arithmetic exact.
    static void Step(float dt, int times = 1) {
        for (int i = 0; i < times; ++i)
            TweenManager::Update(dt, dt);
    }
    // A linear float tween on `value`.
    static Tween Linear(float& value, float end, float duration) {
        return TweenTo<float>([&value] { return value; }, [&value](float v) { value = v; }, end,
                              duration)
            .SetEase(Ease::Linear);
    }
    TweenCallback Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
    int Count(const std::string& what) const {
        return static_cast<int>(std::count(log.begin(), log.end(), what));
    }

    std::vector<std::string> log;
};

} // namespace engine
