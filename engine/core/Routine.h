#pragma once
// Routines: step sequences written as C++20 coroutines.
//
//   Routine Blink() {
//       for (;;) { Toggle(); co_await WaitSeconds(0.5f); }
//   }
//   StartRoutine(Blink());   // inside a Component
//
// A routine runs synchronously up to its first wait. Waits: NextFrame(), WaitSeconds (scaled),
// WaitRealSeconds (unscaled), WaitUntil / WaitWhile (checked once a frame), or another Routine.
// Write routines as member functions or free functions taking values: a capturing lambda that is
// itself the coroutine dies with its captures.
#include <coroutine>
#include <functional>
#include <memory>

namespace engine {

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind { None, Frame, Scaled, Real, Until };

    struct promise_type {
        WaitKind kind = WaitKind::None;
        double until = 0;
        std::function<bool()> predicate;
        std::unique_ptr<Routine> child;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Runs the routine until its next wait that is not yet over. Returns false once finished.
    bool Step();
    bool Done() const { return !h_ || h_.done(); }
    bool Valid() const { return static_cast<bool>(h_); }

    // Awaiting a routine runs it as a child step sequence.
    bool await_ready() const noexcept { return Done(); }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    bool Ready();
    Handle h_;
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitRealSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate && predicate(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

inline WaitUntil WaitWhile(std::function<bool()> p) {
    return WaitUntil{[p = std::move(p)] { return !p(); }};
}

// A started routine, as returned by Component::StartRoutine; StopRoutine takes it back.
struct RoutineId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

} // namespace engine
