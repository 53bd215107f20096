/*
 * Decodes UTF-8 and gives each remaining character the style in force at its position. ParseMarkup
 * walks the text once and hands each tag candidate to ApplyTag, which updates the open styles or
 * refuses it. A refused tag is kept as ordinary characters, so bad markup stays visible and loses
 * no text.
 */
#include "engine/ui/TextMarkup.h"

#include "engine/ui/Utf8.h"

#include <charconv>
#include <optional>
#include <string>

namespace engine {
namespace {

// Takes # with six or eight digits in either case; the length tells Hex whether alpha is included.
std::optional<Color> ParseHexColor(std::u32string_view v) {
    if (v.size() != 7 && v.size() != 9) return std::nullopt;
    if (v[0] != U'#') return std::nullopt;
    uint32_t x = 0;
    for (size_t i = 1; i < v.size(); ++i) {
        char32_t c = v[i];
        int d = c >= U'0' && c <= U'9'   ? static_cast<int>(c - U'0')
                : c >= U'a' && c <= U'f' ? static_cast<int>(c - U'a' + 10)
                : c >= U'A' && c <= U'F' ? static_cast<int>(c - U'A' + 10)
                                         : -1;
        if (d < 0) return std::nullopt;
        x = (x << 4) | static_cast<uint32_t>(d);
    }
    return Color::Hex(x, v.size() == 9);
}

std::optional<float> ParseSize(std::u32string_view v) {
    std::string s;
    for (char32_t c : v) {
        // Rejected before the narrowing cast, which could turn another character into a digit.
        if (c > 0x7F) return std::nullopt;
        s.push_back(static_cast<char>(c));
    }
    float f = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), f);
    // The whole value must be a number, so "60px" fails. Writing !(f > 0) also rejects NaN.
    if (ec != std::errc() || end != s.data() + s.size() || !(f > 0) || f > 1000)
        return std::nullopt;
    return f;
}

// Open tags. Bold is a count, so two nested openings need two closings; colours and sizes are
// stacks whose top applies.
struct Styles {
    int bold = 0;
    std::vector<Color> colors;
    std::vector<float> sizes;
};

// Applies one tag body (between < and >); false when it is not a tag we know in this state.
bool ApplyTag(std::u32string_view tag, Styles& st) {
    if (tag == U"b") return ++st.bold, true;
    if (tag == U"/b") return st.bold > 0 ? (--st.bold, true) : false;
    if (tag == U"/color") return st.colors.empty() ? false : (st.colors.pop_back(), true);
    if (tag == U"/size") return st.sizes.empty() ? false : (st.sizes.pop_back(), true);
    if (tag.starts_with(U"color=")) {
        auto c = ParseHexColor(tag.substr(6));
        if (!c) return false;
        st.colors.push_back(*c);
        return true;
    }
    if (tag.starts_with(U"size=")) {
        auto s = ParseSize(tag.substr(5));
        if (!s) return false;
        st.sizes.push_back(*s);
        return true;
    }
    return false;
}

} // namespace

std::vector<StyledChar> ParseMarkup(std::string_view utf8, bool rich) {
    std::u32string text = DecodeUtf8(utf8);
    std::vector<StyledChar> out;
    out.reserve(text.size());
    Styles st;
    constexpr size_t kMaxTag = 24;
    for (size_t i = 0; i < text.size(); ++i) {
        if (rich && text[i] == U'<') {
            size_t close = text.find(U'>', i + 1);
            size_t reopen = text.find(U'<', i + 1);
            // A second < before the > disqualifies the first one, so "<<b>x" keeps one < and still
            // turns bold. ApplyTag comes last because it changes the styles.
            if (close != std::u32string::npos && close - i - 1 <= kMaxTag && close < reopen &&
                ApplyTag(std::u32string_view(text).substr(i + 1, close - i - 1), st)) {
                // The loop's increment then steps past the closing bracket.
                i = close;
                continue;
            }
        }
        StyledChar c;
        c.cp = text[i];
        c.bold = st.bold > 0;
        if (!st.colors.empty()) c.hasColor = true, c.color = st.colors.back();
        if (!st.sizes.empty()) c.size = st.sizes.back();
        out.push_back(c);
    }
    return out;
}

} // namespace engine
