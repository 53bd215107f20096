#pragma once
// The home live view: while the hub is on show it waits for a mailed food ("OnClaimMailFood"
// with the mail record). A food puts the idle decoration away and goes live in her room: the
// product on the table, eaten bite by bite, its coins flown into the home coin bar. One food at a
// time: a second food mailed meanwhile waits until the first is paid, then goes on the table.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "live/LiveSessionPanel.h"
#include "shell/IntroOuttro.h"

#include <any>
#include <deque>
#include <memory>

struct SupermarketItemSO;
class HomePanel;

// The live room the food is eaten in (over the hub); ends without a results screen.
class HomeLiveSession : public LiveSessionPanel {
public:
    // The product on the table; onPaid runs once it is eaten and its coins have landed.
    bool ShowPanel(std::shared_ptr<const SupermarketItemSO> item, UICallback onPaid);

    // The view under the canvas ("HomeLivePanel", hidden).
    static HomeLiveSession* Build(engine::GameObject* canvas);

protected:
    void OpenResults() override;
    void OnHide() override;

private:
    UICallback _onPaid;
};

class HomeLivePanel : public engine::Component {
public:
    engine::Handle<HomePanel> _home;
    engine::Handle<HomeLiveSession> _session;
    engine::Handle<engine::GameObject> _toys, _dialog; // the idle decoration, hidden while eating
    std::shared_ptr<const SupermarketItemSO> _item;    // the food being eaten, or none

    void OnClaimMailFood(const std::any& data);
    bool IsBusy() const { return _item != nullptr; }
    size_t Waiting() const { return _waiting.size(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Eat(std::shared_ptr<const SupermarketItemSO> item);
    void OnDone();

    std::deque<std::shared_ptr<const SupermarketItemSO>> _waiting;
};
