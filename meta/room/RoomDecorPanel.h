#pragma once
// Room decoration: the streamer's room with its eight pieces, a top bar (coins, close) and the
// store drawer at the bottom. The drawer opens with the screen; its button closes it and opens
// it again (rebuilding the list). Home music plays while the screen is shown. The close button
// goes straight back to the hub.
#include "core/SaveEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "shell/IntroOuttro.h"

namespace engine {
class Button;
class SkeletonGraphic;
} // namespace engine
class UIAnim;
class ImageState;
class CoinBarCtrl;
class UIManager;

namespace RoomDecor {

class ListRoomDecorController;

class RoomDecorPanel : public engine::Component, public IScreen {
public:
    engine::Handle<UIAnim> _top;                // the top bar (the screen's only UIAnim group)
    engine::Handle<UIAnim> _scroll, _animPanel; // the list's fade and the drawer's slide
    engine::Handle<ImageState> _imageButton;    // ON: the drawer may open; OFF: it may close
    engine::Handle<engine::Button> buttonOpen, _xBtn;
    engine::Handle<ListRoomDecorController> _roomDecorController;
    engine::Handle<CoinBarCtrl> _coinBarCtrl;          // shows the coins; no behaviour here
    engine::Handle<engine::SkeletonGraphic> _streamer; // dressed as in the wardrobe

    void ShowIntro(UICallback onCompleted) override;
    void ShowOuttro(UICallback onCompleted) override;
    void ShowShopRoomPanel(TypeRoomDecor type);
    void ShowStoreIntro(UICallback onCompleted);
    void ShowStoreOuttro(UICallback onCompleted);
    void OnPressXBtn();
    bool IsStoreOpen() const { return _storeOpen; }

    // Builds the screen (inactive) under the canvas and hands it to the screen manager.
    static RoomDecorPanel* Build(engine::GameObject* canvas);
    static RoomDecorPanel* BuildInto(UIManager& ui, engine::GameObject* canvas);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void SetDrawerButton(bool opensDrawer);
    bool _storeOpen = false;
};

} // namespace RoomDecor
