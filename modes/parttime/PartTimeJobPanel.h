#pragma once
// The part-time job: a shift behind the shop counter. Six customers come in one after another,
// each with an order of three to five foods; the player taps the matching foods among three
// choices, in order, before an 8-second bar runs out. Each customer served pays 100 coins at
// once; six served earn a seventh, VIP customer. The finish popup shows the totals.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "shell/IntroOuttro.h"
#include "shell/UIManagerScreens.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class RectTransform;
class Text;
} // namespace engine
class ClaimCoinCtrl;
class CoinBarCtrl;
class CharacterCtrl;
class CustomerCtrl;
class FoodChoiceItem;
class FoodOrderSlot;
class TimeBarCtrl;
class TransformTweenAnim;
class UIAnim;
class UIAnimCtrl;
class TutorialPartTimeJobPopup;
class FinishPartTimeJobPopup;

class PartTimeJobPanel : public engine::Component, public IScreen, public IPlainPanel {
public:
    static constexpr int NUMBER_CHOICE = 3;
    static constexpr int NUMBER_CUSTOMER = 6;
    static constexpr int COIN_PER_CUSTOMER = 100;
    static constexpr int OrderSeconds = 8;
    static constexpr int Customers = NUMBER_CUSTOMER + 1; // with the VIP
    static constexpr float SlotStep = 124;                // between the places of the order bubble

    engine::Handle<CoinBarCtrl> _coinBarCtrl;
    engine::Handle<engine::RectTransform> _showCoinPos;
    engine::Handle<UIAnim> _top, _bot;
    engine::Handle<engine::Button> _setting;
    std::string _click = "click", _happySound = "serve-happy", _sadSound = "serve-sad";
    engine::Handle<CharacterCtrl> _characterCtrl;
    engine::Handle<CustomerCtrl> _customerCtrl;
    engine::Handle<TransformTweenAnim> _charGoIn, _charGoUp, _charGoOut;
    std::vector<std::string> _allFoodSprites;
    std::vector<std::string> _currentOrderSprites;
    std::array<engine::Handle<FoodChoiceItem>, NUMBER_CHOICE> _answerChoices;
    std::vector<engine::Handle<FoodOrderSlot>> _orderSlots;
    engine::Handle<TransformTweenAnim> _orderPanel;
    engine::Handle<TimeBarCtrl> _timeProcess;
    engine::Handle<engine::Text> _textCustomer;
    engine::Handle<engine::GameObject> _ready, _go, _vIP, _finish;
    engine::Handle<TutorialPartTimeJobPopup> _tutorial;
    engine::Handle<FinishPartTimeJobPopup> _finishPopup;
    engine::Handle<ClaimCoinCtrl> _coinFlight; // the screen's own coin flight layer

    bool isLose = true, isWin = true;
    int _totalReward = 0, _totalVIP = 0;
    int _currentOrderIndex = 0, _currentCusIndex = 0;
    std::array<int, Customers> _customerOrders{3, 3, 4, 4, 5, 5, 5};
    std::array<bool, Customers> customerComplete{};

    // From the home screen: shows the screen; action runs when its intro ends, then the
    // tutorial opens.
    void ShowPanel(UICallback action) override;
    void ShowIntro(UICallback callbackOnComplete) override;
    void ShowOuttro(UICallback callbackOnComplete) override;
    void PlayPartTimeJob();
    void OnClickFood(int indexChoice);
    void CreateOrder(int orderCount);
    bool IsGamePerfect() const;
    void CreateDataOrders(const std::vector<std::string>& listSprites);

    // The foods of the current order, as indexes into the shift's three.
    std::vector<int> CurrentOrder() const;
    int CurrentOrderCount() const { return _orderCount; }
    // The order is open: the timer runs and taps count.
    bool IsOrderOpen() const { return !isWin && !isLose; }
    bool IsFinished() const { return _finished; }

    PartTimeJobPanel();
    ~PartTimeJobPanel() override;

    static PartTimeJobPanel* Build(engine::GameObject* canvas);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Wire();
    void Clear();
    void EndOrder();
    void CustomerComeIn();
    void PayCustomer();
    void OnSetting();
    void GoHome();
    engine::Routine Shift();
    engine::Routine ReadyGo();
    engine::Routine ComeIn();
    engine::Routine AfterOrder();
    engine::Routine Leave();
    engine::Routine Banner(engine::GameObject* banner);
    void Play(const std::string& clip);

    UIAnimCtrl* AnimCtrl();
    std::unique_ptr<UIAnimCtrl> _animCtrl;
    int _orderCount = 0;
    bool _wired = false, _finished = false;
    engine::RoutineId _flow;
};
