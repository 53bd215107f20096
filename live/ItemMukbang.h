#pragma once
// The contract of every edible item on a live table. The player presses the item, its tool (what
// is held to the mouth) jumps under the finger, `Offset` above it, and follows the drag; the
// streamer's state machine measures the tool against her mouth and calls Consume() once per bite.
//
// Bus posts: "TouchItem" on a press and "OnDropItem" on a release (and by most kinds when they
// finish), both with the item as data, stored as `ItemMukbang*` in the std::any:
//     auto* item = Observer::DataAs<ItemMukbang*>(data, nullptr);
//
// The base only places the tool; each kind builds its press, release and bite on the helpers
// below. A finished item ignores every touch.
#include "core/EmotionType.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/EventSystem.h"

#include <functional>
#include <set>
#include <string>

namespace engine {
class UIImage;
class RectTransform;
} // namespace engine
struct MukbangItemSO;

// What the streamer's state machine needs to tell items apart without knowing every kind.
enum class MukbangItemKind {
    Other,       // anything else: the machine keeps its earlier held item
    CookedDish,  // LiveItemMukbang and the dishes of the cooking session
    Product,     // a supermarket product (supermarket, blind-bag, travel, home live view)
    Compartment, // a canteen tray compartment (the canteen runs its own machine)
};

class ItemMukbang : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IDragHandler,
                    public engine::IPointerUpHandler {
public:
    // While true no item of any session can be picked or dragged (sessions set it during their
    // intros). Every live session calls ClearBlockPick() when it is shown, so a session left
    // half-way through its intro cannot leave the next one frozen.
    static inline bool BlockPick = false;
    static void ClearBlockPick() { BlockPick = false; }

    std::function<void(ItemMukbang*)> onDone; // once, when the item is finished
    engine::Handle<engine::UIImage> _icon;    // the item as it lies on the table
    engine::Handle<engine::UIImage> _tool;    // what follows the finger to the mouth
    float _heightOffset = 90;                 // the tool sits this far above the finger
    float _scaleTime = 0.15f;                 // the tool's pop-in

    engine::UIImage* Icon() const { return _icon.Get(); }
    engine::UIImage* Tool() const { return _tool.Get(); }
    engine::Vec2 Offset() const { return {0, _heightOffset}; }
    int CurStep() const { return _curStep; }
    void SetCurStep(int step) { _curStep = step; }

    virtual bool IsDone() const { return _isDone; }
    virtual void SetIsDone(bool done) { _isDone = done; }
    virtual EmotionType GetEmotion() const { return EmotionType::None; }
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    virtual void ShowTool();
    virtual void HideTool();
    virtual void Consume() {}
    virtual bool CanPick() const { return !BlockPick && !IsDone(); }
    virtual bool CanDrag() const;

    // For the streamer: the kind, the catalogue record behind the item (bite sound, emotion),
    // whether it is drunk, and the point measured against the mouth.
    virtual MukbangItemKind Kind() const { return MukbangItemKind::Other; }
    virtual const MukbangItemSO* Record() const { return nullptr; }
    virtual bool IsDrink() const { return false; }
    // The straw tip of a drink dish; none for every other item.
    virtual engine::RectTransform* MPoint() const { return nullptr; }
    // What the viewers may talk about while the item is on the table (live/CommentFits.h):
    // "food", her reaction, the kind its bite sound tells and the words of its record's name.
    virtual void AddCommentTags(std::set<std::string>& out) const;

protected:
    // Puts the tool's pivot under the pointer plus Offset, in the tool's parent space.
    void PlaceTool(engine::Vec2 canvasPoint);
    void PostTouchItem();
    void PostDropItem();
    void OnDisable() override;

    int _curStep = 0;
    bool _isDone = false;
};
