#pragma once
// The object tree. A GameObject owns its components and children; sibling order is draw order.
//
// Hook order for a component:
//   Awake      once, when its object is first active in the hierarchy (at AddComponent if it is)
//   OnEnable   each time it becomes active and enabled (right after Awake the first time)
//   Start      once, before its first Update (at the start of the next frame's update)
//   Update / LateUpdate   every frame while active and enabled
//   OnDisable  each time it stops being active and enabled (also before OnDestroy)
//   OnDestroy  once, when the destruction takes effect at the end of the frame (only if awoken)
// Activation walks a subtree depth-first, parents before children, components in order.
// Destroy() is deferred to the end of the frame; Handle<T> reads null once the memory is gone.
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Scene;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject* gameObject() const { return owner_; }
    GameObject& Owner() const { return *owner_; }
    const std::string& Name() const;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyed_; }

    template <typename T> T* GetComponent() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent() const;

    // Routines owned by this component; all stop when it is disabled or destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId id) const;
    size_t RoutineCount() const;

    // Copies this component's settings onto a fresh clone (Instantiate). The default copies
    // nothing: components that are cloned from templates override it.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    // After a whole subtree was cloned: remap references that pointed inside the template.
    virtual void OnCloned(const Component& /*original*/) {}

protected:
    // Right after the component joins its object, before any other hook (even when inactive).
    virtual void OnAttach() {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;
    struct RunningRoutine {
        RoutineId id;
        Routine routine;
        uint64_t steppedFrame;
        bool stopped;
    };
    void StepRoutines();
    void SetLive(bool live); // OnEnable / OnDisable edge

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false; // OnEnable has run without a matching OnDisable
    bool destroyed_ = false;
    std::vector<RunningRoutine> routines_;
};

class GameObject : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // Creates an object under parent (or as a root of the active scene when parent is null).
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // Clones a template subtree under parent (or beside the original when parent is null).
    static GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
    // Deferred: takes effect at the end of the frame (World::EndFrame).
    static void Destroy(GameObject* obj);
    static void Destroy(Component* comp);
    static void DestroyImmediate(GameObject* obj);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsDestroyed() const { return destroyed_; }
    Scene* GetScene() const;

    GameObject* Parent() const { return parent_; }
    void SetParent(GameObject* parent, int siblingIndex = -1);
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
    size_t ChildCount() const { return children_.size(); }
    GameObject* Child(size_t i) const {
        return i < children_.size() ? children_[i].get() : nullptr;
    }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    bool IsChildOf(const GameObject* ancestor) const;

    // Direct child by name, then a slash-separated path below this object.
    GameObject* FindChild(std::string_view name) const;
    GameObject* FindPath(std::string_view path) const;
    // First object with the name anywhere below (depth-first), active ones first.
    GameObject* FindDeep(std::string_view name) const;
    std::string Path() const; // from the scene root, slash-separated

    template <typename T, typename... A> T* AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    Component* AddComponentPtr(std::unique_ptr<Component> c) {
        Component* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <typename T> T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <typename T> void GetComponents(std::vector<T*>& out) const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    }
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        GetComponents<T>(out);
        for (auto& ch : children_)
            ch->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <typename T> T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // The transform component (RectTransform in the UI), registered by the component itself.
    Component* TransformComponent() const { return transform_; }
    void SetTransformComponent(Component* t) { transform_ = t; }

    // Marks a root object to survive scene switches.
    void DontDestroyOnLoad();

private:
    friend class Component;
    friend class Scene;
    friend class SceneManager;
    friend class World;
    void Attach(std::unique_ptr<Component> c);
    void UpdateActiveInHierarchy(bool parentActive);
    std::vector<GameObject*> ChildSnapshot() const;
    void PropagateDestroyed();
    void RunOnDestroy();
    GameObject* FindDeepPass(std::string_view name, bool activeOnly) const;

    std::string name_;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr; // set on scene roots' holders only; read through GetScene
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Component* transform_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
};

template <typename T> T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <typename T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <typename T> T* Component::GetComponentInParent() const {
    return owner_->GetComponentInParent<T>();
}

} // namespace engine
