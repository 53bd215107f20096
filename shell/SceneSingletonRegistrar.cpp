/*
 * Registers a tree's singletons in two passes, first storing them, then calling their hooks. Awake
 * also remembers which ones it registers, and Start goes through that list to keep the flagged
 * ones alive.
 */
#include "shell/SceneSingletonRegistrar.h"

namespace {
std::vector<SceneSingletonBase*> Unregistered(engine::GameObject* root) {
    std::vector<SceneSingletonBase*> all, out;
    if (root) root->GetComponentsInChildren<SceneSingletonBase>(all, true);
    for (auto* s : all)
        if (!s->IsRegistered()) out.push_back(s);
    return out;
}
} // namespace

int SceneSingletonRegistrar::RegisterAll(engine::GameObject* root) {
    auto found = Unregistered(root);
    // Every instance is stored before any OnRegistration runs, so a hook may use the others.
    for (auto* s : found) {
        // Marked singletons are skipped by a later RegisterAll on the same tree.
        s->registered_ = true;
        s->StoreAsInstance();
    }
    for (auto* s : found)
        s->OnRegistration();
    return static_cast<int>(found.size());
}

void SceneSingletonRegistrar::Awake() {
    engine::GameObject* root = singleton_support::RootOf(gameObject());
    // Must come before RegisterAll, after which Unregistered would find none of these.
    for (auto* s : Unregistered(root))
        _registered.emplace_back(s);
    RegisterAll(root);
}

void SceneSingletonRegistrar::Start() {
    for (auto& h : _registered)
        if (auto* s = h.Get(); s && s->dontDestroyOnLoad)
            singleton_support::SurviveSceneLoads(s->gameObject());
    _registered.clear();
}
