#pragma once
// Layout of the cooking live session: the stream room, the streamer behind her table, the three
// dishes (fried chicken, noodles, drink) with their placement points for one, two or three
// dishes, the comment column, the LIVE badge, the phone and settings buttons and the flash.
// The screen is built hidden; UIManager::ShowGamePlayLivePanel shows it.
#include "engine/core/GameObject.h"

class GamePlayLivePanel;
class ChickenMukbang;
class NoodleMukbang;
class WaterMukbang;

namespace cooking_live {

// "GamePlayLivePanel", stretched over `canvas`, inactive.
GamePlayLivePanel* BuildGamePlayLivePanel(engine::GameObject* canvas);

// The dishes alone (the panel uses them; tests build them on their own). Each stands on its
// pivot at the bottom centre.
ChickenMukbang* BuildChicken(engine::GameObject* parent);
NoodleMukbang* BuildNoodle(engine::GameObject* parent);
WaterMukbang* BuildWater(engine::GameObject* parent);

// Pieces of chicken on the plate, noodle bowl states and cup states the layout builds.
inline constexpr int kChickenPieces = 4;
inline constexpr int kBowlStates = 5;
inline constexpr int kCupStates = 5;

} // namespace cooking_live
