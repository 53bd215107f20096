#pragma once
// What every live session shares: the streamer, the viewer comments, the phone's flash photo, the
// session music, the pick block, the coins each eaten item pays, the hand-over to the results and
// the way home through the settings. A session is a small subclass with its own items and layout.
//
// Writing a session:
//  1. Subclass LiveSessionPanel. Keep the shown-once set-up in Awake() (call the base first) and
//     the per-showing set-up in OnShow(): it runs on every activation, after the base has cleared
//     the pick block, started the music, hidden the flash and the product places.
//  2. Start the intro with BeginIntro(blockPick): it plays ShowIntro() (override it to play the
//     screen's animations; the base one is immediate), and when the intro ends the pick block is
//     lifted (when it was set) and the comments start.
//  3. Put the items on the table. Product sessions fill `_itemMukbangs` in the layout and call
//     LayProduct(i, product) per product; other items call AddTableItem(item). Either way the
//     item's onDone comes to OnItemDone(), which pays CoinsFor(item) through the shared coin
//     flight (ClaimCoin) and, once every table item is done, calls FinishSession(). A session
//     that decides itself when the table is cleared (the cooking one) calls FinishSession().
//  4. FinishSession() opens the results with _resultCoins after _delayToNext real seconds, once,
//     and hides the session (ShowOuttro); hiding the session first cancels it.
//  5. OnHide() undoes what OnShow() started (the base stops the comments, the flash and the
//     pending results, and clears the pick block).
//  6. The layout: live_layout::BuildSessionFrame (LiveLayout.h) builds the room, the streamer,
//     the comment column, the table, the LIVE badge, the settings and phone buttons, the coin
//     start point and the flash; add the component with AddComponent<YourPanel>(), wire it with
//     live_layout::WireSession, then add the items under frame.table (or frame.stage);
//     live_layout::BuildProductPlace builds one product place for `_itemMukbangs`.
//  7. Coins: with SessionFrameOptions::coinBar the frame builds the coin bar the items pay into
//     and WireSession wires _coinBarCtrl to it (tests put in their own calls).
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "shell/IntroOuttro.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Button;
class RectTransform;
class UIImage;
} // namespace engine
class CharacterCtrl;
class ItemMukbang;
class SupermarketItemMukbang;
struct SupermarketItemSO;
class VirtualCommentCtrl;

// The session's coin counter, as the layout wires it (the frame's CoinBarCtrl; tests put in their
// own calls). Without AddCoin an item pays nothing (the cooking session has no coin bar).
struct LiveCoinBar {
    std::function<void(int32_t coin, float timeIncr)> AddCoin;
    std::function<engine::Vec2()> CoinIconPosition; // where the coin flight lands
};

class LiveSessionPanel : public engine::Component, public IScreen {
public:
    static constexpr int kRewardCoins = 200;

    engine::Handle<engine::Button> _phoneBtn;
    engine::Handle<VirtualCommentCtrl> _virtualCommentCtrl; // optional
    engine::Handle<CharacterCtrl> _character;
    engine::Handle<engine::UIImage> _flash;
    engine::Handle<engine::Button> _setting;
    engine::Handle<engine::RectTransform> _showCoinPos; // where an item's coins start
    LiveCoinBar _coinBarCtrl;
    // The product places on the table, in order (product sessions only).
    std::vector<engine::Handle<SupermarketItemMukbang>> _itemMukbangs;
    float _delayToNext = 1.2f;
    std::string _bgm; // clip name of the session's music
    int _resultCoins = kRewardCoins;
    float flashInDuration = 0.05f;
    float flashOutDuration = 0.2f;
    bool isFlashing = false;

    // Immediate by default: activate and call back; call back and deactivate.
    void ShowIntro(UICallback onCompleted) override;
    void ShowOuttro(UICallback onCompleted) override;
    void PlayFlash();
    void OnSetting();

    // Pays `coins` for one item: the shared coin flight from _showCoinPos to the coin bar, the
    // coins added when its first coin lands. A flight that cuts an earlier one short completes
    // it first, so no item's coins are lost; without a coin flight the coins are added at once.
    void ClaimCoin(int32_t coins);
    // Results after _delayToNext seconds of real time (once; hiding the session cancels it).
    void FinishSession();
    bool IsResultsPending() const { return _toResults.IsActive(); }

    // An item of this showing: its onDone now reports to OnItemDone. Adding it again is harmless.
    void AddTableItem(ItemMukbang* item);
    // Shows product place `index`, sets it up with the product and adds it to the table; none
    // when the place is missing or refuses the product.
    SupermarketItemMukbang* LayProduct(size_t index, std::shared_ptr<const SupermarketItemSO> item);
    const std::vector<engine::Handle<ItemMukbang>>& TableItems() const { return _tableItems; }
    // Items finished this showing.
    int CountItem() const { return _countItem; }
    // What the viewers may talk about now: the tags of every item on the table not eaten up
    // (ItemMukbang::AddCommentTags); the comment column asks before each line.
    std::set<std::string> WhatIsOnTable() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Per showing / per hiding hooks of the subclasses (the base work is already done).
    virtual void OnShow() {}
    virtual void OnHide() {}
    // An item reported done: coins, then the results once the whole table is eaten.
    virtual void OnItemDone(ItemMukbang* item);
    // What an eaten item pays (a product's reward by default; nothing for other items).
    virtual int32_t CoinsFor(const ItemMukbang* item) const;
    // The results screen with _resultCoins, then the session hides.
    virtual void OpenResults();

    // ShowIntro; at its end the pick block lifts (when `blockPick` set it) and comments start.
    void BeginIntro(bool blockPick);
    // Every product place hidden with its onDone cleared; the table and the count emptied.
    void ClearTable();
    bool AllTableItemsDone() const;
    // An item on the table not eaten up yet (leaving now throws it away).
    virtual bool FoodLeftOnTable() const;
    // The items of this showing still to be eaten (the table items by default).
    virtual std::vector<const ItemMukbang*> ItemsLeftOnTable() const;

private:
    void BackHomeFromSetting();
    void EndFlash();

    std::vector<engine::Handle<ItemMukbang>> _tableItems;
    int _countItem = 0;
    engine::Tween _toResults;
    engine::Tween _flashTween;
    bool _startComments = false;
    bool _blockedForIntro = false;
};
