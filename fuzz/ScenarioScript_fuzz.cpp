// Arbitrary bytes through the scenario script parser: it must never crash.
#include "app/scenario/ScenarioScript.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    auto parsed = app::ParseScenario(text);
    for (auto& c : parsed.commands)
        if (c.verb.empty()) __builtin_trap();
    return 0;
}
