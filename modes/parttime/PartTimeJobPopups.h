#pragma once
// The shift's two popups: how to play (opens on every visit; its play button starts the shift)
// and the totals at the end (its quit button goes home).
#include "engine/core/Handle.h"
#include "shell/Popup.h"

#include <functional>
#include <string>

namespace engine {
class Text;
}

class TutorialPartTimeJobPopup : public Popup {
public:
    engine::Handle<engine::Button> _playButton;
    std::function<void()> _action;

    void SetActionTutorial(std::function<void()> action) { _action = std::move(action); }
    void OnPlay();

    static TutorialPartTimeJobPopup* Build(engine::GameObject* canvas);

protected:
    void Awake() override;
};

class FinishPartTimeJobPopup : public Popup {
public:
    engine::Handle<engine::Button> _quitButton;
    engine::Handle<engine::Text> _textTotalReward, _textTotalVip, _textTotal;
    std::string _sfxPrint = "print";
    // The way home (set by the shift screen).
    std::function<void()> onQuit;

    void ShowFinish(int total, int totalVip);
    void OnQuit();

    static FinishPartTimeJobPopup* Build(engine::GameObject* canvas);

protected:
    void Awake() override;
};
