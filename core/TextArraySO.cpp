/*
 * Turns an authored block of text into separate lines and reads the stored block and lines from
 * JSON. ConvertText cuts at the separator, trims each piece and then resolves its escapes.
 * from_json takes both members as stored and converts nothing, so Texts follows text only after
 * ConvertText has run.
 */
#include "core/TextArraySO.h"

#include "engine/core/AssetStore.h"

#include <nlohmann/json.hpp>

namespace {
std::string Trim(const std::string& s) {
    const char* ws = " \t\r\n\f\v";
    auto b = s.find_first_not_of(ws);
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

char Escaped(char c) {
    switch (c) {
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    case '\\':
        return '\\';
    case '"':
        return '"';
    default:
        return 0;
    }
}
} // namespace

std::string ResolveEscapes(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        char e = s[i] == '\\' && i + 1 < s.size() ? Escaped(s[i + 1]) : 0;
        if (e) {
            out += e;
            // Skips the second character too, so a written \\n gives a backslash and an n, not a
            // line break.
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

void TextArraySO::ConvertText() {
    static const std::string sep = "\r\n\r\n";
    Texts.clear();
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(sep, start);
        if (end == std::string::npos) end = text.size();
        std::string piece = Trim(text.substr(start, end - start));
        // Trimming comes before the escapes, so a line break written as \n at the edge of a piece
        // survives.
        if (!piece.empty()) Texts.push_back(ResolveEscapes(piece));
        // Without a further separator end is text.size(), so start moves past it and the loop
        // stops.
        start = end + sep.size();
    }
}

std::optional<TextArraySO> TextArraySO::Load(const std::string& path) {
    return engine::AssetStore::LoadData<TextArraySO>(path);
}

void from_json(const nlohmann::json& j, TextArraySO& so) {
    so.text = j.value("text", std::string());
    so.Texts = j.value("Texts", std::vector<std::string>{});
}
