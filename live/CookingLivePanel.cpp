/*
 * Runs the eating stage of a live session, from the moment the screen is enabled until it is
 * hidden. OnEnable clears the table and then reads DataCache::LiveItems, so that cache must be
 * filled before the screen is activated. Dishes report back through onDone, and the last one to
 * finish starts the _toResults timer. Both the results and the way home leave through ShowOuttro,
 * whose hide triggers OnDisable, where comments, timer and flash are stopped. Callbacks hold a
 * Handle to the panel and check it first.
 */
#include "live/CookingLivePanel.h"

#include "core/MukbangItemSO.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenVerbs.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "live/CharacterCtrl.h"
#include "live/VirtualCommentCtrl.h"
#include "shell/AudioManager.h"
#include "shell/Popup.h"
#include "shell/UIManager.h"

using engine::GameObject;
using engine::Handle;
using engine::RectTransform;

void GamePlayLivePanel::Awake() {
    _mukbangItems.clear();
    for (auto& a : _attachments) {
        GameObject* go = a.Get();
        // A missing dish still gets an empty entry, so positions keep matching the CookMode values
        // that DishOf uses as indices.
        _mukbangItems.emplace_back(go ? go->GetComponent<ItemMukbang>() : nullptr);
        if (go) go->SetActive(false);
    }
    Handle<GamePlayLivePanel> self(this);
    if (auto* b = _setting.Get())
        b->onClick.Add([self] {
            if (auto* me = self.Get()) me->OnSetting();
        });
    if (auto* b = _phoneBtn.Get())
        b->onClick.Add([self] {
            if (auto* me = self.Get()) me->PlayFlash();
        });
}

void GamePlayLivePanel::OnEnable() {
    // A session left half-way (through its settings, or one that blocks picking during its
    // intro) must not leave this table frozen; this session itself never blocks picking.
    ItemMukbang::ClearBlockPick();
    // Setup switches on only the dishes of this run; one left active from an earlier run would
    // stay on the table and be counted by OnDone.
    for (auto& a : _attachments)
        if (auto* go = a.Get()) go->SetActive(false);
    if (!_bgm.empty() && AudioManager::HasInstance()) AudioManager::Instance()->PlayBMG(_bgm);
    ShowPanel();
    SetupForMainGamePlay();
    if (auto* f = _flash.Get()) f->gameObject()->SetActive(false);
}

void GamePlayLivePanel::OnDisable() {
    if (auto* c = _virtualCommentCtrl.Get()) {
        c->Stop();
        c->Clear();
    }
    _startComments = false;
    // Leaving early (settings, back home) must not open the results over the next screen.
    _toResults.Kill();
    _flashTween.Kill();
    // Resets isFlashing even when the fade was cut short; otherwise PlayFlash would ignore the
    // phone button on the next showing.
    EndFlash();
}

void GamePlayLivePanel::ShowPanel() {
    Handle<GamePlayLivePanel> self(this);
    ShowIntro([self] {
        // The column wakes with the rest of the screen, after this screen's own activation:
        // it starts on the next frame.
        if (auto* me = self.Get()) me->_startComments = true;
    });
}

void GamePlayLivePanel::Update() {
    if (!_startComments) return;
    // Lowered before the start, so one showing starts the comments once.
    _startComments = false;
    if (auto* c = _virtualCommentCtrl.Get()) c->StartComment();
}

void GamePlayLivePanel::ShowIntro(UICallback onCompleted) {
    gameObject()->SetActive(true);
    if (onCompleted) onCompleted();
}

void GamePlayLivePanel::ShowOuttro(UICallback onCompleted) {
    // The callback runs while this object is still active; hiding comes last.
    if (onCompleted) onCompleted();
    gameObject()->SetActive(false);
}

// Zero dishes, or more than three, have no layout and give null, which makes the setup stop.
const std::vector<Handle<RectTransform>>* GamePlayLivePanel::PlacementFor(size_t dishes) const {
    switch (dishes) {
    case 1:
        return &_attachOneFood;
    case 2:
        return &_attachTwoFood;
    case 3:
        return &_attachThreeFood;
    default:
        return nullptr;
    }
}

void GamePlayLivePanel::SetupForMainGamePlay() {
    const size_t n = DataCache::LiveItems.Size();
    const auto* points = PlacementFor(n);
    // Checked before the loop so that (*points)[i] stays in range: two dishes with a single point
    // leave the table empty instead of half served.
    if (!points || points->size() < n) {
        engine::Log::Warning("No enough attach for {0} food.", n);
        return;
    }
    size_t i = 0;
    for (const auto& [mode, dish] : DataCache::LiveItems) {
        // The mode picks the dish object, while i picks the place: a run with a single dish uses
        // the first point of _attachOneFood whatever its mode.
        SetItemMukbangForMainGamePlay(mode, dish.first, &dish.second, (*points)[i].Get());
        PopServed(mode, static_cast<int>(i));
        ++i;
    }
    Handle<GamePlayLivePanel> self(this);
    // Assigned anew on each successful setup, replacing the earlier handler. Hidden dishes get it
    // too, but OnDone skips them.
    for (auto& item : _mukbangItems)
        if (auto* it = item.Get())
            it->onDone = [self](ItemMukbang* done) {
                if (auto* me = self.Get()) me->OnDone(done);
            };
}

LiveItemMukbang* GamePlayLivePanel::DishOf(CookMode mode) const {
    auto index = static_cast<size_t>(mode);
    // An index past the list, an empty entry and a dish of another type all end as null, and the
    // callers then skip that dish.
    if (index >= _mukbangItems.size()) return nullptr;
    return dynamic_cast<LiveItemMukbang*>(_mukbangItems[index].Get());
}

void GamePlayLivePanel::SetItemMukbangForMainGamePlay(CookMode mode,
                                                      std::shared_ptr<const MukbangItemSO> item,
                                                      const LiveItemMukbang::DecorList* decorItems,
                                                      RectTransform* attachPoint) {
    LiveItemMukbang* dish = DishOf(mode);
    if (!dish) return;
    RectTransform* rt = engine::RectOf(dish->gameObject());
    // World position, because the point and the dish need not share a parent. Without a point the
    // dish stays where it is.
    if (attachPoint && rt) rt->SetWorldPosition(attachPoint->WorldPosition());
    dish->Init(std::move(item), decorItems);
    dish->gameObject()->SetActive(true);
}

// Served: the dish lands on the table with a little bounce, one after the other.
void GamePlayLivePanel::PopServed(CookMode mode, int order) {
    LiveItemMukbang* dish = DishOf(mode);
    RectTransform* rt = dish ? engine::RectOf(dish->gameObject()) : nullptr;
    if (!rt) return;
    // Stops a scale tween left from an earlier showing, which would fight the new one.
    engine::TweenManager::Kill(rt);
    rt->SetLocalScale(0.7f);
    // A waiting dish already stands there at 0.7 size. The third one (order 2) starts after 0.24 s
    // and settles at about 0.64 s.
    engine::DOScale(rt, 1.0f, 0.4f)
        .SetEase(engine::Ease::OutBack)
        .SetDelay(0.12f * static_cast<float>(order));
}

// Looks at the whole table rather than at the dish that reported. With two dishes served, the
// first report returns early because the other is not done; the second passes. The pending check
// keeps a repeated report from starting a second timer.
void GamePlayLivePanel::OnDone(ItemMukbang*) {
    bool anyFinished = false;
    for (auto& item : _mukbangItems) {
        ItemMukbang* it = item.Get();
        if (!it || !it->gameObject()->ActiveSelf()) continue;
        if (!it->IsDone()) return; // a dish is still waiting
        anyFinished = true;
    }
    if (anyFinished && !IsResultsPending()) OpenResults();
}

void GamePlayLivePanel::OpenResults() {
    Handle<GamePlayLivePanel> self(this);
    // Kept in a member so that IsResultsPending can see the wait and OnDisable can cancel it.
    _toResults = engine::DelayedCall(
        _delayToNext,
        [self] {
            auto* me = self.Get();
            if (!me) return;
            UIManager::Instance()->ShowFinishPanel(kRewardCoins);
            me->ShowOuttro(nullptr);
        },
        true);
    _toResults.SetLink(gameObject());
}

void GamePlayLivePanel::PlayFlash() {
    engine::UIImage* flash = _flash.Get();
    // A tap during a running flash is dropped whole, so the character's animation does not restart
    // either.
    if (isFlashing || !flash) return;
    isFlashing = true;
    flash->SetColor({1, 1, 1, 0});
    flash->gameObject()->SetActive(true);
    Handle<GamePlayLivePanel> self(this);
    // With the default times the flash rises in 0.05 s and fades in 0.2 s. The second fade takes
    // over _flashTween, so OnDisable can stop whichever half is running.
    _flashTween = engine::DOFade(flash, 1, flashInDuration).OnComplete([self, flash] {
        auto* me = self.Get();
        if (!me) return;
        me->_flashTween = engine::DOFade(flash, 0, me->flashOutDuration).OnComplete([self] {
            if (auto* m = self.Get()) m->EndFlash();
        });
    });
    if (CharacterCtrl* ch = _character.Get()) {
        // The callback holds the character, not this panel, so its return to Idle does not depend
        // on the panel.
        Handle<CharacterCtrl> character(ch);
        ch->PlayAnimFlash(false, [character] {
            if (auto* c = character.Get()) c->PlayAnimByName("Idle", true);
        });
    }
}

void GamePlayLivePanel::EndFlash() {
    if (auto* f = _flash.Get()) f->gameObject()->SetActive(false);
    isFlashing = false;
}

void GamePlayLivePanel::OnSetting() {
    UIManager* ui = UIManager::Instance();
    Popup* popup = ui ? ui->_setting.Get() : nullptr;
    if (!popup) return;
    popup->gameObject()->SetActive(true);
    // A popup without this interface still opens, just with no way home set from here. The
    // callback is set before the popup is shown.
    if (auto* session = dynamic_cast<ISessionSettingPopup*>(popup)) {
        Handle<GamePlayLivePanel> self(this);
        session->SetBackHome([self] {
            if (auto* me = self.Get()) me->BackHomeFromSetting();
        });
    }
    popup->ShowPopup();
}

// Home behind the curtain: the swap hides this screen; there is no completion step.
void GamePlayLivePanel::BackHomeFromSetting() {
    Handle<GamePlayLivePanel> self(this);
    auto leave = [self] {
        if (auto* me = self.Get())
            me->ShowOuttro([self] {
                if (auto* m = self.Get()) m->gameObject()->SetActive(false);
            });
    };
    // Without a UIManager there is no curtain, and the screen hides at once.
    if (UIManager* ui = UIManager::Instance())
        ui->BackHome(leave, nullptr);
    else
        leave();
}
