#pragma once
// Builds the canteen's screens under the canvas, hidden, and wires them to one CanteenManager
// (returned; its object sits among the screens). The coin counters of the live session and the
// results are left to the caller: it adds one in each _coinBarHolder and sets the coin hooks.
#include "engine/core/GameObject.h"

namespace SLunch {
class CanteenManager;
namespace CanteenLayout {
CanteenManager* Build(engine::GameObject* canvas);
}
} // namespace SLunch
