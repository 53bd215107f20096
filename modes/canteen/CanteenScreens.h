#pragma once
// The canteen's registration: its screens, popups and coin counters in the game scene, and the
// screen manager's reference to the canteen.
class ScreenOrder;
void BuildCanteenScreens(ScreenOrder& order);
