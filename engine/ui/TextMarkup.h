#pragma once
// The small markup subset texts understand: <b>, <color=#RRGGBB> or #RRGGBBAA, <size=N>, each
// with its closing tag. Anything else that looks like a tag (unknown, malformed, or a closing tag
// with nothing open) is plain text. Player-typed text is never parsed (rich = false).
#include "engine/core/Math.h"

#include <string_view>
#include <vector>

namespace engine {

struct StyledChar {
    char32_t cp = 0;
    bool bold = false;
    bool hasColor = false;
    Color color;
    float size = 0; // 0: the text's own size
};

std::vector<StyledChar> ParseMarkup(std::string_view utf8, bool rich);

} // namespace engine
