/*
 * Holds the parts the cooking steps share and works out how the piece looks at each stage. Steps
 * record their picks as decor items; Choices sorts that list by type, and the image getters turn
 * the result into a sprite name and then a sprite. The panel also moves the bottom bar, resets the
 * board between dishes and handles leaving through the settings popup.
 */
#include "modes/cooking/chicken/MakeChickenPanel.h"

#include "modes/cooking/DecorCtrl.h"
#include "modes/cooking/DecorItemSelectionLayout.h"
#include "modes/cooking/chicken/ChooseChickenStep.h"
#include "modes/cooking/chicken/ChooseFlourStep.h"
#include "modes/cooking/chicken/ChooseSauceStep.h"
#include "modes/cooking/chicken/DragChickenStep.h"
#include "modes/cooking/chicken/ShakeChickenStep.h"
#include "modes/cooking/chicken/StirChickenStep.h"
#include "shell/Popup.h"
#include "shell/UIManager.h"
#include "ui/UIAnim.h"

#include "engine/core/AssetStore.h"

MakeChickenPanel::MakeChickenPanel() : RecipePanel(recipe_waits::Chicken) {}

DecorItemSelectionLayout* MakeChickenPanel::DecorSelection() const {
    return _decorSelection.Get();
}
DecorItemSelectionLayout* MakeChickenPanel::DecorSelectionChicken() const {
    return _decorSelectionChicken.Get();
}
UIAnim* MakeChickenPanel::Bot() const {
    return _bottom.Get();
}
DecorCtrl* MakeChickenPanel::Chicken() const {
    return _chickenCtrl.Get();
}

void MakeChickenPanel::Awake() {
    std::vector<UIAnim*> anims;
    // The list is built once, so a UIAnim added under the panel after Awake takes no part in the
    // intro or outro.
    gameObject()->GetComponentsInChildren<UIAnim>(anims, true);
    _uiAnimCtrl = UIAnimCtrl(anims);
}

std::vector<IMakeItemStep*> MakeChickenPanel::CollectSteps() {
    std::vector<IMakeItemStep*> steps;
    // A step whose component is missing is left out, and the rest keep their order.
    auto add = [&](IMakeItemStep* s) {
        if (s) steps.push_back(s);
    };
    // This order is the order of the recipe. Later steps depend on earlier picks: frying needs the
    // flour, and the sauce needs the fried piece.
    add(GetComponent<ChooseChickenStep>());
    add(GetComponent<ChooseFlourStep>());
    add(GetComponent<ShakeChickenStep>());
    add(GetComponent<DragChickenStep>());
    add(GetComponent<StirChickenStep>());
    add(GetComponent<ChooseSauceStep>());
    return steps;
}

void MakeChickenPanel::ResetScreen() {
    if (auto* board = Chicken()) {
        board->Clear();
        // DragChickenStep switches this object off when the pan comes in, so a new dish has to
        // switch it back on.
        board->gameObject()->SetActive(true);
    }
    for (auto* picker : {DecorSelection(), DecorSelectionChicken()})
        if (picker) picker->ResetLayout();
}

void MakeChickenPanel::PlayIntro(UICallback onDone) {
    // The bar counts as out from here, so the first step's SlideBottom(true) really plays.
    _bottomIn = false;
    _uiAnimCtrl.PlayIntro(std::move(onDone));
}

void MakeChickenPanel::PlayOuttro(UICallback onDone) {
    _uiAnimCtrl.PlayOuttro(std::move(onDone));
}

void MakeChickenPanel::SlideBottom(bool in, UICallback onDone) {
    UIAnim* bar = Bot();
    // When the bar is missing or already on the requested side, nothing moves but onDone still
    // runs, at once. Callers may therefore hang their next action on it without checking where the
    // bar is.
    if (!bar || in == _bottomIn) {
        if (onDone) onDone();
        return;
    }
    _bottomIn = in;
    if (in)
        bar->ShowIntro(std::move(onDone));
    else
        bar->ShowOuttro(std::move(onDone));
}

// ---- the look of the piece ------------------------------------------------------------------

MakeChickenPanel::Chosen MakeChickenPanel::Choices() const {
    Chosen c;
    for (const auto& item : DecorItems()) {
        if (!item) continue;
        if (!c.first) c.first = item;
        // The first item of each type wins: with two flours in the list, the earlier one decides
        // the look.
        if (item->ItemType == DecorType::Chicken && !c.piece) c.piece = item;
        if (item->ItemType == DecorType::Flour && !c.flour) c.flour = item;
        if (item->ItemType == DecorType::Sauce && !c.sauce) c.sauce = item;
    }
    return c;
}

std::string MakeChickenPanel::GetImageChickenName(bool isCook) const {
    Chosen c = Choices();
    std::string fallback = c.first ? c.first->Icon : std::string();
    if (!c.piece) return fallback;
    // The furthest stage wins. A recorded sauce overrides isCook, then comes the fried look for
    // the flour, then the raw floured one, and the plain piece when neither is recorded.
    if (c.sauce) return SpriteAt(c.piece->ItemIMGSauce, c.sauce->Id);
    if (isCook && c.flour) return SpriteAt(c.piece->ItemIMGCookeds, c.flour->Id);
    if (c.flour) return SpriteAt(c.piece->ItemIMGFlour, c.flour->Id);
    return c.piece->ItemIMG;
}

// Asks for one given stage whatever has been recorded since, which lets the sauce step show a
// fried piece without its sauce. If the piece or the ingredient for that stage is missing, the
// icon of the first recorded item stands in; an empty list gives an empty name and so a null
// sprite.
std::string MakeChickenPanel::GetImageChickenByStateName(DecorType type, bool isCooked) const {
    Chosen c = Choices();
    if (!c.first) return {};
    std::string fallback = c.first->Icon;
    if (!c.piece) return fallback;
    switch (type) {
    case DecorType::Sauce:
        return c.sauce ? SpriteAt(c.piece->ItemIMGSauce, c.sauce->Id) : fallback;
    case DecorType::Flour:
        return c.flour ? SpriteAt(c.piece->ItemIMGFlour, c.flour->Id) : fallback;
    case DecorType::Chicken:
        if (!c.flour) return fallback;
        return isCooked ? SpriteAt(c.piece->ItemIMGCookeds, c.flour->Id)
                        : SpriteAt(c.piece->ItemIMGFlour, c.flour->Id);
    default:
        return c.piece->ItemIMG;
    }
}

std::shared_ptr<const engine::Sprite> MakeChickenPanel::GetImageChicken(bool isCook) const {
    std::string name = GetImageChickenName(isCook);
    return name.empty() ? nullptr : engine::AssetStore::Find<engine::Sprite>(name);
}

std::shared_ptr<const engine::Sprite>
MakeChickenPanel::GetImageChickenByState(DecorType type, bool isCooked) const {
    std::string name = GetImageChickenByStateName(type, isCooked);
    return name.empty() ? nullptr : engine::AssetStore::Find<engine::Sprite>(name);
}

// ---- settings -------------------------------------------------------------------------------

void MakeChickenPanel::OnSetting() {
    UIManager* ui = UIManager::Instance();
    Popup* popup = ui ? ui->_setting.Get() : nullptr;
    if (!popup) return;
    popup->gameObject()->SetActive(true);
    if (auto* session = dynamic_cast<ISessionSettingPopup*>(popup)) {
        // The popup keeps this callback while it is open, so it holds a handle and not the panel
        // itself.
        engine::Handle<MakeChickenPanel> self(this);
        // The dish being cooked is thrown away on the way home.
        session->SetBackHome(
            [self] {
                if (auto* me = self.Get()) me->BackHomeFromSetting();
            },
            true);
    }
    popup->ShowPopup();
}

void MakeChickenPanel::BackHomeFromSetting() {
    UIManager* ui = UIManager::Instance();
    engine::Handle<MakeChickenPanel> self(this);
    auto leave = [self] {
        auto* me = self.Get();
        if (!me) return;
        // The panel is switched off only after the outro has finished, or the animation would not
        // be seen.
        me->ShowOuttro([self] {
            if (auto* m = self.Get()) m->gameObject()->SetActive(false);
        });
    };
    // Without a UIManager there is nobody to run leave, so the panel closes itself directly.
    if (ui)
        ui->BackHome(leave, nullptr);
    else
        leave();
}
