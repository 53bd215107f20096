#pragma once
// The coin counter every screen with the player's coins carries; coin flights aim at its icon.
// Adding or taking coins through the bar writes the save at once and counts the number up or
// down. One count runs at a time: a new one takes over from the number on show and aims at the
// sum still owed, so overlapping counts never pull the display back and always end on the saved
// total.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <cstdint>

namespace engine {
class Text;
class UIImage;
} // namespace engine
class DataManager;

class CoinBarCtrl : public engine::Component {
public:
    static constexpr float DefaultTime = 0.7f;

    engine::Handle<engine::UIImage> _coinIcon;
    engine::Handle<engine::Text> _coinTxt;
    bool _loadCoinFromData = false; // read the saved total whenever the bar is shown

    engine::UIImage* CoinIcon() const { return _coinIcon.Get(); }
    // Where coin flights land: the icon's centre in canvas space (the bar's without an icon).
    engine::Vec2 CoinIconPosition() const;
    int32_t CurrentCoin() const { return _curCoin; }
    bool IsCounting() const;

    // Counts to coin over one second; nothing while the bar is hidden.
    void SetCoinTxt(int32_t coin);
    // The save changes and is written at once (no coin-change notification), then the count.
    void AddCoin(int32_t coin, float timeIncr);
    // Counts coins the save already holds up onto the number on show (a reward saved before
    // its coins have flown in).
    void CountUp(int32_t coin, float timeIncr);
    // Callers check the balance first.
    void TakeCoin(int32_t coin, float timeIncr);
    // Replaces a running count: from start to end over duration seconds of game time.
    void ChangeCoin(int32_t start, int32_t end, float duration);

    // Rounds a counted value to the nearest coin, halves to even.
    static int32_t RoundCoin(double value);

    // The pill with the coin on its left; root "CoinBar" (or name).
    static CoinBarCtrl* Build(engine::GameObject* parent, engine::Vec2 anchor, engine::Vec2 pos,
                              float width = 320, bool loadCoinFromData = false,
                              const char* name = "CoinBar");

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Count(int32_t start, int32_t end, float duration);
    void Show(int32_t coin);
    static DataManager* Data();

    int32_t _curCoin = 0;
    int32_t _endCoin = 0; // where the running count ends
    engine::RoutineId _count;
};
