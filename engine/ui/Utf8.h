#pragma once
// UTF-8 helpers for text the player types and text we lay out. Invalid bytes decode to U+FFFD,
// so a broken string never takes a widget down and never splits a character in two.
#include <string>
#include <string_view>

namespace engine {

constexpr char32_t kReplacementChar = 0xFFFD;

// One code point starting at s[i]; advances i past it (one byte for an invalid sequence).
char32_t DecodeUtf8At(std::string_view s, size_t& i);
std::u32string DecodeUtf8(std::string_view s);
void AppendUtf8(std::string& out, char32_t cp);
std::string EncodeUtf8(std::u32string_view s);
// Re-encodes the string so every invalid byte becomes U+FFFD.
std::string SanitizeUtf8(std::string_view s);
size_t CodePointCount(std::string_view s);
// Removes the last code point (a whole multi-byte sequence); false when the string is empty.
bool PopLastCodePoint(std::string& s);
// The first maxCount code points of s.
std::string TruncateCodePoints(std::string_view s, size_t maxCount);

} // namespace engine
