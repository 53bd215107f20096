#pragma once
// Shared by the blind-bag tests: whole screens on the game's managers and a fresh save, the
// skeletons, a screen manager with a toast, a stand-in home and a stand-in live stream that
// records the haul it was handed. Header-only; only the tests include it.
#include "core/BlindItemListSO.h"
#include "engine/ui/Text.h"
#include "live/ItemMukbang.h"
#include "shell/GameTest.h"
#include "shell/NotifyCtrl.h"
#include "shell/Scenes.h"
#include "shell/UIManager.h"

#include <memory>
#include <vector>

struct StubHome : engine::Component, IScreen {
    int outros = 0;
    void ShowIntro(UICallback cb) override {
        gameObject()->SetActive(true);
        if (cb) cb();
    }
    void ShowOuttro(UICallback cb) override {
        ++outros;
        gameObject()->SetActive(false);
        if (cb) cb();
    }
};

struct StubLive : engine::Component, IScreen, IProductsScreen {
    std::vector<ProductList> shown;
    void ShowIntro(UICallback cb) override {
        if (cb) cb();
    }
    void ShowOuttro(UICallback cb) override {
        if (cb) cb();
    }
    void ShowPanel(const ProductList& items) override { shown.push_back(items); }
};

class BlindBagTest : public GameTest {
protected:
    static Setup WithSkeletons() {
        Setup s = Screens();
        s.skeletons = true;
        s.screenManager = true;
        return s;
    }
    BlindBagTest() : GameTest(WithSkeletons()) {}
    void SetUp() override {
        GameTest::SetUp();
        ui->_notifyCtrl = scenes::BuildNotify(canvas);
        auto* home = engine::NewUIObject("HomePanel", canvas);
        ui->_homePanel = homeStub = home->AddComponent<StubHome>();
        auto* live = engine::NewUIObject("BlindShippingLivePanel", canvas);
        live->SetActive(false);
        ui->_blindShippingLivePanel = liveStub = live->AddComponent<StubLive>();
        items = BlindItemListSO::Load("SO/blindship/blinditemlist");
        ASSERT_TRUE(items && !items->Items.empty());
    }
    void TearDown() override {
        ItemMukbang::BlockPick = false;
        GameTest::TearDown();
    }

    std::string Toast() const {
        auto* n = ui->Notify();
        return n && n->_message.Get() ? n->_message->GetText() : std::string();
    }
    std::shared_ptr<BlindShipItemSO> Item(int id) const {
        for (auto& i : items->Items)
            if (i->Id == id) return i;
        return nullptr;
    }

    StubHome* homeStub = nullptr;
    StubLive* liveStub = nullptr;
    std::optional<BlindItemListSO> items;
};
