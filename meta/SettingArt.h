#pragma once
// The few settings pictures the atlas lacks, drawn here in the house style (flat fills, one dark
// outline, a soft shadow): the on and off switch, a speaker, a phone, and the round frame of the
// avatar. Each is made once and shared while anything shows it; none without a renderer.
#include "engine/core/Sprite.h"

#include <memory>

class SettingArt {
public:
    using SpritePtr = std::shared_ptr<const engine::Sprite>;

    static SpritePtr SwitchOn();
    static SpritePtr SwitchOff();
    static SpritePtr SpeakerIcon();
    static SpritePtr PhoneIcon();
    // A square of the panel's cream with a round window ringed in the outline colour.
    static SpritePtr AvatarFrame();
};
