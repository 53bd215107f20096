#pragma once
// Relays the event keys of a skeletal or sprite animation ("hit", "chew") to whoever listens.
#include "engine/core/GameObject.h"
#include "engine/ui/Signal.h"

#include <string>

class AnimEventReceiver : public engine::Component {
public:
    engine::Signal<const std::string&> OnTriggerEvents;

    // Called by the animation at its event keys.
    void OnTriggerEvent(const std::string& eventName) { OnTriggerEvents.Invoke(eventName); }
};
