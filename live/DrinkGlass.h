#pragma once
// The one drink glass of the game, as the drink recipe pours it: the glass's back, the drink
// inside up to a level, ice and straw, and the glass's front with its outline drawn over them.
// The live table, the completed screen and the results table build it here, so the glass the
// player filled is the glass on the table and in her hand down to the last sip.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <string>

namespace engine {
class UIImage;
}

namespace drink_glass {

// The glass's own units (the drink recipe draws it at this size).
constexpr engine::Vec2 kSize{460, 740};
// The drink column: its floor (from the glass's centre), width and height when full.
constexpr float kFloor = -290, kWidth = 360, kFull = 570;
// The size every drink's picture (its ItemIMG, the poured colour) is drawn at.
constexpr engine::Vec2 kDrinkPicture{160, 240};

// The drink's surface at `level` (0 empty .. 1 full), from the glass's centre.
constexpr float Surface(float level) {
    return kFloor + level * kFull;
}

struct Glass {
    engine::GameObject* root = nullptr;   // `size` tall on its parent; the glass scaled into it
    engine::GameObject* inside = nullptr; // between back and front: drink, ice and straw go here
};

// A glass `height` tall centred on `pos` (bottom-centre anchor of the parent).
Glass Build(const std::string& name, engine::GameObject* parent, engine::Vec2 pos, float height);

// The drink up to `level` inside the glass, in its own object `name` under `inside` (a mask
// over the drink picture with the surface's shine on top). Returns the drink picture.
engine::UIImage* AddDrink(engine::GameObject* inside, const std::string& name, float level);

// Ice cubes and the straw, placed as the drink recipe leaves them.
engine::UIImage* AddIce(engine::GameObject* parent, const std::string& name, engine::Vec2 pos,
                        float degrees);
engine::UIImage* AddStraw(engine::GameObject* inside);

} // namespace drink_glass
