#pragma once
// Registering scene singleton: the managers of a scene (data, game, audio, event bus, pool,
// timer...). Nothing happens at creation; the scene's SceneSingletonRegistrar stores each one as
// the instance of its type and calls OnRegistration before any other component of the tree wakes.
// Instance() of a type never registered logs an error and yields null.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "shell/SingletonSupport.h"

class SceneSingletonBase : public engine::Component {
public:
    // Set by the scene: the object's root survives the switch to the next scene.
    bool dontDestroyOnLoad = false;

    bool IsRegistered() const { return registered_; }

protected:
    // Called once, when the registrar stores this singleton.
    virtual void OnRegistration() {}

private:
    friend class SceneSingletonRegistrar;
    virtual void StoreAsInstance() = 0;
    bool registered_ = false;
};

template <typename T> class SceneSingleton : public SceneSingletonBase {
public:
    static T* Instance() {
        if (T* t = instance_.Get()) return t;
        engine::Log::Error("{0} is not registered in this scene",
                           singleton_support::TypeName(typeid(T)));
        return nullptr;
    }
    static bool HasInstance() { return instance_.Get() != nullptr; }

private:
    void StoreAsInstance() override { instance_ = static_cast<T*>(this); }
    static inline engine::Handle<T> instance_;
};
