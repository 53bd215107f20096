#pragma once
// The travel live session: the trip's background behind the streamer, and the trip's products
// gliding in one at a time on bobbing pots. The first product enters from the right, each later
// one from the left while the finished one leaves to the right; picking waits until the
// incoming product has arrived. After the last product the results screen pays the session.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "modes/travel/TravelMapSO.h"
#include "shell/IntroOuttro.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class RectTransform;
class UIImage;
} // namespace engine

class TravelLivePanel : public engine::Component, public IScreen {
public:
    static constexpr int X_START = 800; // where products enter first and leave to
    static constexpr int X_END = -800;  // where the following products enter from
    static constexpr int SessionCoins = 200;
    static constexpr float GlideTime = 3, FloatStrength = 50, FloatSpeed = 2;

    float _delayToNext = 1.0f;
    engine::Handle<engine::UIImage> _background;
    std::vector<engine::Handle<engine::UIImage>> _pots;
    // The product places, in order: each a rect whose product rides on its pot.
    std::vector<engine::Handle<engine::RectTransform>> _places;
    std::vector<std::shared_ptr<const SupermarketItemSO>> _items;
    int _countItem = 0;
    engine::Tween floatYTween, moveXTween;

    // Starts a session for the trip; false (logged, nothing shown) for a trip without products.
    bool ShowPanel(const std::shared_ptr<const TravelMapSO>& item);
    void ShowIntro(UICallback callback) override;
    void ShowOuttro(UICallback callback) override;
    // A product place's product is finished.
    void OnDone(int placeIndex);
    // Glide-and-bob of one place: kill its tweens, put it at (startX, 0), bob its y up to
    // floatStrength and back forever, glide x to endX; at the end (endX, 0) and onComplete.
    void StartFloatyMove(engine::RectTransform* target, float startX, float endX,
                         float moveDuration, float floatStrength, float floatSpeed,
                         std::function<void()> onComplete);

    const TravelMapSO* Trip() const { return _trip.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const TravelMapSO> _trip;
};
