/*
 * Turns a DateTime into its ISO text and back, accepting only real calendar dates on the way in.
 */
#include "core/DateTime.h"

#include <fmt/format.h>

namespace {
bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// Expects m in 1..12, because it indexes the table with m - 1. FromIso guarantees this by testing
// the month earlier in the same || chain.
int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// Reads exactly n digits at pos; false if any is not a digit.
bool Digits(std::string_view s, size_t pos, size_t n, int32_t& out) {
    if (pos + n > s.size()) return false;
    out = 0;
    for (size_t i = pos; i < pos + n; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}
} // namespace

std::string DateTime::ToIso() const {
    std::string out =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year, Month, Day, Hour, Minute, Second);
    if (Ticks > 0) {
        std::string frac = fmt::format("{:07}", Ticks);
        // Ticks of 2500000 become "2500000" and then ".25". The loop must end, as a value above
        // zero has a non-zero digit.
        while (frac.back() == '0')
            frac.pop_back();
        out += "." + frac;
    }
    return out;
}

std::optional<DateTime> DateTime::FromIso(std::string_view s) {
    DateTime d;
    if (s.size() < 19 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' || s[16] != ':')
        return std::nullopt;
    if (!Digits(s, 0, 4, d.Year) || !Digits(s, 5, 2, d.Month) || !Digits(s, 8, 2, d.Day) ||
        !Digits(s, 11, 2, d.Hour) || !Digits(s, 14, 2, d.Minute) || !Digits(s, 17, 2, d.Second))
        return std::nullopt;
    if (d.Year < 1 || d.Month < 1 || d.Month > 12 || d.Day < 1 ||
        d.Day > DaysInMonth(d.Year, d.Month) || d.Hour > 23 || d.Minute > 59 || d.Second > 59)
        return std::nullopt;
    if (s.size() == 19) return d;
    size_t n = s.size() - 20;
    // A bare trailing dot gives n = 0 and is rejected.
    if (s[19] != '.' || n < 1 || n > 7 || !Digits(s, 20, n, d.Ticks)) return std::nullopt;
    // Scales short fractions to seven digits: ".25" reads as 25 and is multiplied by ten five
    // times, giving 2500000.
    for (size_t i = n; i < 7; ++i)
        d.Ticks *= 10;
    return d;
}
