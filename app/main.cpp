// nomcast: the game. Plays in a window, or headless for scripts, demos, autoplay and benchmarks.
#include "app/App.h"

#include <malloc.h>

int main(int argc, char** argv) {
    // glibc hands freed heap back to the kernel as soon as the top of the heap is free, and the
    // GL driver faults it straight back in on the next frame: with frames that allocate and free
    // a few megabytes, a third of the main thread went to page faults and heap trimming. Keep up
    // to 64 MB of freed heap around instead (peak memory does not change, only how often the
    // same pages are returned and taken again).
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    return app::Main(argc, argv);
}
