#pragma once
// A text data asset: the block of text as authored and the lines the game uses. Bot names
// ("SO/Text/BotNames") and chat lines per language ("SO/Text/ChatEnglish").
//
// Asset: {"text": "line\r\n\r\nline", "Texts": ["line", "line"]}.
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

struct TextArraySO {
    static constexpr const char* BotNamesPath = "SO/Text/BotNames";
    static constexpr const char* ChatEnglishPath = "SO/Text/ChatEnglish";

    std::string text;
    std::vector<std::string> Texts;

    // Authoring: rebuilds Texts from text. Pieces are separated by a blank line ("\r\n\r\n"),
    // empty pieces dropped, each trimmed and its escapes resolved (a written "\n" becomes a line
    // break).
    void ConvertText();

    static std::optional<TextArraySO> Load(const std::string& path);
};

// "\n", "\r", "\t", "\\" and "\"" written out become the characters; other backslashes stay.
std::string ResolveEscapes(const std::string& s);

void from_json(const nlohmann::json& j, TextArraySO& so);
