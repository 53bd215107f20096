#pragma once
// Reads skeletons from our JSON format (FORMAT.md). Every fault in a file (bad JSON, a missing
// or mistyped field, a reference to an unknown bone or slot) logs one error naming the file and
// the place, and yields no skeleton; nothing throws out of here.
#include "engine/skeleton/SkeletonData.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SkeletonLoader {
public:
    static std::shared_ptr<SkeletonData> Parse(std::string_view text, const std::string& what);
    static std::shared_ptr<SkeletonData> FromJson(const nlohmann::json& root,
                                                  const std::string& what);
    // Reads "skeletons/<name>.json" through the asset store.
    static std::shared_ptr<SkeletonData> LoadAsset(const std::string& name);
    // Makes AssetStore::Get<SkeletonData>(name) use LoadAsset. Done at start-up automatically
    // (SkeletonData.cpp); calling it again is harmless.
    static void Register();
};

} // namespace engine
