/*
 * Keeps the state of one checkout: which page shows, how many products were scanned and what they
 * cost. OnEnable resets it, SetItems then lays the products on the counter, and each PrintItem
 * call adds one product to the bill and refreshes the total. SetItems has to come after enabling,
 * because OnEnable hides the counter places.
 */
#include "modes/supermarket/PayMachineCtrl.h"

#include "core/SupermarketItemSO.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "modes/supermarket/BillItemCtrl.h"
#include "modes/supermarket/ScanItem.h"
#include "ui/ImageState.h"

#include <fmt/format.h>

#include <algorithm>

void PayMachineCtrl::OnEnable() {
    _itemBill.clear();
    SetLight(false);
    _countScan = 0;
    for (auto& s : _scanItems)
        if (auto* place = s.Get()) place->gameObject()->SetActive(false);
    for (auto& b : _billItems)
        if (auto* line = b.Get()) line->ResetBillItem();
    if (auto* t = _totalTxt.Get()) t->SetText("0");
    // Every checkout opens on the Scan page (the last one ended on the thank-you page).
    SetCurScreen(PayScreen::Scan);
}

void PayMachineCtrl::SetLight(bool on) {
    if (auto* light = _scan.Get()) light->SetState(on ? IMGState::ON : IMGState::OFF);
    if (auto* glow = _scanEffect.Get()) glow->gameObject()->SetActive(on);
}

void PayMachineCtrl::SetCurScreen(PayScreen screen) {
    // Hides only the page recorded as current. Asking for the same page again switches it off and
    // on.
    if (auto it = _screens.find(_curScreen); it != _screens.end())
        if (auto* go = it->second.Get()) go->SetActive(false);
    _curScreen = screen;
    if (auto it = _screens.find(screen); it != _screens.end())
        if (auto* go = it->second.Get()) go->SetActive(true);
}

void PayMachineCtrl::SetItems(const ProductList& items) {
    _items = items;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i >= _scanItems.size()) {
            engine::Log::Warning("No place on the counter for product {0}", i);
            break;
        }
        ScanItem* place = _scanItems[i].Get();
        if (!place) continue;
        place->gameObject()->SetActive(true);
        place->Init(items[i]);
    }
}

bool PayMachineCtrl::IsScanAll() const {
    // Counts products, not bill lines: two of the same product need two scans.
    return _countScan == static_cast<int>(_items.size());
}

BillItemCtrl* PayMachineCtrl::GetBillItem(const SupermarketItemSO& product) const {
    for (auto& b : _billItems)
        if (auto* line = b.Get(); line && line->Takes(product)) return line;
    return nullptr;
}

void PayMachineCtrl::PrintItem(const std::shared_ptr<const SupermarketItemSO>& product) {
    if (!product) return;
    ++_countScan;
    // Equal products share one entry that sums their prices: two at 3 coins make one entry of 6.
    auto entry = std::find_if(_itemBill.begin(), _itemBill.end(),
                              [&](const auto& e) { return e.first->IsSameAsset(*product); });
    if (entry == _itemBill.end())
        _itemBill.emplace_back(product, product->Price);
    else
        entry->second += product->Price;
    // The entry is recorded before a line is sought, so a product that finds no line still counts
    // in the total.
    if (BillItemCtrl* line = GetBillItem(*product)) {
        line->gameObject()->SetActive(true);
        line->AddItem(product);
    }
    if (auto* t = _totalTxt.Get()) t->SetText(fmt::format("{0}", BillTotal()));
}

// Adds up the entries rather than the visible lines; an empty bill gives 0.
int PayMachineCtrl::BillTotal() const {
    int total = 0;
    for (const auto& [product, coins] : _itemBill)
        total += coins;
    return total;
}
