#pragma once
// What the settings popup and the profile popup share: the sound and music switches (a tap
// turns the channel on exactly when its volume is 0), the vibration switch, their pictures, the
// rows that carry them, and the save of every setting.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "ui/ImageState.h"

#include <memory>
#include <string>

namespace engine {
class Button;
}
class UIAnim;

class SettingToggles {
public:
    // ON while the volume is above 0.
    static IMGState StateOf(float volume) { return volume > 0 ? IMGState::ON : IMGState::OFF; }
    static float SoundVolume();
    static float MusicVolume();
    static bool VibrationOn();

    // The volume becomes 1 or 0 and the picture follows; turning sound on plays the click.
    static void ChangeSFX(bool on, ImageState* image);
    static void ChangeBGM(bool on, ImageState* image);
    // Stores the flag; turning it on vibrates once.
    static void ChangeVibration(bool on, ImageState* image);
    static void Refresh(ImageState* sfx, ImageState* bgm, ImageState* vibration = nullptr);
    // Writes the stored settings and the save file.
    static void SaveSettings();

    // A row of the settings list: icon, label and a switch on its right (the button, with its
    // two-picture toggle on the same object, named name + "Btn").
    struct Row {
        engine::Button* button = nullptr;
        ImageState* image = nullptr;
    };
    static Row BuildRow(engine::GameObject* parent, const std::string& name,
                        const std::string& label, float y,
                        std::shared_ptr<const engine::Sprite> icon);
    // The dimmed background as a button, fading in whenever the popup opens ("Overlay").
    static engine::Button* BuildOverlay(engine::GameObject* root);
    // The cream box ("Box") sliding up into place, with its title and round close button
    // ("XButton").
    static engine::GameObject* BuildBox(engine::GameObject* root, const std::string& title,
                                        engine::Vec2 size, UIAnim** anim, engine::Button** close);
};
