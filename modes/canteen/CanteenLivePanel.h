#pragma once
// The canteen live session: the filled tray and the chosen drink on the streamer's table. A press
// on a compartment picks a portion up with the food's utensil; at her mouth she takes one bite.
// The drink is lifted and sipped again and again while it is held there. Every portion or sip
// scores canteen points toward the next unlock; every finished compartment or drink pays 30
// coins; when all are finished the results follow.
//
// The canteen runs its own streamer machine: four states, only the tray's compartments and the
// drink in the hand, the drink measured at its straw.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "live/ItemMukbang.h"
#include "live/LiveSessionPanel.h"
#include "modes/canteen/CanteenManager.h"
#include "shell/IntroOuttro.h"

#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Button;
class RectTransform;
class TrackEntry;
class UIImage;
} // namespace engine
class CharacterCtrl;

namespace SLunch {
class CanteenProcessCtrl;

namespace Livestream {

// ---- the items on the table -----------------------------------------------------------------

class BaseSlotMukbang : public ItemMukbang {
public:
    engine::Handle<engine::RectTransform> _iconParent;
    std::function<void(ItemMukbang*)> onConsume;
    Tray::FoodItemPtr Item;

    virtual const std::vector<std::string>* Steps() const = 0;
    virtual const std::string* EndPhaseIcon() const = 0;
    virtual const std::vector<engine::Vec2>* Positions() const = 0;
    int maxPhase() const { return Steps() ? static_cast<int>(Steps()->size()) : 0; }

    virtual bool Init(Tray::FoodItemPtr item, int32_t phase);
    virtual void InitIcon(const Tray::FoodItemData& item, int32_t phase);
    EmotionType GetEmotion() const override { return Item ? Item->Emotion : EmotionType::None; }
    MukbangItemKind Kind() const override { return MukbangItemKind::Compartment; }
    // "lunch" and the words of the food's name, its bite sound's kind and her reaction.
    void AddCommentTags(std::set<std::string>& out) const override;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void Consume() override;
    void HideTool() override;
    void ShowTool() override;
    // Index -1: the end picture; an index within the list: that picture; else unchanged.
    void HandleIconAt(int index, bool active);

protected:
    void SetToolPicture();
    bool _lifted = false; // a portion is on the utensil under the finger
};

class SmallSlotMukbang : public BaseSlotMukbang {
public:
    const std::vector<std::string>* Steps() const override {
        return Item ? &Item->SmallPhases : nullptr;
    }
    const std::string* EndPhaseIcon() const override {
        return Item ? &Item->EndSmallPhase : nullptr;
    }
    const std::vector<engine::Vec2>* Positions() const override {
        return Item ? &Item->SmallPhasesPos : nullptr;
    }
};

class BigSlotMukbang : public BaseSlotMukbang {
public:
    const std::vector<std::string>* Steps() const override {
        return Item ? &Item->BigPhases : nullptr;
    }
    const std::string* EndPhaseIcon() const override { return Item ? &Item->EndBigPhase : nullptr; }
    const std::vector<engine::Vec2>* Positions() const override {
        return Item ? &Item->BigPhasesPos : nullptr;
    }
};

class CanteenDrinkMukbang : public ItemMukbang {
public:
    engine::Handle<engine::RectTransform> _iconParent, _drinkPoint;
    std::function<void(ItemMukbang*)> onConsume;
    Tray::FoodItemPtr Item;

    bool Init(Tray::FoodItemPtr item, int32_t phase);
    void OpenItem();
    bool IsOpen() const { return _isOpen; }
    EmotionType GetEmotion() const override { return Item ? Item->Emotion : EmotionType::None; }
    MukbangItemKind Kind() const override { return MukbangItemKind::Compartment; }
    bool IsDrink() const override { return true; }
    engine::RectTransform* MPoint() const override { return _drinkPoint.Get(); }
    void AddCommentTags(std::set<std::string>& out) const override;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void Consume() override;
    void HideTool() override;

private:
    void ShowStep(int index, bool iconShown);
    std::string Picture(int index) const;
    bool _isOpen = true;
    bool _lifted = false; // the touch now down picked the drink up
};

// ---- the canteen's streamer machine -----------------------------------------------------------

class StateMachine;

class CharBaseState : public engine::Component {
public:
    std::string _stateName;
    std::vector<std::string> _nextStates; // descriptive
    virtual void EnterState() {}
    virtual std::string Execute(float dt) = 0;
    virtual void ExitState() {}
    virtual bool IsSuitable() const { return true; }

protected:
    CharacterCtrl* Character();
    StateMachine* Machine();
};

class StateMachine : public engine::Component {
public:
    static constexpr const char* IdleState = "idle";
    static constexpr const char* EatingState = "eating";
    static constexpr const char* BeforeEatState = "before-eat";
    static constexpr const char* AfterEatState = "after-eat";

    float _distanceBeforeEat = 260;
    float _distanceEating = 105;
    bool IsSelectItem = false;
    float distance = 0;

    ItemMukbang* MukbangItem() const { return _mukbangItem.Get(); }
    CharacterCtrl* Character() const { return _character.Get(); }
    const std::string& CurrentState() const { return _currentState; }
    float Distance();
    // An item is held closer to the mouth than the threshold.
    bool HeldNear(float threshold);
    void OnSelectItem(const std::any& data);
    void OnDropItem(const std::any& data);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void BuildStates();
    CharBaseState* State(const std::string& name) const;
    std::string _currentState = IdleState;
    std::map<std::string, engine::Handle<CharBaseState>> _states;
    engine::Handle<CharacterCtrl> _character;
    engine::Handle<ItemMukbang> _mukbangItem;
};

class IdleState : public CharBaseState {
public:
    float _timeHungry = 5;
    void EnterState() override;
    std::string Execute(float dt) override;
    void ExitState() override { _leanId = 0; }

private:
    float _leanId = 0;
};

class BeforeEatState : public CharBaseState {
public:
    float _waitTime = 0; // layout value, not used
    void EnterState() override;
    std::string Execute(float dt) override;
};

class EatingState : public CharBaseState {
public:
    void EnterState() override;
    std::string Execute(float dt) override;
    bool IsPlaying() const { return _isPlay; }

private:
    void PlayEat(const Tray::FoodItemData* item, bool stopSoundOnEnd);
    bool _isPlay = false;
    engine::Handle<BaseSlotMukbang> _itemBaseSlot;
    engine::Handle<CanteenDrinkMukbang> _itemDrink;
};

class AfterEatState : public CharBaseState {
public:
    // "Emoji_<name>" for Blow..Spicy, "Emoji_Happy" for anything else.
    static std::string AnimationFor(EmotionType emotion);
    void EnterState() override;
    std::string Execute(float dt) override;

private:
    bool _isPlay = false;
    engine::Handle<ItemMukbang> _itemMukbang;
};

// ---- the screen -------------------------------------------------------------------------------

// The canteen's session on the shared live-session base: the base brings the streamer, the
// comments, the flash, the pick block, the per-item coin flight, the hand-over to the results and
// the way home; this adds the tray, the drink, the canteen points and the unlock popup.
class CanteenLivePanel : public LiveSessionPanel {
public:
    static constexpr int32_t kCoinPerItem = 30;

    // The tray's compartments on the table, by compartment id: 0-2 small, 3-4 big (the base's
    // _itemMukbangs are its product places).
    std::vector<engine::Handle<BaseSlotMukbang>> _slotMukbangs;
    engine::Handle<CanteenDrinkMukbang> _drinkMukbang;
    engine::Handle<CanteenProcessCtrl> _foodUnlockCtrl;
    engine::Handle<CanteenManager> _manager;

    void ShowPanel(const CanteenManager::TrayContent& itemDataDict, Tray::FoodItemPtr drinkData);
    // The finish check: once everything on the table is finished, the results follow.
    void OnLiveFinished();
    // Unlock progress.
    void ClearUnlockFoodProcess();
    void OnConsume(ItemMukbang* item);
    void UpdateFoodUnlockProcess(const Tray::FoodItemPtr& dataUnlock, int32_t currentPoint,
                                 bool isLevelUp, int32_t increaseValue);
    void ShowLevelUpAndFinish(const Tray::FoodItemPtr& dataUnlock);
    // An unlock is being shown (bar filling, gift, popup): the results wait for it.
    bool IsUnlockShowing() const { return _unlockShowing; }

    int32_t ItemsToFinish() const { return static_cast<int32_t>(TableItems().size()); }
    int32_t ItemsFinished() const { return CountItem(); }

protected:
    void OnShow() override;
    int32_t CoinsFor(const ItemMukbang* item) const override;
    void OpenResults() override;

private:
    CanteenManager::TrayContent _items;
    bool _unlockShowing = false;
};

} // namespace Livestream
} // namespace SLunch
