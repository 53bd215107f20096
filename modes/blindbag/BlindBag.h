#pragma once
// The tear-open bag of the blind-bag live stream. The bag's "open" animation is frozen at its
// start; the player drags the tear strip down and the animation follows the finger, so the bag
// rips open as far as the strip has gone. At `dragThreshold` units the bag is open: the rest of
// the animation plays out at four times speed, "Food-Done" sounds and the surprise grows out of
// it. Letting go half-way leaves the bag half torn; the next press carries on from there.
#include "core/BlindShipItemSO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class RectTransform;
class SkeletonGraphic;
class UIImage;
struct Sprite;
} // namespace engine

class BlindBag : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IDragHandler,
                 public engine::IPointerUpHandler {
public:
    static constexpr const char* Skeleton = "blindbag/blindbag";
    static constexpr const char* AnimOpen = "open";

    engine::Handle<engine::GameObject> _tutHolder;
    engine::Handle<engine::SkeletonGraphic> _bagImg;
    engine::Handle<engine::UIImage> _foodIcon;
    engine::Handle<engine::RectTransform> _foodRect;
    engine::Handle<engine::RectTransform> _inputDetector; // the tear strip
    engine::Vec2 startPoint, dragOrigin;
    float foodScale = 1;
    float dragThreshold = 1000;
    float animationGoal = 1;
    bool IsOpen = true; // until Init: input is ignored
    std::function<void()> OnOpen;

    void Init(const BlindShipItemSO* item);
    void Clear();
    void SetItemMukbangIcon(std::shared_ptr<const engine::Sprite> icon);
    static std::string GetSkinName(BlindType type);
    void SetSkinBlindBag(const std::string& skin);
    void OnOpenBag();

    bool IsDragging() const { return _isDrag; }
    // How far the strip has been pulled, 0 to 1.
    float Progress() const;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ResetBag(const std::string& skin);
    float StripY() const;
    void SetStripY(float y);
    bool _isDrag = false;
    engine::Tween _grow;
};

// The bag with its strip, food and hint under the parent (centred, 900 x 1100).
BlindBag* BuildBlindBag(engine::GameObject* parent);
