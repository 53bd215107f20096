#pragma once
// Elapsed game time of a run (the part-time shift, a live session), counted frame by frame in
// scaled time while running.
#include "shell/SceneSingleton.h"

class GameTimer : public SceneSingleton<GameTimer> {
public:
    float ElapsedTime = 0; // seconds
    bool isRunning = false;

    // From zero, counting.
    void StartTimer();
    void StopTimer() { isRunning = false; }
    // Back to zero; keeps counting if it was.
    void ResetTimer() { ElapsedTime = 0; }
    float GetElapsedTime() const { return ElapsedTime; }

protected:
    void Update() override;
};
