/*
 * XORs a text with a repeating key in 16-bit units, converting from UTF-8 and back where bytes and
 * units differ. XOROperator copies the input when the key is empty, works on bytes when both
 * strings are ASCII, and otherwise runs ToUtf16, the XOR and ToUtf8 in that order. The two
 * converters have to agree on lone surrogates, because the second application must decode the same
 * units the first one wrote. Nothing is kept between calls.
 */
#include "core/SaveScrambler.h"

#include <cstdint>

namespace {
constexpr char16_t Replacement = 0xFFFD;

bool IsHigh(char32_t u) {
    return u >= 0xD800 && u <= 0xDBFF;
}
bool IsLow(char32_t u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}
bool IsCont(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// Decodes one sequence at i; returns its length, or 0 if malformed.
size_t DecodeOne(std::string_view s, size_t i, char32_t& cp) {
    auto b = [&](size_t k) { return static_cast<unsigned char>(s[i + k]); };
    unsigned char b0 = b(0);
    size_t left = s.size() - i;
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    // C0 and C1 could only spell values below 0x80, so starting at C2 rules out overlong two-byte
    // forms. `left` is tested before b(1) so that a sequence cut off by the end is not read past
    // it. Example: C3 A9 gives (3 << 6) | 0x29 = 0xE9.
    if (b0 >= 0xC2 && b0 <= 0xDF && left >= 2 && IsCont(b(1))) {
        cp = ((b0 & 0x1Fu) << 6) | (b(1) & 0x3Fu);
        return 2;
    }
    if (b0 >= 0xE0 && b0 <= 0xEF && left >= 3 && IsCont(b(1)) && IsCont(b(2))) {
        cp = ((b0 & 0x0Fu) << 12) | ((b(1) & 0x3Fu) << 6) | (b(2) & 0x3Fu);
        return cp >= 0x800 ? 3 : 0; // overlong otherwise; surrogates are accepted on purpose
    }
    if (b0 >= 0xF0 && b0 <= 0xF4 && left >= 4 && IsCont(b(1)) && IsCont(b(2)) && IsCont(b(3))) {
        cp = ((b0 & 0x07u) << 18) | ((b(1) & 0x3Fu) << 12) | ((b(2) & 0x3Fu) << 6) | (b(3) & 0x3Fu);
        return cp >= 0x10000 && cp <= 0x10FFFF ? 4 : 0;
    }
    return 0;
}

void Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}
} // namespace

std::u16string SaveScrambler::ToUtf16(std::string_view s) {
    std::u16string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        char32_t cp = 0;
        size_t n = DecodeOne(s, i, cp);
        if (n == 0) {
            out += Replacement;
            // Only one byte is skipped, so C0 AF yields two replacements and a good character
            // right after a bad byte is still read.
            ++i;
            continue;
        }
        i += n;
        if (cp >= 0x10000) {
            // Example: U+1F35C leaves 0xF35C; its upper ten bits, 0x3C, give D83C and its lower
            // ten, 0x35C, give DF5C.
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string SaveScrambler::ToUtf8(std::u16string_view s) {
    std::string out;
    out.reserve(s.size() + s.size() / 4);
    for (size_t i = 0; i < s.size(); ++i) {
        char32_t u = s[i];
        if (IsHigh(u) && i + 1 < s.size() && IsLow(s[i + 1])) {
            Append(out, 0x10000 + ((u - 0xD800) << 10) + (s[i + 1] - 0xDC00));
            ++i;
        } else {
            Append(out, u); // lone surrogates keep their three-byte form
        }
    }
    return out;
}

namespace {
bool IsAscii(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}
} // namespace

std::string SaveScrambler::XOROperator(std::string_view input, std::string_view key) {
    if (key.empty()) return std::string(input);
    if (IsAscii(input) && IsAscii(key)) {
        // One byte per unit: the same result without the round trip through UTF-16.
        std::string out(input);
        for (size_t i = 0, k = 0; i < out.size(); ++i, k = k + 1 == key.size() ? 0 : k + 1)
            out[i] = static_cast<char>(out[i] ^ key[k]);
        return out;
    }
    std::u16string text = ToUtf16(input);
    std::u16string k = ToUtf16(key);
    // The key advances per UTF-16 unit, not per byte: a three-byte letter uses one key unit, a
    // surrogate pair two. The modulo is defined because a non-empty key decodes to at least one
    // unit.
    for (size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char16_t>(text[i] ^ k[i % k.size()]);
    return ToUtf8(text);
}
