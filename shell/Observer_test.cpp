/*
 * Checks the event bus through what its listeners hear. Each test adds callbacks to a fresh bus,
 * posts, and compares a log of names with the expected order, then often checks which topics and
 * how many listeners are left. Plain listeners write to one global log and keep the data they
 * receive; the later tests use listeners with a settable action, which changes the topic or posts
 * again from inside a post.
 */
#include "shell/Observer.h"

#include "engine/core/Scene.h"
#include "shell/SceneSingletonRegistrar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::GameObject;

namespace {

// Shared by all plain listeners, so it shows the order of calls across them and not just how often
// each was called.
std::vector<std::string> g_heard;

struct Listener {
    std::string name;
    std::vector<std::any> data;
    // Keeps the std::any itself, so a test can later read it as the right type, as a wrong type,
    // or find it empty.
    void OnTouch(const std::any& d) {
        data.push_back(d);
        g_heard.push_back(name + ".OnTouch");
    }
    void OnDrop() { g_heard.push_back(name + ".OnDrop"); }
};

class ObserverTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneManager::UnloadAll();
        // The log is global and would otherwise carry entries over from the test before.
        g_heard.clear();
        auto* go = GameObject::Create("Observer");
        bus = go->AddComponent<Observer>();
    }
    void TearDown() override { engine::SceneManager::UnloadAll(); }
    Observer* bus = nullptr;
    Listener a{"a", {}}, b{"b", {}}, c{"c", {}};
};

TEST_F(ObserverTest, IsTheRegisteredSceneSingleton) {
    auto* root = GameObject::Create("Managers");
    auto* go = GameObject::Create("Observer", root);
    auto* registered = go->AddComponent<Observer>();
    // The fixture's own bus lies outside this root, so one component is counted, and Instance()
    // must be the one under Managers.
    EXPECT_EQ(SceneSingletonRegistrar::RegisterAll(root), 1);
    EXPECT_EQ(Observer::Instance(), registered);
}

TEST_F(ObserverTest, CallbacksAreEqualBySameReceiverAndOperation) {
    struct Case {
        const char* what;
        ObserverCallback first, second;
        bool equal;
    };
    const Case cases[] = {
        {"same receiver and operation", {&a, &Listener::OnTouch}, {&a, &Listener::OnTouch}, true},
        {"other receiver", {&a, &Listener::OnTouch}, {&b, &Listener::OnTouch}, false},
        {"other operation", {&a, &Listener::OnTouch}, {&a, &Listener::OnDrop}, false},
        {"named, same name",
         {&a, "x", [](const std::any&) {}},
         {&a, "x", [](const std::any&) {}},
         true},
        {"named, other name",
         {&a, "x", [](const std::any&) {}},
         {&a, "y", [](const std::any&) {}},
         false},
        {"named versus member",
         {&a, "OnTouch", [](const std::any&) {}},
         {&a, &Listener::OnTouch},
         false},
    };
    // This c is the case and hides the fixture's listener c inside the loop.
    for (const auto& c : cases)
        EXPECT_EQ(c.first == c.second, c.equal) << c.what;
}

TEST_F(ObserverTest, AddingTwiceHoldsOneListenerAndOneRemovalEndsTheTopic) {
    bus->AddObserver("TouchItem", {&a, &Listener::OnTouch});
    // A separately built callback with the same receiver and operation: equality, not object
    // identity, makes it a duplicate.
    bus->AddObserver("TouchItem", {&a, &Listener::OnTouch});
    EXPECT_EQ(bus->ListenerCount("TouchItem"), 1u);
    bus->Notify("TouchItem");
    EXPECT_EQ(g_heard, std::vector<std::string>{"a.OnTouch"});

    bus->RemoveObserver("TouchItem", {&a, &Listener::OnTouch});
    EXPECT_FALSE(bus->HasTopic("TouchItem")) << "its only listener is gone";
    // Posting to a topic that is gone does nothing, so the log still holds the single entry from
    // the first post.
    bus->Notify("TouchItem");
    EXPECT_EQ(g_heard.size(), 1u);
}

TEST_F(ObserverTest, RemovalKeepsTheOthersInAddingOrder) {
    struct Case {
        const char* what;
        std::vector<Listener*> removed;
        std::vector<std::string> heard;
        bool topicLeft;
    };
    const std::vector<Case> cases = {
        {"nothing removed", {}, {"a.OnTouch", "b.OnTouch", "c.OnTouch"}, true},
        {"the middle one", {&b}, {"a.OnTouch", "c.OnTouch"}, true},
        {"the first one twice", {&a, &a}, {"b.OnTouch", "c.OnTouch"}, true},
        {"all of them", {&c, &a, &b}, {}, false},
    };
    for (const auto& k : cases) {
        // Drops the listeners left by the previous case; on the first pass there is no topic and
        // the call returns at once.
        bus->RemoveObserverTopic("TouchItem");
        g_heard.clear();
        for (Listener* l : {&a, &b, &c})
            bus->AddObserver("TouchItem", {l, &Listener::OnTouch});
        // Removing a twice leaves b and c, since the second removal finds no equal callback.
        // Removing c, a, b empties the list on the last step, and that erases the topic.
        for (Listener* l : k.removed)
            bus->RemoveObserver("TouchItem", {l, &Listener::OnTouch});
        bus->Notify("TouchItem");
        EXPECT_EQ(g_heard, k.heard) << k.what;
        EXPECT_EQ(bus->HasTopic("TouchItem"), k.topicLeft) << k.what;
    }
}

TEST_F(ObserverTest, RemovingWhatIsNotThereDoesNothing) {
    bus->RemoveObserver("OnDropItem", {&a, &Listener::OnDrop}); // no such topic
    EXPECT_FALSE(bus->HasTopic("OnDropItem"));
    bus->AddObserver("OnDropItem", {&a, &Listener::OnDrop});
    bus->RemoveObserver("OnDropItem", {&b, &Listener::OnDrop}); // never added
    // The receiver matches but the operation does not, so a's OnDrop stays listed.
    bus->RemoveObserver("OnDropItem", {&a, &Listener::OnTouch});
    EXPECT_EQ(bus->ListenerCount("OnDropItem"), 1u);
    bus->Notify("NobodyListens");
    bus->Notify("OnDropItem");
    EXPECT_EQ(g_heard, std::vector<std::string>{"a.OnDrop"});
}

TEST_F(ObserverTest, TopicsAreSeparateAndCreatedEmptyOnRequest) {
    ObserverTopic& empty = bus->CreateObserverTopic("OnTakeOut");
    EXPECT_TRUE(bus->HasTopic("OnTakeOut"));
    EXPECT_TRUE(empty.Empty());
    // The map holds pointers to topics, so the address stays the same for as long as the entry
    // exists.
    EXPECT_EQ(&bus->CreateObserverTopic("OnTakeOut"), &empty) << "an existing topic is returned";

    bus->AddObserver("TouchItem", {&a, &Listener::OnTouch});
    bus->AddObserver("OnDropItem", {&a, &Listener::OnDrop});
    bus->Notify("OnDropItem");
    EXPECT_EQ(g_heard, std::vector<std::string>{"a.OnDrop"});
    // Removes a topic that still has a listener; the other topic must not be touched.
    bus->RemoveObserverTopic("TouchItem");
    EXPECT_FALSE(bus->HasTopic("TouchItem"));
    EXPECT_TRUE(bus->HasTopic("OnDropItem"));
}

TEST_F(ObserverTest, DataReachesEveryListenerAsPosted) {
    bus->AddObserver(ObserverTopics::OnOpenDecor, {&a, &Listener::OnTouch});
    bus->NotifyWithData(ObserverTopics::OnOpenDecor, true);
    bus->NotifyWithData(ObserverTopics::OnOpenDecor, false);
    bus->Notify(ObserverTopics::OnOpenDecor);
    ASSERT_EQ(a.data.size(), 3u);
    EXPECT_TRUE(Observer::DataAs<bool>(a.data[0]));
    // The fallback is true here, so a false result proves that the posted value was read.
    EXPECT_FALSE(Observer::DataAs<bool>(a.data[1], true));
    EXPECT_FALSE(a.data[2].has_value()) << "Notify posts no data";
    // std::any_cast needs the exact type and does not convert, so the stored bool true is not read
    // as the int 1 and -1 comes back.
    EXPECT_EQ(Observer::DataAs<int>(a.data[0], -1), -1) << "the wrong type gives the fallback";

    Listener* item = &b;
    bus->AddObserver(ObserverTopics::TouchItem, {&c, &Listener::OnTouch});
    // The std::any holds the pointer itself, so the reader must ask for Listener* exactly, and the
    // listener it points to is not copied.
    bus->NotifyWithData(ObserverTopics::TouchItem, item);
    ASSERT_EQ(c.data.size(), 1u);
    EXPECT_EQ(Observer::DataAs<Listener*>(c.data[0]), item);
}

// Listeners that change the topic they are hearing.
struct Changer {
    Observer* bus;
    std::vector<std::string>* heard;
    std::string name;
    // Runs after the name is logged, so a listener that removes itself is still heard once. When
    // empty, the listener only logs.
    std::function<void()> action;
    void OnPost() {
        heard->push_back(name);
        if (action) action();
    }
    // Each call builds a new callback, equal to earlier ones from the same object, so removal
    // finds what was added. The receiver is the object's address, so a Changer must stay in place
    // while it is listed.
    ObserverCallback Callback() { return {this, &Changer::OnPost}; }
};

TEST_F(ObserverTest, ListenersMayChangeTheTopicWhileItIsPosted) {
    struct Case {
        const char* what;
        // Which listener acts (0..2) and what it does to the listeners x, y, z.
        std::function<void(Changer (&)[3], Changer&)> setUp;
        std::vector<std::string> firstPost, secondPost;
        size_t listenersLeft;
    };
    const std::vector<Case> cases = {
        {"removes itself",
         [&](Changer(&l)[3], Changer&) {
             // l names the array in the loop below, so the action is still usable after setUp has
             // returned.
             l[0].action = [&] { bus->RemoveObserver("T", l[0].Callback()); };
         },
         {"x", "y", "z"},
         {"y", "z"},
         2},
        {"removes a later one, which is skipped",
         [&](Changer(&l)[3], Changer&) {
             // x runs first and flags y's record, so the walk over x, y, z passes over y and goes
             // on to z.
             l[0].action = [&] { bus->RemoveObserver("T", l[1].Callback()); };
         },
         {"x", "z"},
         {"x", "z"},
         2},
        {"removes an earlier one",
         [&](Changer(&l)[3], Changer&) {
             // By the time z acts x has already been called, so the removal shows only in the
             // second post.
             l[2].action = [&] { bus->RemoveObserver("T", l[0].Callback()); };
         },
         {"x", "y", "z"},
         {"y", "z"},
         2},
        {"removes everyone including itself, ending the topic",
         [&](Changer(&l)[3], Changer&) {
             // x was heard before y acts, and z is flagged before its turn. The last removal
             // erases the topic from the map while the post still holds it; the second post then
             // finds no topic.
             l[1].action = [&] {
                 for (auto& o : l)
                     bus->RemoveObserver("T", o.Callback());
             };
         },
         {"x", "y"},
         {},
         0},
        {"removes the whole topic",
         [&](Changer(&l)[3], Changer&) { l[0].action = [&] { bus->RemoveObserverTopic("T"); }; },
         {"x"},
         {},
         0},
        {"adds a newcomer, heard from the next post on",
         [&](Changer(&l)[3], Changer& extra) {
             l[1].action = [&] {
                 // The newcomer goes into the live list, while the running post walks the copy it
                 // took at its start.
                 bus->AddObserver("T", extra.Callback());
                 l[1].action = nullptr;
             };
         },
         {"x", "y", "z"},
         {"x", "y", "z", "new"},
         4},
    };
    for (const auto& k : cases) {
        std::vector<std::string> heard;
        Changer l[3] = {{bus, &heard, "x", {}}, {bus, &heard, "y", {}}, {bus, &heard, "z", {}}};
        Changer extra{bus, &heard, "new", {}};
        bus->RemoveObserverTopic("T");
        // The adding order x, y, z fixes the order expected in both posts.
        for (auto& o : l)
            bus->AddObserver("T", o.Callback());
        k.setUp(l, extra);
        bus->Notify("T");
        EXPECT_EQ(heard, k.firstPost) << k.what;
        // With the actions cleared the second post only records, so it shows who the first one
        // left listed.
        for (auto& o : l)
            o.action = nullptr;
        heard.clear();
        bus->Notify("T");
        EXPECT_EQ(heard, k.secondPost) << k.what;
        EXPECT_EQ(bus->ListenerCount("T"), k.listenersLeft) << k.what;
        EXPECT_EQ(bus->HasTopic("T"), k.listenersLeft > 0) << k.what;
    }
}

TEST_F(ObserverTest, ANestedPostOfTheSameTopicDeliversToEveryone) {
    std::vector<std::string> heard;
    Changer x{bus, &heard, "x", {}}, y{bus, &heard, "y", {}};
    bool once = true;
    x.action = [&] {
        // std::exchange sets once to false before the inner post starts, so x does not post again
        // when that post reaches it and the nesting stops at one level.
        if (std::exchange(once, false)) bus->Notify("T");
    };
    bus->AddObserver("T", x.Callback());
    bus->AddObserver("T", y.Callback());
    bus->Notify("T");
    // The outer post logs x, whose action runs a whole inner post that logs x and y; only then
    // does the outer post go on to its own y.
    EXPECT_EQ(heard, (std::vector<std::string>{"x", "x", "y", "y"}));
}

} // namespace
