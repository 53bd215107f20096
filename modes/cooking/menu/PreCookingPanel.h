#pragma once
// The cooking menu: the streamer's room before a cooking stream, viewer comments running, today's
// menu for the player's level, and a cook button that wakes up three seconds after the screen is
// shown. Cooking starts a run: the dishes are chosen by level, the shared cooking state is reset
// and the first recipe opens.
#include "core/DataCache.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "shell/IntroOuttro.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Text;
class SkeletonGraphic;
} // namespace engine
class VirtualCommentCtrl;

class PreCookingPanel : public engine::Component, public IScreen {
public:
    engine::Handle<engine::Button> _setting;
    engine::Handle<VirtualCommentCtrl> _virtualComment; // may be absent
    engine::Handle<engine::Button> cookBtn;
    std::string _soundBMG; // when set, the cooking music starts as the screen is shown
    int _countPlayGame = 3;
    float _curDelay = 0;
    // Decoration the layout sets: the cook button's caption, the menu card, the streamer.
    engine::Handle<engine::Text> _cookTxt;
    engine::Handle<engine::GameObject> _menuByLevel[3]; // level 1, level 2, level 3 and above
    engine::Handle<engine::SkeletonGraphic> _streamer;

    void ShowIntro(UICallback callbackOnComplete) override;
    void ShowOuttro(UICallback callbackOnComplete) override;

    // The cook button: starts the run.
    void SetUpForMakeFood();
    void ShowCookPanelTransition(CookMode mode);
    static void ShowCookPanel(CookMode mode);
    // The recipe screen of the mode is in this scene.
    static bool HasCookPanel(CookMode mode);
    void OnSetting();
    bool IsCookReady() const { return _curDelay > _countPlayGame; }

    // The whole screen under the canvas, hidden.
    static PreCookingPanel* Build(engine::GameObject* canvas);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void StopComments();
    void ShowMenu(int level);
    void SetCookCaption();
    int _shownCount = -1; // the countdown number on the button
    bool _startComments = false;
};
