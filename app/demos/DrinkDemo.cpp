// The drink recipe on its own: a fresh save (at level 3, where the cooking menu first
// serves it) in a folder of its own (the player's save is never touched), the game's managers and
// screen manager, and the recipe screen opened at once for a one-dish run.
// scenarios/cook_drink_demo.scenario plays it through.
#include "app/demos/Demo.h"
#include "app/demos/RecipeDemoSupport.h"
#include "modes/cooking/drink/MakeDrinkPanel.h"
#include "modes/cooking/menu/CompletedPanel.h"
#include "shell/UIManager.h"

NOMCAST_DEMO(drink) {
    UIManager* ui = demos::StartRecipeDemo("demo-drink", 3);
    ui->_makeDrinkPanel = MakeDrinkPanel::Build(ui->gameObject());
    // The dish is handed to the completed screen, as in a run.
    ui->_completedPanel = CompletedPanel::Build(ui->gameObject());
    demos::FinishRecipeDemo(ui, CookMode::water);
    ui->ShowMakeDrinkPanel();
}
