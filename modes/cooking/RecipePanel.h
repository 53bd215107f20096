#pragma once
// The recipe runner shared by the recipe screens (fried chicken, noodles, drinks). Each time the
// screen is shown it starts the cooking music, reloads the ingredient catalogue, builds its step
// list once, resets, and enters its first step after the entry wait. A finished step moves the
// runner to the next one; after the last, the dish (the chosen ingredients) goes into the run's
// live items and, after the final wait, the completed screen opens and this screen leaves.
//
// Hiding the screen (going home from the settings popup) stops both waits and exits the current
// step, so nothing of an abandoned recipe opens later or keeps listening.
#include "core/DecorItemSO.h"
#include "modes/common/IMakeItemStep.h"
#include "shell/IntroOuttro.h"
#include "shell/UIManagerScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Button;
}
class StepBarCtrl;

// Which wait the screen's _curDelay sets, and the other, fixed, wait.
struct RecipeWaits {
    bool delayIsEntryWait = true;
    float fixedWait = 0.25f;
    float defaultDelay = 1.0f;
};

namespace recipe_waits {
inline constexpr RecipeWaits Chicken{true, 0.25f, 1.0f}; // entry _curDelay, final 0.25 s
inline constexpr RecipeWaits Noodle{false, 0.25f, 2.0f}; // entry 0.25 s, final _curDelay
inline constexpr RecipeWaits Drink{false, 0.2f, 1.5f};   // entry 0.2 s, final _curDelay
} // namespace recipe_waits

class RecipePanel : public engine::Component, public IScreen {
public:
    using DecorPtr = std::shared_ptr<const DecorItemSO>;

    engine::Handle<StepBarCtrl> _stepBar;
    engine::Handle<engine::Button> _doneBtn; // each step adds and removes its own listener
    std::string _soundBGM;                   // kept in the layout; the cooking track plays
    int32_t _startStep = 0;
    float _curDelay;

    explicit RecipePanel(RecipeWaits waits);

    // Shows the screen (which starts the recipe) and plays its intro.
    void ShowIntro(UICallback onComplete) override;
    void ShowOuttro(UICallback onComplete) override;

    void NextToStep(int32_t step);
    void OnCurrenStepDone();
    // Appends a confirmed choice; none is ignored.
    void AddDecorItem(DecorPtr item);

    StepBarCtrl* StepBar() const;
    engine::Button* DoneBtn() const;
    const DecorList& DecorItems() const { return _decorItems; }
    int32_t CurStep() const { return _curStep; }
    size_t StepCount() const { return _steps.size(); }
    IMakeItemStep* StepAt(size_t i) const { return i < _steps.size() ? _steps[i] : nullptr; }
    float EntryWait() const;
    float FinalWait() const;
    // A step entry or the final wait is pending.
    bool IsWaiting() const;

protected:
    // The recipe's steps in their fixed order (components of this object).
    virtual std::vector<IMakeItemStep*> CollectSteps() = 0;
    // The recipe's own displays and pickers, reset when the screen is shown and when it hides.
    virtual void ResetScreen() {}
    virtual void PlayIntro(UICallback onDone) = 0;
    virtual void PlayOuttro(UICallback onDone) = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine EnterAfter(float wait, uint32_t serial);
    engine::Routine FinishAfter(float wait, CookMode mode, DecorList dish);
    void ResetRun();
    void FinishDish();

    RecipeWaits _waits;
    std::vector<IMakeItemStep*> _steps;
    bool _stepsBuilt = false;
    int32_t _curStep = 0;
    DecorList _decorItems;
    engine::RoutineId _entryWait, _finalWait;
    uint32_t _serial = 0;      // one per entry: a stale onDone is ignored
    bool _stepEntered = false; // the current step was entered and not exited since
};
