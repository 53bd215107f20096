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

class DecorItem : public engine::Component {
public:
    static constexpr const char* CombinedSkin = "character-combined";

    TypeItemDecor type = TypeItemDecor::body;
    engine::Handle<engine::UIImage> image;            // table and background
    engine::Handle<engine::SkeletonGraphic> skeleton; // the character
    std::string baseSkin, baseHat, baseHair;          // the skins last put on

    // Adds a DecorItem of that kind to the object (found pieces wired) and draws it.
    static DecorItem* AddTo(engine::GameObject* go, TypeItemDecor type);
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
