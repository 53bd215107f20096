#pragma once
// The drink inside the glass of the cooking live session: the drink's own colour picture (the
// ingredient's ItemIMG, a flat swatch) poured into the glass's shape up to a level, made once per
// cup state. The glass narrows toward its foot, so a plain rectangle would spill over its walls.
#include "engine/core/Math.h"
#include "engine/core/Sprite.h"

#include <memory>
#include <string>

// The inside of the glass picture, in its normalised space (x right, y down from the top).
struct CupShape {
    float top = 0, bottom = 1;             // rim and floor
    float topLeft = 0, topRight = 1;       // walls at the rim
    float bottomLeft = 0, bottomRight = 1; // walls at the floor
    float corner = 0;                      // rounding of the floor's corners (of the width)
};

// The glass picture "cup_glass", 5 units inside its outline.
CupShape GlassCupShape();

// A picture the size of the glass with `fill` filling it from the floor to `level` (0 empty, 1
// at the rim); the swatch's top edge (its highlight) sits on the surface. None when the swatch
// has no pixels to read (then the caller shows the swatch itself).
std::shared_ptr<const engine::Sprite> PourIntoCup(const engine::Sprite& fill, const CupShape& cup,
                                                  float level, engine::Vec2 glassSize,
                                                  const std::string& name);
