#pragma once
// The dishes on the results table: fried chicken, noodles and a drink, each drawn from the
// ingredients the player chose (first ingredient of each kind wins). A missing sprite draws
// nothing rather than reading past a picture list.
#include "core/DecorItemSO.h"
#include "shell/UIManagerScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class RectTransform;
class UIImage;
} // namespace engine

class FinishedDish : public engine::Component {
public:
    using Images = std::vector<engine::Handle<engine::UIImage>>;

    engine::Handle<engine::RectTransform> _rect;
    std::map<DecorType, Images> _slots; // from the layout
    std::map<DecorType, std::shared_ptr<const DecorItemSO>> _decorItems;
    bool IsActive = false; // the picture holds a dish

    // False for a missing list; otherwise rebuilds the dish, draws it and holds it.
    bool Init(const DecorList* decorItems);
    void SetPosition(engine::Vec2 anchorPos);
    void SetActive(bool isActive);

protected:
    virtual void Draw() = 0;
    const DecorItemSO* Item(DecorType type) const;
    const Images* Slot(DecorType type) const;
    // Shows every image of the kind with the sprite, or hides them for an empty name.
    void Fill(DecorType type, const std::string& sprite);
};

// Each piece: the fried look of the chosen flour, under the glaze of the chosen sauce.
class FinishedChicken : public FinishedDish {
protected:
    void Draw() override;
};

// The bowl is part of the layout; the topping pieces are spread over it.
class FinishedNoodle : public FinishedDish {
public:
    // Image i shows sprite i, for i below both lengths; the other images are hidden.
    static void SetImage(const Images& images, const std::vector<std::string>& sprites);

protected:
    void Draw() override;
};

class FinishedSoda : public FinishedDish {
protected:
    void Draw() override;
};
