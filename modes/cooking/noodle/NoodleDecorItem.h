#pragma once
// The noodle pot: water poured in and boiling, the raw portions popping in where the layout
// draws each kind, then the cooked noodle fading in and the toppings turning cooked.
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

class NoodleDecorItem : public engine::Component {
public:
    using ItemPtr = std::shared_ptr<const DecorItemSO>;
    using Images = std::vector<engine::Handle<engine::UIImage>>;

    static constexpr const char* Skeleton = "cook/noodle_water";
    static constexpr const char* POUR = "open_water2";
    static constexpr const char* WATER = "water_boiling2";
    static constexpr float PopDuration = 0.75f;
    static constexpr float CookFade = 2.0f;
    static constexpr float CookedHold = 1.0f;

    std::map<DecorType, Images> _slots;
    bool _enableAll = false; // kept in the layout
    engine::Handle<engine::GameObject> _mPoint;
    engine::Handle<engine::SkeletonGraphic> _water;
    engine::Handle<engine::UIImage> cookedNoodle;

    // Water pours in; when it is in, it boils (with its loop sound) and `action` runs.
    void PourWater(UICallback action);
    // The ingredient's raw look pops in at every picture of its kind.
    void ShowNoodle(const ItemPtr& item);
    // The cooked noodle fades in, the toppings turn cooked, and `callback` runs a second later.
    void ShowNoodleCooked(UICallback callback);
    // The cooked picture takes the noodle's cooked look.
    void ShowNoodleCooked(const ItemPtr& item);
    void ResetItem();

    const DecorList& DecorItems() const { return _decorItems; }
    engine::RectTransform* MPoint() const;
    bool IsCooking() const { return IsRoutineRunning(_cooking); }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine Cook(UICallback callback);
    ItemPtr FirstOf(DecorType type) const;
    void Draw(DecorType type, const std::string& sprite, bool pop);

    DecorList _decorItems;
    std::map<const engine::UIImage*, engine::Vec2> _layoutScales;
    engine::RoutineId _cooking;
};
