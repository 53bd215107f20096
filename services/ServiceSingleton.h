#pragma once
// First-wins persistent singleton for the service controllers (the ad and analytics
// controllers): the first instance to wake is kept; a later one destroys its whole object;
// Instance() never searches or creates. Once the instance's object is gone the next to wake
// takes over.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace services {

template <typename T> class ServiceSingleton : public engine::Component {
public:
    // Set by the scene: the object's root survives the switch to the next scene.
    bool dontDestroyOnLoad = false;

    static T* Instance() { return instance_.Get(); }

protected:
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
        // Moved from Start, not Awake: Awake can run inside a scene's activation walk.
        if (dontDestroyOnLoad) RootOf(gameObject())->DontDestroyOnLoad();
        OnStart();
    }

private:
    static engine::GameObject* RootOf(engine::GameObject* obj) {
        // Scene roots hang under the scene's holder, the one object without a parent.
        while (obj->Parent() && obj->Parent()->Parent())
            obj = obj->Parent();
        return obj;
    }
    bool duplicate_ = false;
    static inline engine::Handle<T> instance_;
};

} // namespace services
