/*
 * Builds the supermarket's four screens and declares the assets they use. BuildSupermarketScreens
 * creates each screen under the shared canvas, passes it through ScreenOrder and stores the result
 * in the UIManager field for that screen. The asset list is independent of that call: it is
 * registered while the program's static objects are set up, before any screen is built by it.
 */
#include "modes/supermarket/SupermarketScreens.h"

#include "modes/supermarket/DoorPanel.h"
#include "modes/supermarket/PayPanel.h"
#include "modes/supermarket/SupermarketLivePanel.h"
#include "modes/supermarket/SupermarketPanel.h"
#include "shell/ScreenOrder.h"
#include "shell/UIManager.h"

void BuildSupermarketScreens(ScreenOrder& order) {
    UIManager& ui = order.ui();
    // This field is what the UIManager knows the floor by; a screen built here but not stored
    // would have no entry there.
    ui._supermarketPanel = order.Screen(SupermarketPanel::Build(order.canvas()));
    ui._payPanel = order.Screen(PayPanel::Build(order.canvas()));
    ui._supermarketLivePanel = order.Screen(SupermarketLivePanel::Build(order.canvas()));
    // The doors cover the floor while the mode opens.
    ui.doorPanel = order.Screen(DoorPanel::Build(order.canvas()));
}

#include "core/ContentNeeds.h"

namespace {
// What the supermarket's screens ask the assets for by name.
[[maybe_unused]] const bool kNeeds = ContentNeeds::Register([] {
    // Kept by hand: nothing ties these names to the Build functions, so a sprite that a screen
    // starts or stops using has to be changed here as well.
    for (const char* sprite : {"shop_bg",
                               "shop_sign",
                               "shop_shelf_tall",
                               "shop_shelf_low",
                               "shop_price_tag",
                               "shop_basket_back",
                               "shop_basket_front",
                               "shop_fridge",
                               "shop_fridge_door_l",
                               "shop_fridge_door_r",
                               "shop_fridge_glint",
                               "shop_tap_hint",
                               "shop_machine",
                               "shop_machine_glass",
                               "shop_door_l",
                               "shop_door_r",
                               "shop_awning",
                               "shop_counter",
                               "shop_conveyor",
                               "shop_pay_machine",
                               "shop_machine_stand",
                               "shop_scanner_on",
                               "shop_scanner_off",
                               "shop_scan_glow",
                               "shop_bag_back",
                               "shop_bag_front",
                               "shop_receipt_line",
                               "shop_heart",
                               "ad_badge",
                               "coin",
                               "hand_pointer",
                               "close_x"})
        ContentNeeds::Sprite(sprite, "supermarket screens");
    // Sounds are asked for by name in the same way, so renaming one means changing its entry too.
    for (const char* sound : {"door-open", "fridge-open", "scanner-beep", "cash-register", "click"})
        ContentNeeds::Sound(sound, "supermarket screens");
    // The skeleton's name is repeated for each animation, so a new name has to go into all three
    // calls.
    ContentNeeds::Skeleton("supermarket/dessert_machine", "LuckyDessertCtrl");
    ContentNeeds::Animation("supermarket/dessert_machine", "control-idle", "LuckyDessertCtrl");
    ContentNeeds::Animation("supermarket/dessert_machine", "control-pick", "LuckyDessertCtrl");
});
} // namespace
