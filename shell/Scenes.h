#pragma once
// Layouts of the shell's part of the two scenes: the loading scene (its managers, the service
// controllers and the loading screen), and in "GamePlayScene" the managers' tree and the shared
// overlays of the screen manager (curtain, fade, toast). The game's screens are added by the app.
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace engine {
class Scene;
}
class LoadSceneUI;
class TransitionPanel;
class FadeTransition;
class NotifyCtrl;
class UIManager;

namespace scenes {

inline constexpr const char* LoadingScene = "LoadingScene";
inline constexpr const char* GamePlayScene = "GamePlayScene";

// The whole loading scene.
void BuildLoadingScene(engine::Scene& scene);
LoadSceneUI* BuildLoadingScreen(engine::GameObject* canvas);
// The pictures the loading screen shows (its first frame waits for them).
std::vector<std::string> LoadingScreenSprites();
// The texts it shows (their glyphs render while the renderer starts).
std::vector<engine::TextSample> LoadingScreenTexts();

// "Managers": the registrar first, then the save, game, audio, event bus, pool and timer.
engine::GameObject* BuildGameManagers();
// "Canvas" carrying the screen manager, with the overlays wired; screens go in before the
// overlays (sibling order is draw order), so the overlays are added by FinishOverlays.
UIManager* BuildUICanvas();
void FinishOverlays(UIManager* ui);

TransitionPanel* BuildTransitionPanel(engine::GameObject* canvas);
FadeTransition* BuildFadeTransition(engine::GameObject* canvas);
NotifyCtrl* BuildNotify(engine::GameObject* canvas);

} // namespace scenes
