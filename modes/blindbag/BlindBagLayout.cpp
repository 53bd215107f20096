// The tear-open bag's layout: the bag skeleton, the surprise food above its mouth, an invisible
// tear strip over the bag's top and a hint (a hand pulling down along an arrow) on the strip.
#include "core/ContentNeeds.h"
#include "engine/core/AssetStore.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/TweenVerbs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "modes/blindbag/BlindBag.h"
#include "shell/ScenesKit.h"

using engine::GameObject;
using engine::Vec2;

namespace {

[[maybe_unused]] const bool kNeeds = ContentNeeds::Register([] {
    ContentNeeds::Animation(BlindBag::Skeleton, BlindBag::AnimOpen, "BlindBag");
    for (const char* skin : {"blindbox_1", "blindbox_2", "blindbox_3"})
        ContentNeeds::Skin(BlindBag::Skeleton, skin, "BlindBag");
    for (const char* s : {"Tear_Bag", "Food-Done"})
        ContentNeeds::Sound(s, "BlindBag");
    for (const char* s : {"bag_arrow", "hand_pointer"})
        ContentNeeds::Sprite(s, "BlindBagLayout");
});
constexpr float BagScale = 1.8f;
constexpr float BagY = -380;      // the bag's bottom
constexpr float StripY = 150;     // the tear line, 254 skeleton units up the bag, plus the strip
constexpr float TearLength = 420; // pulling the strip this far opens the bag
} // namespace

BlindBag* BuildBlindBag(GameObject* parent) {
    auto* root = kit::Node("BlindBag", parent, {0.5f, 0.5f}, {0, 0}, {900, 1100});
    auto* bag = root->AddComponent<BlindBag>();
    auto* skel = kit::Node("Bag", root, {0.5f, 0.5f}, {0, BagY}, {10, 10});
    auto* g = skel->AddComponent<engine::SkeletonGraphic>();
    g->SetFit(engine::SkeletonFit::None);
    g->SetScale(BagScale);
    g->SetRaycastTarget(false);
    if (engine::AssetStore::Has<engine::SkeletonData>(BlindBag::Skeleton))
        g->SetSkeletonData(BlindBag::Skeleton);
    bag->_bagImg = g;

    auto* food = kit::Node("FoodIcon", root, {0.5f, 0.5f}, {0, 330}, {300, 300});
    auto* icon = food->AddComponent<engine::UIImage>();
    icon->SetRaycastTarget(false);
    icon->SetPreserveAspect(true);
    food->SetActive(false);
    bag->_foodIcon = icon;
    bag->_foodRect = engine::RectOf(food);

    // Hit area only: the bag's own drawing shows the tear.
    auto* strip = kit::Node("TearStrip", root, {0.5f, 0.5f}, {0, StripY}, {600, 260});
    strip->AddComponent<engine::UIImage>()->SetColor(engine::Color::White().WithAlpha(0));
    bag->_inputDetector = engine::RectOf(strip);
    bag->dragThreshold = TearLength;
    // Where a pull ends that tears the bag open (the hint hand's goal; scripts drag to it).
    kit::Node("TearEnd", root, {0.5f, 0.5f}, {0, StripY - TearLength - 60}, {20, 20});

    auto* hint = kit::Node("Hint", root, {0.5f, 0.5f}, {0, StripY}, {10, 10});
    bag->_tutHolder = hint;
    auto* arrow = kit::Node("Arrow", hint, {0.5f, 0.5f}, {300, -130}, {100, 220});
    kit::Picture(arrow, "bag_arrow")->SetRaycastTarget(false);
    auto* hand = kit::Node("Hand", hint, {0.5f, 0.5f}, {230, 40}, {140, 175});
    auto* h = kit::Picture(hand, "hand_pointer");
    h->SetRaycastTarget(false);
    engine::DOAnchorPosY(engine::RectOf(hand), -200, 1.0f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Restart)
        .SetLink(hand);
    auto* say = kit::Node("Say", hint, {0.5f, 0.5f}, {0, -560}, {900, 90});
    kit::Label(say, "Pull the strip down to tear it open!", 48, kit::Ink);
    return bag;
}
