#pragma once
// Safe references to objects that may be destroyed while someone still holds them.
// Every Object carries a lifetime token; a Handle watches it and reads null once the object is
// gone.
#include <memory>

namespace engine {

class Object {
public:
    Object() : life_(std::make_shared<char>(0)) {}
    Object(const Object&) : life_(std::make_shared<char>(0)) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() = default;
    std::weak_ptr<char> LifeToken() const { return life_; }

protected:
    // Called when destruction is decided (before the memory goes), so handles read null at once.
    void EndLife() { life_.reset(); }
    bool Alive() const { return life_ != nullptr; }

private:
    std::shared_ptr<char> life_;
};

template <typename T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* obj) : ptr_(obj) {
        if (obj) token_ = static_cast<const Object*>(obj)->LifeToken();
    }
    template <typename U> Handle(const Handle<U>& o) : Handle(static_cast<T*>(o.Get())) {}

    T* Get() const { return token_.expired() ? nullptr : ptr_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() {
        ptr_ = nullptr;
        token_.reset();
    }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<char> token_;
};

} // namespace engine
