/*
 * Runs the self-checkout as a polled state machine. Each frame the driver's Update asks the
 * current state's Execute for a state name and switches when that name is registered and
 * different. The states find the PayMachineCtrl and the driver on their own object and share the
 * held product through the driver's SelectItem, which the touch and drop notices set and clear.
 * Those notices arrive only while the driver is enabled, and each enabling starts again at idle.
 */
#include "modes/supermarket/PayMachineState.h"

#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenVerbs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "modes/supermarket/PayMachineCtrl.h"
#include "modes/supermarket/ScanItem.h"
#include "modes/supermarket/ShopServices.h"
#include "shell/Observer.h"
#include "ui/ImageState.h"

#include <cmath>
#include <limits>

PayMachineCtrl* PayBaseState::Pay() const {
    return GetComponent<PayMachineCtrl>();
}

PayMachineState* PayBaseState::Driver() const {
    return GetComponent<PayMachineState>();
}

// idle: light off until a product is picked up.
PayIdleState::PayIdleState() {
    _stateName = PayMachineState::Idle;
    _nextStates = {PayMachineState::WaitScan};
}

void PayIdleState::EnterState() {
    if (auto* pay = Pay()) pay->SetLight(false);
}

std::string PayIdleState::Execute(float) {
    auto* d = Driver();
    return d && d->SelectItem ? PayMachineState::WaitScan : PayMachineState::Idle;
}

// wait-scan: a product is held; the light is on until it comes close enough.
WaitScanState::WaitScanState() {
    _stateName = PayMachineState::WaitScan;
    _nextStates = {PayMachineState::Scan};
}

void WaitScanState::EnterState() {
    if (auto* pay = Pay()) {
        pay->SetLight(true);
        if (auto* b = pay->DoneBtn()) b->gameObject()->SetActive(false);
    }
}

std::string WaitScanState::Execute(float) {
    auto* d = Driver();
    ScanItem* held = d ? d->SelectItem.Get() : nullptr;
    if (!held) return PayMachineState::Idle;
    // The limit is inclusive: with the default _distanceScan of 170, a product 90 across and 120
    // up from the light is 150 away and scans. The IsScan check keeps an already scanned product
    // from starting a second scan.
    if (!held->IsScan && d->GetDistance() <= d->DistanceScan()) return PayMachineState::Scan;
    return PayMachineState::WaitScan;
}

void WaitScanState::ExitState() {
    if (auto* pay = Pay()) pay->SetLight(false);
}

bool WaitScanState::IsSuitable() const {
    auto* d = Driver();
    return d && d->SelectItem;
}

// scan: beep, print, pop and bag the product, then idle (or done after the last one).
ScanState::ScanState() {
    _stateName = PayMachineState::Scan;
    _nextStates = {PayMachineState::Idle, PayMachineState::Done};
}

void ScanState::EnterState() {
    _isExecute = false;
    auto* d = Driver();
    _item = d ? d->SelectItem.Get() : nullptr;
}

// The first call starts the scan, later calls wait while _isExecute is set, and once the bagging
// move has cleared it the product's IsScan flag leads to the exit. With three products on the
// counter, the first two scans end in idle and the third in done.
std::string ScanState::Execute(float) {
    if (_isExecute) return PayMachineState::Scan;
    ScanItem* item = _item.Get();
    auto* pay = Pay();
    if (!item || item->IsScan) {
        if (pay && pay->IsScanAll()) return PayMachineState::Done;
        return PayMachineState::Idle;
    }
    StartScan(item);
    return PayMachineState::Scan;
}

void ScanState::StartScan(ScanItem* item) {
    _isExecute = true;
    ShopServices::PlayEffect(_scanSound);
    auto* pay = Pay();
    if (pay) {
        pay->SetCurScreen(PayScreen::Bill);
        pay->SetLight(false);
    }
    item->IsScan = true;
    item->BlockControl = true;
    auto* rt = engine::RectOf(item->gameObject());
    engine::TweenManager::Kill(rt);
    engine::Handle<ScanState> self(this);
    engine::Vec2 to = _toPos.Get() ? _toPos.Get()->WorldPosition() : rt->WorldPosition();
    float timeMove = _timeMove;
    engine::Ease ease = _easeMove;
    // The two yoyo loops scale the product up and back; the move starts only after them, and only
    // the end of the move clears _isExecute. The handle is checked because this state may be gone
    // by then.
    engine::DOScale(rt, _scaleVal, _timeScale)
        .SetEase(_easeMove)
        .SetLoops(2, engine::LoopType::Yoyo)
        .OnComplete([self, rt, to, timeMove, ease] {
            engine::DOMove(rt, to, timeMove).SetEase(ease).OnComplete([self] {
                if (auto* me = self.Get()) me->_isExecute = false;
            });
        });
    // Printed while the tweens still run, so IsScanAll can already be true here; _isExecute is
    // what holds back done until the product is bagged.
    if (pay) pay->PrintItem(item->SO());
}

void ScanState::ExitState() {
    _item = nullptr;
    _isExecute = false;
}

// done: every product is in the bag; the Done button shows.
PayDoneState::PayDoneState() {
    _stateName = PayMachineState::Done;
}

void PayDoneState::EnterState() {
    if (auto* pay = Pay())
        if (auto* b = pay->DoneBtn()) b->gameObject()->SetActive(true);
}

std::string PayDoneState::Execute(float) {
    return PayMachineState::Done;
}

CharBaseState* PayMachineState::GetState(const std::string& name) const {
    auto it = _states.find(name);
    return it == _states.end() ? nullptr : it->second.Get();
}

// Gives the largest float when nothing is held or the light is missing, so the range test in
// wait-scan can't pass.
float PayMachineState::GetDistance() const {
    ScanItem* held = SelectItem.Get();
    auto* pay = GetComponent<PayMachineCtrl>();
    ImageState* light = pay ? pay->Scan() : nullptr;
    if (!held || !light) return std::numeric_limits<float>::max();
    engine::Vec2 a = engine::RectOf(light->gameObject())->WorldPosition();
    engine::Vec2 b = engine::RectOf(held->gameObject())->WorldPosition();
    return std::hypot(a.x - b.x, a.y - b.y);
}

void PayMachineState::OnTouchItem(const std::any& data) {
    SelectItem = Observer::DataAs<ScanItem*>(data, nullptr);
}

void PayMachineState::OnDropItem(const std::any&) {
    SelectItem = nullptr;
}

void PayMachineState::OnEnable() {
    if (Observer::HasInstance()) {
        Observer::Instance()->AddObserver(ObserverTopics::TouchItem,
                                          {this, &PayMachineState::OnTouchItem});
        Observer::Instance()->AddObserver(ObserverTopics::OnDropItem,
                                          {this, &PayMachineState::OnDropItem});
    }
    _currentState = Idle;
    if (auto* s = GetState(Idle)) s->EnterState();
}

void PayMachineState::OnDisable() {
    if (Observer::HasInstance()) {
        Observer::Instance()->RemoveObserver(ObserverTopics::TouchItem,
                                             {this, &PayMachineState::OnTouchItem});
        Observer::Instance()->RemoveObserver(ObserverTopics::OnDropItem,
                                             {this, &PayMachineState::OnDropItem});
    }
    SelectItem = nullptr;
    // Lets the active state clean up, such as wait-scan turning the light off, because no later
    // Update will do it.
    if (auto* s = GetState(_currentState)) s->ExitState();
}

void PayMachineState::Update() {
    CharBaseState* current = GetState(_currentState);
    if (!current) return;
    std::string next = current->Execute(engine::Time::DeltaTime());
    if (next.empty() || next == _currentState || !GetState(next)) return;
    // ExitState comes before the name changes and EnterState after it. The new state's Execute
    // first runs on the next frame, so one frame takes at most one step.
    current->ExitState();
    _currentState = next;
    CharBaseState* entered = GetState(next);
    if (entered->IsSuitable()) entered->EnterState();
}
