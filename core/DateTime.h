#pragma once
// A calendar date-time without a zone, as the save file stores it: "YYYY-MM-DDTHH:MM:SS" with an
// optional fraction of up to seven digits. The zero value is midnight of 1 January of year 1.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct DateTime {
    int32_t Year = 1;
    int32_t Month = 1;
    int32_t Day = 1;
    int32_t Hour = 0;
    int32_t Minute = 0;
    int32_t Second = 0;
    int32_t Ticks = 0; // fraction of the second in 100 ns units (0 .. 9999999)

    bool operator==(const DateTime&) const = default;

    std::string ToIso() const;
    // None when the text is not a valid date-time of that form.
    static std::optional<DateTime> FromIso(std::string_view text);
};
