#pragma once
// The heap the first frame's textures come from, faulted in on a worker while the window opens.
// The GL driver allocates each texture's storage with malloc and touches every page of it, so on
// the first frame, with a few megabytes of atlas pages to upload, the page faults cost the main
// thread milliseconds (4-5 ms for one 1316x1320 page under Mesa's software GL). While SDL and the
// driver start (a tenth of a second the main thread spends waiting on them), a worker touches a
// block of heap that the main thread then frees, and the first textures are carved from pages
// already in memory (a free block in the heap serves large requests before any fresh mapping).
// After the first frame what is left of it goes back to the system.
#include <cstddef>
#include <thread>

namespace app {

class StartHeap {
public:
    StartHeap() = default;
    ~StartHeap();
    StartHeap(const StartHeap&) = delete;
    StartHeap& operator=(const StartHeap&) = delete;

    // Before the engine starts: takes `bytes` of heap and starts touching it on a worker.
    void Warm(size_t bytes);
    // Once the window and the renderer are up: waits for the worker, frees the block for reuse.
    void Ready();
    // After the first frame: the free heap goes back to the system.
    void Release();

    bool Warming() const { return block_ != nullptr; }

private:
    char* block_ = nullptr;
    std::thread worker_;
    bool warmed_ = false;
};

} // namespace app
