#pragma once
// The gift box a food mail opens: the box idles until the first tap anywhere, opens once, hands
// over the food, and the next tap closes the popup. The popup's overlay button is the tap area.
#include "core/DataMailReward.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "shell/Popup.h"

#include <functional>

namespace engine {
class SkeletonGraphic;
class Text;
class UIImage;
} // namespace engine
class UIManager;

class ClaimGiftPopup : public Popup {
public:
    static constexpr const char* OPEN = "open";
    static constexpr const char* IDLE = "idle";
    static constexpr float OpenTime = 0.7f; // from the tap to the food

    engine::Handle<engine::UIImage> _background, _table; // hidden whenever shown
    engine::Handle<engine::UIImage> _food;
    engine::Handle<engine::SkeletonGraphic> _gift;
    engine::Handle<engine::Text> _hintTxt;        // optional: what the next tap does
    engine::Handle<engine::GameObject> _foodGlow; // optional: shown with the food
    ItemMailData _item;
    std::function<void()> _onOpen;

    void ShowPanel(const ItemMailData& item, std::function<void()> onOpen);
    void OnOpen();
    // Runs _onOpen; a food mail shows its product's icon at native size.
    void GetItem(const ItemMailData& item);
    void ShowPopup(UICallback callbackOnComplete = nullptr) override;

    bool IsOpened() const { return _opened; }

    // The popup under the canvas ("ClaimGiftPopup", hidden).
    static ClaimGiftPopup* Build(engine::GameObject* canvas);
    static ClaimGiftPopup* BuildInto(UIManager& ui, engine::GameObject* canvas);

protected:
    // The overlay's listeners are this popup's own: no default hide wiring.
    void Awake() override { LoadReferences(); }

private:
    engine::Routine Opening();
    void SetHint(const char* text);

    bool _opened = false;
};
