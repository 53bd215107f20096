// The small displays of the recipe screens: the step bar, the count-down bar and the group
// intro/outro controller.
#include "modes/common/StepBarCtrl.h"
#include "shell/GameTest.h"
#include "ui/ProcessCtrl.h"
#include "ui/TimeBarCtrl.h"
#include "ui/UIAnimCtrl.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

namespace {

// An element motion that finishes when the test says.
class HeldMotion : public engine::Component, public IIntro, public IOuttro {
public:
    // Callbacks of intros and outtros alike, kept in one list until Finish.
    std::vector<UICallback> pending;
    void ShowIntro(UICallback cb) override { pending.push_back(std::move(cb)); }
    void ShowOuttro(UICallback cb) override { pending.push_back(std::move(cb)); }
    void Finish() {
        // The list is moved out before the calls, so a callback that starts another motion adds to
        // a fresh list instead of changing the one being walked.
        auto all = std::move(pending);
        pending.clear();
        for (auto& cb : all)
            if (cb) cb();
    }
};

class CookDisplaysTest : public GameTest {
protected:
    CookDisplaysTest() : GameTest(Recipes()) {}
};

// With no animations the callback comes at once, so a caller waiting for it never hangs. With
// three, they finish in the order 0, 2, 1, which shows that the controller waits for all of them
// and not just for the last in its list.
TEST_F(CookDisplaysTest, UIAnimCtrlCallsBackOnceAfterTheLastAnimation) {
    int calls = 0;
    UIAnimCtrl empty;
    empty.PlayIntro([&] { ++calls; });
    EXPECT_EQ(calls, 1);

    std::vector<UIAnim*> anims;
    std::vector<HeldMotion*> motions;
    for (int i = 0; i < 3; ++i) {
        auto* go = engine::NewUIObject("Anim", canvas);
        motions.push_back(go->AddComponent<HeldMotion>());
        anims.push_back(go->AddComponent<UIAnim>());
    }
    UIAnimCtrl ctrl(anims);
    calls = 0;
    ctrl.PlayOuttro([&] { ++calls; });
    motions[0]->Finish();
    motions[2]->Finish();
    EXPECT_EQ(calls, 0);
    motions[1]->Finish();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ctrl.CurCount(), 0);
}

TEST_F(CookDisplaysTest, TimeBarRunsDownThenSwellsAndHides) {
    auto* go = engine::NewUIObject("TimeBar", canvas);
    auto* bar = go->AddComponent<TimeBarCtrl>();
    EXPECT_FALSE(bar->Init(5)); // no fill picture
    auto* fill = engine::NewUIObject("Fill", go)->AddComponent<engine::UIImage>();
    bar->_fill = fill;
    // Hidden first, to show that a successful Init makes the bar visible.
    go->SetActive(false);
    ASSERT_TRUE(bar->Init(5));
    EXPECT_TRUE(go->ActiveSelf());
    int dones = 0;
    bar->onDone = [&] { ++dones; };
    bar->StartCountDown();
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1);
    Run(2.5f);
    EXPECT_NEAR(fill->FillAmount(), 0.5f, 0.01f);
    // Slightly more than the remaining 2.5 seconds, so the end is passed whatever the frame steps
    // add up to.
    Run(2.52f);
    EXPECT_EQ(dones, 1);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0);
    Run(0.25f);
    EXPECT_GT(engine::RectOf(go)->LocalScale().x, 1.0f);
    Run(0.3f);
    EXPECT_FALSE(go->ActiveSelf());
    EXPECT_EQ(dones, 1);
}

// Stopped halfway through its 1 second, the bar is run well beyond the time it would have ended.
// It neither calls back nor hides, so whoever stops it has to hide it as well.
TEST_F(CookDisplaysTest, StoppingTheCountDownForgetsItsCallback) {
    auto* go = engine::NewUIObject("TimeBar", canvas);
    auto* bar = go->AddComponent<TimeBarCtrl>();
    bar->_fill = engine::NewUIObject("Fill", go)->AddComponent<engine::UIImage>();
    ASSERT_TRUE(bar->Init(1));
    int dones = 0;
    bar->onDone = [&] { ++dones; };
    bar->StartCountDown();
    Run(0.5f);
    bar->StopCountDown();
    Run(2);
    EXPECT_EQ(dones, 0);
    EXPECT_TRUE(go->ActiveSelf());
}

// A value can be set before there is a picture and is simply kept. With a picture, the fill is the
// value over the maximum, here 1 / 4 = 0.25.
TEST_F(CookDisplaysTest, ProcessCtrlFillsByValueOverMaximum) {
    auto* go = engine::NewUIObject("Bar", canvas);
    auto* bar = go->AddComponent<ProcessCtrl>();
    bar->SetCurrentValue(3); // no fill picture: only the value
    EXPECT_FLOAT_EQ(bar->CurrentValue(), 3);
    auto* fill = engine::NewUIObject("Fill", go)->AddComponent<engine::UIImage>();
    bar->_fill = fill;
    bar->SetMaxValue(4);
    bar->SetCurrentValue(1);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.25f);
}

// The pictures are indexed by state, Wait showing the first and Done the third. With two icons,
// positions 5 and -1 lie outside the bar and must be ignored without touching either icon, and
// ResetBar returns the finished one to Wait.
TEST_F(CookDisplaysTest, StepBarSwapsTheIconsPictureAndIgnoresOtherPositions) {
    auto* go = engine::NewUIObject("StepBar", canvas);
    auto* bar = go->AddComponent<StepBarCtrl>();
    std::array<std::shared_ptr<const engine::Sprite>, 3> sprites;
    for (int i = 0; i < 3; ++i) {
        auto s = std::make_shared<engine::Sprite>();
        s->name = "state" + std::to_string(i);
        sprites[static_cast<size_t>(i)] = s;
    }
    for (int i = 0; i < 2; ++i) {
        auto* iconGo = engine::NewUIObject("Icon", go);
        auto* icon = iconGo->AddComponent<StepIconCtrl>();
        icon->_icon = iconGo->AddComponent<engine::UIImage>();
        icon->_stateSprites = sprites;
        bar->_stepIcons.emplace_back(icon);
    }
    bar->SetStateStep(1, StepState::Done);
    bar->SetStateStep(5, StepState::Done);
    bar->SetStateStep(-1, StepState::Process);
    EXPECT_EQ(bar->StateOf(1), StepState::Done);
    EXPECT_EQ(bar->_stepIcons[1]->_icon->GetSprite(), sprites[2]);
    EXPECT_EQ(bar->StateOf(0), StepState::Wait);
    bar->ResetBar();
    EXPECT_EQ(bar->_stepIcons[1]->_icon->GetSprite(), sprites[0]);
}

} // namespace
