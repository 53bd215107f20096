/*
 * Scans JSON text once, without recursion or allocation, to bound its nesting, and hands it to the
 * parser only if it passes.
 */
#include "engine/core/JsonDepth.h"

namespace engine {

bool JsonDepthWithin(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i; // the escaped character cannot end the string
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            // Counts the new level before comparing: with limit 2, [[1]] passes and a third opener
            // stops the scan at once.
            if (++depth > limit) return false;
            break;
        case ']':
        case '}':
            --depth;
            break;
        default:
            break;
        }
    }
    return true;
}

nlohmann::json ParseJsonBounded(std::string_view text, bool* tooDeep, int limit) {
    bool deep = !JsonDepthWithin(text, limit);
    if (tooDeep) *tooDeep = deep;
    if (deep) return nlohmann::json(nlohmann::json::value_t::discarded);
    // The final false turns exceptions off, so malformed text also comes back discarded; only
    // tooDeep tells the two cases apart.
    return nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
}

} // namespace engine
