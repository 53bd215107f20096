#pragma once
// Helpers for Component::OnCloned: a widget cloned from a template must point at the copies of
// the objects it referenced inside the template, not at the template's own objects.
#include "engine/core/GameObject.h"

#include <typeinfo>
#include <vector>

namespace engine {

// The object in `clone`'s subtree that sits where `target` sits below `original` (or `original`
// itself); `target` unchanged when it is not inside `original`'s subtree.
GameObject* RemapObject(const GameObject* original, GameObject* clone, GameObject* target);
// Same for a component: the component of the same type and rank on the remapped object.
Component* RemapComponent(const GameObject* original, GameObject* clone, Component* target);

template <typename T> T* Remap(const Component& original, const Component& clone, T* target) {
    if (!target) return nullptr;
    Component* c = RemapComponent(original.gameObject(), clone.gameObject(), target);
    return dynamic_cast<T*>(c);
}

} // namespace engine
