/*
 * Runs the blind-bag stream from the haul to a free table. ShowPanel stores the items and blocks
 * picking, the intro ends by bringing in the delivery box, and from there the bags come out singly
 * or all together. Both ways lay items through LayItem and end in AllBagsOpen, which lifts the
 * block. _openedItemCount is both the number of opened bags and the index of the next one, while
 * _waitBox holds off further taps during the box's click animation. Delayed callbacks keep a
 * handle to the panel and look it up again, since it may be gone by then.
 */
#include "modes/blindbag/BlindShippingLivePanel.h"

#include "core/BlindShipItemSO.h"
#include "core/DataCache.h"
#include "core/SupermarketItemData.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Sprite.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenVerbs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "live/CharacterCtrl.h"
#include "live/ItemMukbang.h"
#include "live/LiveAudio.h"
#include "live/SupermarketItemMukbang.h"
#include "modes/blindbag/BlindBag.h"
#include "modes/blindbag/BlindItemMukbang.h"

#include <algorithm>

namespace {
void SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
// Takes a component's handle but switches its whole game object, children included. An empty
// handle is skipped, so a layout may leave parts out.
template <typename T> void SetShown(const engine::Handle<T>& h, bool shown) {
    if (auto* c = h.Get()) c->gameObject()->SetActive(shown);
}
} // namespace

void BlindShippingLivePanel::Awake() {
    LiveSessionPanel::Awake();
    if (auto* b = _boxButton.Get()) b->onClick.Add([this] { OnOpenBlindBox(); });
    if (auto* b = _openAllButton.Get()) b->onClick.Add([this] { OnOpenAllBlindBox(); });
    if (auto* b = _closeBagPanelButton.Get()) b->onClick.Add([this] { CloseBagPanel(); });
    if (auto* b = _closeBagBtn_1.Get()) b->onClick.Add([this] { CloseBagPanel(); });
    // Kept as the point every run starts from and returns to; StopRat and the end of the run both
    // write it back.
    if (auto* r = _ratRectTransform.Get()) _ratStart = r->AnchoredPosition();
}

// Resets the progress but not _items, which ShowPanel has filled before it starts the intro.
void BlindShippingLivePanel::OnShow() {
    _openedItemCount = 0;
    _waitBox = false;
    ClearScreen();
}

void BlindShippingLivePanel::OnHide() {
    ClearScreen();
}

// Serves both showing and hiding, so a session starts from the same state however the last one
// ended. Dropping OnOpen keeps a bag left half torn from reporting into a session that is over.
void BlindShippingLivePanel::ClearScreen() {
    StopRat();
    SetShown(_boxSkeleton, false);
    SetShown(_openAllButton, false);
    SetShown(_blindBagPanel.Get(), false);
    if (auto* bag = _blindBag.Get()) bag->OnOpen = nullptr;
}

// Row `count - 1` holds the layout for that many items; its unused tail is zero-filled and the
// clamps keep it out of reach. PlaceAt(3, 5) gives {-170, 170}, the first of the front pair, and
// PlaceAt(7, 2) is cut to index 1 and gives {220, 190}.
engine::Vec2 BlindShippingLivePanel::PlaceAt(int index, int count) {
    static const engine::Vec2 kRows[5][5] = {
        {{0, 190}},
        {{-220, 190}, {220, 190}},
        {{-320, 190}, {0, 190}, {320, 190}},
        {{-220, 320}, {220, 320}, {-330, 170}, {330, 170}},
        {{-320, 320}, {0, 320}, {320, 320}, {-170, 170}, {170, 170}}};
    // Count goes first because it is the upper bound for index. A count of 0 becomes 1 here; left
    // at 0 it would ask for a clamp between 0 and -1, which std::clamp does not allow.
    count = std::clamp(count, 1, 5);
    index = std::clamp(index, 0, count - 1);
    return kRows[count - 1][index];
}

void BlindShippingLivePanel::ShowPanel(const ProductList& items) {
    _items = items;
    // Positions are given to no more items than there are places: three items make one row of
    // three, eight items on five places are arranged as five. _items keeps the full haul.
    const int count = static_cast<int>(std::min(items.size(), _itemMukbangs.size()));
    for (int i = 0; i < count; ++i)
        if (auto* place = _itemMukbangs[static_cast<size_t>(i)].Get())
            engine::RectOf(place->gameObject())->SetAnchoredPosition(PlaceAt(i, count));
    DataCache::LiveStreamMode = LiveStreamMode::Mukbang;
    // The table stays blocked until every bag is open, past the intro.
    ItemMukbang::BlockPick = true;
    BeginIntro(false);
}

void BlindShippingLivePanel::ShowIntro(UICallback onCompleted) {
    engine::Handle<BlindShippingLivePanel> self(this);
    // The caller's callback runs before the box comes in. It may close or destroy the panel, so
    // the handle is looked up after it and not before.
    LiveSessionPanel::ShowIntro([self, onCompleted] {
        if (onCompleted) onCompleted();
        if (auto* me = self.Get()) me->DisplayBlindBox();
    });
}

void BlindShippingLivePanel::DisplayBlindBox() {
    auto* box = _boxSkeleton.Get();
    if (!box || _items.empty()) return;
    box->gameObject()->SetActive(true);
    engine::Handle<BlindShippingLivePanel> self(this);
    auto* entry = box->State().SetAnimation(0, INCOME, false);
    // The count is checked on arrival, not when the animation starts, so the button stays away if
    // no unopened bag is left by then.
    auto arrived = [self] {
        auto* me = self.Get();
        if (me && me->_openedItemCount < static_cast<int>(me->_items.size()))
            SetShown(me->_openAllButton, true);
    };
    // Without an entry there is no completion to wait for, so the button is shown at once;
    // otherwise it would not appear at all.
    if (entry)
        entry->OnComplete = [arrived](engine::TrackEntry&) { arrived(); };
    else
        arrived();
}

void BlindShippingLivePanel::OnOpenBlindBox() {
    if (_waitBox || _openedItemCount >= static_cast<int>(_items.size())) return;
    // The index is fixed at the tap and compared with the counter again later. Tapped with one bag
    // open it is 1; if the counter has moved on to 3 before the callback runs, 1 differs from 3
    // and the callback does nothing.
    const size_t index = static_cast<size_t>(_openedItemCount);
    // Both ways of closing are shut off from the tap until the bag is torn; OnBagOpened gives them
    // back.
    SetShown(_closeBagBtn_1, false);
    LiveAudio::PlayEffect("Take-Item");
    if (auto* b = _closeBagPanelButton.Get()) b->SetInteractable(false);
    engine::Handle<BlindShippingLivePanel> self(this);
    auto showBag = [self, index] {
        auto* me = self.Get();
        if (!me) return;
        me->_waitBox = false;
        if (index >= me->_items.size() || static_cast<int>(index) != me->_openedItemCount) return;
        auto* bag = me->_blindBag.Get();
        if (!bag) return;
        SetShown(me->_blindBagPanel.Get(), true);
        bag->gameObject()->SetActive(true);
        const auto& item = me->_items[index];
        // The haul is a list of general products, so the cast yields null for one that is no
        // BlindShipItemSO. The entry itself must not be null, since its icon is read next.
        bag->Init(dynamic_cast<const BlindShipItemSO*>(item.get()));
        bag->SetItemMukbangIcon(engine::AssetStore::Get<engine::Sprite>(item->GetIcon()));
        bag->OnOpen = [self, index] {
            if (auto* m = self.Get()) m->OnBagOpened(index);
        };
    };
    auto* box = _boxSkeleton.Get();
    auto* entry = box ? box->State().SetAnimation(0, CLICK, false) : nullptr;
    // With no click animation the bag comes out at once and _waitBox stays false. It is set below
    // only when a completion is coming to clear it, or the box would stay locked.
    if (!entry) return showBag();
    _waitBox = true;
    entry->OnComplete = [showBag](engine::TrackEntry&) { showBag(); };
}

// The callback is dropped first so that one bag counts once. The close controls come back before
// the index is checked, so the overlay can be closed even when the report is out of date.
void BlindShippingLivePanel::OnBagOpened(size_t index) {
    if (auto* bag = _blindBag.Get()) bag->OnOpen = nullptr;
    SetShown(_closeBagBtn_1, true);
    if (auto* b = _closeBagPanelButton.Get()) b->SetInteractable(true);
    if (index >= _items.size() || static_cast<int>(index) != _openedItemCount) return;
    LayItem(index);
    const auto* blind = dynamic_cast<const BlindShipItemSO*>(_items[index].get());
    // The rat is started here and not in LayItem, which is why opening everything at once does not
    // bring it out.
    if (blind && blind->IsSecerectFood()) PlayRatSurpriseAnimation();
    // Raised after the item is laid, because the index test above needs the old value. With three
    // items the last bag has index 2, the counter becomes 3 and the table is freed.
    ++_openedItemCount;
    if (_openedItemCount >= static_cast<int>(_items.size())) AllBagsOpen();
}

void BlindShippingLivePanel::LayItem(size_t index) {
    if (index >= _items.size()) return;
    LayProduct(index, _items[index]);
}

// Leaves the bag overlay alone: after the last tear it stays up until the player closes it.
void BlindShippingLivePanel::AllBagsOpen() {
    ItemMukbang::BlockPick = false;
    SetShown(_boxSkeleton, false);
    SetShown(_openAllButton, false);
}

// Closing does not touch the counter. After an earlier bag the table stays blocked; once the
// counter has reached the size of the haul the block is lifted here too.
void BlindShippingLivePanel::CloseBagPanel() {
    SetShown(_blindBagPanel.Get(), false);
    if (_openedItemCount >= static_cast<int>(_items.size())) ItemMukbang::BlockPick = false;
}

void BlindShippingLivePanel::OnOpenAllBlindBox() {
    if (_waitBox) return;
    SetShown(_openAllButton, false);
    engine::Handle<BlindShippingLivePanel> self(this);
    auto layAll = [self] {
        auto* me = self.Get();
        if (!me) return;
        me->_waitBox = false;
        // Starts from 0 and not from the counter, so items whose bags were already opened are laid
        // again along with the rest.
        for (size_t i = 0; i < me->_items.size(); ++i)
            me->LayItem(i);
        // Moving the counter to the end makes a later tap on the box return at once.
        me->_openedItemCount = static_cast<int>(me->_items.size());
        SetShown(me->_blindBagPanel.Get(), false);
        me->AllBagsOpen();
    };
    auto* box = _boxSkeleton.Get();
    auto* entry = box ? box->State().SetAnimation(0, CLICK, false) : nullptr;
    if (!entry) return layAll();
    _waitBox = true;
    entry->OnComplete = [layAll](engine::TrackEntry&) { layAll(); };
}

int32_t BlindShippingLivePanel::CoinsFor(const ItemMukbang* item) const {
    // Price with its bonus for every item here, gacha products included.
    auto* product = dynamic_cast<const SupermarketItemMukbang*>(item);
    // Zero for a null item, for an item of another kind and for a place that holds no product.
    return product && product->Item() ? product->Item()->RewardCoins() : 0;
}

// Reads whether the rat is visible, not the tweens, so it is still false during the one-second
// wait when just the icon shows.
bool BlindShippingLivePanel::IsRatRunning() const {
    auto* rat = _ratSkeleton.Get();
    return rat && rat->gameObject()->ActiveSelf();
}

// The tweens are killed before anything is hidden or moved; one left alive could show the rat or
// shift it again afterwards.
void BlindShippingLivePanel::StopRat() {
    _ratPop.Kill();
    _ratWait.Kill();
    _ratRun.Kill();
    SetShown(_ratIcon, false);
    SetShown(_ratSkeleton, false);
    if (auto* r = _ratRectTransform.Get()) r->SetAnchoredPosition(_ratStart);
}

// The icon pops up in the first half second. At one second it goes away, the character reacts and
// the rat sets off, to finish 1.5 seconds later, about 2.5 seconds after the call. A second
// surprise in that time restarts the sequence from the beginning.
void BlindShippingLivePanel::PlayRatSurpriseAnimation() {
    StopRat();
    LiveAudio::PlayEffect(_ratSound);
    if (auto* icon = _ratIcon.Get()) {
        icon->gameObject()->SetActive(true);
        icon->Rect()->SetLocalScale(0.0f);
        _ratPop = engine::DOScale(icon->Rect(), 1.0f, 0.5f)
                      .SetEase(engine::Ease::OutBack)
                      .SetLink(icon->gameObject());
    }
    engine::Handle<BlindShippingLivePanel> self(this);
    _ratWait = engine::DelayedCall(
                   1.0f,
                   [self] {
                       auto* me = self.Get();
                       if (!me) return;
                       if (auto* c = me->_character.Get())
                           c->PlayAnimByName("Emoji_Shock", false, [self] {
                               if (auto* m = self.Get())
                                   if (auto* ch = m->_character.Get())
                                       ch->PlayAnimByName("Idle", true);
                           });
                       SetShown(me->_ratIcon, false);
                       auto* rat = me->_ratSkeleton.Get();
                       auto* rt = me->_ratRectTransform.Get();
                       // Checked after the character's reaction, so a layout without the rat still
                       // gets the shock.
                       if (!rat || !rt) return;
                       rat->gameObject()->SetActive(true);
                       rat->State().SetAnimation(0, RUN, true);
                       // The target is counted from the stored start, not from the current
                       // position. From -760 the rat runs to 440, at a steady 800 units per
                       // second.
                       me->_ratRun = engine::DOAnchorPosX(rt, me->_ratStart.x + 1200, 1.5f)
                                         .SetEase(engine::Ease::Linear)
                                         .SetLink(me->gameObject())
                                         .OnComplete([self] {
                                             // The rat is put back first and hidden after, which
                                             // is also what ends IsRatRunning.
                                             auto* m = self.Get();
                                             if (!m) return;
                                             if (auto* r = m->_ratRectTransform.Get())
                                                 r->SetAnchoredPosition(m->_ratStart);
                                             SetShown(m->_ratSkeleton, false);
                                         });
                   },
                   true)
                   .SetLink(gameObject());
}
