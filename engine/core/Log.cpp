#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {
struct LogState {
    LogLevel printLevel = LogLevel::Info;
    bool quiet = false;
    std::function<void(const LogLine&)> sink;
    std::vector<LogCapture*> captures;
    size_t errors = 0;
};
LogState& State() {
    static LogState s;
    return s;
}
const char* Prefix(LogLevel l) {
    switch (l) {
    case LogLevel::Warning:
        return "[warn] ";
    case LogLevel::Error:
        return "[error] ";
    default:
        return "";
    }
}
} // namespace

void Log::Write(LogLevel level, std::string text) {
    auto& s = State();
    if (level == LogLevel::Error) ++s.errors;
    LogLine line{level, std::move(text)};
    for (auto* c : s.captures)
        c->lines_.push_back(line);
    if (s.sink) s.sink(line);
    if (!s.quiet && level >= s.printLevel) {
        std::fprintf(level == LogLevel::Info ? stdout : stderr, "%s%s\n", Prefix(level),
                     line.text.c_str());
    }
}

void Log::SetPrintLevel(LogLevel level) {
    State().printLevel = level;
}
void Log::SetQuiet(bool quiet) {
    State().quiet = quiet;
}
void Log::SetSink(std::function<void(const LogLine&)> sink) {
    State().sink = std::move(sink);
}
size_t Log::ErrorCount() {
    return State().errors;
}

LogCapture::LogCapture() {
    State().captures.push_back(this);
}
LogCapture::~LogCapture() {
    auto& c = State().captures;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}
bool LogCapture::Contains(std::string_view text, LogLevel level) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.level == level && l.text.find(text) != std::string::npos;
    });
}
bool LogCapture::Contains(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.text.find(text) != std::string::npos; });
}
size_t LogCapture::Count(LogLevel level) const {
    return std::count_if(lines_.begin(), lines_.end(),
                         [&](const LogLine& l) { return l.level == level; });
}

} // namespace engine
