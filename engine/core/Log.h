#pragma once
// The engine log: three levels, `{0}` placeholders formatted with fmt, and a capture sink for
// tests.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    template <typename... A> static void Info(std::string_view f, A&&... a) {
        Write(LogLevel::Info, Format(f, std::forward<A>(a)...));
    }
    template <typename... A> static void Warning(std::string_view f, A&&... a) {
        Write(LogLevel::Warning, Format(f, std::forward<A>(a)...));
    }
    template <typename... A> static void Error(std::string_view f, A&&... a) {
        Write(LogLevel::Error, Format(f, std::forward<A>(a)...));
    }
    static void Write(LogLevel level, std::string text);

    // Lines below this level are not printed (they still reach captures and the sink).
    static void SetPrintLevel(LogLevel level);
    static void SetQuiet(bool quiet);
    // One extra listener (the monkey and the scenario runner watch for errors).
    static void SetSink(std::function<void(const LogLine&)> sink);
    static size_t ErrorCount();

    template <typename... A> static std::string Format(std::string_view f, A&&... a) {
        if constexpr (sizeof...(A) == 0) {
            return std::string(f);
        } else {
            try {
                return fmt::vformat(f, fmt::make_format_args(a...));
            } catch (const fmt::format_error&) {
                return std::string(f); // a bad pattern must never take the game down
            }
        }
    }
};

// Collects every log line while alive; nests (innermost and outer captures all see lines).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::vector<LogLine>& Lines() const { return lines_; }
    bool Contains(std::string_view text, LogLevel level) const;
    bool Contains(std::string_view text) const;
    size_t Count(LogLevel level) const;
    void Clear() { lines_.clear(); }

private:
    friend class Log;
    std::vector<LogLine> lines_;
};

} // namespace engine
