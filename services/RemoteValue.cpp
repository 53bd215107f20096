/*
 * Converts one parsed JSON value into one C++ type. Each overload checks the JSON kind and the
 * range first and writes out only on success, so a refused value leaves the caller's variable
 * unchanged. Both integer overloads share ReadInteger, and the float one builds on the double one.
 */
#include "services/RemoteValue.h"

#include <cmath>
#include <limits>

namespace services {
namespace {

template <typename I> bool ReadInteger(const nlohmann::json& j, I& out) {
    using L = std::numeric_limits<I>;
    // Must come before the signed test, because the library also counts unsigned numbers as
    // integers; 9223372036854775808 would not fit the int64_t used there.
    if (j.is_number_unsigned()) {
        auto v = j.get<uint64_t>();
        if (v > static_cast<uint64_t>(L::max())) return false;
        out = static_cast<I>(v);
        return true;
    }
    if (j.is_number_integer()) {
        auto v = j.get<int64_t>();
        if (v < static_cast<int64_t>(L::min()) || v > static_cast<int64_t>(L::max())) return false;
        out = static_cast<I>(v);
        return true;
    }
    if (j.is_number_float()) {
        // 40.0 reads as 40; 40.5 or a value beyond the type does not read at all.
        double v = j.get<double>();
        if (!std::isfinite(v) || std::trunc(v) != v) return false;
        // The upper bound is the negated minimum, a power of two that a double holds exactly. The
        // 64-bit maximum would round up to 2^63 and let that value through to an overflowing cast.
        if (v < static_cast<double>(L::min()) || v >= -static_cast<double>(L::min())) return false;
        out = static_cast<I>(v);
        return true;
    }
    return false;
}

} // namespace

bool ReadJsonValue(const nlohmann::json& j, bool& out) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
}

bool ReadJsonValue(const nlohmann::json& j, int32_t& out) {
    return ReadInteger(j, out);
}

bool ReadJsonValue(const nlohmann::json& j, int64_t& out) {
    return ReadInteger(j, out);
}

bool ReadJsonValue(const nlohmann::json& j, double& out) {
    if (!j.is_number()) return false;
    double v = j.get<double>();
    if (!std::isfinite(v)) return false;
    out = v;
    return true;
}

bool ReadJsonValue(const nlohmann::json& j, float& out) {
    double v = 0;
    // Checked while still a double, since converting a value beyond the float range is undefined;
    // 1e300 stops here.
    if (!ReadJsonValue(j, v) || std::fabs(v) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(v);
    return true;
}

bool ReadJsonValue(const nlohmann::json& j, std::string& out) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
}

} // namespace services
