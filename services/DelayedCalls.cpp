#include "services/DelayedCalls.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace services {
namespace {

// Never destroyed: queues owned by other statics unregister during exit, after this would be gone.
std::vector<DelayedCalls*>& Queues() {
    static auto* queues = new std::vector<DelayedCalls*>();
    return *queues;
}

// One hidden object that survives scene switches and ticks the queues.
class ServicePump : public engine::Component {
protected:
    void Update() override { DelayedCalls::TickAll(); }
};

engine::Handle<ServicePump>& Pump() {
    static engine::Handle<ServicePump> pump;
    return pump;
}

void EnsurePump() {
    if (Pump()) return;
    auto* go = engine::GameObject::Create("ServicePump");
    go->DontDestroyOnLoad();
    Pump() = go->AddComponent<ServicePump>();
}

} // namespace

DelayedCalls::DelayedCalls() {
    Queues().push_back(this);
}

DelayedCalls::~DelayedCalls() {
    auto& q = Queues();
    q.erase(std::remove(q.begin(), q.end(), this), q.end());
}

void DelayedCalls::After(double realSeconds, std::function<void()> fn) {
    if (!fn) return;
    EnsurePump();
    calls_.push_back(
        {engine::Time::UnscaledNow() + std::max(0.0, realSeconds), nextOrder_++, std::move(fn)});
}

void DelayedCalls::Tick() {
    double now = engine::Time::UnscaledNow();
    std::vector<Call> due;
    auto split = std::stable_partition(calls_.begin(), calls_.end(),
                                       [now](const Call& c) { return c.due > now; });
    std::move(split, calls_.end(), std::back_inserter(due));
    calls_.erase(split, calls_.end());
    std::sort(due.begin(), due.end(), [](const Call& a, const Call& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (auto& c : due)
        c.fn(); // a call may destroy this queue's owner: touch no member after the first call
}

void DelayedCalls::TickAll() {
    std::vector<DelayedCalls*> snapshot = Queues();
    for (DelayedCalls* q : snapshot) {
        auto& live = Queues();
        if (std::find(live.begin(), live.end(), q) != live.end()) q->Tick();
    }
}

} // namespace services
