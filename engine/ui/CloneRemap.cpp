/*
 * Finds the counterpart of a template's object or component inside its clone purely by position,
 * so the clone must still have the template's child and component order.
 */
#include "engine/ui/CloneRemap.h"

#include <typeindex>

namespace engine {

GameObject* RemapObject(const GameObject* original, GameObject* clone, GameObject* target) {
    if (!original || !clone || !target) return target;
    std::vector<int> path; // child indices from original down to target
    const GameObject* g = target;
    while (g && g != original) {
        path.push_back(g->SiblingIndex());
        g = g->Parent();
    }
    if (g != original) return target; // outside the template: keep pointing at it
    GameObject* at = clone;
    // Indices were gathered from the target upwards, so they are replayed in reverse: child 1 of
    // child 2 is stored as {1, 2}.
    for (auto it = path.rbegin(); it != path.rend() && at; ++it)
        at = at->Child(static_cast<size_t>(*it));
    return at ? at : target;
}

Component* RemapComponent(const GameObject* original, GameObject* clone, Component* target) {
    if (!target) return nullptr;
    GameObject* from = target->gameObject();
    GameObject* to = RemapObject(original, clone, from);
    if (to == from) return target;
    std::type_index type = typeid(*target);
    // Counts earlier components of exactly the same type; with rank 1, the search below skips one
    // match and takes the second.
    int rank = 0;
    for (auto& c : from->Components()) {
        const Component& comp = *c;
        if (&comp == target) break;
        if (std::type_index(typeid(comp)) == type) ++rank;
    }
    for (auto& c : to->Components()) {
        const Component& comp = *c;
        if (std::type_index(typeid(comp)) == type && rank-- == 0) return c.get();
    }
    return target;
}

} // namespace engine
