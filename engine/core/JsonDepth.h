#pragma once
// Nesting limits for JSON from outside the program (files in the data folder, remote values,
// plug-in answers, assets). The parser itself copes with deep input, but dumping, copying or
// walking a value recurses once per level, so a file nested 70,000 deep overflows the stack.
// Every reader of outside or stored text checks the depth first, before anything recursive runs.
#include <nlohmann/json.hpp>

#include <string_view>

namespace engine {

inline constexpr int kJsonMaxDepth = 64;

// True when no array or object in text is nested deeper than limit (brackets inside strings do
// not count). Malformed text is left to the parser.
bool JsonDepthWithin(std::string_view text, int limit = kJsonMaxDepth);

// parse(text, nullptr, false) behind the depth check: a discarded value when the text is too deep
// (tooDeep is then set) or malformed.
nlohmann::json ParseJsonBounded(std::string_view text, bool* tooDeep = nullptr,
                                int limit = kJsonMaxDepth);

} // namespace engine
