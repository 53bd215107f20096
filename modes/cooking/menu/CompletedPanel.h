#pragma once
// The screen after each recipe: the dish just made, a cheer, and a button that opens the next
// recipe of the run or, after the last dish, the cooking live stream behind the curtain. The
// button advances the run once per showing: it is disabled at its first press, so a double tap
// during the fade-out cannot skip a dish.
#include "core/DataCache.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "shell/IntroOuttro.h"
#include "shell/UIManagerScreens.h"

#include <string>

namespace engine {
class Button;
class RectTransform;
class Text;
class UIImage;
} // namespace engine
class AlphaTweenAnim;
class DecorCtrl;

class CompletedPanel : public engine::Component, public IScreen, public ICompletedScreen {
public:
    engine::Handle<engine::Button> _makeBtn;
    float _delay = 0; // kept in the layout; nothing reads it
    engine::Handle<DecorCtrl> _chickenCtrl, _noodleCtrl, _waterCtrl;
    std::string _completeSound = "jingle-win";
    engine::Handle<engine::RectTransform> _itemAttachment;
    engine::Handle<AlphaTweenAnim> _anim;
    engine::Handle<engine::Text> _makeTxt; // "Next Dish" or "Go Live!"
    // The noodles in the bowl, cooked: the chosen noodle's cooked look.
    engine::Handle<engine::UIImage> _noodles;

    void ShowCompletedPanel(CookMode mode, const DecorList& decorItems) override;
    void ShowIntro(UICallback cb) override;
    void ShowOuttro(UICallback cb) override;
    // The make button: the next recipe, or the live stream after the last dish.
    void OnCompleteCook();
    bool HasAdvanced() const { return _advanced; }

    // The whole screen under the canvas, hidden.
    static CompletedPanel* Build(engine::GameObject* canvas);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HideDishes();
    void ArmButton();
    DecorCtrl* DisplayOf(CookMode mode) const;
    void ShowCookedNoodles(const DecorItemSO* noodle);
    bool _advanced = false;
};
