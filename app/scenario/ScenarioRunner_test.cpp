// The scenario runner driving a small scene: the pressed pointer moved to a canvas point
// (movexy) drags what it pressed there and releases it there, and `expect absent` passes only
// for an object that was never there or is destroyed.
#include "app/scenario/ScenarioRunner.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "shell/GameTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Where the pointer went while it held this box.
class DragRecorder : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IDragHandler,
                     public engine::IPointerUpHandler {
public:
    std::vector<engine::Vec2> drags;
    std::vector<engine::Vec2> releases;
    int presses = 0;
    void OnPointerDown(engine::PointerEventData&) override { ++presses; }
    void OnDrag(engine::PointerEventData& e) override { drags.push_back(e.position); }
    void OnPointerUp(engine::PointerEventData& e) override { releases.push_back(e.position); }
};

class ScenarioRunnerTest : public GameTest {
protected:
    ScenarioRunnerTest() : GameTest(Widgets()) {}
    void SetUp() override {
        GameTest::SetUp();
        auto* box = engine::NewUIObject("Box", canvas);
        engine::RectOf(box)->Place({0, 0}, {200, 300}, {120, 120}, {0.5f, 0.5f});
        box->AddComponent<engine::SolidRect>();
        recorder = box->AddComponent<DragRecorder>();
        Frames(1);
    }
    int Run(const std::string& script) {
        app::ScenarioRunner::Hooks hooks;
        hooks.frame = [this] { Frames(1); };
        hooks.frameSeconds = [] { return 1.0f / 60.0f; };
        runner = std::make_unique<app::ScenarioRunner>(hooks);
        return runner->Run(script, "test");
    }
    static float Dist(engine::Vec2 a, engine::Vec2 b) { return (a - b).Length(); }

    DragRecorder* recorder = nullptr;
    std::unique_ptr<app::ScenarioRunner> runner;
};

TEST_F(ScenarioRunnerTest, MovexyDragsThePressedPointerToACanvasPoint) {
    ASSERT_EQ(Run("press //Box\nmovexy 700 1100 0.25\nrelease\n"), 0);
    EXPECT_EQ(recorder->presses, 1);
    ASSERT_GE(recorder->drags.size(), 10u) << "moved over a quarter second, frame by frame";
    EXPECT_LT(Dist(recorder->drags.back(), {700, 1100}), 0.5f);
    for (engine::Vec2 d : recorder->drags) { // along the way from where it pressed
        engine::Vec2 along = d - engine::Vec2{200, 300}, way{500, 800};
        EXPECT_NEAR(along.x * way.y - along.y * way.x, 0, 800.0f) << d.x << "," << d.y;
    }
    ASSERT_EQ(recorder->releases.size(), 1u);
    EXPECT_LT(Dist(recorder->releases[0], {700, 1100}), 0.5f) << "released where it went";

    // Not pressed: the pointer only moves, nothing is dragged; a tap after it lands elsewhere.
    recorder->drags.clear();
    ASSERT_EQ(Run("movexy 210 310 0.1\n"), 0);
    EXPECT_TRUE(recorder->drags.empty());
}

TEST_F(ScenarioRunnerTest, MovexyRefusesWhatIsNotAPoint) {
    for (const char* bad :
         {"movexy 700\n", "movexy 700 up\n", "movexy 7x 10 0.2\n", "movexy 1 2 soon\n"}) {
        EXPECT_NE(Run(std::string("press //Box\n") + bad + "release\n"), 0) << bad;
    }
    EXPECT_TRUE(recorder->drags.empty()) << "a refused move moves nothing";
}

TEST_F(ScenarioRunnerTest, ExpectAbsentOnlyForWhatIsNotThere) {
    auto* shown = engine::NewUIObject("Shown", canvas);
    auto* hidden = engine::NewUIObject("Hidden", canvas);
    hidden->SetActive(false);
    auto* gone = engine::NewUIObject("Gone", canvas);
    engine::GameObject::Destroy(gone);
    Frames(1);
    (void)shown;
    struct Case {
        const char* path;
        bool absent;
    } cases[] = {
        {"//Shown", false},     {"//Hidden", false}, {"//Gone", true},
        {"//NeverThere", true}, {"//Box", false},
    };
    for (auto& c : cases) {
        int rc = Run(std::string("expect absent ") + c.path + "\n");
        EXPECT_EQ(rc == 0, c.absent) << c.path;
        EXPECT_EQ(runner->Passed(), c.absent ? 1 : 0) << c.path;
    }
    // A dialog closed by destroying itself is absent once it is gone.
    auto* dialog = engine::NewUIObject("Dialog", canvas);
    Frames(1);
    EXPECT_NE(Run("expect absent //Dialog\n"), 0);
    engine::GameObject::Destroy(dialog);
    EXPECT_EQ(Run("frames 1\nexpect absent //Dialog\n"), 0);
}

} // namespace
