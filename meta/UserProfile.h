#pragma once
// The profile badge of the home screen: the channel name, the level with its experience bar
// toward the next level, and the idle avatar. A rename elsewhere ("OnChangeName") shows at once.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class SkeletonGraphic;
class Text;
} // namespace engine
class LevelProcessCtrl;

class UserProfile : public engine::Component {
public:
    engine::Handle<engine::Text> _userNameTxt, _levelTxt;
    engine::Handle<LevelProcessCtrl> _levelProcess;
    engine::Handle<engine::SkeletonGraphic> _skeletonAvt;

    // The level number alone, and the bar against the level table's requirement.
    void LoadProfile();
    void OnChangeName();

    // The badge ("UserProfile") at an anchor of the parent.
    static UserProfile* Build(engine::GameObject* parent, engine::Vec2 anchor, engine::Vec2 pos);
    // The experience bar: a pill track with a filled pill ("LevelProcess").
    static LevelProcessCtrl* BuildLevelBar(engine::GameObject* parent, engine::Vec2 anchor,
                                           engine::Vec2 pos, engine::Vec2 size);
    // Puts on the avatar what the streamer wears (hair, outfit, hat) and loops "Idle".
    static void DressAvatar(engine::SkeletonGraphic* avatar);
    // The streamer's head in a round window ("Avatar"), playing nothing yet.
    static engine::SkeletonGraphic* BuildAvatar(engine::GameObject* parent, engine::Vec2 anchor,
                                                engine::Vec2 pos, float size);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
