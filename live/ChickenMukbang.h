#pragma once
// The fried chicken of the cooking live session: a plate of pieces eaten one whole piece per
// bite. Pressing the plate lifts the next piece (it leaves the plate and appears under the
// finger with its sauce); releasing it away from the mouth puts it back.
#include "engine/core/GameObject.h"
#include "live/CookedDishMukbang.h"

class ChickenMukbang : public CookedDishMukbang {
public:
    ChickenMukbang() { _delayHideTool = 0.5f; }

    engine::Handle<engine::UIImage> _otherTool; // the sauce layer over the held piece
    // The pieces on the plate in eating order; each carries a Chicken and a Sauce picture
    // (listed in _slots).
    std::vector<engine::Handle<engine::GameObject>> _chickenCooked;

    bool Init(std::shared_ptr<const MukbangItemSO> item, const DecorList* decorItems) override;
    // 0: every piece; 1..pieces: the pieces from index `step` on; anything else: unchanged.
    void SetIconAtStep(int step) override;
    int BiteCount() const override { return static_cast<int>(_chickenCooked.size()); }

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void ShowTool() override;
    void Consume() override;

    // The fried look for the chosen flour and the sauced look for the chosen sauce, both taken
    // from the chicken piece (empty when the dish lacks an ingredient or the piece the picture).
    std::string CookedPicture() const;
    std::string SaucePicture() const;

    static constexpr float kChewSeconds = 0.8f; // the bitten piece's time at her lips
    bool Chewing() const { return chewing_; }
    bool PieceShown(int index) const;

private:
    bool chewing_ = false;
};
