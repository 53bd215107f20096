/*
 * Serves mailed foods one at a time in a live session over the home screen. HomeLivePanel listens
 * for the mail event, looks up the product and either starts it or queues it; _item marks it as
 * busy. HomeLiveSession lays the product on its table and keeps a callback that tells the panel
 * when the food is settled, whether the session ended normally or was hidden early. The panel then
 * takes the next food from the queue or brings the idle decoration back.
 */
#include "meta/mail/HomeLivePanel.h"

#include "core/DataCache.h"
#include "core/DataMailReward.h"
#include "core/SupermarketItemData.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "live/LiveLayout.h"
#include "live/SupermarketItemMukbang.h"
#include "shell/Observer.h"
#include "ui/CoinBarCtrl.h"

namespace {

// Ordinary items are searched before the blind ones, so a name found in both gives the ordinary
// item.
std::shared_ptr<const SupermarketItemSO> Product(const std::string& name) {
    if (name.empty()) return nullptr;
    if (auto item = SupermarketItemData::GetItem(name)) return item;
    return SupermarketItemData::GetItemInBlind(name);
}

void Show(const engine::Handle<engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}

} // namespace

// ----------------------------------------------------------------------------- HomeLiveSession

bool HomeLiveSession::ShowPanel(std::shared_ptr<const SupermarketItemSO> item, UICallback onPaid) {
    // Refused before anything is touched, so a session that is already showing keeps its state and
    // callback.
    if (!item) return false;
    gameObject()->SetActive(true);
    _onPaid = std::move(onPaid);
    BeginIntro(true);
    DataCache::LiveStreamMode = LiveStreamMode::Mukbang;
    if (!LayProduct(0, std::move(item))) {
        engine::Log::Warning("The home table did not take the mailed food");
        auto done = std::move(_onPaid);
        ShowOuttro(nullptr);
        if (done) done();
        return false;
    }
    return true;
}

// The callback is called last and from a local copy, because it can put the next food on the table
// at once, which shows this session again and sets a new _onPaid.
void HomeLiveSession::OpenResults() {
    // Back to the room as it was: no results screen for a gift.
    auto done = std::move(_onPaid);
    // Emptied before the closing starts, so that an OnHide caused by it does not settle the same
    // food again.
    _onPaid = nullptr;
    ShowOuttro(nullptr);
    if (done) done();
}

// After a normal end _onPaid is already empty and this does nothing.
void HomeLiveSession::OnHide() {
    // Hidden before the end (the player left home): what is owed is settled at once.
    auto done = std::move(_onPaid);
    _onPaid = nullptr;
    if (done) done();
}

HomeLiveSession* HomeLiveSession::Build(engine::GameObject* canvas) {
    live_layout::SessionFrameOptions options;
    options.bgm = "music-home";
    options.coinBar = true;
    auto frame = live_layout::BuildSessionFrame(canvas, "HomeLivePanel", options);
    auto* session = frame.root->AddComponent<HomeLiveSession>();
    live_layout::WireSession(session, frame);
    // The frame leaves the bar itself to the screen: the items pay into it.
    if (frame.coinBarHolder) {
        auto* bar = CoinBarCtrl::Build(frame.coinBarHolder, {1, 0.5f}, {0, 0}, 320, true);
        engine::RectOf(bar->gameObject())->SetPivot({1, 0.5f});
        engine::Handle<CoinBarCtrl> h(bar);
        // Both functions hold a handle to the bar, since the session may outlive it: coins are
        // then not added and the position falls back to the origin.
        session->_coinBarCtrl.AddCoin = [h](int32_t coin, float time) {
            if (auto* b = h.Get()) b->AddCoin(coin, time);
        };
        session->_coinBarCtrl.CoinIconPosition = [h] {
            auto* b = h.Get();
            return b ? b->CoinIconPosition() : engine::Vec2{0, 0};
        };
    }
    auto* place = live_layout::BuildProductPlace(frame.table, "Product");
    engine::RectOf(place->gameObject())->SetAnchoredPosition({0, 330});
    // The table has this single place, matching the index 0 that ShowPanel lays its product on.
    session->_itemMukbangs.push_back(place);
    return session;
}

// ------------------------------------------------------------------------------- HomeLivePanel

void HomeLivePanel::OnEnable() {
    // While a food is being eaten the decoration stays hidden, even if the panel was switched off
    // and on meanwhile.
    if (!IsBusy()) {
        Show(_toys, true);
        Show(_dialog, true);
    }
    if (Observer::HasInstance())
        Observer::Instance()->AddObserver(ObserverTopics::OnClaimMailFood,
                                          {this, &HomeLivePanel::OnClaimMailFood});
}

void HomeLivePanel::OnDisable() {
    // Takes the same object and method as AddObserver; left registered, a disabled panel would
    // still react to mail.
    if (Observer::HasInstance())
        Observer::Instance()->RemoveObserver(ObserverTopics::OnClaimMailFood,
                                             {this, &HomeLivePanel::OnClaimMailFood});
}

void HomeLivePanel::OnClaimMailFood(const std::any& data) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing.
    const auto* mail = std::any_cast<ItemMailData>(&data);
    auto product = mail ? Product(mail->ItemsRewad) : nullptr;
    if (!product) return; // a record without a food changes nothing
    if (IsBusy()) {
        // Foods are kept in order of arrival, and the same food mailed twice is eaten twice.
        _waiting.push_back(std::move(product));
        return;
    }
    Eat(std::move(product));
}

void HomeLivePanel::Eat(std::shared_ptr<const SupermarketItemSO> item) {
    Show(_toys, false);
    Show(_dialog, false);
    // Set before the session starts, so that IsBusy already holds for any food that arrives from
    // then on.
    _item = item;
    engine::Handle<HomeLivePanel> self(this);
    auto* session = _session.Get();
    // The callback may come after the panel is gone, hence the handle. With no session to show,
    // OnDone runs at once.
    if (!session || !session->ShowPanel(item, [self] {
            if (auto* p = self.Get()) p->OnDone();
        }))
        OnDone();
}

// With B and C waiting behind A, the end of A starts B and the end of B starts C; the decoration
// returns only after C, so it does not flash up in between.
void HomeLivePanel::OnDone() {
    _item = nullptr;
    if (!_waiting.empty()) {
        auto next = std::move(_waiting.front());
        _waiting.pop_front();
        return Eat(std::move(next));
    }
    Show(_toys, true);
    Show(_dialog, true);
}
