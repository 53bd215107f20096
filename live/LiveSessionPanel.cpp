/*
 * Runs one live session from showing the screen to opening the results. OnEnable resets leftovers
 * and calls OnShow; LayProduct and AddTableItem put items on the table and route their onDone to
 * OnItemDone. That pays the item's coins and, once the whole table is done, starts the delay
 * before OpenResults. OnDisable stops whatever is still running, so an early exit leaves nothing
 * behind. The pick block is shared by all items, which is why both ends of a showing clear it.
 * Callbacks hold handles, since they can outlive the panel.
 */
#include "live/LiveSessionPanel.h"

#include "core/SupermarketItemSO.h"
#include "engine/tween/TweenVerbs.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "live/CharacterCtrl.h"
#include "live/ClaimCoinCtrl.h"
#include "live/ItemMukbang.h"
#include "live/SupermarketItemMukbang.h"
#include "live/VirtualCommentCtrl.h"
#include "shell/AudioManager.h"
#include "shell/Popup.h"
#include "shell/UIManager.h"

#include <algorithm>

using engine::Handle;

// The click handlers are attached once and stay for the panel's life, so the buttons must already
// be wired.
void LiveSessionPanel::Awake() {
    Handle<LiveSessionPanel> self(this);
    if (auto* b = _setting.Get())
        b->onClick.Add([self] {
            if (auto* me = self.Get()) me->OnSetting();
        });
    if (auto* b = _phoneBtn.Get())
        b->onClick.Add([self] {
            if (auto* me = self.Get()) me->PlayFlash();
        });
    for (auto& place : _itemMukbangs)
        if (auto* p = place.Get()) p->gameObject()->SetActive(false);
}

void LiveSessionPanel::OnEnable() {
    // A session left half-way through an intro that blocks picking must not leave this table
    // frozen: each showing starts unblocked and blocks again only through BeginIntro.
    ItemMukbang::ClearBlockPick();
    _blockedForIntro = false;
    // A results delay left from the last showing would otherwise close this new one.
    _toResults.Kill();
    ClearTable();
    if (!_bgm.empty() && AudioManager::HasInstance()) AudioManager::Instance()->PlayBMG(_bgm);
    if (auto* f = _flash.Get()) f->gameObject()->SetActive(false);
    if (auto* c = _virtualCommentCtrl.Get()) {
        Handle<LiveSessionPanel> self(this);
        c->_onTable = [self] {
            const LiveSessionPanel* me = self.Get();
            return me ? me->WhatIsOnTable() : std::set<std::string>{};
        };
    }
    // Comes last, so that whatever it lays on the table or starts is not wiped by the resets
    // above.
    OnShow();
}

// Includes unfinished items that are hidden; WhatIsOnTable and FoodLeftOnTable leave those out.
// Items that no longer exist are skipped.
std::vector<const ItemMukbang*> LiveSessionPanel::ItemsLeftOnTable() const {
    std::vector<const ItemMukbang*> left;
    for (auto& h : _tableItems)
        if (const ItemMukbang* item = h.Get(); item && !item->IsDone()) left.push_back(item);
    return left;
}

std::set<std::string> LiveSessionPanel::WhatIsOnTable() const {
    std::set<std::string> tags;
    for (const ItemMukbang* item : ItemsLeftOnTable())
        if (item->gameObject()->ActiveSelf()) item->AddCommentTags(tags);
    return tags;
}

void LiveSessionPanel::OnDisable() {
    if (auto* c = _virtualCommentCtrl.Get()) {
        c->Stop();
        c->Clear();
    }
    _startComments = false;
    // Leaving early (settings, back home) must not open the results over the next screen.
    _toResults.Kill();
    // Killing the tween also drops its closing step, so EndFlash does that by hand. Otherwise
    // isFlashing could stay true and PlayFlash would refuse every later call.
    _flashTween.Kill();
    EndFlash();
    // Whatever blocked picking here (the intro, a subclass's own block) ends with the session.
    ItemMukbang::ClearBlockPick();
    _blockedForIntro = false;
    OnHide();
}

// The flag is lowered before the call, so one intro starts the comments once.
void LiveSessionPanel::Update() {
    if (!_startComments) return;
    _startComments = false;
    if (auto* c = _virtualCommentCtrl.Get()) c->StartComment();
}

void LiveSessionPanel::ShowIntro(UICallback onCompleted) {
    gameObject()->SetActive(true);
    if (onCompleted) onCompleted();
}

// The callback runs while the panel is still active; hiding it afterwards triggers the cleanup in
// OnDisable.
void LiveSessionPanel::ShowOuttro(UICallback onCompleted) {
    if (onCompleted) onCompleted();
    gameObject()->SetActive(false);
}

// Call it with the panel already active: if ShowIntro has to activate it, OnEnable lifts the block
// set here. Passing false leaves an existing block alone, because only a block recorded in
// _blockedForIntro is cleared at the end.
void LiveSessionPanel::BeginIntro(bool blockPick) {
    if (blockPick) {
        ItemMukbang::BlockPick = true;
        _blockedForIntro = true;
    }
    Handle<LiveSessionPanel> self(this);
    ShowIntro([self] {
        auto* me = self.Get();
        if (!me) return;
        if (me->_blockedForIntro) ItemMukbang::ClearBlockPick();
        me->_blockedForIntro = false;
        // The column wakes with the rest of the screen, after this screen's own activation: it
        // starts on the next frame.
        me->_startComments = true;
    });
}

// onDone is removed so that a place from the last table cannot report to this one. Items that are
// not product places only leave the list; they are not hidden here.
void LiveSessionPanel::ClearTable() {
    for (auto& place : _itemMukbangs)
        if (auto* p = place.Get()) {
            p->onDone = nullptr;
            p->gameObject()->SetActive(false);
        }
    _tableItems.clear();
    _countItem = 0;
}

// Adding an item twice renews its callback but lists it once. Null is ignored.
void LiveSessionPanel::AddTableItem(ItemMukbang* item) {
    if (!item) return;
    Handle<LiveSessionPanel> self(this);
    item->onDone = [self](ItemMukbang* done) {
        if (auto* me = self.Get()) me->OnItemDone(done);
    };
    Handle<ItemMukbang> h(item);
    if (std::find(_tableItems.begin(), _tableItems.end(), h) == _tableItems.end())
        _tableItems.push_back(h);
}

// Returns null for an index past the places, a place that is gone or a product that Init refuses;
// in the last case the place is hidden again and never joins the table.
SupermarketItemMukbang*
LiveSessionPanel::LayProduct(size_t index, std::shared_ptr<const SupermarketItemSO> item) {
    SupermarketItemMukbang* place =
        index < _itemMukbangs.size() ? _itemMukbangs[index].Get() : nullptr;
    if (!place) return nullptr;
    place->gameObject()->SetActive(true);
    if (!place->Init(std::move(item))) {
        place->gameObject()->SetActive(false);
        return nullptr;
    }
    AddTableItem(place);
    return place;
}

bool LiveSessionPanel::FoodLeftOnTable() const {
    for (const auto& h : _tableItems)
        if (const ItemMukbang* it = h.Get(); it && !it->IsDone() && it->gameObject()->ActiveSelf())
            return true;
    return false;
}

// An empty table gives false, so a session cannot finish before something was laid. Hidden items
// count too: with one of two items done the answer is false until the other is done as well.
bool LiveSessionPanel::AllTableItemsDone() const {
    bool any = false;
    for (const auto& h : _tableItems) {
        const ItemMukbang* it = h.Get();
        if (!it) continue;
        if (!it->IsDone()) return false;
        any = true;
    }
    return any;
}

// Relies on the item being marked done before it calls onDone; otherwise the last item would not
// end the session.
void LiveSessionPanel::OnItemDone(ItemMukbang* item) {
    ++_countItem;
    ClaimCoin(CoinsFor(item));
    if (AllTableItemsDone()) FinishSession();
}

// Items other than supermarket products, and null, are worth 0, which ClaimCoin ignores.
int32_t LiveSessionPanel::CoinsFor(const ItemMukbang* item) const {
    auto* product = dynamic_cast<const SupermarketItemMukbang*>(item);
    return product ? product->Coins() : 0;
}

void LiveSessionPanel::ClaimCoin(int32_t coins) {
    if (coins <= 0 || !_coinBarCtrl.AddCoin) return;
    // Copies the function and the amount, so the payment still works if the panel goes away during
    // the flight.
    auto pay = [bar = _coinBarCtrl.AddCoin, coins] { bar(coins, 1); };
    UIManager* ui = UIManager::HasInstance() ? UIManager::Instance() : nullptr;
    auto* flight = ui ? UIManager::As<ClaimCoinCtrl>(ui->_claimCoinCtrl) : nullptr;
    if (!flight) {
        pay(); // nothing to show the coins with: they are paid all the same
        return;
    }
    engine::Vec2 from{};
    if (auto* rt = engine::RectOf(gameObject())) from = rt->WorldPosition();
    if (auto* p = _showCoinPos.Get()) from = p->WorldPosition();
    // Without a known icon position the coins end where they began.
    engine::Vec2 to = _coinBarCtrl.CoinIconPosition ? _coinBarCtrl.CoinIconPosition() : from;
    flight->PlayAnim(from, to, coins, true, false, pay, nullptr);
}

void LiveSessionPanel::FinishSession() {
    // One delay at a time: a further finished item must not start a second one.
    if (IsResultsPending()) return;
    Handle<LiveSessionPanel> self(this);
    _toResults = engine::DelayedCall(
        _delayToNext,
        [self] {
            if (auto* me = self.Get()) me->OpenResults();
        },
        true);
    _toResults.SetLink(gameObject());
}

void LiveSessionPanel::OpenResults() {
    UIManager::Instance()->ShowFinishPanel(_resultCoins);
    ShowOuttro(nullptr);
}

void LiveSessionPanel::PlayFlash() {
    engine::UIImage* flash = _flash.Get();
    // A second press during a flash is ignored until EndFlash lowers the flag. The white fades in,
    // then out, while the streamer plays her own flash animation and returns to Idle.
    if (isFlashing || !flash) return;
    isFlashing = true;
    flash->SetColor({1, 1, 1, 0});
    flash->gameObject()->SetActive(true);
    Handle<LiveSessionPanel> self(this);
    _flashTween = engine::DOFade(flash, 1, flashInDuration).OnComplete([self, flash] {
        auto* me = self.Get();
        if (!me) return;
        me->_flashTween = engine::DOFade(flash, 0, me->flashOutDuration).OnComplete([self] {
            if (auto* m = self.Get()) m->EndFlash();
        });
    });
    if (CharacterCtrl* ch = _character.Get()) {
        Handle<CharacterCtrl> character(ch);
        ch->PlayAnimFlash(false, [character] {
            if (auto* c = character.Get()) c->PlayAnimByName("Idle", true);
        });
    }
}

void LiveSessionPanel::EndFlash() {
    if (auto* f = _flash.Get()) f->gameObject()->SetActive(false);
    isFlashing = false;
}

void LiveSessionPanel::OnSetting() {
    UIManager* ui = UIManager::Instance();
    Popup* popup = ui ? ui->_setting.Get() : nullptr;
    if (!popup) return;
    popup->gameObject()->SetActive(true);
    // The way home is handed over before the popup opens. A popup without this interface is simply
    // shown.
    if (auto* session = dynamic_cast<ISessionSettingPopup*>(popup)) {
        Handle<LiveSessionPanel> self(this);
        // Food still on the table goes with the stream: the player is asked first.
        session->SetBackHome(
            [self] {
                if (auto* me = self.Get()) me->BackHomeFromSetting();
            },
            FoodLeftOnTable());
    }
    popup->ShowPopup();
}

// Home behind the curtain: the swap hides this screen; there is no completion step.
void LiveSessionPanel::BackHomeFromSetting() {
    Handle<LiveSessionPanel> self(this);
    auto leave = [self] {
        if (auto* me = self.Get())
            me->ShowOuttro([self] {
                if (auto* m = self.Get()) m->gameObject()->SetActive(false);
            });
    };
    // Without a UI manager there is no curtain, so the panel leaves at once.
    if (UIManager* ui = UIManager::Instance())
        ui->BackHome(leave, nullptr);
    else
        leave();
}
