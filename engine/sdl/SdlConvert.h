#pragma once
// Conversions from engine types to SDL's, shared by the render backend and the bare draw loop so
// both produce the same pixels.
#include "engine/core/Platform.h"

#include <SDL.h>

#include <cmath>

namespace engine {

inline Uint8 ToByte(float v) {
    return Uint8(std::lround(Clamp01(v) * 255.0f));
}

inline SDL_Color ToSdlColor(const Color& c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

inline SDL_Vertex ToSdlVertex(const Vertex& v) {
    return {{v.pos.x, v.pos.y}, ToSdlColor(v.color), {v.uv.x, v.uv.y}};
}

} // namespace engine
