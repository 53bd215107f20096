#include "app/StartHeap.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdlib>

namespace app {
namespace {
// Above the block's size, so that malloc takes it from the heap; then glibc's start value again
// (main() fixes the trim threshold, which also fixes this one at that value).
constexpr int kWarmMmapThreshold = 64 << 20;
constexpr int kUsualMmapThreshold = 128 << 10;
} // namespace

StartHeap::~StartHeap() {
    Release();
}

void StartHeap::Warm(size_t bytes) {
    if (block_ || bytes == 0) return;
    // Raised for the block alone, so that it comes from the heap: what the workers allocate
    // meanwhile keeps mappings of its own (their heaps would hold on to it once freed).
    if (mallopt(M_MMAP_THRESHOLD, kWarmMmapThreshold) != 1) return;
    block_ = static_cast<char*>(std::malloc(bytes));
    mallopt(M_MMAP_THRESHOLD, kUsualMmapThreshold);
    if (!block_) return;
    warmed_ = true;
    worker_ = std::thread([block = block_, bytes] {
        const size_t page = size_t(sysconf(_SC_PAGESIZE) > 0 ? sysconf(_SC_PAGESIZE) : 4096);
        volatile char* p = block;
        for (size_t at = 0; at < bytes; at += page)
            p[at] = 0;
    });
}

void StartHeap::Ready() {
    if (worker_.joinable()) worker_.join();
    if (!block_) return;
    std::free(block_);
    block_ = nullptr;
    // Free, the block stays in the heap's bins (below the trim threshold main() sets), and the
    // first large blocks the main thread asks for are carved from it before any fresh mapping.
}

void StartHeap::Release() {
    if (worker_.joinable()) worker_.join();
    std::free(block_);
    block_ = nullptr;
    if (!warmed_) return;
    warmed_ = false;
    malloc_trim(0);
}

} // namespace app
