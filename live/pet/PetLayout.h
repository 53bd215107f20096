#pragma once
// The pet as every live session shows it: its skeleton with the pet's machine, states, drag and
// wardrobe look, and one mouth point per pet. The pet sits on its root (the rectangle's bottom
// centre) at `pos` of the parent's anchor.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace Pet {

class PetDecor;

inline constexpr engine::Vec2 kPetSize{240, 320};

// Builds "Pet" under parent; null (logged once by the asset store) without the pet skeleton.
PetDecor* BuildPet(engine::GameObject* parent, engine::Vec2 anchor, engine::Vec2 pos);

} // namespace Pet
