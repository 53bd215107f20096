/*
 * Tests the damped spring step on its own, then the two components that drive an element's scale
 * with it. The SpringMotion tests call Compute and Step directly and hold them against
 * mathematical properties of the motion. The component tests run whole frames and read the scale
 * back from the RectTransform, with MakeClickButton building the element that the ClickButton
 * tests share.
 */
#include "shell/GameTest.h"
#include "ui/ClickButton.h"
#include "ui/SpringCtrl.h"
#include "ui/SpringMotion.h"

#include <cmath>

using engine::GameObject;
using engine::RectOf;

namespace {

// ---- SpringMotion ----------------------------------------------------------------------------

TEST(SpringMotion, StepsAreExactInEveryDampingRegime) {
    struct Case {
        const char* regime;
        float omega, zeta;
    };
    // The solution takes a different form below, at and above a damping ratio of 1, so each side
    // is covered. At 0.99 the damped frequency is close to zero, where dividing by it loses
    // precision.
    const Case cases[] = {
        {"under-damped", 5, 0.3f}, {"undamped", 8, 0},          {"critically damped", 6, 1},
        {"over-damped", 4, 2.5f},  {"near critical", 6, 0.99f}, {"fast under-damped", 31.4f, 0.5f},
    };
    for (const auto& c : cases) {
        // Two steps of dt must land where one step of 2 dt does.
        float p1 = 0.8f, v1 = -2, p2 = 0.8f, v2 = -2;
        // Only an exact solution composes like this; an approximate integrator would land
        // elsewhere when the step size changes.
        auto half = SpringMotion::Compute(1.0f / 60, c.omega, c.zeta);
        auto whole = SpringMotion::Compute(2.0f / 60, c.omega, c.zeta);
        half.Step(p1, v1, 1);
        half.Step(p1, v1, 1);
        whole.Step(p2, v2, 1);
        EXPECT_NEAR(p1, p2, 1e-5) << c.regime;
        EXPECT_NEAR(v1, v2, 1e-4) << c.regime;
        // A step that changes nothing would pass both comparisons above, so movement is checked
        // separately.
        EXPECT_NE(p1, 0.8f) << c.regime << ": the spring moved";
    }
}

TEST(SpringMotion, CriticalDampingFollowsTheClosedForm) {
    // x(t) = (x0 + (v0 + w x0) t) e^(-w t) around the rest value.
    const float w = 6, x0 = -0.2f, v0 = 1.5f;
    // With these numbers v0 + w x0 is 1.5 - 1.2 = 0.3, so at t = 0.3 the offset is (-0.2 + 0.09)
    // e^(-1.8), about -0.018.
    for (float t : {0.05f, 0.3f, 1.0f}) {
        float p = 1 + x0, v = v0;
        SpringMotion::Compute(t, w, 1).Step(p, v, 1);
        EXPECT_NEAR(p - 1, (x0 + (v0 + w * x0) * t) * std::exp(-w * t), 1e-5) << t;
    }
}

TEST(SpringMotion, NoFrequencyOrNoTimeLeavesItStill) {
    // Zero frequency, then zero time below and above critical damping: each must give the identity
    // step, for velocity as well as position.
    for (auto m : {SpringMotion::Compute(1.0f / 60, 0, 0.3f), SpringMotion::Compute(0, 5, 0.3f),
                   SpringMotion::Compute(0, 5, 2)}) {
        float p = 0.8f, v = -2;
        m.Step(p, v, 1);
        EXPECT_FLOAT_EQ(p, 0.8f);
        EXPECT_FLOAT_EQ(v, -2);
    }
}

// ---- SpringCtrl ------------------------------------------------------------------------------

class SpringTest : public GameTest {
protected:
    SpringTest() : GameTest(Widgets()) {}
};

TEST_F(SpringTest, SpringCtrlKickDipsAndSettlesBackOnItsDefaultScale) {
    auto* go = Element("Coin", {100, 100});
    auto* spring = go->AddComponent<SpringCtrl>();
    spring->_defaultScale = 1.2f;
    Frames(2);
    EXPECT_NEAR(RectOf(go)->LocalScale().x, 1.2f, 1e-5);
    spring->PlaySpring();
    // The kick starts below the rest scale of 1.2 and still moves downward, which is why the next
    // frame must show less than 1.05.
    EXPECT_FLOAT_EQ(spring->CurrentValue(), 1.05f);
    EXPECT_FLOAT_EQ(spring->Velocity(), -2);
    Frames(1);
    EXPECT_LT(RectOf(go)->LocalScale().x, 1.05f) << "the kick's velocity pushes it down first";
    // Both start outside the expected range, so the first sample replaces them.
    float lowest = 10, highest = 0;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        lowest = std::min(lowest, RectOf(go)->LocalScale().x);
        highest = std::max(highest, RectOf(go)->LocalScale().x);
    }
    EXPECT_GT(highest, 1.2f) << "under-damped: it overshoots";
    EXPECT_NEAR(RectOf(go)->LocalScale().x, 1.2f, 1e-3) << "settled after a second";
    EXPECT_EQ(RectOf(go)->LocalScale().x, RectOf(go)->LocalScale().y) << "uniform";
}

// ---- ClickButton -----------------------------------------------------------------------------

struct ClickedButton {
    GameObject* go;
    engine::Button* button;
    ClickButton* click;
};

ClickedButton MakeClickButton(GameObject* root, engine::Vec2 scale, bool load) {
    auto* go = engine::NewUIObject("PlayBtn", root);
    RectOf(go)->Place({0.5f, 0.5f}, {0, 0}, {200, 100});
    RectOf(go)->SetLocalScale(scale);
    go->AddComponent<engine::SolidRect>();
    auto* button = go->AddComponent<engine::Button>();
    button->SetTargetGraphic(go->GetComponent<engine::SolidRect>());
    // ClickButton looks the Button up in Awake, so the Button is added first. The load flag is
    // read in Start and can still be set afterwards.
    auto* click = go->AddComponent<ClickButton>();
    click->_loadDefaultScale = load;
    return {go, button, click};
}

TEST_F(SpringTest, ClickSquashesToEightTenthsOfTheRestScaleAndSpringsBack) {
    // Different x and y scales reveal which one becomes the rest scale.
    auto b = MakeClickButton(Root(), {1.5f, 2.0f}, true);
    Frames(1);
    EXPECT_FLOAT_EQ(b.click->RestScale(), 1.5f) << "the horizontal scale";
    EXPECT_EQ(RectOf(b.go)->LocalScale(), engine::Vec2(1.5f, 1.5f)) << "made uniform";
    EXPECT_EQ(b.button->GetTransition(), engine::Transition::ColorTint)
        << "the spring owns the scale";

    ASSERT_TRUE(b.button->Press());
    // 0.8 of the rest scale: 0.8 * 1.5 = 1.2.
    EXPECT_FLOAT_EQ(b.click->CurrentValue(), 1.2f);
    Frames(1);
    const float first = RectOf(b.go)->LocalScale().x;
    EXPECT_GT(first, 1.2f);
    EXPECT_LT(first, 1.5f);
    // The swing decays as e^(-1.5 t), because frequency times damping ratio is 5 * 0.3, so
    // settling to within 0.001 takes several seconds.
    Frames(240);
    EXPECT_NEAR(RectOf(b.go)->LocalScale().x, 1.5f, 1e-3);
}

TEST_F(SpringTest, RestScaleIsLeftAsItIsWithoutLoadDefaultScale) {
    auto b = MakeClickButton(Root(), {1.5f, 2.0f}, false);
    Frames(3);
    EXPECT_FLOAT_EQ(RectOf(b.go)->LocalScale().x, 1.5f);
}

TEST_F(SpringTest, CoefficientsComeFromTheFirstFrameThatTakesTime) {
    // Created under a paused game: the first frames take no game time at all.
    engine::Time::SetTimeScale(0);
    auto b = MakeClickButton(Root(), {1, 1}, true);
    // With a delta time of 0, Update returns before Compute, so no coefficients are stored.
    Frames(3);
    EXPECT_FALSE(b.click->HasCoefficients());
    engine::Time::SetTimeScale(1);
    b.button->Press();
    Frames(1);
    EXPECT_TRUE(b.click->HasCoefficients());
    EXPECT_GT(RectOf(b.go)->LocalScale().x, 0.8f) << "the spring moves";
    Frames(240);
    EXPECT_NEAR(RectOf(b.go)->LocalScale().x, 1.0f, 1e-3) << "and comes back to rest";
}

TEST_F(SpringTest, ADisabledButtonDoesNotSpring) {
    auto b = MakeClickButton(Root(), {1, 1}, true);
    Frames(1);
    b.button->Press();
    b.button->SetEnabled(false);
    // A marker value: Update returns early for a disabled button, so nothing may overwrite it.
    RectOf(b.go)->SetLocalScale(0.9f);
    Frames(10);
    EXPECT_FLOAT_EQ(RectOf(b.go)->LocalScale().x, 0.9f);
    // The spring's own value stayed at 0.8 since the click. Its first step starts from there and
    // replaces the 0.9 set by hand.
    b.button->SetEnabled(true);
    Frames(1);
    EXPECT_GT(RectOf(b.go)->LocalScale().x, 0.8f);
    EXPECT_LT(RectOf(b.go)->LocalScale().x, 1.0f) << "it goes on from where the click left it";
}

} // namespace
