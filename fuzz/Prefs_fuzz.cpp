// Feeds arbitrary bytes to the prefs file reader. Nothing may crash; a failed read leaves an empty
// store; whatever reads must hold exactly the numbers the file wrote and must write back and read
// again as the same store (a store that cannot survive its own save loses every setting).
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <variant>

namespace {
using Values = std::map<std::string, engine::Prefs::Value>;

void Check(bool ok) {
    if (!ok) std::abort();
}

// Every value read is the number or text the file holds, not a wrapped or overflowed one.
void CheckAgainstFile(const std::string& text, const Values& values) {
    auto j = nlohmann::json::parse(text, nullptr, false);
    Check(j.is_object() && j.size() == values.size());
    for (auto& [key, v] : values) {
        const auto& stored = j.at(key).at("v");
        if (auto* i = std::get_if<int>(&v)) {
            Check(stored.is_number_integer() && stored.get<double>() == static_cast<double>(*i));
        } else if (auto* f = std::get_if<float>(&v)) {
            const double d = stored.get<double>();
            Check(std::isfinite(*f));
            // An integer written for a float may round once more on its way through a double.
            Check(stored.is_number_float() ? *f == static_cast<float>(d)
                                           : std::fabs(*f - d) <= std::fabs(d) * 1e-7);
        } else {
            Check(stored.get<std::string>() == std::get<std::string>(v));
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::SetQuiet(true), true);
    (void)quiet;
    std::string text(reinterpret_cast<const char*>(data), size);
    Values values;
    if (!engine::Prefs::Parse(text, values)) {
        Check(values.empty());
        return 0;
    }
    CheckAgainstFile(text, values);
    Values again{{"stale", 1}};
    Check(engine::Prefs::Parse(engine::Prefs::Serialize(values), again));
    Check(again == values);
    return 0;
}
