/*
 * Adds the scaled frame delta to the total while running.
 */
#include "shell/GameTimer.h"

#include "engine/core/Time.h"

void GameTimer::StartTimer() {
    ElapsedTime = 0;
    isRunning = true;
}

void GameTimer::Update() {
    if (isRunning) ElapsedTime += engine::Time::DeltaTime();
}
