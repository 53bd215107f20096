#pragma once
// Typed reads of remote values. A remote value is a text; a read parses it as JSON into the asked
// type and falls back to the caller's default when the text is not valid JSON of that type.
// Numbers are range-checked: a value that does not fit the type is a failed read, never a cast.
#include "engine/core/JsonDepth.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace services {

bool ReadJsonValue(const nlohmann::json& j, bool& out);
bool ReadJsonValue(const nlohmann::json& j, int32_t& out);
bool ReadJsonValue(const nlohmann::json& j, int64_t& out);
bool ReadJsonValue(const nlohmann::json& j, float& out);
bool ReadJsonValue(const nlohmann::json& j, double& out);
bool ReadJsonValue(const nlohmann::json& j, std::string& out);

template <typename T> bool ReadJsonValue(const nlohmann::json& j, std::vector<T>& out) {
    if (!j.is_array()) return false;
    std::vector<T> items;
    items.reserve(j.size());
    for (auto& e : j) {
        T v{};
        if (!ReadJsonValue(e, v)) return false;
        items.push_back(std::move(v));
    }
    out = std::move(items);
    return true;
}

// Parses text into a T starting from def (so a record keeps def's values for absent fields).
// Text nested deeper than the JSON limit is a failed read.
template <typename T> T ParseRemoteValue(const std::string& text, const T& def) {
    auto j = engine::ParseJsonBounded(text);
    if (j.is_discarded()) return def;
    T v = def;
    if (!ReadJsonValue(j, v)) return def;
    return v;
}

} // namespace services
