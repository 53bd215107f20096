#pragma once
// When the process started, for start-up figures (the bench scenes' first_frame_ms). Captured by
// a static initialiser that runs before every other one of the executable, so it misses only the
// loader's work before static initialisation.
namespace app {

// Milliseconds since the process started.
double MsSinceProcessStart();

} // namespace app
