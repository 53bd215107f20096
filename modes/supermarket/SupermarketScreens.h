#pragma once
// Builds the supermarket's screens into the game scene and hands them to the screen manager:
// the shopping floor, the checkout and the doors in front (and, once built, the live session).
// The scene supplies the coin counters, which belong to the hub's widgets.
#include "engine/core/GameObject.h"
#include "modes/supermarket/ShopServices.h"

#include <functional>

class UIManager;

namespace supermarket {

// Puts a coin counter into `holder` and returns the calls that pay through it.
using CoinBarFactory = std::function<ShopCoinBar(engine::GameObject* holder)>;
// Places a screen among the others (under the popups) and returns it.
using AddScreen = std::function<engine::Component*(engine::Component*)>;

void BuildScreens(UIManager* ui, const AddScreen& addScreen, const CoinBarFactory& coinBar);

} // namespace supermarket
