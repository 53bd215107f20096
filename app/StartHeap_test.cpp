#include "app/StartHeap.h"

#include <gtest/gtest.h>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace app {
namespace {

size_t MappedBytes() {
    return mallinfo2().hblkhd; // bytes malloc holds in mappings of their own
}

// Pages of [p, p + bytes) in memory, out of all of them.
std::pair<size_t, size_t> Resident(const void* p, size_t bytes) {
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    auto start = reinterpret_cast<uintptr_t>(p) / page * page;
    auto end = (reinterpret_cast<uintptr_t>(p) + bytes + page - 1) / page * page;
    std::vector<unsigned char> in((end - start) / page);
    if (mincore(reinterpret_cast<void*>(start), end - start, in.data()) != 0) return {0, 1};
    size_t n = 0;
    for (unsigned char c : in)
        n += c & 1;
    return {n, in.size()};
}

TEST(StartHeapTest, FirstTexturesComeFromPagesAlreadyInMemory) {
    constexpr size_t kPage = 7u << 20; // one atlas page of RGBA
    StartHeap heap;
    heap.Warm(24u << 20);
    if (!heap.Warming()) GTEST_SKIP() << "malloc takes no heap tuning here (sanitizer build)";
    heap.Ready();

    const size_t mappedBefore = MappedBytes();
    auto* texture = static_cast<char*>(std::malloc(kPage));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(MappedBytes(), mappedBefore) << "carved from the heap, not mapped";
    auto [resident, pages] = Resident(texture, kPage);
    EXPECT_EQ(resident, pages) << "the worker faulted the block in";
    std::free(texture);

    // Larger than anything free in the heap: the block did not leave malloc taking large blocks
    // from the heap, where the workers' heaps would keep them after they are freed.
    constexpr size_t kLarge = 40u << 20;
    auto* later = static_cast<char*>(std::malloc(kLarge));
    ASSERT_NE(later, nullptr);
    EXPECT_GE(MappedBytes(), mappedBefore + kLarge) << "large blocks map their own pages";
    std::free(later);
    heap.Release();
    heap.Release(); // twice is harmless
}

} // namespace
} // namespace app
