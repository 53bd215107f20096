/*
 * Holds the active and the persistent scene and advances them frame by frame. A load builds a
 * scene under an inactive holder, and Activate then shuts the old scene down before waking the new
 * one. World::Step first lets SceneManager::Tick move pending loads along, then runs components
 * and hooks in a fixed order. Destruction is deferred, because Step iterates over raw component
 * pointers: QueueDestroy only marks and queues, and EndFrame frees the queued items and the
 * replaced scenes.
 */
#include "engine/core/Scene.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

// ---------------------------------------------------------------- Scene

Scene::Scene(std::string name)
    : name_(std::move(name)), holder_(std::make_unique<GameObject>(name_)) {
    holder_->scene_ = this;
}

Scene::~Scene() {
    if (holder_) {
        // Deactivation comes before the destroyed marks, so OnDisable hooks can still run;
        // EndFrame keeps the same order.
        holder_->UpdateActiveInHierarchy(false);
        holder_->PropagateDestroyed();
        holder_->RunOnDestroy();
    }
}

// For "//Menu/Play" the slash is found at 4, so the deep search looks for "Menu" and FindPath
// resolves "Play" below it. Without the double slash the path starts at the roots, where "/A/B"
// equals "A/B" and a bare "/" finds nothing.
GameObject* Scene::Find(std::string_view path) const {
    if (path.rfind("//", 0) == 0) {
        path.remove_prefix(2);
        size_t slash = path.find('/');
        GameObject* first = holder_->FindDeep(path.substr(0, slash));
        if (!first || slash == std::string_view::npos) return first;
        return first->FindPath(path.substr(slash + 1));
    }
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.empty()) return nullptr;
    GameObject* g = holder_->FindPath(path);
    return g == holder_.get() ? nullptr : g;
}

namespace {
struct WorldState {
    // Indexed by the Phase value, so a new phase needs a larger array and its own loop in Step.
    std::vector<std::function<void()>> hooks[4];
    std::vector<GameObject*> destroyObjects;
    std::vector<Component*> destroyComponents;
    bool inFrame = false;
};
WorldState& W() {
    static WorldState w;
    return w;
}
} // namespace

// ---------------------------------------------------------------- SceneManager

namespace {
struct SceneState {
    std::map<std::string, SceneManager::Builder> builders;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    std::vector<std::shared_ptr<AsyncSceneLoad>> pending;
    std::function<void(Scene*, Scene*)> changed;
    // Scenes replaced during a frame are freed at its end, never under a running hook.
    std::vector<std::unique_ptr<Scene>> retired;
};
// Never destroyed: scenes still loaded at exit must not run their hooks during static
// destruction, when the statics those hooks touch may already be gone.
SceneState& S() {
    static auto* s = new SceneState();
    return *s;
}
} // namespace

// Creates whichever scene is absent, already loaded and active, so callers can use both pointers
// unchecked; after UnloadAll the next call starts with fresh ones.
void SceneManager::EnsureScenes() {
    auto& s = S();
    if (!s.persistent) {
        s.persistent = std::make_unique<Scene>("DontDestroyOnLoad");
        s.persistent->loaded_ = true;
        s.persistent->Holder()->UpdateActiveInHierarchy(true);
    }
    if (!s.active) {
        s.active = std::make_unique<Scene>("Untitled");
        s.active->loaded_ = true;
        s.active->Holder()->UpdateActiveInHierarchy(true);
    }
}

void SceneManager::Register(const std::string& name, Builder builder) {
    S().builders[name] = std::move(builder);
}

Scene* SceneManager::ActiveScene() {
    EnsureScenes();
    return S().active.get();
}

Scene* SceneManager::PersistentScene() {
    EnsureScenes();
    return S().persistent.get();
}

void SceneManager::SetActiveSceneChanged(std::function<void(Scene*, Scene*)> hook) {
    S().changed = std::move(hook);
}

void SceneManager::Activate(std::unique_ptr<Scene> next) {
    auto& s = S();
    EnsureScenes();
    std::unique_ptr<Scene> old = std::move(s.active);
    // The old scene goes away first (its objects get OnDisable / OnDestroy), then the new one
    // wakes up, like a single-scene load.
    old->holder_->activeSelf_ = false;
    old->holder_->UpdateActiveInHierarchy(false);
    s.active = std::move(next);
    s.active->loaded_ = true;
    Scene* from = old.get();
    // Kept until EndFrame rather than freed here, so `from` is still valid in the changed hook
    // below.
    s.retired.push_back(std::move(old));
    s.active->holder_->activeSelf_ = true;
    s.active->holder_->UpdateActiveInHierarchy(true);
    if (s.changed) s.changed(from, s.active.get());
}

std::unique_ptr<Scene> SceneManager::Build(const std::string& name) {
    auto& s = S();
    auto scene = std::make_unique<Scene>(name);
    // Built with the holder inactive: nothing wakes until activation.
    scene->holder_->activeSelf_ = false;
    auto it = s.builders.find(name);
    if (it == s.builders.end()) {
        // An unknown name still yields an empty scene, so LoadScene goes on to replace the active
        // one with it.
        Log::Error("Scene not registered: {0}", name);
    } else {
        // Objects created by the builder without a parent land in this scene.
        std::swap(s.active, scene);
        // The first swap parks the current scene in `scene`; the second puts it back and leaves
        // the built one to return.
        it->second(*s.active);
        std::swap(s.active, scene);
    }
    return scene;
}

Scene* SceneManager::LoadScene(const std::string& name) {
    EnsureScenes();
    Activate(Build(name));
    return S().active.get();
}

// Only queues the request; the building itself happens inside Tick, on the thread that steps the
// world.
std::shared_ptr<AsyncSceneLoad> SceneManager::LoadSceneAsync(const std::string& name) {
    EnsureScenes();
    auto op = std::make_shared<AsyncSceneLoad>();
    op->name_ = name;
    S().pending.push_back(op);
    return op;
}

void SceneManager::Tick() {
    auto& s = S();
    for (size_t i = 0; i < s.pending.size(); ++i) {
        // The copied pointer and the index keep this loop valid when a builder or hook requests
        // another load and pending grows. A load requested during frame 1's update is built in
        // frame 2 and activated in frame 3 at the earliest.
        auto op = s.pending[i];
        if (!op->built_) {
            op->scene_ = Build(op->name_);
            op->built_ = true;
            op->progress_ = 0.9f;
            continue; // activation no earlier than the next frame
        }
        if (op->allowSceneActivation && !op->done_) {
            Activate(std::move(op->scene_));
            op->progress_ = 1.0f;
            op->done_ = true;
        }
    }
    std::erase_if(s.pending, [](auto& op) { return op->done_; });
}

void SceneManager::UnloadAll() {
    // Everything goes: queued destroys would point at freed objects afterwards.
    W().destroyObjects.clear();
    W().destroyComponents.clear();
    auto& s = S();
    s.pending.clear();
    s.retired.clear();
    s.active.reset();
    s.persistent.reset();
}

GameObject* SceneManager::Find(std::string_view path) {
    EnsureScenes();
    if (auto* g = S().active->Find(path)) return g;
    return S().persistent->Find(path);
}

// ---------------------------------------------------------------- World

namespace {
// Depth first, parents before their children, which sets the order of Start and Update. An
// inactive object cuts off its whole subtree.
void CollectLive(GameObject* g, std::vector<Component*>& out) {
    if (!g->ActiveInHierarchy()) return;
    for (auto& c : g->Components())
        if (c->IsActiveAndEnabled()) out.push_back(c.get());
    for (auto& ch : g->Children())
        CollectLive(ch.get(), out);
}
} // namespace

bool World::InFrame() {
    return W().inFrame;
}

void World::AddHook(Phase phase, std::function<void()> fn) {
    W().hooks[static_cast<int>(phase)].push_back(std::move(fn));
}
void World::ClearHooks() {
    for (auto& h : W().hooks)
        h.clear();
}

void World::QueueDestroy(GameObject* obj) {
    obj->PropagateDestroyed();
    W().destroyObjects.push_back(obj);
}
void World::QueueDestroy(Component* comp) {
    comp->destroyed_ = true;
    W().destroyComponents.push_back(comp);
}

void World::Step() {
    auto& w = W();
    SceneManager::EnsureScenes();
    w.inFrame = true;
    SceneManager::Tick();
    std::vector<Component*> live;
    live.reserve(256);
    // Persistent components come first, so they start and update before those of the active scene.
    auto gather = [&] {
        live.clear();
        CollectLive(S().persistent->Holder(), live);
        CollectLive(S().active->Holder(), live);
    };
    gather();
    for (Component* c : live) {
        // Checked again because an earlier Start in this loop may have disabled this component.
        if (!c->started_ && c->IsActiveAndEnabled()) {
            c->started_ = true;
            c->Start();
        }
    }
    for (Component* c : live)
        if (c->started_ && c->IsActiveAndEnabled()) c->Update();
    // Picks up what Start and Update switched on or created. New components have started_ still
    // false, so they wait for the next frame's Start pass.
    gather();
    for (Component* c : live)
        if (c->started_ && c->IsActiveAndEnabled() && !c->routines_.empty()) c->StepRoutines();
    for (size_t i = 0; i < w.hooks[0].size(); ++i)
        w.hooks[0][i]();
    for (size_t i = 0; i < w.hooks[1].size(); ++i)
        w.hooks[1][i]();
    for (Component* c : live)
        if (c->started_ && c->IsActiveAndEnabled()) c->LateUpdate();
    for (size_t i = 0; i < w.hooks[2].size(); ++i)
        w.hooks[2][i]();
    // Runs before the EndOfFrame hooks, so those no longer see the objects destroyed this frame.
    EndFrame();
    for (size_t i = 0; i < w.hooks[3].size(); ++i)
        w.hooks[3][i]();
    w.inFrame = false;
}

void World::EndFrame() {
    auto& w = W();
    // Destroying may queue more destroys (OnDestroy hooks): loop until calm.
    while (!w.destroyObjects.empty() || !w.destroyComponents.empty()) {
        // Taking the batch out first lets OnDestroy queue more without disturbing this iteration;
        // the outer loop picks those up.
        auto comps = std::move(w.destroyComponents);
        w.destroyComponents.clear();
        for (Component* c : comps) {
            GameObject* owner = c->owner_;
            if (!owner || owner->destroyed_) continue; // goes with its object
            c->SetLive(false);
            if (c->awoken_) c->OnDestroy();
            auto& v = owner->components_;
            auto it = std::find_if(v.begin(), v.end(), [&](auto& p) { return p.get() == c; });
            if (it != v.end()) {
                // Cleared first, since the erase frees the component transform_ points to.
                if (owner->transform_ == c) owner->transform_ = nullptr;
                v.erase(it);
            }
        }
        auto objs = std::move(w.destroyObjects);
        w.destroyObjects.clear();
        for (GameObject* g : objs) {
            // Skip objects already freed with a destroyed ancestor earlier in this batch.
            bool ancestorQueued = false;
            for (GameObject* o : objs)
                if (o != g && g->IsChildOf(o)) ancestorQueued = true;
            if (ancestorQueued) continue;
            GameObject* parent = g->Parent();
            g->destroyed_ = false; // let the deactivation walk run its OnDisable hooks
            g->activeSelf_ = false;
            g->UpdateActiveInHierarchy(false);
            // Restores the marks lifted above before OnDestroy runs.
            g->PropagateDestroyed();
            g->RunOnDestroy();
            if (parent) {
                auto& sib = parent->children_;
                auto it =
                    std::find_if(sib.begin(), sib.end(), [&](auto& p) { return p.get() == g; });
                // The parent owns its children, so this frees the object with its subtree.
                if (it != sib.end()) sib.erase(it);
            }
        }
    }
    // Done last, because the queues above may point into a replaced scene.
    S().retired.clear();
}

} // namespace engine
