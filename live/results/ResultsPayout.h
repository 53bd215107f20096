#pragma once
// How a results screen pays its reward and leaves, the same on every results screen (the
// cooking, shop, blind-bag and travel results, and the canteen's): the coins fly out of the claim
// button into the coin bar (no thanks: straight into it), the bar counts them up over
// kCountSeconds from the first coin's landing, and the screen leaves only once the count has
// ended and its last number has been on show for kCountHoldSeconds. The player always sees the
// payoff whole before the curtain closes.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <functional>

namespace engine {
class RectTransform;
}
class ClaimCoinCtrl;

namespace results_payout {

inline constexpr float kCountSeconds = 1.0f;     // the coin bar's count of a reward
inline constexpr float kCountHoldSeconds = 0.4f; // its last number on show before leaving

struct Payout {
    engine::GameObject* screen = nullptr; // the wait to leave ends with it
    int32_t coins = 0;
    // The coin bar: counts `coins` up over `seconds`; false when there is none to count on
    // (the caller then put the coins in the save at once) and the screen leaves at once.
    std::function<bool(int32_t coins, float seconds)> count;
    std::function<void()> leave;
    // The claim's flight, out of `from` into `to`; no flight (no thanks): counted at once.
    ClaimCoinCtrl* flight = nullptr;
    const engine::RectTransform* from = nullptr;
    engine::Vec2 to;
    const engine::RectTransform* labelAbove = nullptr; // what stands over the button (the bar)
};

void PayAndLeave(Payout payout);

} // namespace results_payout
