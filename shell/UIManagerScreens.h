#pragma once
// What the screen manager needs of the screens that take arguments. The screens themselves live
// in the mode folders and implement these next to IScreen; the manager holds them as components
// and skips any that is missing.
#include "core/DataCache.h"
#include "shell/IntroOuttro.h"

#include <memory>
#include <string>
#include <vector>

struct SupermarketItemSO;
struct DecorItemSO;

using ProductList = std::vector<std::shared_ptr<const SupermarketItemSO>>;
using DecorList = std::vector<std::shared_ptr<const DecorItemSO>>;

// The wardrobe, opened at a kind of item.
class IDecorScreen {
public:
    virtual ~IDecorScreen() = default;
    virtual void ShowPanel(const std::string& directToType, UICallback onDone) = 0;
};

// The supermarket door cover and the blind-bag order screen.
class IPlainPanel {
public:
    virtual ~IPlainPanel() = default;
    virtual void ShowPanel(UICallback onDone) = 0;
};

// Screens that show a list of products: the checkout, the supermarket and blind-bag live
// sessions.
class IProductsScreen {
public:
    virtual ~IProductsScreen() = default;
    virtual void ShowPanel(const ProductList& items) = 0;
};

// The results screen with the coins of the run.
class IFinishedScreen {
public:
    virtual ~IFinishedScreen() = default;
    virtual void ShowPanel(int coin) = 0;
};

// The screen after each recipe.
class ICompletedScreen {
public:
    virtual ~ICompletedScreen() = default;
    virtual void ShowCompletedPanel(CookMode mode, const DecorList& decorItems) = 0;
};

// The settings popup opened during a session (recipes, live streams): its Home button runs the
// session's way home, set each time the session opens it. When leaving throws a dish away
// (dishAtStake), the player is asked once first.
class ISessionSettingPopup {
public:
    virtual ~ISessionSettingPopup() = default;
    virtual void SetBackHome(UICallback onBackHome, bool dishAtStake = false) = 0;
};
