#pragma once
// Text fits its box everywhere: every text on show is drawn whole inside its rect (best fit or
// wrapping where a label may grow), and a label on a ribbon (its parent drawn as a sliced
// picture wider than tall: a pill, a tag) stays on the ribbon's face, clear of the outer half of
// its rounded ends. Faults() finds what breaks the rule, so tests, scenarios and the monkey can
// check every screen they build or reach. Texts of the ads are the ads' own and not looked at.
#include "engine/core/GameObject.h"

#include <string>
#include <vector>

namespace TextFit {

// One line per text that does not fit, under root (or on every game canvas).
std::vector<std::string> Faults(engine::GameObject* root);
std::vector<std::string> Faults();

} // namespace TextFit
