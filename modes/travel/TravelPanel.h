#pragma once
// The trip picker: one card per trip on a map, each with its place, the food waiting there and
// a Go button. It opens over the home screen and fades in and out; Go fades it out, closes home
// behind the curtain and starts the trip's live session.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "modes/travel/TravelMapSO.h"
#include "shell/IntroOuttro.h"
#include "shell/UIManagerScreens.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Button;
class Text;
class UIImage;
} // namespace engine
class AlphaTweenAnim;
class TravelLivePanel;

class TravelSlot : public engine::Component {
public:
    static constexpr int PreviewCount = 3;

    engine::Handle<engine::Text> _name;
    engine::Handle<engine::UIImage> _icon;
    engine::Handle<engine::Button> _button;
    // The first products of the trip, small under its name.
    std::vector<engine::Handle<engine::UIImage>> _previews;

    void Init(const TravelMapSO& item);
    // Drops every listener of the button, then adds action.
    void AddButton(std::function<void()> action);
};

class TravelPanel : public engine::Component, public IScreen, public IPlainPanel {
public:
    static constexpr const char* EmptyTrip = "This trip has no food yet";
    static constexpr const char* NoSession = "Comming soon";

    std::shared_ptr<const TravelMapCollectionSO> _travelMaps;
    engine::Handle<engine::Button> _xBtn;
    // Where the game's coin bar sits (top right), and the bar put there.
    engine::Handle<engine::GameObject> _coinBarHolder;
    engine::Handle<engine::Component> _coinBarCtrl;
    std::vector<engine::Handle<TravelSlot>> _slots;
    engine::Handle<AlphaTweenAnim> _alphaTweenAnim;
    engine::Handle<TravelLivePanel> _travelLivePanel;

    // Activates the screen and fades it in.
    void ShowPanel(UICallback onDone = nullptr) override;
    void ShowIntro(UICallback callback) override;
    void ShowOuttro(UICallback callback) override;
    void OnPressXBtn();
    // A trip with food: the screen fades out, then behind the curtain home and this screen close
    // and the trip's live session starts. An empty trip is refused with a toast.
    void OnPressGoBtn(const std::shared_ptr<const TravelMapSO>& item);

    // The picker under the canvas ("TravelPanel", hidden), reading the trips from the store.
    static TravelPanel* Build(engine::GameObject* canvas);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void SetButtons(bool interactable);
    bool _leaving = false; // a Go or close is fading out: further presses do nothing
};
