#pragma once
// The small pieces of the shift screen: one place of the order bubble, one food choice, and the
// customer's random look.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine {
class Button;
class UIImage;
class SkeletonGraphic;
} // namespace engine
class ImageState;
class TransformTweenAnim;

// One food of the order: black (a silhouette) until answered, then in colour with a tick or a
// cross; the arrow marks the food to serve next.
class FoodOrderSlot : public engine::Component {
public:
    int _idFood = 0; // which of the shift's three foods
    bool _isDone = false;
    engine::Handle<engine::UIImage> _icon;
    engine::Handle<ImageState> _iconCheck; // ON: tick, OFF: cross
    engine::Handle<TransformTweenAnim> _anim;
    engine::Handle<engine::GameObject> _arrow;

    int IdFood() const { return _idFood; }
    bool IsDone() const { return _isDone; }
    void SetImage(const std::string& sprite);
    void SetState(bool isAnswer);
    void SetDefault();
    void SetCurrentFood(bool isCurrent);
    // Shown with its tick (true), its cross (false), or neither (unanswered).
    bool ShowsMark() const;
};

// One of the three food buttons under the counter.
class FoodChoiceItem : public engine::Component {
public:
    int Id = 0;
    engine::Handle<engine::UIImage> _icon;
    engine::Handle<engine::Button> _button;
};

// The customer's look: a hair, an outfit and a hat drawn at random from the wardrobe.
class CustomerCtrl : public engine::Component {
public:
    static constexpr const char* CombinedSkin = "character-combined";

    engine::Handle<engine::SkeletonGraphic> skeleton;
    std::string baseHair, baseBody, baseHat;

    // Nothing changes when a wardrobe list is empty; a skin the skeleton lacks is skipped with a
    // warning.
    void RandomizeCharacterSkin();
};
