#pragma once
// A step's one listener on its recipe's shared done button: Listen replaces the previous one,
// Stop removes it. Each step of the noodle and drink recipes holds one.
#include "shell/IntroOuttro.h"

#include "engine/core/Handle.h"
#include "engine/ui/Signal.h"

namespace engine {
class Button;
}
class RecipePanel;

class DoneListener {
public:
    void Listen(RecipePanel* panel, UICallback fn);
    void Stop();

private:
    engine::Handle<engine::Button> _button;
    engine::ListenerId _id = 0;
};
