/*
 * Shows the trips as cards and leads from a pressed card to its live session. Awake gets the
 * collection, OnEnable deals the cards from it on every opening, and a press reaches OnPressGoBtn,
 * which either refuses the trip or starts a chain of fade, transition and session start. _leaving
 * is set when such an exit begins and cleared by the next OnEnable. Callbacks hold a handle to the
 * panel and check it, since they run later.
 */
#include "modes/travel/TravelPanel.h"

#include "core/DataCache.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "modes/travel/TravelLivePanel.h"
#include "shell/UIManager.h"
#include "ui/AlphaTweenAnim.h"

// ---------------------------------------------------------------------------------- TravelSlot

void TravelSlot::Init(const TravelMapSO& item) {
    if (auto* t = _name.Get()) t->SetText(item.Name);
    if (auto* icon = _icon.Get())
        icon->SetSprite(engine::AssetStore::Find<engine::Sprite>(item.Icon));
    for (size_t i = 0; i < _previews.size(); ++i) {
        auto* img = _previews[i].Get();
        if (!img) continue;
        // With one product and three pictures, pictures 1 and 2 are hidden. A product whose sprite
        // is not found is hidden too, by the check on GetSprite below.
        bool shown = i < item.Items.size() && item.Items[i];
        if (shown)
            img->SetSprite(engine::AssetStore::Find<engine::Sprite>(item.Items[i]->GetIcon()));
        img->gameObject()->SetActive(shown && img->GetSprite());
    }
}

void TravelSlot::AddButton(std::function<void()> action) {
    auto* b = _button.Get();
    if (!b) return;
    // OnEnable adds an action on every opening; without the clear, one press would also run those
    // of earlier openings.
    b->onClick.Clear();
    b->onClick.Add(std::move(action));
}

// --------------------------------------------------------------------------------- TravelPanel

void TravelPanel::Awake() {
    // A collection assigned beforehand is kept. If loading fails, the pointer stays null and
    // OnEnable counts 0 trips, which hides every card.
    if (!_travelMaps) {
        if (auto maps = TravelMapCollectionSO::Load())
            _travelMaps = std::make_shared<const TravelMapCollectionSO>(std::move(*maps));
    }
    engine::Handle<TravelPanel> self(this);
    if (auto* x = _xBtn.Get())
        x->onClick.Add([self] {
            if (auto* p = self.Get()) p->OnPressXBtn();
        });
}

void TravelPanel::OnEnable() {
    _leaving = false;
    SetButtons(true);
    size_t trips = _travelMaps ? _travelMaps->TravelMaps.size() : 0;
    engine::Handle<TravelPanel> self(this);
    for (size_t i = 0; i < _slots.size(); ++i) {
        auto* slot = _slots[i].Get();
        if (!slot) continue;
        // Never more cards than trips.
        slot->gameObject()->SetActive(i < trips);
        if (i >= trips) continue;
        // The button's action copies this shared pointer, so the card's trip stays alive even if
        // _travelMaps is replaced.
        auto trip = _travelMaps->TravelMaps[i];
        slot->Init(*trip);
        slot->AddButton([self, trip] {
            if (auto* p = self.Get()) p->OnPressGoBtn(trip);
        });
    }
}

void TravelPanel::ShowPanel(UICallback onDone) {
    gameObject()->SetActive(true);
    ShowIntro(std::move(onDone));
}

void TravelPanel::ShowIntro(UICallback callback) {
    gameObject()->SetActive(true);
    if (auto* fade = _alphaTweenAnim.Get()) return fade->PlayAnim(std::move(callback));
    if (callback) callback();
}

void TravelPanel::ShowOuttro(UICallback callback) {
    // Without a fade, or on an inactive panel, the callback runs at once, so an exit that
    // continues inside it still goes on.
    if (auto* fade = _alphaTweenAnim.Get(); fade && IsActiveAndEnabled())
        return fade->Revert(std::move(callback));
    if (callback) callback();
}

void TravelPanel::SetButtons(bool interactable) {
    if (auto* x = _xBtn.Get()) x->SetInteractable(interactable);
    for (auto& s : _slots)
        if (auto* slot = s.Get(); slot && slot->_button)
            slot->_button->SetInteractable(interactable);
}

void TravelPanel::OnPressXBtn() {
    if (_leaving) return;
    _leaving = true;
    SetButtons(false);
    engine::Handle<TravelPanel> self(this);
    ShowOuttro([self] {
        if (auto* p = self.Get()) p->gameObject()->SetActive(false);
    });
}

void TravelPanel::OnPressGoBtn(const std::shared_ptr<const TravelMapSO>& item) {
    if (_leaving) return;
    auto* ui = UIManager::Instance();
    // Both refusals return before _leaving is set and the buttons are disabled, so the picker
    // stays usable after the toast.
    if (!item || !item->CanStart()) {
        engine::Log::Warning("Trip {0} has no products", item ? item->Id : std::string("?"));
        ui->ShowNotify(EmptyTrip);
        return;
    }
    if (!_travelLivePanel) {
        // Nowhere to go: stay rather than close home onto nothing.
        ui->ShowNotify(NoSession);
        return;
    }
    _leaving = true;
    SetButtons(false);
    engine::Handle<TravelPanel> self(this);
    // Capturing item by value keeps the trip alive through the fade and the transition.
    ShowOuttro([self, item] {
        auto* ui = UIManager::Instance();
        ui->ShowTransition(
            [self, item] {
                auto* ui = UIManager::Instance();
                // Home closes even when this panel has gone in the meantime; the steps after the
                // check need the panel.
                if (auto* home = ui->Home()) home->ShowOuttro(nullptr);
                auto* p = self.Get();
                if (!p) return;
                p->gameObject()->SetActive(false);
                // The results screen shows the trip's products again.
                DataCache::SupermarketItems = item->Items;
                if (auto* live = p->_travelLivePanel.Get()) live->ShowPanel(item);
            },
            nullptr);
    });
}
