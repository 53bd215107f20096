#pragma once
// The coin flight: a "+N" label rises where coins were earned while the coin sprites pop up
// there and arc one after another into a target (usually a coin bar's icon), a chime per coin.
// Callers add the coins when the first coin lands (onFirstFinish); callOnDone runs after the
// last. One flight at a time: a new flight, or hiding the component, first completes the flight
// it cuts short (its callbacks still run, in order), so no reward is ever lost.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"
#include "live/CoinAnim.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class RectTransform;
class Text;
} // namespace engine

class ClaimCoinCtrl : public engine::Component {
public:
    using Action = std::function<void()>;

    std::string _claimSound = "coin-land";
    std::string _flySound = "coin-fly";          // as the first coin sets off
    engine::Handle<engine::GameObject> _overlay; // touch blocker
    engine::Handle<engine::RectTransform> _holder;
    float _delaySpawn = 0.06f;
    float _waitMove = 0.4f;
    engine::Handle<engine::Text> _coinTxt;
    float _timeMove = 0.9f;
    float _moveY = 120;
    float _labelGap = 16; // between a button's top edge and the label's bottom (PlayAnimFrom)
    engine::Ease _easeMove = engine::Ease::OutCubic;
    std::vector<engine::Handle<CoinAnim>> _coins;

    // fromPos and toTarget in canvas space; coin is the number on the label.
    void PlayAnim(engine::Vec2 fromPos, engine::Vec2 toTarget, int coin, bool showCoin,
                  bool disableTouch, Action onFirstFinish = nullptr, Action callOnDone = nullptr);
    // A flight out of a button (any rect): the coins pop up over its centre and the label starts
    // _labelGap above its top edge (or above `labelAbove`, what stands over the button), so "+N"
    // never covers what the button itself says.
    void PlayAnimFrom(const engine::RectTransform* from, engine::Vec2 toTarget, int coin,
                      bool showCoin, bool disableTouch, Action onFirstFinish = nullptr,
                      Action callOnDone = nullptr,
                      const engine::RectTransform* labelAbove = nullptr);
    void OnCoinMoveDone();
    bool IsPlaying() const { return _flying; }
    int CountDone() const { return _countDone; }

protected:
    void Start() override;
    void OnDisable() override;

private:
    void Fly(engine::Vec2 fromPos, engine::Vec2 labelFrom, engine::Vec2 toTarget, int coin,
             bool showCoin, bool disableTouch, Action onFirstFinish, Action callOnDone);
    engine::Routine SpawnLoop();
    engine::Routine MoveLoop(engine::Vec2 localTarget);
    // Runs what the current flight still owes its caller and ends it.
    void CompleteFlight();
    void ResetCoins();
    void SetOverlay(bool on);
    void RunFirstFinish();

    int _countDone = 0;
    bool _flying = false;
    bool _firstRan = false;
    Action _callOnDone;
    Action _onFirstFinish;
    engine::RoutineId _spawnLoop, _moveLoop;
};
