#pragma once
// The save file's scrambling: the text is taken as 16-bit code units and each unit is XORed with
// the key's unit at the same position modulo the key length. Applying it twice gives the text back.
//
// Texts are UTF-8 on both sides. The key's units are below 128, so only the low seven bits of a
// unit change: ASCII stays ASCII (control characters may appear), and a surrogate stays a surrogate
// of the same half, so pairs stay pairs. A lone surrogate (only from a text that already held one)
// is kept as its three-byte form, so every text round-trips exactly.
#include <string>
#include <string_view>

class SaveScrambler {
public:
    static std::string XOROperator(std::string_view input, std::string_view key);

    // UTF-8 to UTF-16. Three-byte forms of surrogates are accepted as those units; any other
    // malformed byte becomes U+FFFD, as a text reader would do.
    static std::u16string ToUtf16(std::string_view utf8);
    // UTF-16 to UTF-8; a surrogate without its partner is written in its three-byte form.
    static std::string ToUtf8(std::u16string_view utf16);
};
