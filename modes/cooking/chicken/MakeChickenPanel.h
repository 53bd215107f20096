#pragma once
// The fried-chicken recipe screen: choose a piece, pour a flour over it, shake it coated, drag it
// into hot oil, stir it, then choose a sauce, drag the fried piece into the sauce pan and watch
// the pieces circle and fly onto the plate. The dish is [piece, flour, sauce], in that order.
#include "modes/cooking/RecipePanel.h"
#include "ui/UIAnimCtrl.h"

#include "engine/core/Sprite.h"

#include <memory>
#include <string>

class DecorItemSelectionLayout;
class DecorCtrl;
class UIAnim;

class MakeChickenPanel : public RecipePanel {
public:
    // Step bar positions (the drag and the stir step share the fry icon).
    enum BarIcon { IconChicken = 0, IconFlour = 1, IconShake = 2, IconFry = 3, IconSauce = 4 };

    engine::Handle<DecorItemSelectionLayout> _decorSelection;        // flours and sauces
    engine::Handle<DecorItemSelectionLayout> _decorSelectionChicken; // chicken pieces
    engine::Handle<UIAnim> _bottom, _top;
    engine::Handle<DecorCtrl> _chickenCtrl; // the piece on the board
    engine::Handle<engine::Button> _settingBtn;

    MakeChickenPanel();

    DecorItemSelectionLayout* DecorSelection() const;
    DecorItemSelectionLayout* DecorSelectionChicken() const;
    UIAnim* Bot() const;
    DecorCtrl* Chicken() const;

    // The current look of the piece, by the choices confirmed so far.
    std::string GetImageChickenName(bool isCook) const;
    std::string GetImageChickenByStateName(DecorType type, bool isCooked) const;
    std::shared_ptr<const engine::Sprite> GetImageChicken(bool isCook) const;
    std::shared_ptr<const engine::Sprite> GetImageChickenByState(DecorType type,
                                                                 bool isCooked) const;

    // The bottom bar slides in or out; asked for the side it is already on, it calls back at once
    // rather than jumping across and sliding again.
    void SlideBottom(bool in, UICallback onDone = nullptr);
    bool BottomIn() const { return _bottomIn; }

    // The settings popup, whose way home plays this screen's outro and hides it.
    void OnSetting();
    void BackHomeFromSetting();

    // The whole screen under the canvas, hidden, wired to its steps.
    static MakeChickenPanel* Build(engine::GameObject* canvas);

protected:
    std::vector<IMakeItemStep*> CollectSteps() override;
    void ResetScreen() override;
    void PlayIntro(UICallback onDone) override;
    void PlayOuttro(UICallback onDone) override;
    void Awake() override;

private:
    struct Chosen {
        std::shared_ptr<const DecorItemSO> piece, flour, sauce, first;
    };
    Chosen Choices() const;

    UIAnimCtrl _uiAnimCtrl;
    bool _bottomIn = false;
};
