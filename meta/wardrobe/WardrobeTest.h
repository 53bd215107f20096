#pragma once
// Shared by the wardrobe's tests: GameTest's whole screens plus the wardrobe's manager with the
// shipped catalogues, and a streamer skeleton on a picture for watching what she wears.
#include "engine/core/Sprite.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "live/DecorItem.h"
#include "shell/GameTest.h"
#include "shell/ItemDecorManager.h"
#include "shell/NotifyCtrl.h"
#include "shell/Scenes.h"
#include "shell/UIManager.h"

#include <string>

class WardrobeTest : public GameTest {
protected:
    WardrobeTest() : GameTest(Screens()) {}

    void SetUp() override {
        GameTest::SetUp();
        engine::SkeletonLoader::Register();
        // Pictures by name only: enough to see which one a place shows.
        engine::AssetStore::RegisterLoader<engine::Sprite>([](const std::string& n) {
            auto s = std::make_shared<engine::Sprite>();
            s->name = n;
            s->size = {100, 100};
            return s;
        });
        auto* go = engine::GameObject::Create("DecorManagers");
        go->SetActive(false);
        go->AddComponent<SceneSingletonRegistrar>();
        go->AddComponent<ItemDecorManager>();
        go->SetActive(true);
        ui = canvas->AddComponent<UIManager>();
        ui->_notifyCtrl = scenes::BuildNotify(canvas);
    }

    // The toast shown since the last call ("" when none).
    std::string TakeToast() {
        auto* n = ui->Notify();
        std::string text = n->gameObject()->ActiveSelf() ? n->_message->GetText() : "";
        n->gameObject()->SetActive(false);
        n->_message->SetText("");
        return text;
    }

    ItemDecorManager& Decor() { return *ItemDecorManager::Instance(); }

    // A streamer on the canvas that shows the wardrobe.
    DecorItem* Streamer(const std::string& name) {
        auto* go = engine::NewUIObject(name, canvas);
        auto* g = go->AddComponent<engine::SkeletonGraphic>();
        g->SetSkeletonData(std::string("streamer"));
        return DecorItem::AddTo(go, TypeItemDecor::body);
    }
    // The sprite the skeleton draws in a slot (empty when nothing).
    static std::string SlotSprite(DecorItem* d, const char* slot) {
        engine::Slot* s = d->skeleton.Get()->GetSkeleton().FindSlot(slot);
        return s && s->Attachment ? s->Attachment->Sprite : std::string();
    }

    UIManager* ui = nullptr;
};
