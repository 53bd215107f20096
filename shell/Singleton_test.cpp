/*
 * Pins down how the three singleton kinds differ when objects wake, vanish or exist twice. A scene
 * singleton is known only once a registrar has stored it, a Singleton is searched for or created
 * on demand and the newest one to wake wins, and a service singleton keeps the first and drops
 * later copies. Small component types count their hooks or log them to a shared list, and the
 * tests compare that record with what Instance() returns. Singleton keeps its instance in a static
 * slot per type, which outlives a test, so the fixture unloads the scenes before and after each
 * one.
 */
#include "services/ServiceSingleton.h"
#include "shell/SceneSingleton.h"
#include "shell/SceneSingletonRegistrar.h"
#include "shell/Singleton.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;
using engine::SceneManager;

namespace {
// Hook calls in the order they ran. Being global it carries over between tests, so SetUp clears
// it.
std::vector<std::string> g_calls;

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::UnloadAll();
        engine::Time::Reset();
        engine::Time::SetFixedStep(1.0f / 60.0f);
        g_calls.clear();
    }
    void TearDown() override { SceneManager::UnloadAll(); }
    // Advances the world by one fixed step of 1/60 s. The tests run it after Destroy before they
    // check that the object is gone.
    static void Frame() {
        engine::Time::BeginFrame(0);
        engine::World::Step();
    }
};

// ---- SceneSingleton --------------------------------------------------------------------------

struct SaveKeeper : SceneSingleton<SaveKeeper> {
    int registrations = 0;
    // Whether SoundBank was already stored when this object's own registration hook ran.
    bool sawSoundBank = false;
    void OnRegistration() override;
    void Awake() override { g_calls.push_back("SaveKeeper.Awake"); }
};
struct SoundBank : SceneSingleton<SoundBank> {
    void Awake() override { g_calls.push_back("SoundBank.Awake"); }
};
// Defined outside the class because it needs SoundBank, which is declared after SaveKeeper.
void SaveKeeper::OnRegistration() {
    ++registrations;
    sawSoundBank = SoundBank::HasInstance();
    g_calls.push_back("SaveKeeper.OnRegistration");
}
// An ordinary component whose Awake records whether the keeper can already be reached, which is
// what panels in the same tree rely on.
struct Panel : engine::Component {
    void Awake() override {
        g_calls.push_back(std::string("Panel.Awake sees keeper ") +
                          (SaveKeeper::HasInstance() ? "yes" : "no"));
    }
};
struct NeverRegistered : SceneSingleton<NeverRegistered> {};

// The order matters here: SaveKeeper comes before SoundBank in the tree, so its hook can see
// SoundBank only if all instances are stored in a first pass. SoundBank's object is switched off
// before the component is added, so it is registered without waking.
void BuildManagers(engine::Scene&) {
    auto* root = GameObject::Create("Managers");
    root->AddComponent<SceneSingletonRegistrar>();
    auto* keeper = GameObject::Create("DataManager", root);
    keeper->AddComponent<SaveKeeper>();
    auto* hidden = GameObject::Create("AudioManager", root);
    hidden->SetActive(false);
    hidden->AddComponent<SoundBank>();
    GameObject::Create("HomePanel", root)->AddComponent<Panel>();
}

TEST_F(SingletonTest, SceneSingletonsAreRegisteredBeforeTheirTreeWakes) {
    SceneManager::Register("Managers", BuildManagers);
    SceneManager::LoadScene("Managers");
    ASSERT_NE(SaveKeeper::Instance(), nullptr);
    ASSERT_NE(SoundBank::Instance(), nullptr) << "inactive objects are registered too";
    EXPECT_EQ(SaveKeeper::Instance()->registrations, 1);
    EXPECT_TRUE(SaveKeeper::Instance()->sawSoundBank) << "all stored before any hook runs";
    // SoundBank.Awake is absent from the list because its object is inactive; registration does
    // not wake it.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"SaveKeeper.OnRegistration", "SaveKeeper.Awake",
                                                 "Panel.Awake sees keeper yes"}));
    EXPECT_EQ(SceneSingletonRegistrar::RegisterAll(SceneManager::Find("Managers")), 0)
        << "registering again does nothing";
}

// Unlike Singleton, a scene singleton that was not registered is neither searched for nor created:
// the lookup logs an error and gives null, even though a live component exists.
TEST_F(SingletonTest, AnUnregisteredSceneSingletonLogsAndYieldsNull) {
    auto* go = GameObject::Create("Loose");
    go->AddComponent<NeverRegistered>(); // created, but no registrar stored it
    LogCapture log;
    EXPECT_EQ(NeverRegistered::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("NeverRegistered is not registered", LogLevel::Error));
}

TEST_F(SingletonTest, ADestroyedSceneSingletonIsForgotten) {
    SceneManager::Register("Managers", BuildManagers);
    SceneManager::LoadScene("Managers");
    ASSERT_NE(SaveKeeper::Instance(), nullptr);
    // Only the keeper's object goes; the rest of the Managers tree stays loaded, so the null below
    // comes from the object's own end and not from a scene unload.
    GameObject::Destroy(SceneManager::Find("Managers/DataManager"));
    Frame();
    LogCapture log;
    EXPECT_EQ(SaveKeeper::Instance(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

struct GameKeeper : SceneSingleton<GameKeeper> {};

TEST_F(SingletonTest, AFlaggedSceneSingletonSurvivesTheNextScene) {
    SceneManager::Register("Loading", [](engine::Scene&) {
        auto* root = GameObject::Create("Boot");
        root->AddComponent<SceneSingletonRegistrar>();
        // The flag sits on a child of Boot, so this also covers a singleton that is not itself a
        // scene root.
        GameObject::Create("GameManager", root)->AddComponent<GameKeeper>()->dontDestroyOnLoad =
            true;
        // A second root without the flag, to show that the scene switch really unloads what is not
        // kept.
        GameObject::Create("Other");
    });
    SceneManager::Register("GamePlayScene", [](engine::Scene&) { GameObject::Create("Home"); });
    SceneManager::LoadScene("Loading");
    // The move to the persistent scene is made from Start, so a frame has to pass before the next
    // load takes the Loading scene away.
    Frame();
    EXPECT_NE(SceneManager::ActiveScene()->FindRoot("Other"), nullptr);
    SceneManager::LoadScene("GamePlayScene");
    Frame();
    ASSERT_NE(GameKeeper::Instance(), nullptr);
    EXPECT_EQ(GameKeeper::Instance()->gameObject()->GetScene(), SceneManager::PersistentScene());
    EXPECT_EQ(SceneManager::Find("Other"), nullptr);
}

// ---- Singleton -------------------------------------------------------------------------------

struct ScreenHub : Singleton<ScreenHub> {
    int awoken = 0;
    void OnAwake() override { ++awoken; }
};
struct FoundHub : Singleton<FoundHub> {};
struct ReplacedHub : Singleton<ReplacedHub> {};

// With nothing to find, Instance() creates an object named after the type. The component wakes
// once inside AddComponent, and the second call returns the stored one, so the scene still has a
// single root.
TEST_F(SingletonTest, SingletonCreatesAnEmptyObjectWhenNoneExists) {
    SceneManager::Register("Empty", [](engine::Scene&) {});
    SceneManager::LoadScene("Empty");
    ScreenHub* hub = ScreenHub::Instance();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->gameObject()->Name(), "ScreenHub");
    EXPECT_EQ(hub->gameObject()->Components().size(), 1u);
    EXPECT_EQ(hub->awoken, 1);
    EXPECT_EQ(ScreenHub::Instance(), hub);
    EXPECT_EQ(SceneManager::ActiveScene()->Roots().size(), 1u);
}

// The active hub stores itself as it wakes inside AddComponent. The other hub's object was
// switched off beforehand, so it does not wake and cannot take the slot, although it comes first
// among the roots.
TEST_F(SingletonTest, SingletonFindsTheFirstActiveOne) {
    auto* off = GameObject::Create("Off");
    off->SetActive(false);
    off->AddComponent<FoundHub>();
    auto* holder = GameObject::Create("UI");
    FoundHub* on = GameObject::Create("UIManager", holder)->AddComponent<FoundHub>();
    EXPECT_EQ(FoundHub::Instance(), on);
}

TEST_F(SingletonTest, EveryNewSingletonReplacesTheInstance) {
    ReplacedHub* first = GameObject::Create("A")->AddComponent<ReplacedHub>();
    EXPECT_EQ(ReplacedHub::Instance(), first);
    // Awake overwrites the slot without looking at its content, so B takes over while A is still
    // alive.
    ReplacedHub* second = GameObject::Create("B")->AddComponent<ReplacedHub>();
    EXPECT_EQ(ReplacedHub::Instance(), second);
    GameObject::Destroy(second->gameObject());
    Frame();
    // Forgotten with its object; the next call finds the other active one.
    EXPECT_EQ(ReplacedHub::Instance(), first);
}

// ---- ServiceSingleton (first wins)
// ---------------------------------------------------------------------

struct AdsDesk : services::ServiceSingleton<AdsDesk> {
    int awoken = 0;
    void OnAwake() override { ++awoken; }
};

TEST_F(SingletonTest, ServiceSingletonNeverSearchesOrCreates) {
    auto* off = GameObject::Create("Off");
    off->SetActive(false);
    off->AddComponent<AdsDesk>();
    EXPECT_EQ(AdsDesk::Instance(), nullptr);
    // The one root is Off itself, so the lookup above added no object of its own.
    EXPECT_EQ(SceneManager::ActiveScene()->Roots().size(), 1u);
    GameObject::DestroyImmediate(off);
}

struct AnalyticsDesk : services::ServiceSingleton<AnalyticsDesk> {
    int awoken = 0;
    void OnAwake() override { ++awoken; }
};

TEST_F(SingletonTest, ThePersistentFirstWinsAndLaterCopiesAreDestroyed) {
    SceneManager::Register("Loading", [](engine::Scene&) {
        GameObject::Create("Firebase")->AddComponent<AnalyticsDesk>()->dontDestroyOnLoad = true;
    });
    SceneManager::Register("GamePlayScene", [](engine::Scene&) {
        // Builds the same flagged object as the Loading scene, so loading this scene puts a second
        // copy beside the persistent one.
        GameObject::Create("Firebase")->AddComponent<AnalyticsDesk>()->dontDestroyOnLoad = true;
    });
    SceneManager::LoadScene("Loading");
    Frame();
    AnalyticsDesk* first = AnalyticsDesk::Instance();
    ASSERT_NE(first, nullptr);
    SceneManager::LoadScene("GamePlayScene");
    Frame();
    EXPECT_EQ(AnalyticsDesk::Instance(), first);
    // Still one: the surviving instance is not woken again by the scene switch or by the arrival
    // of the copy.
    EXPECT_EQ(first->awoken, 1);
    EXPECT_EQ(first->gameObject()->GetScene(), SceneManager::PersistentScene());
    EXPECT_EQ(SceneManager::ActiveScene()->FindRoot("Firebase"), nullptr) << "the copy is gone";
    // Once the first is gone, the next one to wake takes over.
    GameObject::Destroy(first->gameObject());
    Frame();
    // A service singleton does not look for a replacement, so the slot stays empty until another
    // one wakes.
    EXPECT_EQ(AnalyticsDesk::Instance(), nullptr);
    AnalyticsDesk* next = GameObject::Create("Firebase")->AddComponent<AnalyticsDesk>();
    EXPECT_EQ(AnalyticsDesk::Instance(), next);
    EXPECT_EQ(next->awoken, 1);
}

// AdsDesk lives in an unnamed namespace and GameObject in engine; both qualifiers are cut off at
// the last "::".
TEST_F(SingletonTest, TypeNamesAreReadable) {
    EXPECT_EQ(singleton_support::TypeName(typeid(AdsDesk)), "AdsDesk");
    EXPECT_EQ(singleton_support::TypeName(typeid(engine::GameObject)), "GameObject");
}
} // namespace
