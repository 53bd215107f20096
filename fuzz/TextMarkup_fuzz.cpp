// Feeds arbitrary bytes to the text decoding and markup reader that every text of the data assets
// (chat lines, names, labels) goes through before it is laid out. Nothing may crash; plain text
// keeps every character; markup only ever removes the tags it knows and sizes stay in range; the
// UTF-8 helpers agree with each other on what is a character.
#include "engine/ui/TextMarkup.h"
#include "engine/ui/Utf8.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {
void Check(bool ok) {
    if (!ok) std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace engine;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::u32string cps = DecodeUtf8(text);
    Check(cps.size() == CodePointCount(text));
    const std::string clean = SanitizeUtf8(text);
    Check(EncodeUtf8(DecodeUtf8(clean)) == clean);
    Check(DecodeUtf8(clean) == cps);
    Check(DecodeUtf8(TruncateCodePoints(text, 3)) == cps.substr(0, 3));

    auto plain = ParseMarkup(text, false);
    Check(plain.size() == cps.size());
    for (size_t i = 0; i < plain.size(); ++i)
        Check(plain[i].cp == cps[i] && !plain[i].bold && !plain[i].hasColor && plain[i].size == 0);

    auto rich = ParseMarkup(text, true);
    Check(rich.size() <= plain.size());
    if (cps.find(U'<') == std::u32string::npos) Check(rich.size() == plain.size());
    for (auto& c : rich)
        Check(c.size == 0 || (c.size > 0 && c.size <= 1000));
    return 0;
}
