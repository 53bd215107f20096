#include "modes/supermarket/SupermarketScreens.h"

#include "modes/supermarket/DoorPanel.h"
#include "modes/supermarket/PayPanel.h"
#include "modes/supermarket/SupermarketPanel.h"
#include "shell/UIManager.h"

namespace supermarket {

void BuildScreens(UIManager* ui, const AddScreen& addScreen, const CoinBarFactory& coinBar) {
    engine::GameObject* canvas = ui->gameObject();
    auto* floor = SupermarketPanel::Build(canvas);
    auto* pay = PayPanel::Build(canvas);
    if (coinBar) {
        coinBar(floor->_coinBarHolder.Get());
        pay->_coinBarCtrl = coinBar(pay->_coinBarHolder.Get());
    }
    ui->_supermarketPanel = addScreen(floor);
    ui->_payPanel = addScreen(pay);
    // The doors cover the floor while the mode opens.
    ui->doorPanel = addScreen(DoorPanel::Build(canvas));
}

} // namespace supermarket
