#pragma once
// The content audit: everything the code (through ContentNeeds) and the data assets ask for by
// name that the assets lack. Sprites are checked against the atlas index, sounds against
// sounds/*.wav, skeleton animations and skins against the skeleton files, catalogue references
// against the catalogues. Reads the asset store's current roots.
#include <string>
#include <vector>

namespace app {

struct ContentAuditReport {
    std::vector<std::string> problems; // one line each, sorted
    int checked = 0;                   // names looked up
};

ContentAuditReport AuditContent();

} // namespace app
