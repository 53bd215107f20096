#pragma once
// The results' registration (see shell/ScreenOrder.h): the results screen every live session
// ends on, with its own coin counter, and the coin flight above every screen.
namespace engine {
class GameObject;
}
class FinishedPanel;
class ScreenOrder;

void BuildResultsScreens(ScreenOrder& order);
// The results screen with its coin counter wired, not yet placed or registered.
FinishedPanel* BuildFinishedPanel(engine::GameObject* canvas);
