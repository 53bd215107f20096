#pragma once
// The travel live session: the trip's place behind the streamer and the trip's products gliding
// onto the table one at a time on bobbing pots. The first product enters from the right, each
// later one from the left while the eaten one leaves to the right; picking waits until the
// incoming product has arrived. Each product pays its coins as it is eaten and, after the last,
// the results screen pays the session.
#include "engine/tween/Tween.h"
#include "live/LiveSessionPanel.h"
#include "modes/travel/TravelMapSO.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class RectTransform;
class UIImage;
} // namespace engine

class TravelLivePanel : public LiveSessionPanel {
public:
    static constexpr int X_START = 800; // where products enter first and leave to
    static constexpr int X_END = -800;  // where the following products enter from
    static constexpr float GlideTime = 3, FloatStrength = 50, FloatSpeed = 2;
    static constexpr int Places = 4; // the most products a trip puts on the table

    engine::Handle<engine::UIImage> _background;
    std::vector<engine::Handle<engine::UIImage>> _pots;
    // What glides: one holder per product place, carrying its pot and its product.
    std::vector<engine::Handle<engine::RectTransform>> _places;
    std::vector<std::shared_ptr<const SupermarketItemSO>> _items;
    int _countItem = 0;
    engine::Tween floatYTween, moveXTween;

    // Starts a session for the trip; false (logged, nothing shown) for a trip without products.
    bool ShowPanel(const std::shared_ptr<const TravelMapSO>& item);
    // A product place's product is finished.
    void OnDone(int placeIndex);
    // Glide-and-bob of one place: kill its tweens, put it at (startX, 0), bob its y up to
    // floatStrength and back forever, glide x to endX; at the end (endX, 0) and onComplete.
    void StartFloatyMove(engine::RectTransform* target, float startX, float endX,
                         float moveDuration, float floatStrength, float floatSpeed,
                         std::function<void()> onComplete);
    const TravelMapSO* Trip() const { return _trip.get(); }

    // The session under the canvas ("TravelLivePanel", hidden), with its coin bar.
    static TravelLivePanel* Build(engine::GameObject* canvas);

protected:
    void OnShow() override;
    void OnHide() override;
    void OnItemDone(ItemMukbang* item) override;

private:
    std::shared_ptr<const TravelMapSO> _trip;
};
