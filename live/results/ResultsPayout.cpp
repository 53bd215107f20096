/*
 * Makes one closure that starts the count and one that leaves, and either runs both at once or
 * hands them to the coin flight. They share the count's end time, so paying has to come before
 * leaving.
 */
#include "live/results/ResultsPayout.h"

#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "live/ClaimCoinCtrl.h"

#include <memory>

namespace results_payout {

void PayAndLeave(Payout p) {
    engine::Handle<engine::GameObject> screen(p.screen);
    // When the count shown on the bar has ended and been seen; -1: nothing to wait for.
    auto countEnds = std::make_shared<double>(-1);
    auto pay = [count = p.count, coins = p.coins, countEnds] {
        if (count && count(coins, kCountSeconds))
            *countEnds = engine::Time::Now() + kCountSeconds + kCountHoldSeconds;
    };
    auto leave = [screen, leave = p.leave, countEnds] {
        if (!screen.Get()) return;
        // A count started at 10.0 s ends at 11.4, so leaving asked for at 10.6 waits 0.8 s; with
        // -1 the wait is negative and the screen leaves at once.
        double wait = *countEnds - engine::Time::Now();
        if (wait <= 0) {
            if (leave) leave();
            return;
        }
        engine::DelayedCall(
            static_cast<float>(wait),
            [screen, leave] {
                if (screen.Get() && leave) leave();
            },
            false)
            .SetLink(screen.Get());
    };
    if (!p.flight || !p.from) {
        pay();
        return leave();
    }
    p.flight->gameObject()->SetActive(true);
    p.flight->PlayAnimFrom(p.from, p.to, p.coins, true, true, pay, leave, p.labelAbove);
}

} // namespace results_payout
