#pragma once
// Every click of its button plays the game sound table's "click".
#include "engine/ui/Button.h"

class SoundClick : public engine::Component {
public:
    static constexpr const char* ClickSound = "click";

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Handle<engine::Button> _button;
    engine::ListenerId _listener = 0;
};
