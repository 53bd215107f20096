#pragma once
// Shows the pet worn in the wardrobe: hidden for "no pet" (id -1), else its skin ("petskin" made
// from the skin named after the pet item) and its own parts and mouth point (skinObjects, one
// rectangle per pet id). A worn pet the wardrobe catalogue does not know hides the pet and is
// logged. Changes at once on every wardrobe equip ("OnChangePet").
#include "core/SaveEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/skeleton/Skin.h"

#include <map>
#include <vector>

namespace engine {
class RectTransform;
class SkeletonGraphic;
} // namespace engine
struct SkinSavegame;

namespace Pet {

class PetCtrl;

class PetDecor : public engine::Component {
public:
    static constexpr int32_t NoPet = -1;

    TypeItemDecor type = TypeItemDecor::pet;
    engine::Handle<engine::GameObject> petObj;
    engine::Handle<engine::SkeletonGraphic> skeleton;
    engine::Handle<PetCtrl> petCtrl;
    std::vector<engine::Handle<engine::RectTransform>> skinObjects; // by pet id
    engine::Skin petSkin{"petskin"};

    void ChangePet();
    void ChangeSkin(const SkinSavegame& entry);
    // The skin name applied last (empty before any).
    const std::string& SkinName() const { return _skinName; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::map<int32_t, engine::Handle<engine::RectTransform>> _skinDict;
    std::string _skinName;
    bool _listening = false;
};

} // namespace Pet
