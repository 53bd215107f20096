#pragma once
// One store for every asset, rooted at assets/ (plus the build's generated assets).
// Data assets are JSON records loaded by path ("SO/cookitem/drinklist") or by folder
// ("SO/cookitem/", in asset-name order). Sprites, clips, skeletons and fonts come from loaders that
// their modules register. A missing or malformed asset logs an error and yields none.
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class AssetStore {
public:
    // Roots are searched in order; the first that holds a file wins.
    static void SetRoots(std::vector<std::string> roots);
    static const std::vector<std::string>& Roots();
    // Full path of an existing file under a root, or empty.
    static std::string Resolve(const std::string& relativePath);

    static std::optional<std::string> LoadText(const std::string& name);
    static std::optional<nlohmann::json> LoadJson(const std::string& path);
    // Every "<folder>/*.json" directly inside the folder, sorted by asset name.
    static std::vector<std::string> ListFolder(const std::string& folder);

    template <typename T> static std::optional<T> LoadData(const std::string& path) {
        auto j = LoadJson(path);
        if (!j) return std::nullopt;
        return Convert<T>(*j, path);
    }
    template <typename T> static std::vector<T> LoadFolder(const std::string& folder) {
        std::vector<T> out;
        for (auto& p : ListFolder(folder)) {
            if (auto v = LoadData<T>(p)) out.push_back(std::move(*v));
        }
        return out;
    }
    template <typename T>
    static std::optional<T> Convert(const nlohmann::json& j, const std::string& what) {
        try {
            return j.get<T>();
        } catch (const nlohmann::json::exception& e) {
            Log::Error("Malformed asset {0}: {1}", what, e.what());
            return std::nullopt;
        }
    }

    // Named assets of other kinds, loaded once through a registered loader and cached.
    template <typename T>
    static void RegisterLoader(std::function<std::shared_ptr<T>(const std::string&)> loader) {
        Loaders()[typeid(T)] = [loader](const std::string& n) -> std::shared_ptr<void> {
            return loader(n);
        };
    }
    template <typename T> static std::shared_ptr<T> Get(const std::string& name) {
        return std::static_pointer_cast<T>(GetErased(typeid(T), name, true));
    }
    // Like Get but silent when missing (for optional pictures).
    template <typename T> static std::shared_ptr<T> Find(const std::string& name) {
        return std::static_pointer_cast<T>(GetErased(typeid(T), name, false));
    }
    template <typename T> static bool Has(const std::string& name) {
        return Find<T>(name) != nullptr;
    }
    static void ClearCache();
    // Names asked for that no loader could supply (the content audit reads these).
    static const std::vector<std::string>& MissingNames();

private:
    using ErasedLoader = std::function<std::shared_ptr<void>(const std::string&)>;
    static std::map<std::type_index, ErasedLoader>& Loaders();
    static std::shared_ptr<void> GetErased(std::type_index type, const std::string& name,
                                           bool logMissing);
};

} // namespace engine
