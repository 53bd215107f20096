/*
 * Builds paths in the data folder and appends compact JSON records to files, one per line; the
 * empty path given when no folder is open makes the append fail without a warning.
 */
#include "services/JsonLines.h"

#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

#include <fstream>
#include <set>

namespace services {

std::string DataFolderFile(const std::string& fileName) {
    const std::string& folder = engine::Prefs::DataFolder();
    return folder.empty() ? std::string() : engine::FileSystem::Join(folder, fileName);
}

bool AppendJsonLine(const std::string& path, const nlohmann::ordered_json& record) {
    if (path.empty()) return false;
    std::ofstream out(path, std::ios::app | std::ios::binary);
    // The replace handler swaps invalid UTF-8 for U+FFFD, where the default one would throw.
    if (out) out << record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    if (out) return true;
    static std::set<std::string> reported;
    if (reported.insert(path).second) engine::Log::Warning("Cannot append to {0}", path);
    return false;
}

} // namespace services
