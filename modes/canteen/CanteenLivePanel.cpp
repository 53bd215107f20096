/*
 * Runs the canteen eating session, from food on the tray to the results screen. Pressing a tray
 * slot or the drink posts a touch message, and the state machine on the character remembers that
 * item and measures its distance to her mouth every frame. Near enough, the machine enters its
 * eating state, which plays the bite and calls the item's Consume. Consume lowers the item's step
 * and calls the hooks the panel set, which add points to the food unlock bar. An unlock holds back
 * the results until its popup closes, and closing it runs the finish check again.
 */
#include "modes/canteen/CanteenLivePanel.h"

#include "core/DataCache.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenVerbs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "live/CharacterCtrl.h"
#include "live/ClaimCoinCtrl.h"
#include "live/CommentFits.h"
#include "live/LiveAudio.h"
#include "live/VirtualCommentCtrl.h"
#include "modes/canteen/CanteenAudio.h"
#include "modes/canteen/CanteenProcessCtrl.h"
#include "shell/Observer.h"
#include "shell/Popup.h"
#include "shell/ShellServices.h"
#include "shell/UIManager.h"

#include <algorithm>
#include <limits>

namespace SLunch::Livestream {

using engine::Handle;
using engine::UIImage;
using engine::Vec2;

namespace {

// The sprite is set even when the image is to stay hidden, so the right picture is in place once
// something activates it. SetNativeSize has to follow SetSprite, since the size comes from the new
// sprite.
void ShowPicture(UIImage* img, const std::string& sprite, bool active) {
    if (!img) return;
    img->SetSprite(sprite);
    img->SetNativeSize();
    img->gameObject()->SetActive(active);
}

// The tool's pivot is the sprite's own pivot, so the food end is what meets her lips.
void SetPivotFromSprite(UIImage* img) {
    if (!img) return;
    if (const auto& s = img->GetSprite()) img->Rect()->SetPivot(s->pivot);
}

} // namespace

// ---- compartments ------------------------------------------------------------------------------

bool BaseSlotMukbang::Init(Tray::FoodItemPtr item, int32_t phase) {
    // Returns false only for a null item, before any field changes. _curStep is the index of the
    // picture now shown, one below the phase: phase 3 starts at 2, and three bites take it to 1, 0
    // and -1, where the slot is done.
    if (!item) return false;
    Item = std::move(item);
    _isDone = false;
    _curStep = phase - 1;
    InitIcon(*Item, phase);
    if (auto* tool = Tool()) {
        // The tool gets its picture and pivot now but stays hidden until a press shows it.
        tool->Rect()->SetLocalScale(1.0f);
        ShowPicture(tool, Item->ToolFull, false);
        SetPivotFromSprite(tool);
    }
    return true;
}

namespace {
void AddLunchTags(const Tray::FoodItemData* item, std::set<std::string>& out) {
    out.insert({"food", "lunch"});
    // Without an item the result still holds the two general tags, so comments can be matched
    // before the slot is filled.
    if (!item) return;
    comment_fits::AddNameWords(item->FoodName, out);
    comment_fits::AddSoundTags(item->EatSound, out);
    comment_fits::AddEmotionTags(item->Emotion, out);
}
} // namespace

void BaseSlotMukbang::AddCommentTags(std::set<std::string>& out) const {
    AddLunchTags(Item.get(), out);
}

void CanteenDrinkMukbang::AddCommentTags(std::set<std::string>& out) const {
    AddLunchTags(Item.get(), out);
}

void BaseSlotMukbang::InitIcon(const Tray::FoodItemData&, int32_t phase) {
    const auto* steps = Steps();
    const std::string* end = EndPhaseIcon();
    if (auto* icon = Icon()) {
        ShowPicture(icon,
                    Tray::PhasePicture(steps ? *steps : std::vector<std::string>{}, phase,
                                       end ? *end : std::string()),
                    true);
        if (auto* parent = _iconParent.Get()) parent->gameObject()->SetActive(true);
        // Slots are reused between sessions, so the position goes back to zero first; otherwise an
        // item with no position of its own would keep the offset of the one before it.
        icon->Rect()->SetAnchoredPosition({0, 0});
        if (const auto* pos = Positions())
            if (auto p = Tray::PhasePosition(*pos)) icon->Rect()->SetAnchoredPosition(*p);
    }
}

// A negative index means eaten up and shows the end picture. Other indexes are capped at n - 1, so
// with n = 3 an index of 5 reads entry 2. With no end picture or no steps, the sprite stays as it
// was.
void BaseSlotMukbang::HandleIconAt(int index, bool active) {
    auto* icon = Icon();
    if (!icon) return;
    const auto* steps = Steps();
    int n = maxPhase();
    if (index < 0) {
        if (const std::string* end = EndPhaseIcon()) icon->SetSprite(*end);
    } else if (steps && n > 0) {
        // A carried phase past the list shows the fullest picture.
        icon->SetSprite((*steps)[static_cast<size_t>(std::min(index, n - 1))]);
    }
    icon->SetNativeSize();
    icon->gameObject()->SetActive(active);
}

void BaseSlotMukbang::SetToolPicture() {
    auto* tool = Tool();
    if (!tool || !Item) return;
    tool->SetSprite(Item->ToolFull);
    tool->SetNativeSize();
    SetPivotFromSprite(tool);
}

void BaseSlotMukbang::ShowTool() {
    SetToolPicture();
    ItemMukbang::ShowTool();
}

void BaseSlotMukbang::OnPointerDown(engine::PointerEventData& e) {
    // The tray shows one portion less while the utensil is up, but _curStep itself does not
    // change. At _curStep 2 the icon shows picture 1, and a release without a bite puts picture 2
    // back; at _curStep 0 the icon shows the end picture. Only Consume makes the loss real.
    if (!CanPick()) return;
    ItemMukbang::OnPointerDown(e);
    _lifted = true;
    PostTouchItem();
    HandleIconAt(_curStep - 1, true); // the utensil carries the portion
    ShowTool();
}

void BaseSlotMukbang::OnPointerUp(engine::PointerEventData&) {
    // After a bite the spoon is already back: the release has nothing more to put down.
    if (IsDone() || !_lifted) return;
    HandleIconAt(_curStep, true);
    HideTool(); // posts "OnDropItem" once
}

void BaseSlotMukbang::HideTool() {
    // Consume also comes through here, so clearing the flag makes the pointer release after a bite
    // return early and keeps the drop message from being posted a second time.
    _lifted = false;
    PostDropItem();
    ItemMukbang::HideTool();
}

// One call is one bite. It returns at once when the slot is done, so the hooks do not run again
// for an empty slot.
void BaseSlotMukbang::Consume() {
    if (IsDone()) return;
    --_curStep;
    // Runs before onDone: the panel's hook may set _unlockShowing, which OpenResults tests, so a
    // last bite that unlocks a food has the flag up before the item reports itself done. IsDone is
    // still false inside this hook.
    if (onConsume) onConsume(this);
    if (_curStep <= -1) {
        HandleIconAt(-1, true);
        SetIsDone(true);
        if (onDone) onDone(this);
    } else {
        HandleIconAt(_curStep, true);
    }
    HideTool(); // every bite needs a new press
}

// ---- drink -------------------------------------------------------------------------------------

std::string CanteenDrinkMukbang::Picture(int index) const {
    // A negative index, or a drink with no pictures, gives the end picture. An index past the list
    // is capped to the last entry, so with three pictures index 4 reads entry 2.
    if (!Item) return {};
    const auto& steps = Item->BigPhases;
    if (index < 0 || steps.empty()) return Item->EndBigPhase;
    return steps[static_cast<size_t>(std::min<int>(index, static_cast<int>(steps.size()) - 1))];
}

void CanteenDrinkMukbang::ShowStep(int index, bool iconShown) {
    ShowPicture(Icon(), Picture(index), iconShown);
}

bool CanteenDrinkMukbang::Init(Tray::FoodItemPtr item, int32_t) {
    if (!item) return false;
    Item = std::move(item);
    _isDone = false;
    // The phase argument is not used: a drink starts at its last picture, so four pictures start
    // at 3. With no pictures the step is -1 and Picture falls back to the end picture.
    _curStep = static_cast<int>(Item->BigPhases.size()) - 1;
    bool boxed = Item->IsBoxedDrink();
    if (boxed) engine::Log::Info("Steps[Steps.Count - 1].name {0}", Item->BigPhases.back());
    // A boxed drink starts closed, and its first press goes to OpenItem instead of lifting it.
    _isOpen = !boxed;
    ShowStep(_curStep, true);
    if (auto* parent = _iconParent.Get()) parent->gameObject()->SetActive(true);
    if (auto* tool = Tool()) {
        ShowPicture(tool, Picture(_curStep), false);
        SetPivotFromSprite(tool);
    }
    return true;
}

// Opening moves one picture down, from 3 to 2 for a box with four, without calling onConsume, so
// it earns no points.
void CanteenDrinkMukbang::OpenItem() {
    _isOpen = true;
    // A boxed drink with a single picture stays on it: nothing below index 0 is read.
    _curStep = std::max(0, _curStep - 1);
    ShowStep(_curStep, true);
    CanteenAudio::Effect("Take-Item");
}

void CanteenDrinkMukbang::OnPointerDown(engine::PointerEventData& e) {
    if (!CanPick()) return;
    _lifted = false;
    if (!_isOpen) return OpenItem(); // this touch only opens it: its release drops nothing
    _lifted = true;
    ItemMukbang::OnPointerDown(e);
    PostTouchItem();
    // The whole drink leaves the tray, so its icon is hidden, where a food slot keeps showing the
    // remaining portion. The tool then carries the same picture the icon had.
    ShowStep(_curStep, false); // lifted
    if (auto* tool = Tool()) {
        tool->SetSprite(Picture(_curStep));
        tool->SetNativeSize();
        SetPivotFromSprite(tool);
    }
    ItemMukbang::ShowTool();
}

void CanteenDrinkMukbang::OnPointerUp(engine::PointerEventData&) {
    if (IsDone() || !_lifted) return;
    // Cleared here because the drink's HideTool, unlike the slot's, leaves this flag alone.
    _lifted = false;
    ShowStep(_curStep, true);
    HideTool(); // posts "OnDropItem" once
}

void CanteenDrinkMukbang::HideTool() {
    PostDropItem();
    ItemMukbang::HideTool();
}

// One call is one sip. The drink ends at step 0, not below it as a slot does: an open drink with
// three pictures goes from 2 to 1, then to 0 and is done after two sips. After a sip that is not
// the last, the tool stays up and no drop is posted, so EatingState can go on sipping during the
// same press.
void CanteenDrinkMukbang::Consume() {
    if (IsDone()) return; // pays once
    --_curStep;
    if (onConsume) onConsume(this);
    if (_curStep <= 0) {
        // A drink with a single picture starts at 0 and would go to -1 here; the step is held at
        // 0.
        _curStep = std::max(_curStep, 0);
        ShowPicture(Icon(), Item ? Item->EndBigPhase : std::string(), true);
        SetIsDone(true);
        if (auto* tool = Tool()) tool->gameObject()->SetActive(false);
        if (onDone) onDone(this);
        // The coming pointer release returns early on IsDone, so this is where the machine learns
        // that the item is gone.
        PostDropItem(); // nothing is held any more
        return;
    }
    if (auto* tool = Tool()) {
        tool->SetSprite(Picture(_curStep));
        tool->SetNativeSize();
    }
}

// ---- machine -----------------------------------------------------------------------------------

CharacterCtrl* CharBaseState::Character() {
    // The states, the machine and the character must sit on the same game object, since they find
    // each other through GetComponent.
    return GetComponent<CharacterCtrl>();
}

StateMachine* CharBaseState::Machine() {
    return GetComponent<StateMachine>();
}

void StateMachine::BuildStates() {
    _states.clear();
    auto add = [this](const char* name, CharBaseState* s) {
        // A state component that is not on the object is left out of the map. Update then stays in
        // the current state when asked to move to that name.
        if (s) _states[name] = s;
    };
    add(IdleState, GetComponent<Livestream::IdleState>());
    add(EatingState, GetComponent<Livestream::EatingState>());
    add(BeforeEatState, GetComponent<Livestream::BeforeEatState>());
    add(AfterEatState, GetComponent<Livestream::AfterEatState>());
}

CharBaseState* StateMachine::State(const std::string& name) const {
    auto it = _states.find(name);
    return it == _states.end() ? nullptr : it->second.Get();
}

void StateMachine::Start() {
    if (_states.empty()) BuildStates();
}

void StateMachine::OnEnable() {
    if (!_character) _character = GetComponent<CharacterCtrl>();
    if (_states.empty()) BuildStates();
    if (Observer::HasInstance()) {
        Observer::Instance()->AddObserver(ObserverTopics::TouchItem,
                                          {this, &StateMachine::OnSelectItem});
        Observer::Instance()->AddObserver(ObserverTopics::OnDropItem,
                                          {this, &StateMachine::OnDropItem});
    }
    // A hold left over from before the machine was disabled must not count, so the flag is cleared
    // and the machine restarts in idle.
    IsSelectItem = false;
    _currentState = IdleState;
    if (auto* idle = State(IdleState)) idle->EnterState();
}

void StateMachine::OnDisable() {
    if (Observer::HasInstance()) {
        Observer::Instance()->RemoveObserver(ObserverTopics::TouchItem,
                                             {this, &StateMachine::OnSelectItem});
        Observer::Instance()->RemoveObserver(ObserverTopics::OnDropItem,
                                             {this, &StateMachine::OnDropItem});
    }
    // Forgets the last food so that a machine enabled again does not measure against it.
    _mukbangItem.Reset();
}

// Each frame the current state names its successor; an empty or unchanged name means stay. A
// change runs ExitState on the old state before EnterState on the new one.
void StateMachine::Update() {
    CharBaseState* state = State(_currentState);
    if (!state) return;
    std::string next = state->Execute(engine::Time::DeltaTime());
    if (next.empty() || next == _currentState) return;
    CharBaseState* to = State(next);
    if (!to) return;
    state->ExitState();
    _currentState = next;
    // IsSuitable decides only whether EnterState runs. The new state is already current, so its
    // Execute is called from the next Update in either case.
    if (to->IsSuitable()) to->EnterState();
}

// Remembers the item only if it is one of the two kinds eaten here, a tray slot or the drink.
void StateMachine::OnSelectItem(const std::any& data) {
    IsSelectItem = true;
    auto* item = Observer::DataAs<ItemMukbang*>(data, nullptr);
    if (dynamic_cast<BaseSlotMukbang*>(item) || dynamic_cast<CanteenDrinkMukbang*>(item))
        _mukbangItem = item;
}

void StateMachine::OnDropItem(const std::any&) {
    // The item itself stays remembered: a bite posts this message while she is still chewing, and
    // AfterEatState later reads the item's emotion.
    IsSelectItem = false;
}

float StateMachine::Distance() {
    ItemMukbang* item = MukbangItem();
    CharacterCtrl* ch = Character();
    // With nothing to measure the result stays at the largest float, so no threshold test can pass
    // by accident.
    distance = std::numeric_limits<float>::max();
    if (!item || !ch) return distance;
    engine::RectTransform* point = nullptr;
    // The drink is measured from its own mouth point, a food slot from the position of its tool.
    if (auto* drink = dynamic_cast<CanteenDrinkMukbang*>(item))
        point = drink->MPoint();
    else if (item->Tool())
        point = item->Tool()->Rect();
    if (point) distance = (point->WorldPosition() - ch->MouthPosition()).Length();
    return distance;
}

bool StateMachine::HeldNear(float threshold) {
    // The distance is worked out only while an item is held, and it must be strictly below the
    // threshold.
    return MukbangItem() && IsSelectItem && Distance() < threshold;
}

void IdleState::EnterState() {
    // Holds the seconds spent in idle, not an id; Execute adds the frame time to it.
    _leanId = 0;
    if (auto* ch = Character(); ch && !ch->IsFlashPosing()) ch->PlayAnimByName("Idle", true);
}

std::string IdleState::Execute(float dt) {
    StateMachine* m = Machine();
    if (m && m->HeldNear(m->_distanceBeforeEat)) return StateMachine::BeforeEatState;
    if (m && m->HeldNear(m->_distanceEating)) return StateMachine::EatingState;
    // At _timeHungry she licks her lips once and the count starts again from zero, so this repeats
    // for as long as nothing comes near.
    _leanId += dt;
    if (_leanId >= _timeHungry) {
        _leanId = 0;
        if (CharacterCtrl* ch = Character()) {
            Handle<CharacterCtrl> h(ch);
            ch->PlayOnce("Emoji_Licklips", [h](bool completed) {
                // The idle loop is resumed only if the animation completed; otherwise the
                // character's current animation is left as it is.
                if (auto* c = h.Get(); c && completed) c->PlayAnimByName("Idle", true);
            });
        }
    }
    return StateMachine::IdleState;
}

void BeforeEatState::EnterState() {
    LiveAudio::PlayEffect(LiveAudio::StreamerSounds().GetEatSound(SoundType::Open));
    if (CharacterCtrl* ch = Character()) ch->PlayAnimByName("Mouth_Open", true);
}

// Dropping the item leads back to idle, bringing it within _distanceEating leads to eating. An
// item that is held but moved away again keeps her here with her mouth open. Both ways out stop
// the opening sound first.
std::string BeforeEatState::Execute(float) {
    StateMachine* m = Machine();
    if (!m || !m->MukbangItem() || !m->IsSelectItem) {
        LiveAudio::StopEffects();
        return StateMachine::IdleState;
    }
    if (m->HeldNear(m->_distanceEating)) {
        LiveAudio::StopEffects();
        return StateMachine::EatingState;
    }
    return StateMachine::BeforeEatState;
}

// _isPlay keeps the machine in the eating state until the animation's callback clears it. Without
// a character there is no callback, so it is cleared at once; otherwise the machine would wait
// forever.
void EatingState::PlayEat(const Tray::FoodItemData* item, bool stopSoundOnEnd) {
    _isPlay = true;
    SoundType sound = item ? item->EatSound : SoundType::Non;
    LiveAudio::PlayEffect(LiveAudio::StreamerSounds().GetEatSound(sound));
    CharacterCtrl* ch = Character();
    if (!ch) {
        _isPlay = false;
        return;
    }
    // The callback may come after this state is gone, so it goes through a handle instead of using
    // this.
    Handle<EatingState> self(this);
    ch->PlayOnce(MouthAnimation(sound), [self, stopSoundOnEnd](bool) {
        if (auto* me = self.Get()) me->_isPlay = false;
        if (stopSoundOnEnd) LiveAudio::StopEffects();
    });
}

void EatingState::EnterState() {
    StateMachine* m = Machine();
    ItemMukbang* held = m ? m->MukbangItem() : nullptr;
    _itemBaseSlot = dynamic_cast<BaseSlotMukbang*>(held);
    _itemDrink = dynamic_cast<CanteenDrinkMukbang*>(held);
    _isPlay = false;
    // A slot is eaten right on entry, one bite per entry, and its Consume posts the drop. The
    // drink is left to Execute, which can repeat sips.
    if (BaseSlotMukbang* slot = _itemBaseSlot.Get()) {
        PlayEat(slot->Item.get(), false);
        slot->Consume();
    }
}

std::string EatingState::Execute(float) {
    StateMachine* m = Machine();
    if (CanteenDrinkMukbang* drink = _itemDrink.Get()) {
        if (_isPlay) return StateMachine::EatingState;
        // When a sip's animation ends, the next starts as long as the drink is held and not done.
        // This test does not measure the distance again. A release or the last sip leads on to the
        // reaction.
        if (m && m->IsSelectItem && !drink->IsDone()) {
            PlayEat(drink->Item.get(), true);
            drink->Consume();
            return StateMachine::EatingState;
        }
        return StateMachine::AfterEatState;
    }
    if (_isPlay) return StateMachine::EatingState;
    LiveAudio::StopEffects();
    // The bite has already cleared IsSelectItem, so a set flag here means the player picked
    // something up while she chewed. In that case the reaction is skipped and idle can respond to
    // the new item straight away.
    return m && m->IsSelectItem ? StateMachine::IdleState : StateMachine::AfterEatState;
}

std::string AfterEatState::AnimationFor(EmotionType emotion) {
    std::string anim = ReactionAnimation(emotion);
    // An emotion that maps to the idle animation would show no reaction at all, so the happy one
    // takes its place.
    return anim == "Idle" ? "Emoji_Happy" : anim;
}

void AfterEatState::EnterState() {
    _isPlay = true;
    StateMachine* m = Machine();
    _itemMukbang = m ? m->MukbangItem() : nullptr;
    ItemMukbang* item = _itemMukbang.Get();
    // If the item is gone by now, she reacts as happy.
    EmotionType emotion = item ? item->GetEmotion() : EmotionType::Happy;
    LiveAudio::PlayEffect(LiveAudio::StreamerSounds().GetEmotionSound(emotion));
    CharacterCtrl* ch = Character();
    if (!ch) {
        // No animation means no callback to clear the flag, so it is cleared here and Execute can
        // return to idle.
        _isPlay = false;
        return;
    }
    Handle<AfterEatState> self(this);
    ch->PlayOnce(AnimationFor(emotion), [self](bool) {
        auto* me = self.Get();
        if (!me) return;
        me->_isPlay = false;
        if (auto* c = me->Character()) c->PlayAnimByName("Idle", true);
        LiveAudio::StopEffects();
    });
}

std::string AfterEatState::Execute(float) {
    return _isPlay ? StateMachine::AfterEatState : StateMachine::IdleState;
}

// ---- screen -------------------------------------------------------------------------------------

void CanteenLivePanel::OnShow() {
    // Hides every slot and drops the hooks of the last showing; ShowPanel then activates only what
    // the new tray fills.
    for (auto& h : _slotMukbangs)
        if (auto* it = h.Get()) {
            it->gameObject()->SetActive(false);
            it->onDone = nullptr;
            it->onConsume = nullptr;
        }
    if (auto* d = _drinkMukbang.Get()) {
        d->gameObject()->SetActive(false);
        d->onDone = nullptr;
        d->onConsume = nullptr;
    }
    _unlockShowing = false;
}

void CanteenLivePanel::ShowPanel(const CanteenManager::TrayContent& itemDataDict,
                                 Tray::FoodItemPtr drinkData) {
    gameObject()->SetActive(true); // OnShow clears the table of the last showing
    BeginIntro(true);
    DataCache::LiveStreamMode = LiveStreamMode::Canteen;
    _items = itemDataDict;
    // A session starts with no unlock of the last one pending.
    if (auto* m = _manager.Get()) m->IsLevelUp = false;
    Handle<CanteenLivePanel> self(this);
    auto consume = [self](ItemMukbang* i) {
        if (auto* me = self.Get()) me->OnConsume(i);
    };
    for (const auto& [id, dto] : _items) {
        // The tray's key is the index into _slotMukbangs, so with five slots only keys 0 to 4 are
        // used and others are skipped.
        if (id < 0 || static_cast<size_t>(id) >= _slotMukbangs.size()) continue;
        BaseSlotMukbang* item = _slotMukbangs[static_cast<size_t>(id)].Get();
        if (!item) continue;
        item->gameObject()->SetActive(true);
        // Init fails only on null data; the slot is then hidden again and never joins the table,
        // so it cannot hold up the finish check.
        if (!item->Init(dto.data, dto.phase)) {
            item->gameObject()->SetActive(false);
            continue;
        }
        AddTableItem(item);
        item->onConsume = consume;
    }
    if (auto* d = _drinkMukbang.Get()) {
        d->gameObject()->SetActive(true);
        if (drinkData && d->Init(drinkData, static_cast<int32_t>(drinkData->BigPhases.size()))) {
            AddTableItem(d);
            d->onConsume = consume;
        } else {
            d->gameObject()->SetActive(false);
        }
    }
    if (auto* bar = _foodUnlockCtrl.Get()) bar->SetActive(true);
    // Runs after the bar is switched on, and hides it again when there is no food left to unlock.
    ClearUnlockFoodProcess();
}

int32_t CanteenLivePanel::CoinsFor(const ItemMukbang*) const {
    return kCoinPerItem;
}

void CanteenLivePanel::OnLiveFinished() {
    // Reached again when an unlock popup closes, possibly in mid-meal, so the session ends only
    // once the whole table is done.
    if (AllTableItemsDone()) FinishSession();
}

void CanteenLivePanel::OpenResults() {
    // The unlock popup runs the finish check itself when it closes.
    if (_unlockShowing) return;
    // The handle is read after ShowOuttro, so a manager that is gone by then is skipped.
    Handle<CanteenManager> m(_manager.Get());
    ShowOuttro(nullptr);
    if (auto* mm = m.Get()) mm->ShowCanteenFinishedPanel();
}

void CanteenLivePanel::ClearUnlockFoodProcess() {
    CanteenProcessCtrl* bar = _foodUnlockCtrl.Get();
    CanteenManager* m = _manager.Get();
    if (!bar) return;
    Tray::FoodItemPtr target = m ? m->GetFoodItemDataCurrentLevel() : nullptr;
    if (!target) return bar->SetActive(false);
    bar->SetActive(true);
    bar->Setup(static_cast<float>(target->UnlockValue),
               static_cast<float>(CanteenManager::CanteenBonusPointFood()));
}

void CanteenLivePanel::OnConsume(ItemMukbang* item) {
    CanteenManager* m = _manager.Get();
    if (!m || !item) return;
    // Read before the points are added, so the bar and the popup get the food this bite counted
    // towards, even if adding the points moves the level on.
    Tray::FoodItemPtr target = m->GetFoodItemDataCurrentLevel();
    const Tray::FoodItemData* data = nullptr;
    if (auto* slot = dynamic_cast<BaseSlotMukbang*>(item)) data = slot->Item.get();
    if (auto* drink = dynamic_cast<CanteenDrinkMukbang*>(item)) data = drink->Item.get();
    if (!target || !data) {
        m->IsLevelUp = false;
        return;
    }
    m->UpdatePointUnlockFood(data);
    UpdateFoodUnlockProcess(target, CanteenManager::CanteenBonusPointFood(), m->IsLevelUp,
                            data->BonusValue);
}

void CanteenLivePanel::UpdateFoodUnlockProcess(const Tray::FoodItemPtr& dataUnlock,
                                               int32_t currentPoint, bool isLevelUp,
                                               int32_t increaseValue) {
    CanteenProcessCtrl* bar = _foodUnlockCtrl.Get();
    if (!dataUnlock) return;
    // Set before any of the returns below, so the results wait whichever way the popup is reached.
    if (isLevelUp) _unlockShowing = true;
    if (!bar || !bar->gameObject()->ActiveInHierarchy()) {
        // With no visible bar there is no fill to wait for, and the popup opens directly.
        if (isLevelUp) ShowLevelUpAndFinish(dataUnlock);
        return;
    }
    auto max = static_cast<float>(dataUnlock->UnlockValue);
    auto current = static_cast<float>(currentPoint);
    if (!isLevelUp) return bar->UpdateUnlockFoodValue(max, current, increaseValue, nullptr);
    if (bar->isRunLevelUp) {
        // The bar is busy with the unlock before; the popup chain still owes this one.
        return ShowLevelUpAndFinish(dataUnlock);
    }
    Handle<CanteenLivePanel> self(this);
    // The callback runs later and needs its own copy of the pointer, since dataUnlock only refers
    // to the caller's variable.
    Tray::FoodItemPtr unlocked = dataUnlock;
    bar->UpdateUnlockFoodLevelUp(max, current, increaseValue, [self, unlocked] {
        if (auto* me = self.Get()) me->ShowLevelUpAndFinish(unlocked);
    });
}

void CanteenLivePanel::ShowLevelUpAndFinish(const Tray::FoodItemPtr& dataUnlock) {
    Handle<CanteenLivePanel> self(this);
    auto action = [self] {
        auto* me = self.Get();
        if (!me) return;
        // Must come before OnLiveFinished, because OpenResults returns while this flag is set and
        // the session would not reach its results.
        me->_unlockShowing = false;
        // Ends the bar's level-up run before ClearUnlockFoodProcess sets it up for the next
        // target.
        if (auto* bar = me->_foodUnlockCtrl.Get()) bar->StopRunLeveUpProcess();
        me->ClearUnlockFoodProcess();
        me->OnLiveFinished();
    };
    // Without a manager there is no popup to close, so the closing steps run directly and the
    // unlock flag does not stay set.
    if (auto* m = _manager.Get())
        m->ShowCanteenUnlockFoodPopup(dataUnlock, action);
    else
        action();
}

} // namespace SLunch::Livestream
