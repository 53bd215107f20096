/*
 * Keeps the streamer's skeleton, the table picture and the room picture in step with what
 * ItemDecorManager reports as shown. DressTree finds the objects to dress and AddTo gives each a
 * component and a kind. From then on both being enabled and the purchase topic lead to ChangeSkin,
 * which asks the manager afresh each time. The kind decides whether the skeleton or the image
 * handle is used.
 */
#include "live/DecorItem.h"

#include "engine/core/Sprite.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "shell/ItemDecorManager.h"
#include "shell/Observer.h"
#include "ui/FitToScreen.h"

#include <vector>

DecorItem* DecorItem::AddTo(engine::GameObject* go, TypeItemDecor type) {
    if (!go) return nullptr;
    auto* d = go->AddComponent<DecorItem>();
    // The kind must be set before ChangeSkin runs: it defaults to body, and a picture object
    // without a skeleton would then return undrawn.
    d->type = type;
    d->FindParts();
    d->ChangeSkin();
    return d;
}

int DecorItem::DressTree(engine::GameObject* root) {
    if (!root) return 0;
    int added = 0;
    std::vector<engine::SkeletonGraphic*> skeletons;
    root->GetComponentsInChildren(skeletons, true);
    for (auto* g : skeletons) {
        const auto& data = g->SkeletonDataShared();
        auto* go = g->gameObject();
        // Objects that already have a DecorItem are passed over, so dressing the same tree twice
        // adds nothing the second time.
        if (!data || data->Name != "streamer" || go->GetComponent<DecorItem>() ||
            go->GetComponent<KeepsOwnLook>())
            continue;
        AddTo(g->gameObject(), TypeItemDecor::body);
        ++added;
    }
    std::vector<engine::UIImage*> images;
    root->GetComponentsInChildren(images, true);
    for (auto* img : images) {
        const auto& sprite = img->GetSprite();
        if (!sprite || img->gameObject()->GetComponent<DecorItem>()) continue;
        // Only the full pictures: icons of the room elsewhere (a button face) stay as drawn.
        auto* rt = engine::RectOf(img->gameObject());
        if (!rt || rt->LocalRect().w < 1000) continue;
        if (sprite->name == "room_stream")
            AddTo(img->gameObject(), TypeItemDecor::bg);
        else if (sprite->name == "table_top")
            AddTo(img->gameObject(), TypeItemDecor::table);
        else
            continue;
        ++added;
    }
    return added;
}

void DecorItem::Awake() {
    FindParts();
}

void DecorItem::FindParts() {
    if (!image.Get()) image = gameObject()->GetComponent<engine::UIImage>();
    if (!skeleton.Get()) skeleton = gameObject()->GetComponent<engine::SkeletonGraphic>();
}

void DecorItem::OnEnable() {
    // The flag keeps one registration per enabled spell. With no Observer yet it stays false, so
    // the next enabling tries again.
    if (!_listening && Observer::HasInstance()) {
        Observer::Instance()->AddObserver(ObserverTopics::OnBuyDecorItem,
                                          {this, &DecorItem::OnBuyDecorItem});
        _listening = true;
    }
    // Purchases made while this was disabled were not heard, so the look is read again here.
    ChangeSkin();
}

void DecorItem::OnDisable() {
    if (_listening && Observer::HasInstance())
        Observer::Instance()->RemoveObserver(ObserverTopics::OnBuyDecorItem,
                                             {this, &DecorItem::OnBuyDecorItem});
    // Cleared even when the Observer is already gone, so a later enabling registers anew.
    _listening = false;
}

void DecorItem::OnBuyDecorItem() {
    ChangeSkin();
}

void DecorItem::ChangeSkin() {
    if (!ItemDecorManager::HasInstance()) return;
    const ItemDecorManager* m = ItemDecorManager::Instance();
    auto names = m->ShownCharacterSkins();
    baseSkin = names[0];
    baseHat = names[1];
    baseHair = names[2];
    switch (type) {
    case TypeItemDecor::hair:
    case TypeItemDecor::body:
    case TypeItemDecor::hat: {
        auto* g = skeleton.Get();
        if (!g || !g->SkeletonDataShared()) return;
        engine::Skin combined(CombinedSkin);
        // A name the skeleton doesn't know is skipped, and the remaining parts are still combined.
        for (const std::string* name : {&baseSkin, &baseHat, &baseHair})
            if (const engine::Skin* s = g->GetSkeleton().FindSkin(*name)) combined.AddSkin(*s);
        g->GetSkeleton().SetSkin(combined);
        g->GetSkeleton().SetSlotsToSetupPose();
        break;
    }
    case TypeItemDecor::table:
    case TypeItemDecor::bg: {
        auto* img = image.Get();
        const ItemDecorData* d = m->ShownItem(type);
        // With no item shown or no sprite named, the picture already on the object stays.
        if (!img || !d || d->sprite.empty()) return;
        img->SetSprite(d->sprite);
        if (type == TypeItemDecor::bg)
            if (auto* fit = gameObject()->GetComponent<FitToScreen>()) fit->Fit();
        break;
    }
    case TypeItemDecor::pet:
        break;
    }
}
