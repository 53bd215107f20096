/*
 * Builds the cooking menu, the recipe screens and the completed screen under one canvas and fills
 * the UIManager field for each. What a field keeps is the result of `order.Screen`, so every
 * screen is registered before the UI manager can hand it out.
 */
#include "modes/cooking/CookingScreens.h"

#include "modes/cooking/chicken/MakeChickenPanel.h"
#include "modes/cooking/drink/MakeDrinkPanel.h"
#include "modes/cooking/menu/CompletedPanel.h"
#include "modes/cooking/menu/PreCookingPanel.h"
#include "modes/cooking/noodle/MakeNoodlePanel.h"
#include "shell/ScreenOrder.h"
#include "shell/UIManager.h"

void BuildCookingScreens(ScreenOrder& order) {
    UIManager& ui = order.ui();
    engine::GameObject* canvas = order.canvas();
    ui._preCookingPanel = order.Screen(PreCookingPanel::Build(canvas));
    ui._makeChickenPanel = order.Screen(MakeChickenPanel::Build(canvas));
    ui._makeNoodlePanel = order.Screen(MakeNoodlePanel::Build(canvas));
    ui._makeDrinkPanel = order.Screen(MakeDrinkPanel::Build(canvas));
    ui._completedPanel = order.Screen(CompletedPanel::Build(canvas));
}
