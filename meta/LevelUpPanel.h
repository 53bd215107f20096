#pragma once
// The screen shown instead of going home when a session raised the player's level: it names the
// new level and reveals, one after another, what the level unlocked. Continue returns home
// behind the curtain. Opened through UIManager::ShowLevelUpPanel().
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "shell/IntroOuttro.h"

#include <map>
#include <vector>

namespace engine {
class Button;
class Text;
} // namespace engine
class UIManager;

class LevelUpPanel : public engine::Component, public IScreen {
public:
    using Objects = std::vector<engine::Handle<engine::GameObject>>;

    static constexpr float RevealDelay = 0.1f; // before the first object and between two

    engine::Handle<engine::Text> _levelTxt;
    engine::Handle<engine::GameObject> _newUnlockTxt; // kept in the layout; no behaviour
    std::map<int, Objects> _newFeatures;              // what each level unlocks
    engine::Handle<engine::Button> _clickToContinueButton;

    // Plays the fanfare, shows the screen and starts the reveal (the callback is not used).
    void ShowIntro(UICallback onCompleted) override;
    void ShowOuttro(UICallback onCompleted) override;
    // The level text, and every unlock hidden.
    void Clear();
    void DisplayNewItem();
    void OnBackHome();

    // The screen under the canvas ("LevelUpPanel", hidden), with the unlock cards of levels 2
    // and 3.
    static LevelUpPanel* Build(engine::GameObject* canvas);
    // The same, held by the screen manager.
    static LevelUpPanel* BuildInto(UIManager& ui, engine::GameObject* canvas);

protected:
    void Awake() override;

private:
    engine::Routine Reveal();
    static int PlayerLevel();
};
