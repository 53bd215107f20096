#pragma once
// Shows what the player wears on the object it sits on: the streamer's skeleton (hair, body and
// hat combined into one skin), the streaming table's picture or the room's background picture.
// It redraws when shown and on every "OnBuyDecorItem" while shown.
#include "core/SaveEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <any>
#include <string>

namespace engine {
class UIImage;
class SkeletonGraphic;
} // namespace engine

// Marks a skeleton that shows someone other than the streamer (a customer): DressTree leaves it.
class KeepsOwnLook : public engine::Component {};

class DecorItem : public engine::Component {
public:
    static constexpr const char* CombinedSkin = "character-combined";

    TypeItemDecor type = TypeItemDecor::body;
    engine::Handle<engine::UIImage> image;            // table and background
    engine::Handle<engine::SkeletonGraphic> skeleton; // the character
    std::string baseSkin, baseHat, baseHair;          // the skins last put on

    // Adds a DecorItem of that kind to the object (found pieces wired) and draws it.
    static DecorItem* AddTo(engine::GameObject* go, TypeItemDecor type);
    // Puts a DecorItem on every place under root that shows the wardrobe and has none yet: each
    // streamer skeleton (but those that keep their own look), and each screen-wide picture of the
    // streaming room or table as the layouts draw them ("room_stream", "table_top"). Returns how
    // many were added.
    static int DressTree(engine::GameObject* root);
    void ChangeSkin();
    void OnBuyDecorItem();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FindParts();
    bool _listening = false;
};
