// `nomcast --audit-content`: prints every missing name, then a one-line summary; exit 1 when
// anything is missing.
#include "app/App.h"
#include "app/audit/ContentAudit.h"
#include "engine/core/AssetStore.h"

#include <cstdio>

namespace app {
namespace {

int RunAudit(const AppOptions&) {
    // Audit this build's generated assets and its sources, wherever the program was started from.
    engine::AssetStore::SetRoots(
        {std::string(NOMCAST_BINARY_DIR) + "/assets", std::string(NOMCAST_SOURCE_DIR) + "/assets"});
    ContentAuditReport r = AuditContent();
    for (auto& p : r.problems)
        std::printf("%s\n", p.c_str());
    std::printf("content audit: %d names checked, %zu missing\n", r.checked, r.problems.size());
    return r.problems.empty() ? 0 : 1;
}

[[maybe_unused]] static bool reg = [] {
    Modes().auditContent = RunAudit;
    return true;
}();

} // namespace
} // namespace app
