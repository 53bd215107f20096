#pragma once
// First-wins persistent singleton (the ad and analytics controllers). The first T to wake is the
// instance; a later T destroys its whole object at once and does nothing else. Instance() never
// searches or creates. Once the instance's object is gone the next T to wake takes over.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "shell/SingletonSupport.h"

template <typename T> class PersistentSingleton : public engine::Component {
public:
    // Set by the scene: the object's root survives the switch to the next scene.
    bool dontDestroyOnLoad = false;

    static T* Instance() { return instance_.Get(); }

protected:
    // Derived classes do their own waking here; a duplicate never gets these calls.
    virtual void OnAwake() {}
    virtual void OnStart() {}
    bool IsDuplicate() const { return duplicate_; }
    void Awake() final {
        if (T* first = instance_.Get(); first && first != this) {
            duplicate_ = true;
            engine::GameObject::Destroy(gameObject());
            return;
        }
        instance_ = static_cast<T*>(this);
        OnAwake();
    }
    void Start() final {
        if (duplicate_) return;
        if (dontDestroyOnLoad) singleton_support::SurviveSceneLoads(gameObject());
        OnStart();
    }

private:
    bool duplicate_ = false;
    static inline engine::Handle<T> instance_;
};
