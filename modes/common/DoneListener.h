#pragma once
// A step's one listener on its screen's shared done button: Listen replaces the previous one,
// Stop removes it from the button it was added to. Every step built on RecipeStepBase holds one.
#include "shell/IntroOuttro.h"

#include "engine/core/Handle.h"
#include "engine/ui/Signal.h"

namespace engine {
class Button;
}

class DoneListener {
public:
    void Listen(engine::Button* button, UICallback fn);
    void Stop();

private:
    engine::Handle<engine::Button> _button;
    engine::ListenerId _id = 0;
};
