/*
 * Hands each log line to the live captures, then to the optional sink, then to stdout or stderr if
 * it passes the print filter. All of this hangs on one process-wide state object, where captures
 * register themselves on construction and leave on destruction.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {
struct LogState {
    LogLevel printLevel = LogLevel::Info;
    bool quiet = false;
    std::function<void(const LogLine&)> sink;
    std::vector<LogCapture*> captures;
    size_t errors = 0;
    // Loaders log from worker threads during start-up; a sink or capture that logs again
    // re-enters on the same thread.
    std::recursive_mutex lock;
};
// Built on first use, so code that logs during static initialisation finds it ready.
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

// The lock is held while the sink runs, so writes from other threads wait for it. A line that the
// sink itself logs is printed before the line that triggered it.
void Log::Write(LogLevel level, std::string text) {
    auto& s = State();
    std::lock_guard hold(s.lock);
    // Counted ahead of the print filter, so quiet mode does not hide errors from ErrorCount().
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
    std::lock_guard hold(State().lock);
    State().sink = std::move(sink);
}
size_t Log::ErrorCount() {
    std::lock_guard hold(State().lock);
    return State().errors;
}

LogCapture::LogCapture() {
    std::lock_guard hold(State().lock);
    State().captures.push_back(this);
}
LogCapture::~LogCapture() {
    std::lock_guard hold(State().lock);
    auto& c = State().captures;
    // Removed by address rather than popped off the end, so captures may end in any order.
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
