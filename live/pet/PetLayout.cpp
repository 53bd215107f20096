/*
 * Assembles the pet object in code: skeleton, controller, states, machine, drag handling, decor
 * and mouth points, wired together through their public fields. A static initializer also
 * registers the skeleton, animations, skins and sounds the pet needs, under one owner name.
 * BuildPet hands back the decor component, or null when the skeleton data cannot be set.
 */
#include "live/pet/PetLayout.h"

#include "core/ContentNeeds.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/AssetStore.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/RectTransform.h"
#include "live/pet/PetCtrl.h"
#include "live/pet/PetDecor.h"
#include "live/pet/PetDragCtrl.h"
#include "live/pet/PetStateMachine.h"
#include "live/pet/PetStates.h"

namespace Pet {

namespace {
constexpr int kPets = 4;
// The mouth bone sits this high above the skeleton's root, whose box starts 24 below it; the
// graphic draws the 300 x 400 box into kPetSize.
constexpr float kMouthY = (14 + 96 + 28 + 24) * (kPetSize.x / 300.0f);

// The constant exists for its initializer, which registers the lambda during static
// initialization; its value is not read.
[[maybe_unused]] const bool kNeeds = ContentNeeds::Register([] {
    const std::string who = "PetLayout";
    ContentNeeds::Skeleton("pet", who);
    for (const char* a : {PetCtrl::IDLE, PetCtrl::CHEW, PetCtrl::TOUCH, PetCtrl::HAPPY})
        ContentNeeds::Animation("pet", a, who);
    for (const char* skin : {"pet/cat", "pet/dog", "pet/bunny", "pet/hamster"})
        ContentNeeds::Skin("pet", skin, who);
    for (const char* clip : {"pet-touch", "pet-chew", "pet-cute", "pet-happy"})
        ContentNeeds::Sound(clip, who);
});
} // namespace

PetDecor* BuildPet(engine::GameObject* parent, engine::Vec2 anchor, engine::Vec2 pos) {
    auto* go = engine::NewUIObject("Pet", parent);
    engine::RectOf(go)->Place(anchor, pos, kPetSize, {0.5f, 0});
    auto* g = go->AddComponent<engine::SkeletonGraphic>();
    // Checked before anything else is added, so a failure has just this one object to destroy.
    if (!g->SetSkeletonData(std::string("pet"))) {
        engine::GameObject::Destroy(go);
        return nullptr;
    }
    g->SetRaycastTarget(true); // the pet is picked up where it is drawn
    auto* pet = go->AddComponent<PetCtrl>();
    pet->_skeleton = g;
    // The states go on before the machine, whose BuildStates collects those GetComponent finds at
    // that moment and is not run again once its map is filled.
    go->AddComponent<PetIdleState>()->_stateName = PetStateMachine::IdleState;
    go->AddComponent<PetEatState>()->_stateName = PetStateMachine::EatingState;
    go->AddComponent<PetAfterEatState>()->_stateName = PetStateMachine::AfterEatState;
    auto* drag = go->AddComponent<PetDragState>();
    drag->_stateName = PetStateMachine::DragState;
    go->AddComponent<PetStateMachine>();
    auto* ctrl = go->AddComponent<PetDragCtrl>();
    ctrl->_touchPet = engine::AssetStore::Find<engine::AudioClip>("pet-touch");
    drag->_drag = ctrl;
    go->AddComponent<PetDragPointerInput>();
    auto* decor = go->AddComponent<PetDecor>();
    decor->petObj = go;
    decor->skeleton = g;
    decor->petCtrl = pet;
    for (int i = 0; i < kPets; ++i) {
        auto* mouth = engine::NewUIObject("Mouth_" + std::to_string(i), go);
        // kMouthY is 162 * (240 / 300) = 129.6 above the pet's bottom centre. All the points start
        // at this same place.
        engine::RectOf(mouth)->Place({0.5f, 0}, {0, kMouthY}, {40, 40});
        decor->skinObjects.emplace_back(engine::RectOf(mouth));
    }
    return decor;
}

} // namespace Pet
