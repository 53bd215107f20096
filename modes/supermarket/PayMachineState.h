#pragma once
// The checkout machine's states and the driver that runs them, one per frame: idle (light off)
// -> wait-scan (a product is held: light on) -> scan (the product came within _distanceScan of
// the light: beep, bill line, off to the bagging spot) -> idle ... -> done (every product
// scanned: the Done button shows). The states are components on the machine's object.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "live/CharBaseState.h"

#include <any>
#include <map>
#include <string>

namespace engine {
class RectTransform;
}
class PayMachineCtrl;
class PayMachineState;
class ScanItem;

// A checkout state: the machine and the driver on the same object.
class PayBaseState : public CharBaseState {
protected:
    PayMachineCtrl* Pay() const;
    PayMachineState* Driver() const;
};

class PayIdleState : public PayBaseState {
public:
    PayIdleState();
    void EnterState() override;
    std::string Execute(float dt) override;
};

class WaitScanState : public PayBaseState {
public:
    WaitScanState();
    void EnterState() override;
    std::string Execute(float dt) override;
    void ExitState() override;
    bool IsSuitable() const override;
};

class ScanState : public PayBaseState {
public:
    ScanState();
    float _scaleVal = 1.25f;
    float _timeScale = 0.12f;
    float _timeMove = 0.45f;
    engine::Handle<engine::RectTransform> _toPos; // the bagging spot
    std::string _scanSound = "scanner-beep";
    engine::Ease _easeMove = engine::Ease::OutQuad;

    void EnterState() override;
    std::string Execute(float dt) override;
    void ExitState() override;
    bool IsExecuting() const { return _isExecute; }

private:
    void StartScan(ScanItem* item);
    bool _isExecute = false;
    engine::Handle<ScanItem> _item;
};

class PayDoneState : public PayBaseState {
public:
    PayDoneState();
    void EnterState() override;
    std::string Execute(float dt) override;
};

class PayMachineState : public engine::Component {
public:
    static constexpr const char* Idle = "idle";
    static constexpr const char* WaitScan = "wait-scan";
    static constexpr const char* Scan = "scan";
    static constexpr const char* Done = "done";

    float _distanceScan = 170; // canvas units from the scanner light
    std::map<std::string, engine::Handle<CharBaseState>> _states;
    engine::Handle<ScanItem> SelectItem;

    CharBaseState* GetState(const std::string& name) const;
    const std::string& CurrentState() const { return _currentState; }
    float DistanceScan() const { return _distanceScan; }
    // From the scanner light to the held product (huge when none is held).
    float GetDistance() const;

    void OnTouchItem(const std::any& data);
    void OnDropItem(const std::any& data);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::string _currentState = Idle;
};
