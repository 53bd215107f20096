#pragma once
// Shared by the supermarket tests: whole screens on the game's fixture (managers, save, audio,
// event bus, the source assets and skeletons, blank pictures named as asked, scripted rewarded
// ads) with a screen manager and its toast line, and helpers that find a shelf place by its
// product. Header-only; only the tests include it.
#include "core/DataManager.h"
#include "core/SupermarketItemData.h"
#include "core/SupermarketItemSO.h"
#include "engine/ui/Text.h"
#include "modes/supermarket/SlotShelfCtrl.h"
#include "shell/GameTest.h"
#include "shell/NotifyCtrl.h"
#include "shell/Observer.h"
#include "shell/Scenes.h"
#include "shell/UIManager.h"

#include <optional>
#include <string>
#include <vector>

class ShopTest : public GameTest {
protected:
    static Setup ShopSetup() {
        Setup s = Screens();
        s.scripted = true;
        s.skeletons = true;
        s.blankSprites = 220;
        s.screenManager = true;
        return s;
    }
    ShopTest() : GameTest(ShopSetup()) {}

    void SetUp() override {
        GameTest::SetUp();
        SupermarketItemData::ClearData();
        ui->_notifyCtrl = scenes::BuildNotify(canvas);
        SetCoins(500);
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
};
