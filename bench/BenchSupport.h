#pragma once
// Shared by the frame benchmarks: milliseconds, percentiles, and the frame as plain SDL would
// draw it (the bare loop the engine's render time is compared against).
#include "engine/sdl/SdlBareDraw.h"
#include "engine/sdl/SdlConvert.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/ui/Runtime.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

namespace bench {

inline double Ms(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// CPU time of the whole process (every thread, a software GL's drawing threads too) in ms:
// what a frame costs the machine, far less bent by other load than the wall clock.
inline double ProcessCpuMs() {
    return double(std::clock()) * 1000.0 / double(CLOCKS_PER_SEC);
}

// The value below which a share p of the samples lie.
inline double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

inline double Mean(const std::vector<double>& v) {
    if (v.empty()) return 0;
    double sum = 0;
    for (double x : v)
        sum += x;
    return sum / static_cast<double>(v.size());
}

// The engine's clear, the quads, present.
inline void BareFrame(engine::SdlRenderBackend& backend, const std::vector<engine::BareQuad>& quads,
                      engine::BareScratch& scratch) {
    SDL_Renderer* r = backend.NativeRenderer();
    engine::RectI vp = backend.Viewport();
    SDL_Rect rect{vp.x, vp.y, vp.w, vp.h};
    SDL_RenderSetViewport(r, &rect);
    SDL_Color c = engine::ToSdlColor(engine::Runtime::Options().clearColor);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    SDL_RenderClear(r);
    engine::DrawBareQuads(r, quads, engine::BareBatching::ByTexture, scratch);
    SDL_RenderPresent(r);
}

} // namespace bench
