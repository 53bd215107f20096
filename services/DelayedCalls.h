#pragma once
// Delayed calls for the service stand-ins: a stand-in owns a queue, and one pump object ticks
// every live queue once a frame on the unscaled clock, so answers arrive on the frame loop like
// the callbacks of a real SDK. A queue that dies takes its pending calls with it.
#include <cstdint>
#include <functional>
#include <vector>

namespace services {

class DelayedCalls {
public:
    DelayedCalls();
    ~DelayedCalls();
    DelayedCalls(const DelayedCalls&) = delete;
    DelayedCalls& operator=(const DelayedCalls&) = delete;

    // Runs fn on the first frame at least realSeconds after now (0: the next tick).
    void After(double realSeconds, std::function<void()> fn);
    // Runs every call that is due (in due order). Calls added meanwhile wait for the next tick.
    void Tick();
    void Clear() { calls_.clear(); }
    size_t Pending() const { return calls_.size(); }

    // Ticks every live queue (the pump calls it; tests without a frame loop may too).
    static void TickAll();

private:
    struct Call {
        double due;
        uint64_t order;
        std::function<void()> fn;
    };
    std::vector<Call> calls_;
    uint64_t nextOrder_ = 0;
};

} // namespace services
