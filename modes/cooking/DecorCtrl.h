#pragma once
// A dish display: for each ingredient kind the layout gives a set of pictures, and the one
// ingredient of each kind on the dish fills them. The looks of a fried-chicken dish live on the
// chicken piece (one floured, fried and sauced picture per flour or sauce Id), so a flour or
// sauce draws only over a chicken piece. An Id outside the piece's pictures draws nothing.
#include "core/DecorItemSO.h"
#include "shell/UIManagerScreens.h"

#include "engine/core/Handle.h"
#include "engine/ui/UIImage.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

class DecorCtrl : public engine::Component {
public:
    using ItemPtr = std::shared_ptr<const DecorItemSO>;
    using Images = std::vector<engine::Handle<engine::UIImage>>;
    static constexpr float PopDuration = 0.5f;

    std::map<DecorType, Images> _slots; // set in the layout; a kind without pictures is not drawn

    // Builds the dish (first ingredient of each kind wins) without drawing; false for an empty
    // list, which keeps the old dish.
    virtual bool Init(const DecorList& decorItems);
    // An empty dish: every picture hidden and cleared.
    virtual void Clear();
    bool SetDecorItems(const DecorList& items);
    void AddDecor(const ItemPtr& item);
    // A flour on the chicken piece, drawn fully transparent (shaking reveals it). Nothing
    // without a chicken piece on the dish.
    void ApplyFlourCook(const ItemPtr& item);
    void RemoveDecor(DecorType type);
    void RemoveDecor(const ItemPtr& item);
    const Images* GetSlot(DecorType type) const;
    // Redraws every ingredient in its plain look.
    void ReloadItem();
    // The ingredients on the dish by kind; none before the first Init or Clear.
    std::optional<DecorList> DecorItems() const;
    ItemPtr ItemOf(DecorType type) const;

private:
    // The chicken piece's picture `index` of `sprites`, or empty (logged) when it has none.
    std::string PieceSprite(const std::vector<std::string>& sprites, int32_t index,
                            const char* what) const;
    void Draw(DecorType type, const std::string& sprite, bool pop);
    void Pop(engine::UIImage* image);

    std::optional<std::map<DecorType, ItemPtr>> _decorItems;
    std::map<const engine::UIImage*, engine::Vec2> _layoutScales;
};
