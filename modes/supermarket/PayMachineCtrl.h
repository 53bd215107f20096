#pragma once
// The self-checkout machine: the products lie on the counter, the player drags each one over the
// scanner light; the machine beeps, prints the product on the bill and moves it to the bagging
// spot. Its display shows the Scan page until the first scan, then the bill, and the thank-you
// page once paid. A small named-state machine drives it (idle, wait-scan, scan, done).
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "shell/UIManagerScreens.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace engine {
class Button;
class Text;
class UIImage;
} // namespace engine
class BillItemCtrl;
class ImageState;
class ScanItem;
struct SupermarketItemSO;

enum class PayScreen { Scan = 0, Bill = 1, Thank = 2 };

class PayMachineCtrl : public engine::Component {
public:
    engine::Handle<ImageState> _scan; // the scanner light
    engine::Handle<engine::UIImage> _scanEffect;
    engine::Handle<engine::Button> _doneBtn;
    std::vector<engine::Handle<BillItemCtrl>> _billItems;
    std::vector<engine::Handle<ScanItem>> _scanItems;
    engine::Handle<engine::Text> _totalTxt;
    std::map<PayScreen, engine::Handle<engine::GameObject>> _screens;

    void SetItems(const ProductList& items);
    bool IsScanAll() const;
    void PrintItem(const std::shared_ptr<const SupermarketItemSO>& product);
    BillItemCtrl* GetBillItem(const SupermarketItemSO& product) const;
    PayScreen CurScreen() const { return _curScreen; }
    void SetCurScreen(PayScreen screen);
    // The light on or off, the glow with it.
    void SetLight(bool on);
    ImageState* Scan() const { return _scan.Get(); }
    engine::UIImage* ScaneEffect() const { return _scanEffect.Get(); }
    engine::Button* DoneBtn() const { return _doneBtn.Get(); }
    const ProductList& Items() const { return _items; }
    int CountScan() const { return _countScan; }
    int BillTotal() const;

protected:
    void OnEnable() override;

private:
    ProductList _items;
    std::vector<std::pair<std::shared_ptr<const SupermarketItemSO>, int>> _itemBill;
    PayScreen _curScreen = PayScreen::Scan;
    int _countScan = 0;
};
