// The fried-chicken recipe on its own: a fresh save in a folder of its own (the player's save is
// never touched), the game's managers and screen manager, and the recipe screen opened at once
// for a one-dish run. scenarios/cook_chicken_demo.scenario plays it through.
#include "app/demos/Demo.h"
#include "app/demos/RecipeDemoSupport.h"
#include "modes/cooking/chicken/MakeChickenPanel.h"
#include "modes/cooking/menu/CompletedPanel.h"
#include "shell/UIManager.h"

NOMCAST_DEMO(chicken) {
    UIManager* ui = demos::StartRecipeDemo("demo-chicken", 1);
    ui->_makeChickenPanel = MakeChickenPanel::Build(ui->gameObject());
    // The dish is handed to the completed screen, as in a run.
    ui->_completedPanel = CompletedPanel::Build(ui->gameObject());
    demos::FinishRecipeDemo(ui, CookMode::chicken);
    ui->ShowMakeChickenPanel();
}
