#include "app/StartHeap.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdlib>

namespace app {
namespace {
// Below this, allocations come from the heap while the first frame is made (the largest atlas
// page is 1320x1320 RGBA, 7 MB). glibc's own value, to go back to afterwards: main() fixes the
// trim threshold, which also fixes this one at its start value.
constexpr int kWarmMmapThreshold = 64 << 20;
constexpr int kUsualMmapThreshold = 128 << 10;
} // namespace

StartHeap::~StartHeap() {
    Ready();
}

void StartHeap::Warm(size_t bytes) {
    if (block_ || bytes == 0) return;
    raised_ = mallopt(M_MMAP_THRESHOLD, kWarmMmapThreshold) == 1;
    if (!raised_) return;
    block_ = static_cast<char*>(std::malloc(bytes));
    if (!block_) return;
    worker_ = std::thread([block = block_, bytes] {
        const size_t page = size_t(sysconf(_SC_PAGESIZE) > 0 ? sysconf(_SC_PAGESIZE) : 4096);
        volatile char* p = block;
        for (size_t at = 0; at < bytes; at += page)
            p[at] = 0;
    });
}

void StartHeap::Ready() {
    if (worker_.joinable()) worker_.join();
    std::free(block_);
    block_ = nullptr;
}

void StartHeap::Release() {
    Ready();
    if (!raised_) return;
    raised_ = false;
    mallopt(M_MMAP_THRESHOLD, kUsualMmapThreshold);
    malloc_trim(0);
}

} // namespace app
