#pragma once
// A catalogue food that walks its Steps pictures from whole (last) toward index 0, one picture
// per bite: the demo table and the simple live views use it. Held by hand, the food itself is
// lifted off the table and shrinks in the fingers bite by bite; with a utensil (the record's Tool
// picture, noodles on chopsticks) the utensil is lifted and the dish on the table shrinks.
// The tool stays in the hand between bites, so a finger kept at the mouth is served until the
// food is gone. A first picture "..._99" is the leftover that stays on the table.
#include "live/LiveItemMukbang.h"

#include <string>

class StepItemMukbang : public LiveItemMukbang {
public:
    bool Init(std::shared_ptr<const MukbangItemSO> item, const DecorList* decorItems) override;
    // Bites from whole to finished (the record's BitesToFinish).
    int BitesToFinish() const;
    // The picture shown now: Steps[last - CurStep] (clamped to the list).
    std::string CurrentPicture() const;
    bool HasUtensil() const { return !UtensilPicture().empty(); }

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void Consume() override;

private:
    std::string UtensilPicture() const;
    void ShowPicture(engine::UIImage* image, const std::string& sprite);
    void ShowTable();
    void Lift();
};
