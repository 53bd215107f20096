/*
 * Drives a recipe as a chain of waits and step entries: OnEnable resets the run and asks for the
 * start step, NextToStep leaves the old step and starts the entry wait, and EnterAfter hands the
 * new step a callback that leads back to the runner. The last step's callback leads to FinishDish,
 * which stores the dish and starts the final wait. _serial ties a callback to its entry, and
 * _stepEntered tells OnDisable whether a step still needs its exit.
 */
#include "modes/cooking/RecipePanel.h"

#include "core/DataCache.h"
#include "core/DecorItemData.h"
#include "core/MukbangItemData.h"
#include "modes/common/StepBarCtrl.h"
#include "modes/cooking/CookAudio.h"
#include "shell/UIManager.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace {
const char* ModeName(CookMode mode) {
    switch (mode) {
    case CookMode::chicken:
        return "chicken";
    case CookMode::noodle:
        return "noodle";
    case CookMode::water:
        return "water";
    }
    return "chicken";
}
} // namespace

RecipePanel::RecipePanel(RecipeWaits waits) : _curDelay(waits.defaultDelay), _waits(waits) {}

void RecipePanel::ShowIntro(UICallback onComplete) {
    gameObject()->SetActive(true);
    PlayIntro(std::move(onComplete));
}

void RecipePanel::ShowOuttro(UICallback onComplete) {
    PlayOuttro(std::move(onComplete));
}

StepBarCtrl* RecipePanel::StepBar() const {
    return _stepBar.Get();
}

engine::Button* RecipePanel::DoneBtn() const {
    return _doneBtn.Get();
}

float RecipePanel::EntryWait() const {
    return _waits.delayIsEntryWait ? _curDelay : _waits.fixedWait;
}

float RecipePanel::FinalWait() const {
    return _waits.delayIsEntryWait ? _waits.fixedWait : _curDelay;
}

bool RecipePanel::IsWaiting() const {
    return IsRoutineRunning(_entryWait) || IsRoutineRunning(_finalWait);
}

void RecipePanel::OnEnable() {
    CookAudio::PlayCookMusic();
    DecorItemData::Instance().ClearData();
    if (!_stepsBuilt) {
        _steps = CollectSteps();
        _stepsBuilt = true;
    }
    ResetRun();
    NextToStep(_startStep);
}

void RecipePanel::OnDisable() {
    // The routines of both waits stop with the component; the step in progress is left.
    _entryWait = _finalWait = {};
    // False while the next step still waits for its entry, as NextToStep has already exited the
    // old one; this keeps the exit from running twice.
    if (_stepEntered) {
        _stepEntered = false;
        if (auto* step = StepAt(static_cast<size_t>(_curStep))) step->ExitStep();
    }
    ++_serial;
    CookAudio::StopLoop();
    CookAudio::StopShake();
    ResetRun();
}

void RecipePanel::ResetRun() {
    _curStep = 0;
    if (auto* b = _doneBtn.Get()) b->gameObject()->SetActive(false);
    _decorItems = DecorList{};
    if (auto* bar = _stepBar.Get()) bar->ResetBar();
    ResetScreen();
}

void RecipePanel::NextToStep(int32_t step) {
    if (step < 0 || step >= static_cast<int32_t>(_steps.size())) return;
    // Re-entering the current step skips the exit. A move away from a step that is still waiting
    // does call its exit, as does a _startStep of 2 for step 0, so ExitStep has to cope with a
    // step that was not entered.
    if (step != _curStep && _curStep >= 0 && _curStep < static_cast<int32_t>(_steps.size())) {
        _stepEntered = false;
        _steps[static_cast<size_t>(_curStep)]->ExitStep();
    }
    _curStep = step;
    // One pending entry at a time: a newer move replaces a waiting one.
    StopRoutine(_entryWait);
    _entryWait = StartRoutine(EnterAfter(EntryWait(), ++_serial));
}

engine::Routine RecipePanel::EnterAfter(float wait, uint32_t serial) {
    co_await engine::WaitSeconds{wait};
    // Cleared before the step is entered: a step that finishes at once calls NextToStep from in
    // here, which would otherwise stop the routine it is running in.
    _entryWait = {};
    auto* step = StepAt(static_cast<size_t>(_curStep));
    if (!step) co_return;
    _stepEntered = true;
    engine::Handle<RecipePanel> self(this);
    step->EnterStep([self, serial] {
        // Only the entry this callback was made for may move the recipe on, and only once.
        auto* me = self.Get();
        if (!me || me->_serial != serial) return;
        // Entry 5 moves the count to 6 here, so a second call with 5 is ignored even after the
        // last step, where FinishDish takes no new number.
        ++me->_serial;
        me->OnCurrenStepDone();
    });
}

void RecipePanel::OnCurrenStepDone() {
    if (_curStep + 1 < static_cast<int32_t>(_steps.size())) {
        NextToStep(_curStep + 1);
        return;
    }
    FinishDish();
}

void RecipePanel::FinishDish() {
    CookMode mode = DataCache::CurrentCookMode();
    if (DataCache::LiveItems.Contains(mode))
        engine::Log::Warning("LiveItems already holds a {0} dish; it is replaced", ModeName(mode));
    // Stored before the final wait, so hiding the screen during that wait cancels the completed
    // screen but keeps the dish.
    DataCache::LiveItems.Set(mode, {MukbangItemData::GetItem(ModeName(mode)), _decorItems});
    StopRoutine(_finalWait);
    _finalWait = StartRoutine(FinishAfter(FinalWait(), mode, _decorItems));
}

engine::Routine RecipePanel::FinishAfter(float wait, CookMode mode, DecorList dish) {
    co_await engine::WaitSeconds{wait};
    _finalWait = {};
    if (UIManager* ui = UIManager::Instance()) ui->ShowCompletedPanel(mode, dish);
    engine::Handle<RecipePanel> self(this);
    ShowOuttro([self] {
        // Hiding runs OnDisable, which is where the last step gets its exit.
        if (auto* me = self.Get()) me->gameObject()->SetActive(false);
    });
}

void RecipePanel::AddDecorItem(DecorPtr item) {
    if (item) _decorItems.push_back(std::move(item));
}
