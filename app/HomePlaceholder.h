#pragma once
// A stand-in hub until the real home screen arrives: the stream room with the channel's name,
// level and coins, buttons for the modes (each says "Comming soon" for now), a "Go Live" button
// that runs the curtain back home, and the channel popup. Root object "HomePanel".
#include "engine/core/Handle.h"
#include "shell/IntroOuttro.h"
#include "shell/Popup.h"

namespace engine {
class Text;
}

class HomePlaceholderPanel : public engine::Component, public IScreen {
public:
    engine::Handle<engine::Text> _channelName, _coinText, _levelText;

    void ShowIntro(UICallback callbackOnComplete) override;
    void ShowOuttro(UICallback callbackOnComplete) override;
    void Refresh();

    // Builds the hub under the canvas, wired to the screen manager (ChannelPopup opens from it).
    static HomePlaceholderPanel* Build(engine::GameObject* canvas, Popup* channelPopup);

protected:
    void OnEnable() override;
};

// The channel card: name, level, experience and coins.
class ChannelPopup : public Popup {
public:
    engine::Handle<engine::Text> _name, _level, _coins;

    void ShowPopup(UICallback callbackOnComplete = nullptr) override;
    static ChannelPopup* Build(engine::GameObject* canvas);
};

// "My Channel" when the save has no name yet.
std::string ChannelNameOf(const std::string& userName);
