#pragma once
// The wardrobe: a sheet that slides up over the home screen (whose streamer moves up out of its
// way) with a tab per kind of item (hair, outfit, hat, table, room, pet) and the list of the
// selected kind. Closing it drops whatever was tried on and not bought.
#include "core/ItemDecorData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "shell/IntroOuttro.h"
#include "shell/UIManagerScreens.h"

#include <string>
#include <vector>

namespace engine {
class Button;
}
class ListItemDecorController;

// One kind tab.
class ButtonTypeDecor : public engine::Component {
public:
    TypeItemDecor type = TypeItemDecor::hair;
    engine::Handle<ListItemDecorController> controller;
    engine::Handle<engine::Button> button;
    engine::Handle<engine::GameObject> active; // the selected look

    void OnClick();
    bool IsSelected() const;

protected:
    void Awake() override;

private:
    bool _wired = false;
};

class DecorPanel : public engine::Component, public IScreen, public IDecorScreen {
public:
    engine::Handle<engine::Button> buttonX;
    engine::Handle<engine::Component> _animPanel; // an IUIAnim
    std::vector<engine::Handle<ButtonTypeDecor>> _buttonTypeDecors;
    engine::Handle<ListItemDecorController> _list;

    // directToType is not used: the first tab is always selected.
    void ShowPanel(const std::string& directToType, UICallback callback) override;
    void ShowIntro(UICallback onCompleted) override;
    void ShowOuttro(UICallback onCompleted) override;
    ListItemDecorController* List() const { return _list.Get(); }

    static DecorPanel* Build(engine::GameObject* canvas);

protected:
    void Awake() override;

private:
    void CollectTabs();
    bool _wired = false;
};
