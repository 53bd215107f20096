#pragma once
// The strip at the bottom of the screen that the banner ad covers. Every screen that shows the
// banner keeps its interactive parts (buttons, pickers, price tags, hint hands) out of it: a
// bottom-anchored block rests at y = BannerSafeArea::Height (reference units) instead of 0, and
// a block stretched to the bottom edge keeps that much bottom inset. Art that only decorates
// (a table, a backdrop) may run under the banner.
//
// Intruders() finds what breaks the rule, so a scenario or the monkey can check every screen it
// reaches: whatever a finger can press (a button, a click, press or drag handler) whose visible
// hit area, clipped by the masks above it, reaches into the strip. A catch-all that covers the
// whole screen (a popup's dimmed overlay that closes it) is not an intruder: most of it is
// above the banner.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "services/HouseAdOverlay.h"

#include <string>
#include <vector>

namespace BannerSafeArea {

inline constexpr float Height = services::kBannerStripHeight + 10;

struct Intruder {
    engine::GameObject* object; // the object that takes the touch
    engine::Rect visible;       // its visible hit area, canvas units (y up)
};

// The intruders under one root (a canvas or any object of one); `canvasSize` is the canvas's
// size in its units.
std::vector<Intruder> Intruders(engine::GameObject* root, engine::Vec2 canvasSize);
// The intruders on every game canvas (the ad and review canvases are the banner's own).
std::vector<Intruder> Intruders();
// The banner strip is on show.
bool BannerOnShow();
// "Canvas/Panel/Button reaches 40 units under the banner (x 120..300)".
std::string Describe(const Intruder& i);

} // namespace BannerSafeArea
