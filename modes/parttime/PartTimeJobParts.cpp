/*
 * Switches the order's food slots between unanswered and answered, and dresses the customer.
 * SetDefault() prepares a slot for a new order, SetCurrentFood() moves the arrow, and SetState()
 * records the answer and reveals the picture. The customer's look is three names drawn from the
 * wardrobe, whose skins are merged into one before the skeleton gets it. A widget that is not set
 * is simply passed over.
 */
#include "modes/parttime/PartTimeJobParts.h"

#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Sprite.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/UIImage.h"
#include "shell/ItemDecorManager.h"
#include "ui/ImageState.h"
#include "ui/TransformTweenAnim.h"

void FoodOrderSlot::SetImage(const std::string& sprite) {
    if (auto* icon = _icon.Get()) {
        icon->SetSprite(engine::AssetStore::Find<engine::Sprite>(sprite));
        icon->SetPreserveAspect(true);
    }
}

// Marks the slot done for a wrong answer too; only the mark tells the two apart.
void FoodOrderSlot::SetState(bool isAnswer) {
    _isDone = true;
    if (auto* icon = _icon.Get()) icon->SetColor(engine::Color::White());
    if (auto* mark = _iconCheck.Get()) {
        mark->gameObject()->SetActive(true);
        mark->SetState(isAnswer ? IMGState::ON : IMGState::OFF);
    }
    if (auto* pop = _anim.Get()) pop->PlayAnim();
}

void FoodOrderSlot::SetDefault() {
    _isDone = false;
    if (auto* icon = _icon.Get()) icon->SetColor({0, 0, 0, 1});
    if (auto* mark = _iconCheck.Get()) mark->gameObject()->SetActive(false);
    SetCurrentFood(false);
}

void FoodOrderSlot::SetCurrentFood(bool isCurrent) {
    if (auto* a = _arrow.Get()) a->SetActive(isCurrent);
}

bool FoodOrderSlot::ShowsMark() const {
    auto* mark = _iconCheck.Get();
    return mark && mark->gameObject()->ActiveSelf();
}

void CustomerCtrl::RandomizeCharacterSkin() {
    if (!ItemDecorManager::HasInstance()) return;
    const ItemDecorManager* m = ItemDecorManager::Instance();
    const auto* hairs = m->GetItemListByType(TypeItemDecor::hair);
    const auto* bodies = m->GetItemListByType(TypeItemDecor::body);
    const auto* hats = m->GetItemListByType(TypeItemDecor::hat);
    // All three lists are checked before the first draw, so a customer never ends up with half a
    // new look.
    if (!hairs || !bodies || !hats || hairs->empty() || bodies->empty() || hats->empty()) return;
    auto pick = [](const std::vector<ItemDecorData>& list) {
        // The upper bound is left out of the draw, so a list of one entry gives index 0.
        return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))]
            .name;
    };
    baseHair = pick(*hairs);
    baseBody = pick(*bodies);
    baseHat = pick(*hats);
    auto* g = skeleton.Get();
    // The names above are kept even when there is no skeleton to wear them.
    if (!g || !g->SkeletonDataShared()) return;
    const auto& data = *g->SkeletonDataShared();
    engine::Skin combined(CombinedSkin);
    for (const std::string* name : {&baseBody, &baseHat, &baseHair}) {
        if (const engine::Skin* s = data.FindSkin(*name)) {
            combined.AddSkin(*s);
            continue;
        }
        engine::Log::Warning("[CustomerCtrl] Skin '{0}' not found in SkeletonData '{1}'. Skipping.",
                             *name, data.Name);
    }
    g->GetSkeleton().SetSkin(combined);
    // Comes after SetSkin(), so the slots take their pictures from the new skin.
    g->GetSkeleton().SetSlotsToSetupPose();
}
