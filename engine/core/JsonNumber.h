#pragma once
// Reads JSON numbers into the fixed-size fields of data records. A plain get<int32_t>() turns a
// number outside the field's range into garbage: it wraps a large integer, and converting a large
// float is undefined behaviour. These accept what get() accepts (a float still truncates toward
// zero) but throw json::out_of_range for a number the field cannot hold, so readers that catch
// json::exception refuse it like any other malformed field.
#include <nlohmann/json.hpp>

#include <cstdint>

namespace engine {

int32_t JsonInt32(const nlohmann::json& v);
// A finite number within the float range.
float JsonFloat(const nlohmann::json& v);

// Like obj.value(key, fallback): the fallback when the key is missing, else the number it holds
// (null, other types and a non-object `obj` throw as value() does).
int32_t JsonInt32Or(const nlohmann::json& obj, const char* key, int32_t fallback);
float JsonFloatOr(const nlohmann::json& obj, const char* key, float fallback);

} // namespace engine
