#pragma once
// Lazy global singleton (the screen manager). Instance() returns the stored object; when there is
// none it finds the first active T in the loaded scenes, or else creates an empty object carrying
// a T. Every T that wakes becomes the instance, replacing any earlier one.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "shell/SingletonSupport.h"

template <typename T> class Singleton : public engine::Component {
public:
    // Set by the scene: the object's root survives the switch to the next scene.
    bool dontDestroyOnLoad = false;

    static T* Instance() {
        if (T* t = instance_.Get()) return t;
        T* found = FindActive();
        if (!found) {
            auto* go = engine::GameObject::Create(singleton_support::TypeName(typeid(T)));
            found = go->AddComponent<T>();
        }
        instance_ = found;
        return found;
    }
    static bool HasInstance() { return instance_.Get() != nullptr; }

protected:
    // Derived classes do their own waking in OnAwake / OnStart.
    virtual void OnAwake() {}
    virtual void OnStart() {}
    void Awake() final {
        instance_ = static_cast<T*>(this);
        OnAwake();
    }
    void Start() final {
        if (dontDestroyOnLoad) singleton_support::SurviveSceneLoads(gameObject());
        OnStart();
    }

private:
    static T* FindActive() {
        for (engine::Scene* s :
             {engine::SceneManager::ActiveScene(), engine::SceneManager::PersistentScene()}) {
            if (!s) continue;
            for (auto& root : s->Roots())
                if (T* t = root->GetComponentInChildren<T>(false)) return t;
        }
        return nullptr;
    }
    static inline engine::Handle<T> instance_;
};
