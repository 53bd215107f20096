// nomcast: the game. Plays in a window, or headless for scripts, demos, autoplay and benchmarks.
#include "app/App.h"

int main(int argc, char** argv) {
    return app::Main(argc, argv);
}
