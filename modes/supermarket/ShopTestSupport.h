#pragma once
// Shared by the supermarket tests: the meta fixture's world (managers, save, audio, event bus)
// plus the screen manager with its toast line, made-up pictures named as asked, the shipped
// skeletons, scripted rewarded ads, and helpers that find a shelf place by its product.
// Header-only; only the tests include it.
#include "core/DataManager.h"
#include "core/SupermarketItemData.h"
#include "core/SupermarketItemSO.h"
#include "engine/core/Sprite.h"
#include "engine/skeleton/SkeletonLoader.h"
#include "engine/ui/Text.h"
#include "meta/MetaTest.h"
#include "modes/supermarket/ShopServices.h"
#include "modes/supermarket/SlotShelfCtrl.h"
#include "shell/NotifyCtrl.h"
#include "shell/Observer.h"
#include "shell/Scenes.h"
#include "shell/UIManager.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class ShopTest : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        engine::SkeletonLoader::Register();
        engine::AssetStore::RegisterLoader<engine::Sprite>([](const std::string& name) {
            auto s = std::make_shared<engine::Sprite>();
            s->name = name;
            s->size = {200, 240};
            return s;
        });
        engine::AssetStore::ClearCache();
        SupermarketItemData::ClearData();
        ui = canvas->AddComponent<UIManager>();
        ui->_notifyCtrl = scenes::BuildNotify(canvas);
        ShopServices::Override({nullptr, [this](ShopServices::AdCallback cb) {
                                    ++adRequests;
                                    cb(adResult);
                                }});
        Data().Savegame().CurrencySavegame.CoinsAmount = 500;
    }
    void TearDown() override {
        ShopServices::Reset();
        MetaTest::TearDown();
    }

    // Steps until `done` holds, at most `limit` seconds.
    static void RunUntil(const std::function<bool()>& done, float limit = 10) {
        for (int n = static_cast<int>(limit / Step); n > 0 && !done(); --n)
            Frames(1);
    }
    // The toast on show, or none.
    std::optional<std::string> Toast() const {
        NotifyCtrl* n = ui->Notify();
        if (!n || !n->gameObject()->ActiveInHierarchy()) return std::nullopt;
        return n->_message->GetText();
    }
    void ClearToast() {
        if (NotifyCtrl* n = ui->Notify()) n->gameObject()->SetActive(false);
    }
    int Coins() { return Data().Savegame().CurrencySavegame.CoinsAmount; }
    void SetCoins(int coins) { Data().Savegame().CurrencySavegame.CoinsAmount = coins; }

    static std::shared_ptr<const SupermarketItemSO> Product(const std::string& name) {
        return SupermarketItemData::GetItem(name);
    }
    // The shelf place under `root` that sells the product.
    static SlotShelfCtrl* PlaceOf(engine::GameObject* root, const std::string& product) {
        std::vector<SlotShelfCtrl*> places;
        root->GetComponentsInChildren<SlotShelfCtrl>(places, true);
        for (auto* p : places)
            if (p->Item() && p->Item()->name == product) return p;
        return nullptr;
    }

    UIManager* ui = nullptr;
    int adRequests = 0;
    bool adResult = true;
};
