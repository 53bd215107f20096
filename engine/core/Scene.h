#pragma once
// Scenes and the world that steps them. Scenes are built in code by registered builders; a scene
// can be built in the background with its activation held back, then allowed.
#include "engine/core/GameObject.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    const std::string& Name() const { return name_; }
    // Scene roots hang under a holder object that is not part of any path.
    GameObject* Holder() const { return holder_.get(); }
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return holder_->Children(); }
    GameObject* FindRoot(std::string_view name) const { return holder_->FindChild(name); }
    // "A/B/C" from a root, or "//Name" for the first object named Name anywhere (active first).
    GameObject* Find(std::string_view path) const;
    bool IsLoaded() const { return loaded_; }

private:
    friend class SceneManager;
    friend class World;
    std::string name_;
    std::unique_ptr<GameObject> holder_;
    bool loaded_ = false;
};

class AsyncSceneLoad {
public:
    float Progress() const { return progress_; } // 0.9 once built and held, 1 when active
    bool IsDone() const { return done_; }
    bool allowSceneActivation = true;
    const std::string& SceneName() const { return name_; }

private:
    friend class SceneManager;
    std::string name_;
    float progress_ = 0;
    bool done_ = false;
    bool built_ = false;
    std::unique_ptr<Scene> scene_;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    static void Register(const std::string& name, Builder builder);
    // Replaces the active scene at once (persistent objects survive).
    static Scene* LoadScene(const std::string& name);
    // Builds the scene over the next frame with its roots inactive; it becomes active when
    // allowSceneActivation is (or turns) true.
    static std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(const std::string& name);
    static Scene* ActiveScene();
    static Scene* PersistentScene();
    static void SetActiveSceneChanged(std::function<void(Scene* from, Scene* to)> hook);
    static void Tick();      // the world calls this once a frame
    static void UnloadAll(); // tests and shutdown
    // Finds a path in the active scene, then in the persistent one.
    static GameObject* Find(std::string_view path);

private:
    friend class World;
    static void EnsureScenes();
    static void Activate(std::unique_ptr<Scene> next);
    static std::unique_ptr<Scene> Build(const std::string& name);
};

// Drives the frame: start, update, routines, registered hooks, late update, deferred destroys.
class World {
public:
    enum class Phase { Update, AfterUpdate, LateUpdate, EndOfFrame };
    static void Step();     // one frame of logic (Time must have begun the frame)
    static void EndFrame(); // deferred destroys (Step calls it last)
    static void AddHook(Phase phase, std::function<void()> fn);
    static void ClearHooks();
    static bool InFrame();

    // Internal: deferred destruction queue.
    static void QueueDestroy(GameObject* obj);
    static void QueueDestroy(Component* comp);
};

} // namespace engine
