/*
 * Keeps the shown pet equal to the one in the wardrobe save. Start builds the table of pet parts,
 * registers for the change event and applies the current pet once. From then on each event leads
 * through ChangePet, which decides whether a pet is shown, to ChangeSkin, which sets its parts,
 * mouth point and skin.
 */
#include "live/pet/PetDecor.h"

#include "core/DataManager.h"
#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/RectTransform.h"
#include "live/pet/PetCtrl.h"
#include "shell/DataManagerComponent.h"
#include "shell/ItemDecorManager.h"
#include "shell/Observer.h"

namespace Pet {

void PetDecor::Awake() {
    type = TypeItemDecor::pet;
}

void PetDecor::OnEnable() {
    type = TypeItemDecor::pet;
}

void PetDecor::Start() {
    _skinDict.clear();
    // The index is the pet id, so gaps are skipped without moving the others: with entry 1 unset,
    // the keys are 0 and 2.
    for (size_t i = 0; i < skinObjects.size(); ++i)
        if (skinObjects[i]) _skinDict[static_cast<int32_t>(i)] = skinObjects[i];
    // The flag prevents a second registration and tells OnDestroy whether there is one to remove.
    if (Observer::HasInstance() && !_listening) {
        _listening = true;
        Observer::Instance()->AddObserver(ObserverTopics::OnChangePet,
                                          {this, &PetDecor::ChangePet});
    }
    // The event reports only later changes, so the pet already worn is applied here.
    ChangePet();
}

void PetDecor::OnDestroy() {
    if (_listening && Observer::HasInstance())
        Observer::Instance()->RemoveObserver(ObserverTopics::OnChangePet,
                                             {this, &PetDecor::ChangePet});
    _listening = false;
}

void PetDecor::ChangePet() {
    // The wardrobe's save (the running one, or the one a test gave the manager).
    auto* decor = ItemDecorManager::Find();
    DataManager* save = decor                                 ? decor->Data()
                        : DataManagerComponent::HasInstance() ? DataManagerComponent::Current()
                                                              : nullptr;
    engine::GameObject* obj = petObj.Get();
    if (!save || !obj) return;
    const auto& worn = save->SkinCollectionSavegame().EquippedPet;
    // No record of a worn pet leaves the object as it is; only the NoPet id hides it.
    if (!worn || worn->Type != TypeItemDecor::pet) return;
    obj->SetActive(worn->Id != NoPet);
    if (worn->Id != NoPet) ChangeSkin(*worn);
}

void PetDecor::ChangeSkin(const SkinSavegame& entry) {
    for (auto& [id, rect] : _skinDict)
        if (auto* r = rect.Get()) r->gameObject()->SetActive(id == entry.Id);
    if (auto* pet = petCtrl.Get()) {
        auto it = _skinDict.find(entry.Id);
        if (it != _skinDict.end() && it->second) pet->SetMPoint(it->second.Get());
    }
    auto* decor = ItemDecorManager::Find();
    const ItemDecorData* item =
        decor ? decor->GetItemDecorData(TypeItemDecor::pet, entry.Id) : nullptr;
    if (!item) {
        // A pet the catalogue does not know would show as a bare face: show no pet instead.
        engine::Log::Warning("Pet {0} is not in the pet catalogue; no pet shown", entry.Id);
        if (auto* obj = petObj.Get()) obj->SetActive(false);
        return;
    }
    engine::SkeletonGraphic* g = skeleton.Get();
    if (!g || !g->SkeletonDataShared()) return;
    // Starts from an empty skin so that nothing of the former pet is carried over into the new
    // one.
    petSkin = engine::Skin("petskin");
    if (const engine::Skin* s = g->GetSkeleton().FindSkin(item->name)) petSkin.AddSkin(*s);
    g->GetSkeleton().SetSkin(petSkin);
    g->GetSkeleton().SetSlotsToSetupPose();
    _skinName = item->name;
}

} // namespace Pet
