/*
 * Converts JSON numbers to 32-bit integers and floats, checking the range first because the
 * conversion itself would not report a misfit. The variants with a fallback look the key up and
 * then use the same checks.
 */
#include "engine/core/JsonNumber.h"

#include <cmath>
#include <limits>
#include <string>

namespace engine {
namespace {
using json = nlohmann::json;

[[noreturn]] void OutOfRange(const json& v, const char* what) {
    throw json::out_of_range::create(406, "number " + v.dump() + " does not fit " + what, &v);
}

// Returns null only for a missing key. A key that holds JSON null gives a pointer to that value,
// so the fallback does not hide it.
const json* Member(const json& obj, const char* key) {
    if (!obj.is_object())
        throw json::type_error::create(
            306, std::string("cannot read '") + key + "' of a " + obj.type_name(), &obj);
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}
} // namespace

int32_t JsonInt32(const json& v) {
    constexpr auto lo = std::numeric_limits<int32_t>::min();
    constexpr auto hi = std::numeric_limits<int32_t>::max();
    // Tested first because is_number_integer() is also true for unsigned values, and one above the
    // int64 range would wrap in the signed branch.
    if (v.is_number_unsigned()) {
        if (v.get<uint64_t>() > static_cast<uint64_t>(hi)) OutOfRange(v, "a 32-bit integer");
    } else if (v.is_number_integer()) {
        if (v.get<int64_t>() < lo || v.get<int64_t>() > hi) OutOfRange(v, "a 32-bit integer");
    } else if (v.is_number_float()) {
        // The bounds are exact doubles; anything that truncates into them converts safely.
        double d = v.get<double>();
        // The limits lie one beyond the range and are excluded: 2147483647.9 truncates to
        // 2147483647 and passes, 2147483648.0 is refused. The negated form also refuses NaN.
        if (!(d > static_cast<double>(lo) - 1 && d < static_cast<double>(hi) + 1))
            OutOfRange(v, "a 32-bit integer");
    }
    return v.get<int32_t>(); // non-numbers throw json::type_error here
}

float JsonFloat(const json& v) {
    if (v.is_number()) {
        double d = v.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
            OutOfRange(v, "a float");
    }
    return v.get<float>();
}

int32_t JsonInt32Or(const json& obj, const char* key, int32_t fallback) {
    const json* v = Member(obj, key);
    return v ? JsonInt32(*v) : fallback;
}

float JsonFloatOr(const json& obj, const char* key, float fallback) {
    const json* v = Member(obj, key);
    return v ? JsonFloat(*v) : fallback;
}

} // namespace engine
