/*
 * Checks the delivery order of Subject and Signal when listeners publish, unsubscribe or remove
 * themselves in the middle of a dispatch. Callbacks append to vectors, so each expectation covers
 * both what was heard and in which order. Subject is also tested with owners that are destroyed.
 */
#include "engine/ui/Subject.h"

#include "engine/core/Scene.h"
#include "engine/ui/Signal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {
// Has no behaviour; it only gives a subscription an owner whose lifetime can end.
struct Listener : Component {};
} // namespace

TEST(Subject, NewSubscribersHearTheCurrentValueAndOwnersEndTheirSubscriptions) {
    SceneManager::UnloadAll();
    Subject<int> coins(10);
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    std::vector<std::string> heard;
    coins.Subscribe(a->AddComponent<Listener>(),
                    [&](const int& v) { heard.push_back("a" + std::to_string(v)); });
    coins.Subscribe(b->AddComponent<Listener>(),
                    [&](const int& v) { heard.push_back("b" + std::to_string(v)); });
    coins.OnNext(20);
    // The 10s come from subscribing, before OnNext is called; the 20s follow in subscription
    // order.
    EXPECT_EQ(heard, (std::vector<std::string>{"a10", "b10", "a20", "b20"}));
    GameObject::DestroyImmediate(a);
    heard.clear();
    coins.OnNext(30);
    EXPECT_EQ(heard, (std::vector<std::string>{"b30"}));
    EXPECT_EQ(coins.SubscriberCount(), 1u);
    EXPECT_EQ(coins.Value(), 30);
    SceneManager::UnloadAll();
}

TEST(Subject, PublishingInsideACallbackKeepsTheOrderAndUnsubscribeIsSafe) {
    Subject<std::string> s("start");
    std::vector<std::string> first, second;
    SubscriptionId id2 = 0;
    s.Subscribe(
        nullptr,
        [&](const std::string& v) {
            first.push_back(v);
            // OnNext only queues here because a round is running, so the second subscriber still
            // gets "go" first.
            if (v == "go") s.OnNext("again");
            if (v == "stop") s.Unsubscribe(id2);
        },
        false);
    // Passing false skips the initial "start", which would otherwise head the list.
    id2 = s.Subscribe(
        nullptr, [&](const std::string& v) { second.push_back(v); }, false);
    s.OnNext("go");
    EXPECT_EQ(first, (std::vector<std::string>{"go", "again"}));
    EXPECT_EQ(second, (std::vector<std::string>{"go", "again"})); // not "again" before "go"
    // The first subscriber cancels the second before its turn. The round's copy of the list shares
    // the same entries, so the cancelled flag is seen at once.
    s.OnNext("stop");
    s.OnNext("after");
    // Unsubscribed mid-round: it hears nothing more, not even the rest of that round.
    EXPECT_EQ(second, (std::vector<std::string>{"go", "again"}));
    EXPECT_EQ(s.Value(), "after");
}

TEST(Signal, NestedDispatchAppliesPendingChangesOnceAtTheEnd) {
    Signal<int> sig;
    std::vector<int> heard;
    ListenerId self = 0;
    self = sig.Add([&](int v) {
        heard.push_back(v);
        if (v == 1) {
            sig.Invoke(2); // nested
            // Depth is still 1 after the nested call, so the removal waits until Invoke(1) ends
            // instead of destroying the function while it runs. Invoke(3) then finds no listener.
            sig.Remove(self);
        }
    });
    sig.Invoke(1);
    sig.Invoke(3);
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
    EXPECT_EQ(sig.Count(), 0u);
}
