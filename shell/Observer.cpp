/*
 * Delivers posts by topic name to listeners kept in one list per topic. Adding a listener creates
 * its topic on demand, and removing the last one through Observer erases the topic again. A post
 * looks the topic up and walks a copy of its list; the listener records are shared between list
 * and copy, so the removed flag set on a record reaches a post already under way.
 */
#include "shell/Observer.h"

#include <algorithm>

ObserverCallback::ObserverCallback(const void* receiver, std::string_view name, Fn fn)
    : _receiver(receiver), _name(name), _fn(std::move(fn)) {}

bool ObserverCallback::operator==(const ObserverCallback& o) const {
    // _fn takes no part, since two std::function objects cannot be compared. A named callback
    // leaves _opType at void, so it never equals a member one, even when its name spells that
    // member.
    return _receiver == o._receiver && _opType == o._opType && _opKey == o._opKey &&
           _name == o._name;
}

bool ObserverTopic::Add(ObserverCallback callback) {
    // A repeated add leaves the first listener at its old place in the order.
    if (Contains(callback)) return false;
    _listeners.push_back(std::make_shared<Listener>(Listener{std::move(callback)}));
    return true;
}

bool ObserverTopic::Remove(const ObserverCallback& callback) {
    auto it = std::find_if(_listeners.begin(), _listeners.end(),
                           [&](const auto& l) { return l->callback == callback; });
    if (it == _listeners.end()) return false;
    // A post in progress holds its own copy of the list: the flag makes it skip this one.
    (*it)->removed = true;
    _listeners.erase(it);
    return true;
}

bool ObserverTopic::Contains(const ObserverCallback& callback) const {
    return std::any_of(_listeners.begin(), _listeners.end(),
                       [&](const auto& l) { return l->callback == callback; });
}

void ObserverTopic::Post(const std::any& data) const {
    // The snapshot keeps the order and the listeners alive whatever the callbacks change.
    auto snapshot = _listeners;
    for (const auto& l : snapshot)
        if (!l->removed && l->callback) l->callback(data);
}

void ObserverTopic::Clear() {
    // Flag first, then clear: a post in progress still holds these records and would go on calling
    // them.
    for (auto& l : _listeners)
        l->removed = true;
    _listeners.clear();
}

void Observer::AddObserver(const std::string& topicName, ObserverCallback observer) {
    CreateObserverTopic(topicName).Add(std::move(observer));
}

void Observer::RemoveObserver(const std::string& topicName, const ObserverCallback& observer) {
    auto it = _observerTopics.find(topicName);
    if (it == _observerTopics.end()) return;
    it->second->Remove(observer);
    // The topic may be destroyed here, so a reference from CreateObserverTopic must not be kept
    // across this call.
    if (it->second->Empty()) _observerTopics.erase(it);
}

ObserverTopic& Observer::CreateObserverTopic(const std::string& topicName) {
    // A new name gets a null pointer, filled on the next line, so lookups elsewhere can
    // dereference without a check.
    auto& topic = _observerTopics[topicName];
    if (!topic) topic = std::make_shared<ObserverTopic>();
    return *topic;
}

void Observer::RemoveObserverTopic(const std::string& topicName) {
    auto it = _observerTopics.find(topicName);
    if (it == _observerTopics.end()) return;
    it->second->Clear();
    _observerTopics.erase(it);
}

void Observer::NotifyWithData(const std::string& topicName, const std::any& data) {
    auto it = _observerTopics.find(topicName);
    if (it == _observerTopics.end()) return;
    // Held here so a listener may remove the whole topic (or its last listener) mid-post.
    std::shared_ptr<ObserverTopic> topic = it->second;
    topic->Post(data);
}

bool Observer::HasTopic(const std::string& topicName) const {
    return _observerTopics.contains(topicName);
}

size_t Observer::ListenerCount(const std::string& topicName) const {
    auto it = _observerTopics.find(topicName);
    return it == _observerTopics.end() ? 0 : it->second->Count();
}
