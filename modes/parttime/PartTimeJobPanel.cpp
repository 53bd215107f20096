/*
 * Runs a shift as a chain of coroutines with one order open at a time. ShowPanel resets the state
 * and plays the intro, then Shift counts down, brings in the first customer and calls CreateOrder.
 * Taps and the timer both lead to EndOrder, which books the result, moves on to the next customer
 * and starts AfterOrder; that either opens another order or closes the shift. isWin and isLose are
 * both false only while an order is open, and _flow holds the current coroutine. Callbacks keep a
 * handle to the panel and check it before use.
 */
#include "modes/parttime/PartTimeJobPanel.h"

#include "core/DataManager.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Random.h"
#include "engine/core/Sprite.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/TweenVerbs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "live/CharacterCtrl.h"
#include "live/ClaimCoinCtrl.h"
#include "modes/parttime/PartTimeJobParts.h"
#include "modes/parttime/PartTimeJobPopups.h"
#include "shell/AudioManager.h"
#include "shell/DataManagerComponent.h"
#include "shell/GameManager.h"
#include "shell/Popup.h"
#include "shell/UIManager.h"
#include "ui/CoinBarCtrl.h"
#include "ui/TimeBarCtrl.h"
#include "ui/TransformTweenAnim.h"
#include "ui/UIAnim.h"
#include "ui/UIAnimCtrl.h"

#include <fmt/format.h>

namespace {

void SetShown(const engine::Handle<engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}

// For handles to components. A handle to a GameObject goes to the plain overload above, which the
// compiler prefers to a template.
template <typename C> void SetShown(const engine::Handle<C>& c, bool on) {
    if (auto* p = c.Get()) p->gameObject()->SetActive(on);
}

// Takes the centre of the rectangle, so the result doesn't depend on where the pivot is. A null
// transform gives the zero vector.
engine::Vec2 CanvasCentre(engine::RectTransform* rt) {
    return rt ? rt->LocalToWorld(rt->LocalRect().Center()) : engine::Vec2{};
}

UIManager* UI() {
    return UIManager::HasInstance() ? UIManager::Instance() : nullptr;
}

} // namespace

PartTimeJobPanel::PartTimeJobPanel() = default;
PartTimeJobPanel::~PartTimeJobPanel() = default;

void PartTimeJobPanel::Awake() {
    Wire();
}

// Both Awake and ShowPanel call this, and the flag lets only the first call through: a second set
// of handlers would make one tap count as two foods.
void PartTimeJobPanel::Wire() {
    if (_wired) return;
    _wired = true;
    engine::Handle<PartTimeJobPanel> self(this);
    for (int i = 0; i < NUMBER_CHOICE; ++i)
        if (auto* choice = _answerChoices[static_cast<size_t>(i)].Get())
            if (auto* b = choice->_button.Get())
                // The tap's click is played by OnClickFood, once.
                b->onClick.Add([self, i] {
                    if (auto* me = self.Get()) me->OnClickFood(i);
                });
    if (auto* b = _setting.Get())
        b->onClick.Add([self] {
            if (auto* me = self.Get()) me->OnSetting();
        });
}

// Built on first use, because the bands are assigned after the panel is constructed. The list is
// then kept, so a band assigned later is not picked up.
UIAnimCtrl* PartTimeJobPanel::AnimCtrl() {
    if (!_animCtrl) {
        std::vector<UIAnim*> bands;
        for (auto* a : {_top.Get(), _bot.Get()})
            if (a) bands.push_back(a);
        _animCtrl = std::make_unique<UIAnimCtrl>(bands);
    }
    return _animCtrl.get();
}

void PartTimeJobPanel::OnEnable() {
    if (AudioManager::HasInstance() && GameManager::HasInstance())
        AudioManager::Instance()->PlayBMG(GameManager::Instance()->GameSound().BG_PartimeJob);
}

void PartTimeJobPanel::OnDisable() {
    // Stops the timer with the screen, so that it can't run out and end an order nobody sees.
    if (auto* t = _timeProcess.Get()) t->StopCountDown();
}

void PartTimeJobPanel::Play(const std::string& clip) {
    if (AudioManager::HasInstance()) AudioManager::Instance()->PlaySoundEffect(clip);
}

// ------------------------------------------------------------------------------------ screen

void PartTimeJobPanel::ShowPanel(UICallback action) {
    gameObject()->SetActive(true);
    Wire();
    // Resets before the intro, so the bands slide in already showing the new foods and a full
    // timer.
    Clear();
    engine::Handle<PartTimeJobPanel> self(this);
    if (auto* popup = _finishPopup.Get())
        popup->onQuit = [self] {
            if (auto* me = self.Get()) me->GoHome();
        };
    AnimCtrl()->PlayIntro([self, action] {
        // The caller's action runs first and may do anything, so the panel is looked up only
        // afterwards.
        if (action) action();
        auto* me = self.Get();
        if (!me) return;
        // With a tutorial, the shift starts from the tutorial's action; otherwise it starts here.
        if (auto* tut = me->_tutorial.Get()) {
            tut->SetActionTutorial([self] {
                if (auto* p = self.Get()) p->PlayPartTimeJob();
            });
            tut->ShowPopup(nullptr);
        } else {
            me->PlayPartTimeJob();
        }
    });
}

// Only slides the bands in. Unlike ShowPanel, it neither resets the shift nor starts one.
void PartTimeJobPanel::ShowIntro(UICallback callbackOnComplete) {
    gameObject()->SetActive(true);
    AnimCtrl()->PlayIntro(std::move(callbackOnComplete));
}

void PartTimeJobPanel::ShowOuttro(UICallback callbackOnComplete) {
    engine::Handle<PartTimeJobPanel> self(this);
    AnimCtrl()->PlayOuttro([self, callbackOnComplete] {
        // The caller's callback runs while the panel is still active; deactivating comes last and
        // leads to OnDisable.
        if (callbackOnComplete) callbackOnComplete();
        if (auto* me = self.Get()) me->gameObject()->SetActive(false);
    });
}

void PartTimeJobPanel::Clear() {
    // Stops the old shift first, so that none of its pending steps acts on the fresh state.
    StopAllRoutines();
    for (auto* b : {&_ready, &_go, &_vIP, &_finish})
        SetShown(*b, false);
    SetShown(_orderPanel, false);
    if (auto* c = _characterCtrl.Get()) c->gameObject()->SetActive(false);
    // Has to come before the loop below, which puts the drawn foods on the buttons.
    CreateDataOrders(_allFoodSprites);
    for (int i = 0; i < NUMBER_CHOICE; ++i)
        if (auto* choice = _answerChoices[static_cast<size_t>(i)].Get()) {
            choice->Id = i;
            if (auto* icon = choice->_icon.Get()) {
                icon->SetSprite(engine::AssetStore::Find<engine::Sprite>(
                    static_cast<size_t>(i) < _currentOrderSprites.size()
                        ? _currentOrderSprites[static_cast<size_t>(i)]
                        : std::string()));
                icon->SetPreserveAspect(true);
            }
        }
    if (auto* t = _timeProcess.Get()) {
        t->StopCountDown();
        t->Init(OrderSeconds);
    }
    // Both flags true means that no order is open: OnClickFood ignores taps until CreateOrder
    // clears them.
    isLose = isWin = true;
    _currentOrderIndex = _currentCusIndex = 0;
    _totalReward = _totalVIP = 0;
    _orderCount = 0;
    _finished = false;
    customerComplete.fill(false);
    if (auto* t = _textCustomer.Get()) t->SetText(fmt::format("{0}/{1}", 0, NUMBER_CUSTOMER));
}

// Draws the shift's foods from a copy of the list and removes each pick, so no entry comes up
// twice. From eight foods it picks among 8, then 7, then 6. A list shorter than three simply gives
// fewer foods.
void PartTimeJobPanel::CreateDataOrders(const std::vector<std::string>& listSprites) {
    _currentOrderSprites.clear();
    std::vector<std::string> pool = listSprites;
    for (int i = 0; i < NUMBER_CHOICE && !pool.empty(); ++i) {
        int k = engine::Random::Range(0, static_cast<int>(pool.size()));
        _currentOrderSprites.push_back(pool[static_cast<size_t>(k)]);
        pool.erase(pool.begin() + k);
    }
}

// ------------------------------------------------------------------------------------ shift

void PartTimeJobPanel::PlayPartTimeJob() {
    // Ends a flow still in progress, so that two shifts never advance the same customer index.
    StopRoutine(_flow);
    _flow = StartRoutine(Shift());
}

// The order is created only after ComeIn has finished, so the walk doesn't use up the player's
// time.
engine::Routine PartTimeJobPanel::Shift() {
    co_await ReadyGo();
    co_await ComeIn();
    CreateOrder(_customerOrders[static_cast<size_t>(_currentCusIndex)]);
}

// Ready stays for 0.75 seconds and Go for 1.5, so the customer sets out 2.25 seconds after the
// start.
engine::Routine PartTimeJobPanel::ReadyGo() {
    SetShown(_ready, false);
    SetShown(_go, false);
    Play("readygo");
    SetShown(_ready, true);
    co_await engine::WaitSeconds{0.75f};
    SetShown(_ready, false);
    SetShown(_go, true);
    co_await engine::WaitSeconds{0.75f};
    co_await engine::WaitSeconds{0.75f};
    SetShown(_go, false);
}

void PartTimeJobPanel::CustomerComeIn() {
    if (auto* t = _textCustomer.Get())
        t->SetText(fmt::format("{0}/{1}", _currentCusIndex + 1, NUMBER_CUSTOMER));
    // Her new look is chosen before she is shown, so the previous customer's look doesn't flash
    // up.
    if (auto* look = _customerCtrl.Get()) look->RandomizeCharacterSkin();
    if (auto* c = _characterCtrl.Get()) {
        c->gameObject()->SetActive(true);
        c->PlayAnimByName("Idle", true);
    }
    if (auto* in = _charGoIn.Get()) in->PlayAnim();
}

engine::Routine PartTimeJobPanel::ComeIn() {
    CustomerComeIn();
    // Leaves time for the walk in, which Build sets to 0.8 seconds; the rise starts from the point
    // where it ends.
    co_await engine::WaitSeconds{1};
    if (auto* up = _charGoUp.Get()) up->PlayAnim();
    if (auto* bubble = _orderPanel.Get()) {
        bubble->gameObject()->SetActive(true);
        bubble->PlayAnim();
    }
}

// Opens an order of the given length, limited to the slots that exist. It resets the slots, fills
// and centres those in use, points at the first food and starts the timer.
void PartTimeJobPanel::CreateOrder(int orderCount) {
    orderCount = std::clamp(orderCount, 0, static_cast<int>(_orderSlots.size()));
    _orderCount = orderCount;
    isLose = isWin = false;
    for (auto& h : _orderSlots)
        if (auto* slot = h.Get()) {
            slot->SetDefault();
            slot->gameObject()->SetActive(false);
        }
    // Places are counted from the middle of the order: three foods stand at -124, 0 and 124, and
    // four at -186, -62, 62 and 186.
    for (int i = 0; i < orderCount; ++i) {
        auto* slot = _orderSlots[static_cast<size_t>(i)].Get();
        if (!slot) continue;
        slot->gameObject()->SetActive(true);
        // The order sits in the middle of the bubble, however long it is.
        if (auto* rt = engine::RectOf(slot->gameObject()))
            rt->SetAnchoredPosition({(i - (orderCount - 1) / 2.0f) * SlotStep, 0});
        // Each food is drawn independently, so one may repeat within an order. The number is both
        // an index into _currentOrderSprites and the Id of the button that matches it.
        slot->_idFood = engine::Random::Range(0, NUMBER_CHOICE);
        if (static_cast<size_t>(slot->_idFood) < _currentOrderSprites.size())
            slot->SetImage(_currentOrderSprites[static_cast<size_t>(slot->_idFood)]);
    }
    _currentOrderIndex = 0;
    if (orderCount > 0)
        if (auto* first = _orderSlots[0].Get()) first->SetCurrentFood(true);
    if (auto* t = _timeProcess.Get()) {
        t->Init(OrderSeconds);
        engine::Handle<PartTimeJobPanel> self(this);
        // If this fires while both flags are still false, EndOrder takes it as time run out.
        t->onDone = [self] {
            if (auto* me = self.Get()) me->EndOrder();
        };
        t->StartCountDown();
    }
}

// Reads only the first _orderCount slots; the others are hidden and may hold foods of an earlier,
// longer order.
std::vector<int> PartTimeJobPanel::CurrentOrder() const {
    std::vector<int> out;
    for (int i = 0; i < _orderCount; ++i)
        if (auto* slot = _orderSlots[static_cast<size_t>(i)].Get()) out.push_back(slot->IdFood());
    return out;
}

// Checks a tap against the food now due. For an order of 2, 0, 1, tapping 2 moves on to the second
// place, and tapping 1 there loses the order at once. An order ends on its first mistake or its
// last correct food.
void PartTimeJobPanel::OnClickFood(int indexChoice) {
    // Played before the checks, so a tap clicks even when no order is open.
    Play(_click);
    if (isWin || isLose) return;
    if (indexChoice < 0 || indexChoice >= NUMBER_CHOICE || _currentOrderIndex >= _orderCount)
        return;
    auto* slot = _orderSlots[static_cast<size_t>(_currentOrderIndex)].Get();
    auto* choice = _answerChoices[static_cast<size_t>(indexChoice)].Get();
    if (!slot || !choice) return;
    slot->SetCurrentFood(false);
    // Refers to the current customer's entry, so it is written before EndOrder advances the index.
    auto& served = customerComplete[static_cast<size_t>(_currentCusIndex)];
    if (choice->Id == slot->IdFood()) {
        slot->SetState(true);
        ++_currentOrderIndex;
        if (_currentOrderIndex < _orderCount) {
            if (auto* next = _orderSlots[static_cast<size_t>(_currentOrderIndex)].Get())
                next->SetCurrentFood(true);
            return;
        }
        isWin = true;
        served = true;
    } else {
        isLose = true;
        slot->SetState(false);
        served = false;
    }
    EndOrder();
}

// Settles the current order, whether a tap or the timer ended it. The result is read and booked
// under the current index before that index moves on.
void PartTimeJobPanel::EndOrder() {
    // After the VIP the index is 7, equal to Customers, and would point past the end of
    // customerComplete.
    if (_currentCusIndex >= Customers) return;
    if (!isWin && !isLose) { // the timer ran out
        isLose = true;
        customerComplete[static_cast<size_t>(_currentCusIndex)] = false;
    }
    // A settled order must not time out as well, since that would book a result for the next
    // customer.
    if (auto* t = _timeProcess.Get()) t->StopCountDown();
    bool served = customerComplete[static_cast<size_t>(_currentCusIndex)];
    if (served) {
        // Indexes 0 to 5 are the regular customers and 6 is the VIP, so the totals reach at most
        // 600 and 100. They are kept for the finish popup; PayCustomer pays the coins themselves.
        if (_currentCusIndex < NUMBER_CUSTOMER)
            _totalReward += COIN_PER_CUSTOMER;
        else
            _totalVIP += COIN_PER_CUSTOMER;
    }
    // From here on the index names the next customer, which is what AfterOrder expects.
    ++_currentCusIndex;
    auto* c = _characterCtrl.Get();
    if (served) {
        Play(_happySound);
        PayCustomer();
    } else {
        Play(_sadSound);
    }
    if (c) {
        engine::Handle<CharacterCtrl> who(c);
        // The reaction plays once and then hands back to the looping Idle. The handle covers the
        // case where she is gone by then.
        c->PlayOnce(served ? "Emoji_Happy" : "Emoji_Sad", [who](bool) {
            if (auto* w = who.Get()) w->PlayAnimByName("Idle", true);
        });
    }
    StopRoutine(_flow);
    _flow = StartRoutine(AfterOrder());
}

// Pays for one customer, with flying coins where possible. It uses the screen's own flight layer,
// or else the one held by UIManager. If there is no layer or no coin bar to fly to, the coins are
// added at once.
void PartTimeJobPanel::PayCustomer() {
    auto* bar = _coinBarCtrl.Get();
    engine::Handle<CoinBarCtrl> barRef(bar);
    auto pay = [barRef] {
        // Payment goes through the coin bar if it still exists when this runs, and straight to the
        // stored data otherwise.
        if (auto* b = barRef.Get()) return b->AddCoin(COIN_PER_CUSTOMER, 1);
        if (auto* d =
                DataManagerComponent::HasInstance() ? DataManagerComponent::Current() : nullptr)
            d->AddCoin(COIN_PER_CUSTOMER);
    };
    auto* flight = _coinFlight.Get();
    if (!flight && UI()) flight = UIManager::As<ClaimCoinCtrl>(UI()->_claimCoinCtrl);
    if (!flight || !bar) return pay();
    flight->PlayAnim(CanvasCentre(_showCoinPos.Get()), bar->CoinIconPosition(), COIN_PER_CUSTOMER,
                     true, false, pay, nullptr);
}

// Chooses what follows an order from the index EndOrder has advanced. Values 1 to 5 bring the next
// regular customer. At 6 the VIP comes if all six were served. A 6 with any miss, or a 7 after the
// VIP, ends the shift.
engine::Routine PartTimeJobPanel::AfterOrder() {
    co_await engine::WaitSeconds{1};
    if (_currentCusIndex < NUMBER_CUSTOMER) {
        co_await Leave();
        co_await ComeIn();
        CreateOrder(_customerOrders[static_cast<size_t>(_currentCusIndex)]);
        co_return;
    }
    // Testing for equality lets the VIP in once: after her order the index is 7 and this branch is
    // skipped.
    if (_currentCusIndex == NUMBER_CUSTOMER && IsGamePerfect()) {
        co_await Banner(_vIP.Get());
        co_await Leave();
        co_await ComeIn();
        CreateOrder(_customerOrders[static_cast<size_t>(_currentCusIndex)]);
        co_return;
    }
    co_await Banner(_finish.Get());
    _finished = true;
    if (auto* popup = _finishPopup.Get()) popup->ShowFinish(_totalReward, _totalVIP);
}

// Undoes ComeIn in reverse over three seconds: the bubble closes, she sinks to the low height,
// then she walks off. The walk out starts from the low height, so she would jump if the rise were
// not reverted first.
engine::Routine PartTimeJobPanel::Leave() {
    if (auto* bubble = _orderPanel.Get()) bubble->Revert();
    co_await engine::WaitSeconds{1};
    // Hidden only after the wait, so that the bubble's closing motion, set to 0.35 seconds, can be
    // seen.
    SetShown(_orderPanel, false);
    if (auto* up = _charGoUp.Get()) up->Revert();
    co_await engine::WaitSeconds{1};
    if (auto* out = _charGoOut.Get()) out->PlayAnim();
    co_await engine::WaitSeconds{1};
}

// Pops a banner up from scale 0 and keeps it for 1.25 seconds in all. A missing banner takes no
// time, and the flow goes straight on.
engine::Routine PartTimeJobPanel::Banner(engine::GameObject* banner) {
    if (!banner) co_return;
    auto* rt = engine::RectOf(banner);
    banner->SetActive(true);
    if (rt) {
        rt->SetLocalScale(0);
        engine::DOScale(rt, 1, 0.75f).SetEase(engine::Ease::OutBack).SetLink(banner);
    }
    co_await engine::WaitSeconds{0.75f};
    co_await engine::WaitSeconds{0.5f}; // a moment to read it
    banner->SetActive(false);
}

// Looks at the six regular customers only; the VIP's own result, at index 6, plays no part.
bool PartTimeJobPanel::IsGamePerfect() const {
    for (int i = 0; i < NUMBER_CUSTOMER; ++i)
        if (!customerComplete[static_cast<size_t>(i)]) return false;
    return true;
}

// ------------------------------------------------------------------------------------ leaving

void PartTimeJobPanel::OnSetting() {
    UIManager* ui = UI();
    if (!ui) return;
    auto* popup = ui->_setting.Get();
    if (!popup) return ui->ShowNotify("Comming soon");
    engine::Handle<PartTimeJobPanel> self(this);
    // Only a popup that offers the session interface is given the way home; any other just opens.
    if (auto* session = dynamic_cast<ISessionSettingPopup*>(popup))
        session->SetBackHome([self] {
            if (auto* me = self.Get()) me->GoHome();
        });
    popup->ShowPopup(nullptr);
}

void PartTimeJobPanel::GoHome() {
    UIManager* ui = UI();
    engine::Handle<PartTimeJobPanel> self(this);
    // The way out for both the finish popup and the settings. UIManager receives it as a callback
    // to BackHome, and with no manager it runs directly.
    auto swap = [self] {
        auto* me = self.Get();
        if (!me) return;
        if (auto* popup = me->_finishPopup.Get(); popup && popup->gameObject()->ActiveSelf())
            popup->HidePopup(nullptr);
        // Otherwise a waiting AfterOrder would go on to bring in the next customer while the bands
        // slide out.
        me->StopAllRoutines();
        me->ShowOuttro(nullptr);
    };
    if (ui) return ui->BackHome(swap, nullptr);
    swap();
}
