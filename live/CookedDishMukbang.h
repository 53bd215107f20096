#pragma once
// What the three cooked dishes of the cooking live session share: the ingredients the player
// chose (the first of each kind wins), the pictures of the dish that show each kind (`_slots`,
// set by the layout), the bite counter and the finish. Each dish draws itself from the
// ingredient pictures, so a dish needs nothing from the cooking screens.
#include "core/SaveEnums.h"
#include "engine/core/Handle.h"
#include "live/LiveItemMukbang.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class UIImage;
class RectTransform;
} // namespace engine

class CookedDishMukbang : public LiveItemMukbang {
public:
    using Images = std::vector<engine::Handle<engine::UIImage>>;
    using SlotMap = std::map<DecorType, Images>;
    using DecorMap = std::map<DecorType, std::shared_ptr<const DecorItemSO>>;

    SlotMap _slots;               // pictures on the dish per ingredient kind
    float _delayHideTool = 0.15f; // the tool's pop-in

    // The checks and resets of a live item, then the ingredient map; the kinds draw from it.
    bool Init(std::shared_ptr<const MukbangItemSO> item, const DecorList* decorItems) override;
    // Shows the dish as it stands after `step` bites (kinds say which steps exist).
    virtual void SetIconAtStep(int step) = 0;
    // Bites from a full dish to a finished one.
    virtual int BiteCount() const = 0;
    void ShowTool() override;
    // A dish also offers "cooked" and the words of its ingredients ("honey", "shrimp", "cola").
    void AddCommentTags(std::set<std::string>& out) const override;

    const DecorMap& DecorItems() const { return _decorItems; }
    const DecorItemSO* Decor(DecorType type) const;
    const Images* GetSlot(DecorType type) const;

    // The first ingredient of each kind in the list; kinds not in the list are left out.
    static DecorMap BuildDecorMap(const DecorList& decorItems);
    // `sprites[index]` of an ingredient's picture list, or empty. An index outside the list or a
    // missing ingredient is a data error: logged, never read past.
    static std::string PictureAt(const DecorItemSO* ingredient,
                                 const std::vector<std::string>& sprites, int index,
                                 const char* field);
    // Shows the named picture on the image (and activates it); a name the atlas lacks is logged
    // and the image draws nothing rather than a blank rectangle. False when nothing is shown.
    static bool ShowPicture(engine::UIImage* image, const std::string& sprite, const char* who);

protected:
    // The last bite: finished, the release that can no longer be heard (when `postDrop`), then
    // the session's onDone.
    void Finish(bool postDrop);
    static void SetShown(engine::UIImage* image, bool shown);
    // Shows the rect and pops it from nothing to full size over _delayHideTool.
    void PopIn(engine::RectTransform* rt) const;

    DecorMap _decorItems;
};
