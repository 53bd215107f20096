/*
 * Creates the shift screen and then its two popups on the same canvas. The panel is given both
 * popups, and the UI manager gets all three; only the panel goes through ScreenOrder::Screen().
 */
#include "modes/parttime/PartTimeScreens.h"

#include "modes/parttime/PartTimeJobPanel.h"
#include "modes/parttime/PartTimeJobPopups.h"
#include "shell/ScreenOrder.h"
#include "shell/UIManager.h"

void BuildPartTimeScreens(ScreenOrder& order) {
    UIManager& ui = order.ui();
    engine::GameObject* canvas = order.canvas();
    auto* panel = order.Screen(PartTimeJobPanel::Build(canvas));
    panel->_tutorial = TutorialPartTimeJobPopup::Build(canvas);
    panel->_finishPopup = FinishPartTimeJobPopup::Build(canvas);
    ui._partTimeJobPanel = panel;
    ui._tutorialPartTimeJobPopup = panel->_tutorial.Get();
    ui._finishPartTimeJobPopup = panel->_finishPopup.Get();
}
