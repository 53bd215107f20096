/*
 * Runs coroutines in steps: an awaiter records in the promise what to wait for, and Step polls
 * that through Ready and resumes the coroutine once the wait is over. An awaited Routine moves
 * into its parent's promise and is stepped in the parent's place, so stepping the outermost one
 * drives the whole chain.
 */
#include "engine/core/Routine.h"

#include "engine/core/Time.h"

namespace engine {

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

bool Routine::Ready() {
    auto& p = h_.promise();
    switch (p.kind) {
    case WaitKind::None:
        return true;
    case WaitKind::Frame:
        return true; // Step is called once a frame
    case WaitKind::Scaled:
        // The small slack keeps rounding in the summed frame times from costing an extra frame.
        return Time::Now() + 1e-9 >= p.until;
    case WaitKind::Real:
        return Time::UnscaledNow() + 1e-9 >= p.until;
    case WaitKind::Until:
        return !p.predicate || p.predicate();
    }
    return true;
}

bool Routine::Step() {
    if (Done()) return false;
    auto& p = h_.promise();
    if (p.child) {
        if (p.child->Step()) return true;
        // A finished child lets the parent go on in the same Step, without losing a frame.
        p.child.reset();
        p.kind = WaitKind::None;
    } else if (!Ready()) {
        return true;
    }
    // Cleared before resuming, because the coroutine records its next wait during resume and
    // clearing afterwards would wipe it.
    p.kind = WaitKind::None;
    p.predicate = nullptr;
    h_.resume();
    return !h_.done();
}

bool Routine::await_suspend(Handle parent) {
    auto child = std::make_unique<Routine>(std::move(*this));
    // The child runs up to its first wait right away; one that finishes at once never suspends.
    if (!child->Step()) return false;
    parent.promise().child = std::move(child);
    return true;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    h.promise().kind = Routine::WaitKind::Frame;
}
void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    h.promise().kind = Routine::WaitKind::Scaled;
    h.promise().until = Time::Now() + seconds;
}
void WaitRealSeconds::await_suspend(Routine::Handle h) const noexcept {
    h.promise().kind = Routine::WaitKind::Real;
    h.promise().until = Time::UnscaledNow() + seconds;
}
void WaitUntil::await_suspend(Routine::Handle h) {
    h.promise().kind = Routine::WaitKind::Until;
    h.promise().predicate = std::move(predicate);
}

} // namespace engine
