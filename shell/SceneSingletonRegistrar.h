#pragma once
// The start-up component of a scene that holds registering singletons. Put it first on the root
// of the managers' tree: when the tree wakes, its Awake registers every SceneSingleton in the tree
// (inactive objects included) before their own Awake runs.
#include "shell/SceneSingleton.h"

#include <vector>

class SceneSingletonRegistrar : public engine::Component {
public:
    // Registers every SceneSingleton below root that is not yet registered: stores it as the
    // instance of its type, then calls its OnRegistration. Returns how many were registered.
    static int RegisterAll(engine::GameObject* root);

protected:
    void Awake() override;
    // Moves the flagged singletons' roots to the persistent scene (see SurviveSceneLoads).
    void Start() override;

private:
    std::vector<engine::Handle<SceneSingletonBase>> _registered;
};
