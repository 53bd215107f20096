#pragma once
// A button that glints now and then while shown: it swells, a shine slides across it, it settles
// back, then waits a random while before the next glint.
#include "engine/tween/Ease.h"
#include "engine/ui/UIImage.h"

class ShinnyButton : public engine::Component {
public:
    engine::Handle<engine::UIImage> _shinny; // the shine picture
    bool _ignoreTimeScale = false;           // the tweens run in real time (the waits never do)
    float _toScale = 1.1f;
    float _fromScale = 1.0f;
    float _timeScale = 0.2f;
    engine::Ease _scaleEase = engine::Ease::OutQuad;
    float _timeMove = 0.5f;
    float _fromX = -300;
    float _toX = 300;
    engine::Ease _moveEase = engine::Ease::Linear;
    float _minDelay = 1.5f;
    float _maxDelay = 3.0f;

    bool IsShining() const { return IsRoutineRunning(_loop); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Loop();
    engine::RoutineId _loop;
};
