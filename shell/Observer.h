#pragma once
// The game's string-topic event bus. Objects that hold no references to each other post a topic
// ("TouchItem", "OnDropItem", ...) with an optional value; every listener of the topic hears it at
// once, on the poster's frame, in the order the listeners were added.
//
// A listener is a receiver plus an operation; the same pair is held once per topic, and removal
// uses the same equality, so an object subscribes in OnEnable and unsubscribes in OnDisable with
// the very same callback:
//     Observer::Instance()->AddObserver(ObserverTopics::TouchItem, {this, &Pet::OnTouchItem});
//
// Listeners may remove themselves or others, or add new ones, while a topic is being posted: a
// listener removed before its turn is skipped, one added during the post hears the next post.
#include "shell/SceneSingleton.h"

#include <any>
#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

// Every topic of the game, with what its data holds.
namespace ObserverTopics {
inline constexpr const char* TouchItem = "TouchItem";             // the pressed item
inline constexpr const char* OnDropItem = "OnDropItem";           // the released item
inline constexpr const char* OnPickItem = "OnPickItem";           // the tapped place
inline constexpr const char* OnTakeOut = "OnTakeOut";             // the basket
inline constexpr const char* OnOpenDecor = "OnOpenDecor";         // bool: wardrobe opens / closes
inline constexpr const char* OnBuyDecorItem = "OnBuyDecorItem";   // none
inline constexpr const char* OnChangePet = "OnChangePet";         // none
inline constexpr const char* OnChangeName = "OnChangeName";       // none
inline constexpr const char* OnClaimMailFood = "OnClaimMailFood"; // the mail kind record
} // namespace ObserverTopics

// A listener: what it calls, plus the identity (receiver, operation) it is compared by.
class ObserverCallback {
public:
    using Fn = std::function<void(const std::any&)>;

    ObserverCallback() = default;
    // A member operation taking the notification's data.
    template <typename T>
    ObserverCallback(T* receiver, void (T::*op)(const std::any&))
        : _receiver(receiver), _opType(typeid(op)),
          _fn([receiver, op](const std::any& d) { (receiver->*op)(d); }) {
        StoreKey(op);
    }
    // A member operation that ignores the data.
    template <typename T>
    ObserverCallback(T* receiver, void (T::*op)())
        : _receiver(receiver), _opType(typeid(op)),
          _fn([receiver, op](const std::any&) { (receiver->*op)(); }) {
        StoreKey(op);
    }
    // Any callable, named by the caller: equal when receiver and name are equal.
    ObserverCallback(const void* receiver, std::string_view name, Fn fn);

    bool operator==(const ObserverCallback& o) const;
    explicit operator bool() const { return static_cast<bool>(_fn); }
    void operator()(const std::any& data) const {
        if (_fn) _fn(data);
    }
    const void* Receiver() const { return _receiver; }

private:
    template <typename Op> void StoreKey(Op op) {
        static_assert(sizeof(Op) <= sizeof(_opKey), "member pointer larger than expected");
        std::memcpy(_opKey.data(), &op, sizeof(Op));
    }

    const void* _receiver = nullptr;
    std::type_index _opType = typeid(void);
    std::array<unsigned char, 16> _opKey{};
    std::string _name;
    Fn _fn;
};

// The listeners of one topic, in the order they were added.
class ObserverTopic {
public:
    // False when an equal callback is already there.
    bool Add(ObserverCallback callback);
    // False when no equal callback was there.
    bool Remove(const ObserverCallback& callback);
    bool Contains(const ObserverCallback& callback) const;
    size_t Count() const { return _listeners.size(); }
    bool Empty() const { return _listeners.empty(); }
    // Calls every listener present when the post began that is still present at its turn.
    void Post(const std::any& data) const;
    void Clear();

private:
    struct Listener {
        ObserverCallback callback;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Listener>> _listeners;
};

class Observer : public SceneSingleton<Observer> {
public:
    void AddObserver(const std::string& topicName, ObserverCallback observer);
    void RemoveObserver(const std::string& topicName, const ObserverCallback& observer);
    // The topic's listeners, creating an empty topic when it does not exist.
    ObserverTopic& CreateObserverTopic(const std::string& topicName);
    void RemoveObserverTopic(const std::string& topicName);
    void Notify(const std::string& topicName) { NotifyWithData(topicName, std::any{}); }
    void NotifyWithData(const std::string& topicName, const std::any& data);

    bool HasTopic(const std::string& topicName) const;
    size_t ListenerCount(const std::string& topicName) const;

    // The data of a post as T, or fallback when it holds something else (or nothing).
    template <typename T> static T DataAs(const std::any& data, T fallback = T{}) {
        if (const T* v = std::any_cast<T>(&data)) return *v;
        return fallback;
    }

private:
    // Topics are shared with a post in progress, so removing one mid-post is safe.
    std::map<std::string, std::shared_ptr<ObserverTopic>, std::less<>> _observerTopics;
};
