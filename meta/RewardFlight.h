#pragma once
// Coins of a reward that is already saved fly from a point of the screen into the home coin
// bar, which counts them up when the first coin lands. Saving first means quitting mid-flight
// never loses them; without a flight layer or a home bar the bar (if any) counts at once.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace reward_flight {

// Canvas-space centre of an object's rect.
engine::Vec2 CentreOf(engine::GameObject* go);
// The flight of `coins` saved coins from `from` to the home coin bar; touches stay allowed
// unless blockTouch.
void FlySavedCoinsHome(engine::Vec2 from, int coins, bool blockTouch);

} // namespace reward_flight
