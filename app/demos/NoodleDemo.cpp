// The noodle recipe on its own: a fresh save (at level 2, where the cooking menu first
// serves it) in a folder of its own (the player's save is never touched), the game's managers and
// screen manager, and the recipe screen opened at once for a one-dish run.
// scenarios/cook_noodle_demo.scenario plays it through.
#include "app/demos/Demo.h"
#include "app/demos/RecipeDemoSupport.h"
#include "modes/cooking/menu/CompletedPanel.h"
#include "modes/cooking/noodle/MakeNoodlePanel.h"
#include "shell/UIManager.h"

NOMCAST_DEMO(noodle) {
    UIManager* ui = demos::StartRecipeDemo("demo-noodle", 2);
    ui->_makeNoodlePanel = MakeNoodlePanel::Build(ui->gameObject());
    // The dish is handed to the completed screen, as in a run.
    ui->_completedPanel = CompletedPanel::Build(ui->gameObject());
    demos::FinishRecipeDemo(ui, CookMode::noodle);
    ui->ShowMakeNoodlePanel();
}
