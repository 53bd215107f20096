#pragma once
// Shared helpers of the three singleton kinds.
#include "engine/core/GameObject.h"

#include <string>
#include <typeinfo>

namespace singleton_support {

// The readable class name of T ("UIManager"), used to name objects made for a singleton.
std::string TypeName(const std::type_info& type);

// The scene root above obj (obj itself when it is a root).
engine::GameObject* RootOf(engine::GameObject* obj);

// Moves obj's root to the persistent scene. Singletons call it from Start, never from Awake:
// Awake can run inside the scene's activation walk, and moving a root then would make the walk
// skip the next root.
void SurviveSceneLoads(engine::GameObject* obj);

} // namespace singleton_support
