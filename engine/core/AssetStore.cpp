/*
 * Finds asset files under an ordered list of roots, parses the JSON ones, and caches assets that
 * registered loaders build. Text and JSON requests go through Resolve and read the disk on every
 * call. Typed assets go through GetErased, which asks the cache first and then the loader
 * registered for that type. Roots, cache and missing names share one process-wide state, while the
 * loaders live in a separate map that outlasts a cache clear.
 */
#include "engine/core/AssetStore.h"

#include "engine/core/FileSystem.h"
#include "engine/core/JsonDepth.h"

#include <algorithm>
#include <filesystem>

namespace engine {
namespace fs = std::filesystem;
namespace {
struct StoreState {
    std::vector<std::string> roots;
    // The type is part of the key, so a sprite and a clip may share a name.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
    std::vector<std::string> missing;
};
StoreState& S() {
    // Built on first use, so it works even when called during static initialisation of another
    // file.
    static StoreState s;
    return s;
}
std::string Trim(const std::string& p) {
    std::string r = p;
    while (!r.empty() && r.back() == '/')
        r.pop_back();
    return r;
}
} // namespace

void AssetStore::SetRoots(std::vector<std::string> roots) {
    S().roots = std::move(roots);
    // Cached assets may have come from the old roots. Callers that still hold a shared_ptr keep
    // their asset.
    ClearCache();
}
const std::vector<std::string>& AssetStore::Roots() {
    return S().roots;
}

std::string AssetStore::Resolve(const std::string& relativePath) {
    for (auto& r : S().roots) {
        std::string full = FileSystem::Join(r, relativePath);
        // With an error code, a path that cannot be examined counts as no match instead of
        // throwing.
        std::error_code ec;
        if (fs::is_regular_file(full, ec)) return full;
    }
    return {};
}

std::optional<std::string> AssetStore::LoadText(const std::string& name) {
    // The extension is the outer loop, so an exact name in a later root beats name.json in the
    // first root.
    for (const char* ext : {"", ".json", ".txt"}) {
        std::string full = Resolve(name + ext);
        if (!full.empty()) return FileSystem::ReadFile(full);
    }
    Log::Error("Text asset not found: {0}", name);
    return std::nullopt;
}

std::optional<nlohmann::json> AssetStore::LoadJson(const std::string& path) {
    std::string rel = Trim(path);
    // The length test keeps size() - 5 from wrapping on short names. "SO/cookitem/drinklist"
    // becomes "SO/cookitem/drinklist.json".
    if (rel.size() < 5 || rel.substr(rel.size() - 5) != ".json") rel += ".json";
    std::string full = Resolve(rel);
    if (full.empty()) {
        Log::Error("Data asset not found: {0}", path);
        return std::nullopt;
    }
    auto text = FileSystem::ReadFile(full);
    if (!text) {
        Log::Error("Data asset unreadable: {0}", path);
        return std::nullopt;
    }
    bool tooDeep = false;
    auto j = ParseJsonBounded(*text, &tooDeep);
    // Tested before is_discarded so that the log names the depth limit as the cause.
    if (tooDeep) {
        Log::Error("Malformed asset {0}: nested deeper than {1}", path, kJsonMaxDepth);
        return std::nullopt;
    }
    if (j.is_discarded()) {
        Log::Error("Malformed asset {0}: not valid JSON", path);
        return std::nullopt;
    }
    return j;
}

std::vector<std::string> AssetStore::ListFolder(const std::string& folder) {
    std::string rel = Trim(folder);
    std::map<std::string, std::string> byName; // asset name -> relative path, first root wins
    for (auto& r : S().roots) {
        std::error_code ec;
        fs::path dir = fs::path(r) / rel;
        if (!fs::is_directory(dir, ec)) continue;
        for (auto& e : fs::directory_iterator(dir, ec)) {
            if (!e.is_regular_file() || e.path().extension() != ".json") continue;
            std::string stem = e.path().stem().string();
            // emplace keeps an existing entry, which is what lets the first root win. The path has
            // no extension; LoadJson adds it back.
            byName.emplace(stem, rel.empty() ? stem : rel + "/" + stem);
        }
    }
    std::vector<std::string> out;
    for (auto& [name, p] : byName)
        out.push_back(p);
    return out;
}

std::map<std::type_index, AssetStore::ErasedLoader>& AssetStore::Loaders() {
    static std::map<std::type_index, ErasedLoader> loaders;
    return loaders;
}

std::shared_ptr<void> AssetStore::GetErased(std::type_index type, const std::string& name,
                                            bool logMissing) {
    auto& s = S();
    auto key = std::make_pair(type, name);
    if (auto it = s.cache.find(key); it != s.cache.end()) return it->second;
    auto lit = Loaders().find(type);
    std::shared_ptr<void> v;
    // An empty name skips the loader and counts as missing.
    if (lit != Loaders().end() && !name.empty()) v = lit->second(name);
    if (!v) {
        // Find skips both the log and the record, so optional assets do not show up in
        // MissingNames. A failure is not cached, so the next request runs the loader again.
        if (logMissing) {
            Log::Error("Asset not found: {0}", name);
            if (std::find(s.missing.begin(), s.missing.end(), name) == s.missing.end())
                s.missing.push_back(name);
        }
        return nullptr;
    }
    s.cache.emplace(key, v);
    return v;
}

void AssetStore::ClearCache() {
    S().cache.clear();
}
const std::vector<std::string>& AssetStore::MissingNames() {
    return S().missing;
}

} // namespace engine
