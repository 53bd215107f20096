#pragma once
// A typed value that others watch (behaviour-subject style): it always holds a current value, a
// new subscriber hears it at once, and OnNext hands every subscriber the new value. A
// subscription tied to an owner component ends by itself when the owner is destroyed.
// A value published from inside a callback is delivered after the current round, so every
// subscriber sees the values in the order they were published.
#include "engine/core/GameObject.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

using SubscriptionId = uint32_t;

template <typename T> class Subject {
public:
    using Callback = std::function<void(const T&)>;

    Subject() = default;
    explicit Subject(T initial) : value_(std::move(initial)) {}

    // owner may be null: the subscription then lasts until Unsubscribe.
    SubscriptionId Subscribe(const Component* owner, Callback cb, bool emitCurrent = true) {
        auto sub = std::make_shared<Sub>();
        sub->id = ++lastId_;
        sub->owned = owner != nullptr;
        if (owner) sub->owner = owner->LifeToken();
        sub->cb = std::move(cb);
        subs_.push_back(sub);
        if (emitCurrent && sub->cb) sub->cb(value_);
        return sub->id;
    }
    void Unsubscribe(SubscriptionId id) {
        for (auto& s : subs_)
            if (s->id == id) s->cancelled = true;
        Prune();
    }
    void OnNext(T value) {
        queue_.push_back(std::move(value));
        if (publishing_) return;
        publishing_ = true;
        while (!queue_.empty()) {
            value_ = std::move(queue_.front());
            queue_.pop_front();
            auto round = subs_; // subscribers added during the round hear the next one
            for (auto& s : round)
                if (s->Live() && s->cb) s->cb(value_);
        }
        publishing_ = false;
        Prune();
    }
    const T& Value() const { return value_; }
    // Live subscriptions (those whose owners are gone no longer count).
    size_t SubscriberCount() {
        Prune();
        return subs_.size();
    }

private:
    struct Sub {
        SubscriptionId id = 0;
        bool owned = false, cancelled = false;
        std::weak_ptr<char> owner;
        Callback cb;
        bool Live() const { return !cancelled && (!owned || !owner.expired()); }
    };
    void Prune() {
        std::erase_if(subs_, [](const std::shared_ptr<Sub>& s) { return !s->Live(); });
    }
    T value_{};
    std::vector<std::shared_ptr<Sub>> subs_;
    std::deque<T> queue_;
    SubscriptionId lastId_ = 0;
    bool publishing_ = false;
};

} // namespace engine
