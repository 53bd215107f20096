/*
 * Converts between UTF-8 bytes and code points. DecodeUtf8At takes one step from index i, and
 * decoding, counting, popping and truncating all rely on that step, so they agree on where a
 * character starts and ends. Each step moves i forward by at least one byte, which is what ends
 * their loops. The first byte is read without a bounds check, so i must be below s.size().
 */
#include "engine/ui/Utf8.h"

namespace engine {
namespace {
bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}
} // namespace

char32_t DecodeUtf8At(std::string_view s, size_t& i) {
    auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
        ++i;
        return c;
    }
    int len = 0;
    // min is the smallest value that needs the chosen length. C0 AF yields 0x2F, which is below
    // 0x80, so a slash spelled in two bytes is refused.
    char32_t cp = 0, min = 0;
    if ((c & 0xE0) == 0xC0) {
        len = 2, cp = c & 0x1F, min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        len = 3, cp = c & 0x0F, min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        len = 4, cp = c & 0x07, min = 0x10000;
    } else {
        ++i;
        return kReplacementChar;
    }
    // Must come before the loop below, which would otherwise read past the end.
    if (i + len > s.size()) {
        ++i;
        return kReplacementChar;
    }
    for (int k = 1; k < len; ++k) {
        auto cc = static_cast<unsigned char>(s[i + k]);
        if (!IsContinuation(cc)) {
            // Skips the lead byte alone, so the byte that broke the sequence is decoded afresh: C3
            // 41 gives U+FFFD and then 'A'.
            ++i;
            return kReplacementChar;
        }
        // Each byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (cc & 0x3F);
    }
    // Overlong forms, surrogates and values past the last plane are not characters.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return kReplacementChar;
    }
    i += len;
    return cp;
}

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    // No code point takes less than one byte, so the byte count is an upper bound.
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();)
        out.push_back(DecodeUtf8At(s, i));
    return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
    // Replacing first leaves the branches below with encodable values only.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacementChar;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string EncodeUtf8(std::u32string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char32_t cp : s)
        AppendUtf8(out, cp);
    return out;
}

std::string SanitizeUtf8(std::string_view s) {
    return EncodeUtf8(DecodeUtf8(s));
}

size_t CodePointCount(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++n)
        DecodeUtf8At(s, i);
    return n;
}

bool PopLastCodePoint(std::string& s) {
    if (s.empty()) return false;
    // Walk back to the lead byte; keep the sequence only if it decodes as one character ending
    // exactly at the end, otherwise the last byte was a stray and goes alone.
    size_t start = s.size() - 1;
    // Three steps back are enough to reach the lead of a four-byte sequence.
    for (int k = 0; k < 3 && start > 0 && IsContinuation(static_cast<unsigned char>(s[start])); ++k)
        --start;
    size_t i = start;
    DecodeUtf8At(s, i);
    // For "a" E2 82 the walk stops at E2, whose decode fails and advances one byte, short of the
    // end, so just 82 is dropped.
    s.resize(i == s.size() ? start : s.size() - 1);
    return true;
}

// Invalid bytes count as one each and are copied unchanged, not replaced.
std::string TruncateCodePoints(std::string_view s, size_t maxCount) {
    size_t i = 0;
    for (size_t n = 0; n < maxCount && i < s.size(); ++n)
        DecodeUtf8At(s, i);
    return std::string(s.substr(0, i));
}

} // namespace engine
