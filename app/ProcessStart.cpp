#include "app/ProcessStart.h"

#include <chrono>

namespace app {
namespace {
struct StartStamp {
    std::chrono::steady_clock::time_point at = std::chrono::steady_clock::now();
};
// 101 is the earliest priority a program may use: constructed before any default-priority object.
__attribute__((init_priority(101))) StartStamp g_start;
} // namespace

double MsSinceProcessStart() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - g_start.at)
        .count();
}

} // namespace app
