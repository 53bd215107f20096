/*
 * Opens screens and overlays by asking the component behind each reference for the interface it
 * needs, and opens nothing when the reference is empty or the interface is absent. Some screens
 * are opened by their intro alone, others are switched on and then handed their data. The product
 * lists of the two live screens are also kept in DataCache before the screen opens. BackHome
 * chains the curtain, the home screen and the review offer through callbacks.
 */
#include "shell/UIManager.h"

#include "engine/ui/Canvas.h"
#include "shell/FadeTransition.h"
#include "shell/NotifyCtrl.h"
#include "shell/ReviewPrompt.h"
#include "shell/TransitionPanel.h"

// The object is not switched on here, so a screen that starts inactive and is opened only this way
// has to do that in its own ShowIntro.
void UIManager::Intro(const Ref& screen) {
    if (auto* s = As<IScreen>(screen)) s->ShowIntro(nullptr);
}

void UIManager::Activate(const Ref& screen) {
    if (auto* c = screen.Get()) c->gameObject()->SetActive(true);
}

engine::Vec2 UIManager::CanvasSize() const {
    // Either the canvas or its rect can be null, and both cases give 0 by 0, so a caller that
    // divides by the size must check it first.
    auto* c = _canvas.Get();
    auto* rt = c ? engine::RectOf(c->gameObject()) : nullptr;
    return rt ? rt->Size() : engine::Vec2{0, 0};
}

void UIManager::ShowHomePanel() {
    Intro(_homePanel);
}

void UIManager::ShowDecorPanel(const std::string& directToType) {
    Activate(_decorPanel);
    if (auto* d = As<IDecorScreen>(_decorPanel)) d->ShowPanel(directToType, nullptr);
}

// The door gets no callback, so the supermarket's intro starts in the same call and does not wait
// for it.
void UIManager::ShowSupermarketPanel() {
    if (auto* d = As<IPlainPanel>(doorPanel)) d->ShowPanel(nullptr);
    Intro(_supermarketPanel);
}

void UIManager::ShowPreCookingPanel() {
    Intro(_preCookingPanel);
}
void UIManager::ShowMakeChickenPanel() {
    Intro(_makeChickenPanel);
}
void UIManager::ShowMakeNoodlePanel() {
    Intro(_makeNoodlePanel);
}
void UIManager::ShowMakeDrinkPanel() {
    Intro(_makeDrinkPanel);
}

// A mode without a case falls out of the switch and opens nothing, so a new CookMode needs its own
// line here.
void UIManager::ShowMakeFoodPanel(CookMode mode) {
    switch (mode) {
    case CookMode::chicken:
        return ShowMakeChickenPanel();
    case CookMode::noodle:
        return ShowMakeNoodlePanel();
    case CookMode::water:
        return ShowMakeDrinkPanel();
    }
}

void UIManager::ShowGamePlayLivePanel() {
    Activate(_gamePlayLivePanel);
}

void UIManager::ShowBlindShippingPanel() {
    Activate(_blindShippingPanel);
    if (auto* p = As<IPlainPanel>(_blindShippingPanel)) p->ShowPanel(nullptr);
}

void UIManager::ShowBlindShippingLivePanel(const ProductList& items) {
    // Cached before the screen is activated, so that code run by the activation or by ShowPanel
    // already finds the list. The vector is new, but its elements point to the same products.
    DataCache::SupermarketItems = ProductList(items.begin(), items.end());
    Activate(_blindShippingLivePanel);
    if (auto* p = As<IProductsScreen>(_blindShippingLivePanel)) p->ShowPanel(items);
}

void UIManager::ShowSupermarketLivePanel(const ProductList& items) {
    DataCache::SupermarketItems = items;
    Activate(_supermarketLivePanel);
    if (auto* p = As<IProductsScreen>(_supermarketLivePanel)) p->ShowPanel(items);
}

void UIManager::ShowPayPanel(const ProductList& items) {
    Activate(_payPanel);
    // The checkout's intro is its alpha tween.
    Intro(_payPanel);
    if (auto* p = As<IProductsScreen>(_payPanel)) p->ShowPanel(items);
}

void UIManager::ShowFinishPanel(int coin) {
    // Neither this nor ShowCompletedPanel calls Activate: making the object visible is left to the
    // screen.
    if (auto* p = As<IFinishedScreen>(_finishedPanel)) p->ShowPanel(coin);
}

void UIManager::ShowCompletedPanel(CookMode mode, const DecorList& decorItems) {
    if (auto* p = As<ICompletedScreen>(_completedPanel)) p->ShowCompletedPanel(mode, decorItems);
}

void UIManager::ShowLevelUpPanel() {
    Intro(_levelUpPanel);
}

void UIManager::ShowTransition(UICallback callOnSwap, UICallback callOnComplete) {
    auto* t = _transitionPanel.Get();
    if (!t) {
        // No curtain in this scene: swap and complete at once rather than strand the caller.
        if (callOnSwap) callOnSwap();
        if (callOnComplete) callOnComplete();
        return;
    }
    t->gameObject()->SetActive(true);
    t->Transition(std::move(callOnSwap), std::move(callOnComplete));
}

void UIManager::ShowFadeTransition(UICallback callOnSwap) {
    auto* f = _fadeTransition.Get();
    if (!f) {
        if (callOnSwap) callOnSwap();
        return;
    }
    f->gameObject()->SetActive(true);
    f->Transition(std::move(callOnSwap));
}

void UIManager::BackHome(UICallback callOnSwap, UICallback callOnComplete) {
    // The swap runs later, perhaps after this manager is gone, so the callback looks it up through
    // a handle. If that gives null, home is not shown but the caller's swap still runs.
    engine::Handle<UIManager> self(this);
    ShowTransition(
        [self, swap = std::move(callOnSwap)] {
            if (auto* me = self.Get()) me->ShowHomePanel();
            if (swap) swap();
        },
        [done = std::move(callOnComplete)] {
            // The caller's callback goes first, and the review offer follows even when no callback
            // was given.
            if (done) done();
            ReviewPrompt::OfferIfNotRated();
        });
}

void UIManager::ShowNotify(const std::string& message) {
    if (auto* n = _notifyCtrl.Get()) n->Show(message);
}
