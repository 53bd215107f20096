#pragma once
// The strip at the bottom of the screen that the banner ad covers. Every screen that shows the
// banner keeps its interactive parts (buttons, pickers, price tags, hint hands) out of it: a
// bottom-anchored block rests at y = BannerSafeArea::Height (reference units) instead of 0, and
// a block stretched to the bottom edge keeps that much bottom inset. Art that only decorates
// (a table, a backdrop) may run under the banner.
#include "services/HouseAdOverlay.h"

namespace BannerSafeArea {

inline constexpr float Height = services::kBannerStripHeight + 10;

} // namespace BannerSafeArea
