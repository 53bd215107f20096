/*
 * Drives the object tree, scene switching, routines and the clock one frame at a time and compares
 * what happened with the expected sequence. Small components record their hooks in the shared
 * g_calls log, or write through a pointer the test hands them. A test builds objects, clears the
 * log to drop the hooks of its own setup, steps frames and then compares the whole log, so a
 * missing, extra or misplaced hook fails. Scenes and clock are global state, which is why the
 * fixture resets them around each test.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {
// One log for all objects, so the order between different objects can be checked as well as the
// order within one.
std::vector<std::string> g_calls;

// Logs "tag.Hook" for its hooks. The tag is separate from the object's name, so entries can stay
// short.
struct Probe : Component {
    std::string tag;
    explicit Probe(std::string t = "p") : tag(std::move(t)) {}
    void Awake() override { g_calls.push_back(tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag + ".Start"); }
    void Update() override { g_calls.push_back(tag + ".Update"); }
    void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
};

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Unloading comes before the log is cleared, so hooks it may run on leftover objects
        // cannot leak into the new test.
        SceneManager::UnloadAll();
        Time::Reset();
        Time::SetFixedStep(1.0f / 60.0f);
        g_calls.clear();
    }
    void TearDown() override { SceneManager::UnloadAll(); }
    // The clock moves first, so the hooks run by the step see the new time. With the fixed step
    // from SetUp a call counts as 1/60 s, whatever delta is passed.
    void Frame() {
        Time::BeginFrame(0);
        World::Step();
    }
};
} // namespace

TEST_F(WorldTest, HookOrderOverALifetime) {
    auto* go = GameObject::Create("A");
    auto* p = go->AddComponent<Probe>("a");
    // The new object is already active, so Awake and OnEnable run inside AddComponent; Start waits
    // for the next frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    g_calls.clear();
    Frame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate"}));
    g_calls.clear();
    p->SetEnabled(false);
    p->SetEnabled(true);
    GameObject::Destroy(go);
    // The toggle gives one disable and enable pair without a second Awake. Destroy adds nothing by
    // itself, since its hooks wait for the end of the frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.OnDisable", "a.OnEnable"}));
    g_calls.clear();
    Frame(); // destroyed objects get no more updates; teardown at the end of the frame
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
}

TEST_F(WorldTest, ChildOfInactiveParentWakesWithIt) {
    auto* parent = GameObject::Create("P");
    parent->SetActive(false);
    auto* child = GameObject::Create("C", parent);
    child->AddComponent<Probe>("c");
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(g_calls.empty()); // no Awake while inactive in the hierarchy
    Frame();
    EXPECT_TRUE(g_calls.empty());
    parent->SetActive(true);
    EXPECT_TRUE(child->ActiveInHierarchy());
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    g_calls.clear();
    child->SetActive(false);
    // The child is already off by itself, so toggling the parent changes nothing for it. The
    // single OnDisable below comes from the child's own SetActive(false).
    parent->SetActive(false);
    parent->SetActive(true); // child stays inactive: no hooks
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.OnDisable"}));
}

namespace {
// Reads the victim's name and flag after Destroy, which works because the memory lasts until the
// end of the frame. The pointer is raw, so the component must not update again once that frame has
// ended.
struct DestroyOther : Component {
    GameObject* victim = nullptr;
    void Update() override {
        GameObject::Destroy(victim);
        g_calls.push_back(victim->Name() + (victim->IsDestroyed() ? " marked" : " live"));
    }
};
} // namespace

TEST_F(WorldTest, DestroyDuringUpdateIsDeferredAndHandlesExpire) {
    auto* killer = GameObject::Create("Killer");
    auto* victim = GameObject::Create("Victim");
    auto* child = GameObject::Create("VictimChild", victim);
    victim->AddComponent<Probe>("v");
    child->AddComponent<Probe>("vc");
    killer->AddComponent<DestroyOther>()->victim = victim;
    Handle<GameObject> hv(victim);
    Handle<Probe> hp(child->GetComponent<Probe>());
    g_calls.clear();
    // The killer updates first (sibling order), so the victim's Update must be skipped.
    Frame();
    // Both Starts run before the first Update, so the victims start although they never update.
    // Teardown then goes in two passes: OnDisable from parent to child, OnDestroy from child to
    // parent.
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"v.Start", "vc.Start", "Victim marked", "v.OnDisable",
                                        "vc.OnDisable", "vc.OnDestroy", "v.OnDestroy"}));
    EXPECT_FALSE(hv);
    // Only the parent was passed to Destroy, yet the handle to the child's component expires too,
    // because the whole subtree goes.
    EXPECT_FALSE(hp);
    EXPECT_EQ(SceneManager::Find("Victim"), nullptr);
    EXPECT_NE(SceneManager::Find("Killer"), nullptr);
}

TEST_F(WorldTest, FindByPathNameAndComponentLookups) {
    auto* root = GameObject::Create("HomePanel");
    auto* a = GameObject::Create("Buttons", root);
    auto* b = GameObject::Create("DoneBtn", a);
    auto* hiddenTwin = GameObject::Create("Twin", root);
    hiddenTwin->SetActive(false);
    auto* activeTwin = GameObject::Create("Twin", b);
    b->AddComponent<Probe>("b");
    EXPECT_EQ(SceneManager::Find("HomePanel/Buttons/DoneBtn"), b);
    EXPECT_EQ(SceneManager::Find("HomePanel/Nope"), nullptr);
    EXPECT_EQ(SceneManager::Find("//Twin"), activeTwin); // active ones first
    // The path begins at the scene root object; the holder above it, which is the root's actual
    // parent, is left out.
    EXPECT_EQ(b->Path(), "HomePanel/Buttons/DoneBtn");
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), b->GetComponent<Probe>());
    // The upward search starts at the twin itself and finds the probe one level up. The hidden
    // twin hangs directly under HomePanel, so DoneBtn is not among its ancestors and the search
    // ends with null.
    EXPECT_EQ(activeTwin->GetComponentInParent<Probe>(), b->GetComponent<Probe>());
    EXPECT_EQ(hiddenTwin->GetComponentInParent<Probe>(), nullptr);
}

TEST_F(WorldTest, SiblingOrderAndReparenting) {
    auto* root = GameObject::Create("R");
    auto* x = GameObject::Create("X", root);
    auto* y = GameObject::Create("Y", root);
    auto* z = GameObject::Create("Z", root);
    // The order becomes Z, X, Y, which puts Y at index 2. Once X moves under Y, the root keeps
    // just Z and Y.
    z->SetAsFirstSibling();
    EXPECT_EQ(root->Child(0), z);
    EXPECT_EQ(y->SiblingIndex(), 2);
    x->SetParent(y);
    EXPECT_EQ(root->ChildCount(), 2u);
    EXPECT_EQ(x->Parent(), y);
    root->SetParent(x); // a cycle is refused
    // A root object's parent is the scene's holder, not null, so the refused move must leave
    // exactly that parent in place.
    EXPECT_EQ(root->Parent(), SceneManager::ActiveScene()->Holder());
}

namespace {
// Overrides Clone because the default returns null and copies nothing. The clone shares the
// original's pointer, so wakes of either one add to the same int.
struct Counter : Component {
    int* value = nullptr;
    std::unique_ptr<Component> Clone() const override {
        auto c = std::make_unique<Counter>();
        c->value = value;
        return c;
    }
    void Awake() override { ++*value; }
};
} // namespace

TEST_F(WorldTest, InstantiateClonesSubtreeAndWakesIt) {
    int awakes = 0;
    auto* tmpl = GameObject::Create("Bubble");
    tmpl->SetActive(false); // a template stays asleep
    auto* label = GameObject::Create("Label", tmpl);
    label->AddComponent<Counter>()->value = &awakes;
    // Both levels are now inactive by themselves, and the clone must copy both flags. Waking the
    // copied label therefore takes two calls below: one for the copy, one for its label.
    label->SetActive(false);
    auto* copy = GameObject::Instantiate(*tmpl);
    EXPECT_EQ(copy->Name(), "Bubble");
    EXPECT_FALSE(copy->ActiveSelf());
    ASSERT_NE(copy->FindChild("Label"), nullptr);
    EXPECT_FALSE(copy->FindChild("Label")->ActiveSelf());
    copy->SetActive(true);
    copy->FindChild("Label")->SetActive(true);
    // The original label stays asleep under its template, so a count of 2 would mean that
    // activating the clone had reached the original.
    EXPECT_EQ(awakes, 1); // only the clone woke
}

TEST_F(WorldTest, SceneAsyncLoadHoldsActivation) {
    std::vector<std::string> changes;
    // The callback refers to a local vector, so it has to be removed before the test returns, as
    // the last line does.
    SceneManager::SetActiveSceneChanged(
        [&](Scene* from, Scene* to) { changes.push_back(from->Name() + ">" + to->Name()); });
    SceneManager::Register("GamePlayScene", [](Scene&) {
        GameObject::Create("DataManager")->AddComponent<Probe>("dm");
    });
    auto keep = GameObject::Create("Music");
    keep->DontDestroyOnLoad();
    auto* old = GameObject::Create("LoadingPanel");
    old->AddComponent<Probe>("old");
    g_calls.clear();
    auto op = SceneManager::LoadSceneAsync("GamePlayScene");
    // Must be set before the first frame runs, or the switch could already take place there. While
    // it is false, progress stays at 0.9 and no object of the new scene wakes.
    op->allowSceneActivation = false;
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "dm.Awake"), 0);
    op->allowSceneActivation = true;
    Frame();
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(SceneManager::ActiveScene()->Name(), "GamePlayScene");
    EXPECT_NE(SceneManager::Find("DataManager"), nullptr);
    EXPECT_EQ(SceneManager::Find("LoadingPanel"), nullptr);
    EXPECT_NE(SceneManager::Find("Music"), nullptr);
    // Exactly one OnDestroy shows that the old scene was torn down once, while Music, moved out of
    // it beforehand, is still found.
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "old.OnDestroy"), 1);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "dm.Awake"), 1);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], "Untitled>GamePlayScene");
    SceneManager::SetActiveSceneChanged(nullptr);
}

namespace {
// Runs through the kinds of wait in turn, logging after each so that the last entry tells where
// the routine stands. The log pointer must be set before Steps runs, as the first entry is written
// before any wait.
struct Stepper : Component {
    std::vector<std::string>* log = nullptr;
    Routine Steps() {
        log->push_back("begin");
        co_await NextFrame();
        log->push_back("frame");
        co_await WaitSeconds(1.0f);
        log->push_back("scaled");
        co_await WaitRealSeconds(1.0f);
        log->push_back("real");
        // Waits for the nested routine to finish, so "end" can only follow "inner-done".
        co_await Inner();
        log->push_back("end");
    }
    Routine Inner() {
        log->push_back("inner");
        co_await WaitUntil{[this] { return flag; }};
        log->push_back("inner-done");
    }
    bool flag = false;
};
} // namespace

TEST_F(WorldTest, RoutinesWaitOnScaledAndRealTimeAndStopWhenDisabled) {
    std::vector<std::string> log;
    auto* go = GameObject::Create("R");
    auto* s = go->AddComponent<Stepper>();
    s->log = &log;
    Frame();
    auto id = s->StartRoutine(s->Steps());
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    Frame();
    EXPECT_EQ(log.back(), "frame");
    Time::SetTimeScale(0.0f); // scaled wait cannot finish while paused
    // These 120 frames are 2 s of real time, twice the wait, but add nothing to scaled time.
    for (int i = 0; i < 120; ++i)
        Frame();
    EXPECT_EQ(log.back(), "frame");
    Time::SetTimeScale(2.0f);
    for (int i = 0; i < 30; ++i)
        Frame(); // 0.5 s real = 1 s scaled
    EXPECT_EQ(log.back(), "scaled");
    for (int i = 0; i < 59; ++i)
        Frame(); // real wait ignores the time scale
    EXPECT_EQ(log.back(), "scaled");
    // Frame 60 completes the real second and frame 61 leaves room for rounding in the summed
    // steps. The nested routine then begins and blocks on its flag.
    Frame();
    Frame();
    EXPECT_EQ(log.back(), "inner");
    EXPECT_TRUE(s->IsRoutineRunning(id));
    go->SetActive(false); // disabling stops its routines
    EXPECT_FALSE(s->IsRoutineRunning(id));
    go->SetActive(true);
    // The condition now holds and the object is active again, so a routine that was merely paused
    // would log "inner-done". The log stays at "inner" because disabling ended it for good.
    s->flag = true;
    Frame();
    EXPECT_EQ(log.back(), "inner");
    Time::SetTimeScale(1.0f);
}

TEST_F(WorldTest, RoutineCancelledByHandle) {
    std::vector<std::string> log;
    auto* s = GameObject::Create("R")->AddComponent<Stepper>();
    s->log = &log;
    auto id = s->StartRoutine(s->Steps());
    // The routine has already run up to its first wait, so "begin" stays in the log and nothing
    // follows it.
    s->StopRoutine(id);
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    EXPECT_EQ(s->RoutineCount(), 0u);
}

TEST_F(WorldTest, TimeScaleAndFixedStep) {
    Time::SetTimeScale(0.5f);
    for (int i = 0; i < 60; ++i)
        Frame();
    // 60 steps of 1/60 s make 1 s of real time and 0.5 s at half scale. The comparisons allow a
    // tolerance because 1/60 has no exact binary form.
    EXPECT_NEAR(Time::UnscaledNow(), 1.0, 1e-4);
    EXPECT_NEAR(Time::Now(), 0.5, 1e-4);
    EXPECT_NEAR(Time::DeltaTime(), 0.5f / 60.0f, 1e-6);
    EXPECT_EQ(Time::FrameCount(), 60u);
    Time::SetTimeScale(1.0f);
}

namespace {
// Moves its own object to the persistent scene from inside Awake, while the activation walk over
// its siblings is still under way.
struct KeepAlive : Component {
    void Awake() override {
        g_calls.push_back(Name() + ".Awake");
        gameObject()->DontDestroyOnLoad();
    }
};
} // namespace

TEST_F(WorldTest, DontDestroyOnLoadDuringActivationSkipsNoSibling) {
    SceneManager::Register("GamePlayScene", [](Scene&) {
        GameObject::Create("DataManager")->AddComponent<KeepAlive>();
        GameObject::Create("GameManager")->AddComponent<Probe>("gm");
        GameObject::Create("UIManager")->AddComponent<Probe>("ui");
    });
    SceneManager::LoadScene("GamePlayScene");
    // Stepping through the live child list by index would fail here: with DataManager gone,
    // GameManager slides into slot 0, the walk goes on at slot 1, and "gm" never wakes.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"DataManager.Awake", "gm.Awake", "gm.OnEnable",
                                                 "ui.Awake", "ui.OnEnable"}));
    EXPECT_EQ(SceneManager::Find("DataManager")->GetScene(), SceneManager::PersistentScene());
}

TEST_F(WorldTest, UnloadAllForgetsQueuedDestroys) {
    auto* go = GameObject::Create("Doomed");
    go->AddComponent<Probe>("d");
    GameObject::Destroy(go);
    // Frees the object while its Destroy is still queued, so the queue must be emptied too or the
    // next frame would follow a dangling pointer.
    SceneManager::UnloadAll();
    g_calls.clear();
    Frame(); // must not touch the freed object
    EXPECT_TRUE(g_calls.empty());
}
