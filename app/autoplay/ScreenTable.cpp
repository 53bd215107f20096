// The screen table: one row per screen. A new mode adds its rows here, with the declarations of
// its policies and checks, and defines them in its own app/autoplay/<Mode>Player.cpp.
#include "app/autoplay/Screens.h"

namespace app::autoplay {
using engine::GameObject;

// HomePlayer.cpp
std::string PlayHome(Player&, GameObject*);
std::string PlayLevelUp(Player&, GameObject*);
// CookingPlayer.cpp
GameObject* CookingHubButton();
std::string PlayCookingMenu(Player&, GameObject*);
std::string PlayRecipe(Player&, GameObject*);
std::string PlayCompleted(Player&, GameObject*);
std::optional<std::string> CheckChickenRun();
std::optional<std::string> CheckNoodleRun();
std::optional<std::string> CheckDrinkRun();
std::optional<std::string> CheckCompletedRun();
// LivePlayer.cpp
std::string PlayCookingLive(Player&, GameObject*);
std::optional<std::string> CheckCookingLiveRun();
// BlindBagPlayer.cpp
GameObject* BlindBagHubButton();
std::string PlayBlindShipping(Player&, GameObject*);
std::optional<std::string> CheckBlindShippingRun();
std::string PlayBlindBagLive(Player&, GameObject*);
std::optional<std::string> CheckBlindBagLiveRun();
// TravelPlayer.cpp
GameObject* TravelHubButton();
std::string PlayTravel(Player&, GameObject*);
std::string PlayTravelLive(Player&, GameObject*);
std::string PlayHomeLive(Player&, GameObject*);
std::optional<std::string> CheckTravelLiveRun();
std::optional<std::string> CheckHomeLiveRun();
// ResultsPlayer.cpp
std::string PlayResults(Player&, GameObject*);
// CanteenPlayer.cpp
GameObject* CanteenHubButton();
std::string PlayCanteen(Player&, GameObject*);
std::optional<std::string> CheckCanteenRun();
// RoomPlayer.cpp
GameObject* RoomHubButton();
std::string PlayRoomDecor(Player&, GameObject*);
std::optional<std::string> CheckRoomDecor();
// SupermarketPlayer.cpp
GameObject* SupermarketHubButton();
std::string PlaySupermarketDoor(Player&, GameObject*);
std::string PlaySupermarket(Player&, GameObject*);
std::string PlayCheckout(Player&, GameObject*);
std::optional<std::string> CheckSupermarketRun();
std::optional<std::string> CheckCheckoutRun();
std::string PlaySupermarketLive(Player&, GameObject*);
std::optional<std::string> CheckSupermarketLiveRun();
// WardrobePlayer.cpp
GameObject* WardrobeHubButton();
std::string PlayWardrobe(Player&, GameObject*);
std::optional<std::string> CheckWardrobeRun();
// PartTimePlayer.cpp
GameObject* PartTimeHubButton();
std::string PlayPartTime(Player&, GameObject*);
std::optional<std::string> CheckPartTimeRun();

namespace {
using UI = UIManager;

// Later screens of a run first. The live stream has up to three dishes to eat, a recipe up to
// six steps with waits.
const ScreenRow kRows[] = {
    {"level-up", &UI::_levelUpPanel, PlayLevelUp},
    {"results", &UI::_finishedPanel, PlayResults},
    {"blind-bag-live", &UI::_blindShippingLivePanel, PlayBlindBagLive, 240, CheckBlindBagLiveRun},
    {"cooking-live", &UI::_gamePlayLivePanel, PlayCookingLive, 240, CheckCookingLiveRun},
    {"completed", &UI::_completedPanel, PlayCompleted, 90, CheckCompletedRun},
    {"recipe-drink", &UI::_makeDrinkPanel, PlayRecipe, 180, CheckDrinkRun},
    {"recipe-noodle", &UI::_makeNoodlePanel, PlayRecipe, 180, CheckNoodleRun},
    {"recipe-chicken", &UI::_makeChickenPanel, PlayRecipe, 180, CheckChickenRun},
    {"cooking-menu", &UI::_preCookingPanel, PlayCookingMenu, 90, nullptr, CookingHubButton},
    // A whole school-lunch day: door, tray, drink, its live session and its results.
    {"canteen", &UI::_canteenManager, PlayCanteen, 300, CheckCanteenRun, CanteenHubButton},
    {"room-decor", &UI::_roomDecorPanel, PlayRoomDecor, 90, CheckRoomDecor, RoomHubButton},
    {"supermarket-live", &UI::_supermarketLivePanel, PlaySupermarketLive, 240,
     CheckSupermarketLiveRun},
    {"supermarket-door", &UI::doorPanel, PlaySupermarketDoor, 30},
    {"checkout", &UI::_payPanel, PlayCheckout, 90, CheckCheckoutRun},
    {"supermarket", &UI::_supermarketPanel, PlaySupermarket, 180, CheckSupermarketRun,
     SupermarketHubButton},
    {"part-time-job", &UI::_partTimeJobPanel, PlayPartTime, 150, CheckPartTimeRun,
     PartTimeHubButton},
    {"wardrobe", &UI::_decorPanel, PlayWardrobe, 120, CheckWardrobeRun, WardrobeHubButton},
    {"blind-bag", &UI::_blindShippingPanel, PlayBlindShipping, 60, CheckBlindShippingRun,
     BlindBagHubButton},
    {"travel-live", &UI::_travelLivePanel, PlayTravelLive, 240, CheckTravelLiveRun},
    {"travel", &UI::_travelPanel, PlayTravel, 60, nullptr, TravelHubButton},
    // Over the hub while a mailed food is eaten.
    {"home-live", &UI::_homeLivePanel, PlayHomeLive, 120, CheckHomeLiveRun},
    {"home", &UI::_homePanel, PlayHome},
};
} // namespace

std::span<const ScreenRow> ScreenTable() {
    return kRows;
}

} // namespace app::autoplay
