#pragma once
// The cup: ice cubes bounce in, the bottle opens and pours, the drink rises while the cubes
// float up to its surface and bob there, the fizz bubbles, and the straw waits for its drop.
#include "core/DecorItemSO.h"
#include "shell/IntroOuttro.h"
#include "shell/UIManagerScreens.h"

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/UIImage.h"

#include <map>
#include <memory>
#include <vector>

class DrinkDecorItem : public engine::Component {
public:
    using ItemPtr = std::shared_ptr<const DecorItemSO>;
    using Rects = std::vector<engine::Handle<engine::RectTransform>>;

    static constexpr const char* BottleSkeleton = "cook/drink_bottle";
    static constexpr const char* FizzSkeleton = "cook/drink_fizz";
    static constexpr const char* POUR = "rot_nuoc";
    static constexpr const char* BUBBLY = "zbackup_b_cup";
    static constexpr float IceDrop = 1.0f;
    static constexpr float IceGap = 0.2f;
    static constexpr float CapAt = 1.75f;
    static constexpr float GasAt = 3.5f;
    static constexpr float GrowDelay = 4.75f;
    static constexpr float GrowDuration = 3.5f;
    static constexpr float FlyDuration = 3.5f;
    static constexpr float FlySway = 11;
    static constexpr float FloatRise = 50;
    static constexpr float FloatDuration = 2.0f;
    static constexpr float FloatDelayMax = 1.5f;
    static constexpr size_t FloatingCubes = 4;

    std::map<DecorType, engine::Handle<engine::UIImage>> _slots;
    engine::Handle<engine::RectTransform> _straw;
    engine::Handle<engine::RectTransform> _sodaRect; // the drink column; grows upward
    engine::Handle<engine::UIImage> _sodaImage;
    Rects _ice;      // the cubes in the cup
    Rects _icefloat; // where each cube floats to
    std::vector<engine::Vec2> _iceStartPos;
    engine::Handle<engine::SkeletonGraphic> _soda;   // the bottle
    engine::Handle<engine::SkeletonGraphic> _bubble; // the fizz

    void ResetItem();
    // The cubes drop one after another from `startPosition` (the cubes' parent space) and
    // bounce into place; `callback` runs 0.2 s after the last starts.
    void DropIce(engine::Vec2 startPosition, UICallback callback);
    // The bottle takes the drink's look and pours it; `callback` when the pour ends.
    void SetWater(const ItemPtr& so, UICallback callback);
    void PourSoda(UICallback action);
    // The column empties and, `delay` seconds later, fills back to its layout height while the
    // first cubes float up.
    void IncreaseSodaWater(engine::RectTransform* rect, float delay);
    void FlyIce(engine::RectTransform* ob, engine::Vec2 start, engine::Vec2 target);
    void FloatingEffect(engine::RectTransform* ob, engine::Vec2 target);

    engine::RectTransform* Straw() const { return _straw.Get(); }
    float SodaHeight() const { return _sodaHeight; }
    const DecorList& DecorItems() const { return _decorItems; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine DropRoutine(engine::Vec2 start, UICallback callback);
    engine::Routine PourRoutine();
    engine::Routine GrowRoutine(engine::RectTransform* rect, float delay);
    void StopCubes();

    DecorList _decorItems;
    float _sodaHeight = 0;
    engine::RoutineId _drop, _pour, _grow;
};
