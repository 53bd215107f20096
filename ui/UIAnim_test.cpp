/*
 * Drives the motion components through the engine's frame loop and checks what they leave on the
 * element and how often they call back. Tests build objects under the fixture's canvas, start a
 * motion and call Run to move time on. Tweens advance in the AfterUpdate hook that SetUp installs,
 * so a check made before the next Run sees just what the call itself did at once.
 */
#include "ui/UIAnim.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "shell/Popup.h"
#include "ui/AlphaTweenAnim.h"
#include "ui/BaseProcess.h"
#include "ui/MoveFade.h"
#include "ui/TransformTweenAnim.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::Vec2;

class MotionTest : public ::testing::Test {
protected:
    static constexpr float Step = 1.0f / 64; // exact in binary
    // Clears the scenes, tweens, clock and hooks kept in global engine state, so a test does not
    // depend on the one before. Old hooks go before the tween hook is added: a second copy would
    // step tweens twice a frame.
    void SetUp() override {
        engine::SceneManager::UnloadAll();
        engine::TweenManager::KillAll();
        engine::Time::Reset();
        engine::Time::SetFixedStep(Step);
        engine::World::ClearHooks();
        engine::World::AddHook(engine::World::Phase::AfterUpdate, [] {
            engine::TweenManager::Update(engine::Time::DeltaTime(),
                                         engine::Time::UnscaledDeltaTime());
        });
        canvas = engine::NewCanvas("Canvas")->gameObject();
        Popup::ClearActivePopups();
    }
    void TearDown() override {
        Popup::ClearActivePopups();
        engine::TweenManager::KillAll();
        engine::SceneManager::UnloadAll();
        engine::World::ClearHooks();
    }
    static void Run(float seconds) {
        // Whole frames, rounded to the nearest: Run(0.25f) is 16 frames, while Run(0.3f) is 19.2
        // rounded to 19, about 0.297 s. A wait for the end of a motion has to be an exact multiple
        // of Step or a little longer than the motion.
        for (int i = 0; i < static_cast<int>(seconds / Step + 0.5f); ++i) {
            engine::Time::BeginFrame(0);
            engine::World::Step();
        }
    }
    // An element with a canvas group and a slide-in from 200 below.
    GameObject* Element(const char* name = "Box", GameObject* parent = nullptr) {
        auto* go = engine::NewUIObject(name, parent ? parent : canvas);
        go->AddComponent<engine::CanvasGroup>();
        auto* mf = go->AddComponent<MoveFade>();
        // Lasts 0.5 s, with opacity from 0 to 1 and y from -200 to 0; the outro below takes 0.25
        // s, to opacity 0 and y -100. The tests' waits are set against these two durations.
        mf->_moveFadeIntro = MoveFadeSO{0.5f, false, 0, 1, false, 0, 0, true, -200, 0};
        mf->_moveFadeOuttro = MoveFadeSO{0.25f, false, 1, 0, false, 0, 0, true, 0, -100};
        return go;
    }
    GameObject* canvas = nullptr;
};

// ---- UIAnim -----------------------------------------------------------------------------------

TEST_F(MotionTest, UIAnimBlocksButtonsUntilTheIntroEnds) {
    auto* go = Element();
    auto* btnGo = engine::NewUIObject("Btn", go);
    btnGo->AddComponent<engine::SolidRect>();
    auto* btn = btnGo->AddComponent<engine::Button>();
    auto* anim = go->AddComponent<UIAnim>();
    anim->_blockButtonOnPlay = true;
    anim->_buttons = {btn};
    int called = 0;
    anim->ShowIntro([&] { ++called; });
    EXPECT_FALSE(btn->Interactable());
    // Frame 16 of the intro's 32, so neither the callback nor the unblocking may have happened
    // yet; the next 19 frames pass the end.
    Run(0.25f);
    EXPECT_EQ(called, 0);
    Run(0.3f);
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(btn->Interactable());
    anim->ShowOuttro([&] { ++called; });
    Run(0.3f);
    EXPECT_EQ(called, 2);
    EXPECT_TRUE(btn->Interactable());
}

TEST_F(MotionTest, UIAnimWithNothingToPlayCallsBackAtOnce) {
    auto* go = engine::NewUIObject("Bare", canvas);
    auto* anim = go->AddComponent<UIAnim>();
    int called = 0;
    anim->ShowIntro([&] { ++called; });
    // No Run follows: both callbacks must have run inside the calls themselves.
    anim->ShowOuttro([&] { ++called; });
    EXPECT_FALSE(anim->HasMotion());
    EXPECT_EQ(called, 2);
}

TEST_F(MotionTest, PopupWhoseAnimHasNoMotionStillFinishesHiding) {
    auto* go = engine::NewUIObject("Popup", canvas);
    go->SetActive(false);
    engine::NewUIObject("Panel", go)->AddComponent<UIAnim>(); // no intro or outro beside it
    auto* popup = go->AddComponent<Popup>();
    int done = 0;
    popup->onDone.Add([&] { ++done; });
    popup->ShowPopup();
    ASSERT_NE(popup->PopupAnim(), nullptr);
    // The hide has to complete within this call, as no frame is run after it. UIAnim finds no pair
    // to play and calls back at once, and the popup then deactivates itself and raises onDone.
    popup->HidePopup();
    EXPECT_FALSE(go->ActiveSelf());
    EXPECT_EQ(done, 1);
}

TEST_F(MotionTest, UIAnimPlaysTheIntroWhenShown) {
    auto* go = Element();
    // Inactive first, so that _playOnEnable is already set when OnEnable reads it.
    go->SetActive(false);
    go->AddComponent<UIAnim>()->_playOnEnable = true;
    go->SetActive(true);
    // The start position is applied as the intro starts, before any frame; otherwise the element
    // could show at its resting place first.
    EXPECT_FLOAT_EQ(engine::RectOf(go)->AnchoredPosition().y, -200);
    Run(0.6f);
    EXPECT_FLOAT_EQ(engine::RectOf(go)->AnchoredPosition().y, 0);
}

// ---- MoveFade ---------------------------------------------------------------------------------

TEST_F(MotionTest, MoveFadeSlidesAndFadesFromItsStart) {
    auto* go = Element();
    auto* rt = engine::RectOf(go);
    auto* group = go->GetComponent<engine::CanvasGroup>();
    rt->SetAnchoredPosition({40, 70}); // reset to (0, 0) before playing
    int called = 0;
    go->GetComponent<MoveFade>()->ShowIntro([&] { ++called; });
    EXPECT_FLOAT_EQ(rt->AnchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(rt->AnchoredPosition().y, -200);
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    Run(0.5f);
    EXPECT_FLOAT_EQ(rt->AnchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    EXPECT_EQ(called, 1);
}

TEST_F(MotionTest, MoveFadeNewPlayFinishesTheRunningOneFirst) {
    auto* go = Element();
    auto* mf = go->GetComponent<MoveFade>();
    int intro = 0, outro = 0;
    mf->ShowIntro([&] { ++intro; });
    Run(0.1f);
    mf->ShowOuttro([&] { ++outro; });
    // Checked before any further frame: starting the outro has to complete the intro, callback
    // included, inside the call.
    EXPECT_EQ(intro, 1);
    Run(0.3f);
    EXPECT_EQ(outro, 1);
    EXPECT_FLOAT_EQ(go->GetComponent<engine::CanvasGroup>()->Alpha(), 0);
}

// ---- AlphaTweenAnim ---------------------------------------------------------------------------

TEST_F(MotionTest, AlphaTweenYoyoOfTwoLoopsReturnsBeforeCallingBack) {
    auto* go = engine::NewUIObject("Glow", canvas);
    auto* group = go->AddComponent<engine::CanvasGroup>();
    go->SetActive(false);
    auto* a = go->AddComponent<AlphaTweenAnim>();
    a->_from = 0.25f;
    a->_to = 1;
    a->_duration = 0.5f;
    // One pass of 0.5 s up to _to and one back, so the callback is due at 1 s, not at the peak.
    a->_loopCount = 2;
    go->SetActive(true);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.25f) << "opacity starts at _from";
    int called = 0;
    a->PlayAnim([&] { ++called; });
    Run(0.5f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    EXPECT_EQ(called, 0);
    Run(0.5f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.25f);
    EXPECT_EQ(called, 1);
    a->Revert([&] { ++called; });
    Run(0.25f);
    EXPECT_GT(group->Alpha(), 0.25f);
}

// ---- TransformTweenAnim -----------------------------------------------------------------------

TEST_F(MotionTest, TransformTweenPlaysAndRevertsEachType) {
    struct Case {
        TweenType type;
        TweenVec3 from, to;
    };
    for (const Case& c : {Case{TweenType::Scale, {0.5f, 0.5f, 1}, {1.5f, 1.5f, 1}},
                          Case{TweenType::Move, {0, -300, 0}, {40, 120, 0}},
                          Case{TweenType::LocalMove, {-80, 0, 0}, {80, 10, 0}},
                          Case{TweenType::Rotate, {0, 0, 0}, {0, 0, 720}},
                          Case{TweenType::LocalRotate, {0, 0, 45}, {0, 0, -400}}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto* parent = engine::NewUIObject("Parent", canvas);
        // An offset parent makes world and anchored positions differ, so a Move that wrote world
        // coordinates would fail the checks.
        engine::RectOf(parent)->SetAnchoredPosition({300, 500});
        auto* go = engine::NewUIObject("Elem", parent);
        auto* rt = engine::RectOf(go);
        auto* t = go->AddComponent<TransformTweenAnim>();
        t->_type = c.type;
        t->_duration = 0.5f;
        // Linear, so that the value after half the time is the mean of both ends.
        t->_ease = engine::Ease::Linear;
        t->_fromValue = c.from;
        t->_toValue = c.to;
        // Reads back what the type changes and fills the other components with the constants used
        // in the table, such as z = 1 for Scale, so that one comparison serves all cases.
        auto value = [&]() -> TweenVec3 {
            switch (c.type) {
            case TweenType::Scale:
                return {rt->LocalScale().x, rt->LocalScale().y, 1};
            case TweenType::Move:
            case TweenType::LocalMove:
                return {rt->AnchoredPosition().x, rt->AnchoredPosition().y, 0};
            default:
                return {0, 0, rt->LocalRotation()};
            }
        };
        auto expectAt = [&](const TweenVec3& v) {
            TweenVec3 got = value();
            EXPECT_NEAR(got.x, v.x, 1e-3f);
            EXPECT_NEAR(got.y, v.y, 1e-3f);
            EXPECT_NEAR(got.z, v.z, 1e-3f);
        };
        t->PlayAnim();
        expectAt(c.from);
        Run(0.25f);
        if (c.type == TweenType::Rotate || c.type == TweenType::LocalRotate) {
            // From 45 to -400 the middle is -177.5, and from 0 to 720 it is 360; a tween taking
            // the shortest way round would miss both.
            EXPECT_NEAR(value().z, (c.from.z + c.to.z) / 2, 1e-3f) << "the full way round";
        }
        Run(0.3f);
        expectAt(c.to);
        // Revert goes back through the same values (a Move stays in anchored space).
        t->Revert();
        Run(0.6f);
        expectAt(c.from);
        engine::GameObject::DestroyImmediate(parent);
    }
}

TEST_F(MotionTest, TransformTweenStopsWhenHiddenAndPlaysWhenShown) {
    auto* go = engine::NewUIObject("Elem", canvas);
    go->SetActive(false);
    auto* t = go->AddComponent<TransformTweenAnim>();
    t->_fromValue = {1, 1, 1};
    t->_toValue = {2, 2, 1};
    t->_playOnActive = true;
    t->_loopCount = -1;
    t->_loopType = engine::LoopType::Yoyo;
    go->SetActive(true);
    Run(0.1f);
    EXPECT_TRUE(t->IsPlaying());
    go->SetActive(false);
    // Stopped by the deactivation itself, with no frame in between.
    EXPECT_FALSE(t->IsPlaying());
}

// ---- BaseProcess ------------------------------------------------------------------------------

struct RecordingBar : BaseProcess {
    std::vector<float> seen;
    void OnChangeValue(float v) override { seen.push_back(v); }
};

TEST_F(MotionTest, BaseProcessTweensTheValueOverOneSecond) {
    auto* bar = engine::NewUIObject("Bar", canvas)->AddComponent<RecordingBar>();
    bar->_currentValue = 2;
    int called = 0;
    bar->LinearlyValue(10, [&] { ++called; });
    // The easing is left open: at 32 of 64 frames the value only has to lie strictly between 2 and
    // 10. The 35 frames run after that pass the one-second end.
    Run(0.5f);
    EXPECT_GT(bar->CurrentValue(), 2);
    EXPECT_LT(bar->CurrentValue(), 10);
    EXPECT_EQ(called, 0);
    Run(0.55f);
    EXPECT_FLOAT_EQ(bar->CurrentValue(), 10);
    ASSERT_FALSE(bar->seen.empty());
    EXPECT_FLOAT_EQ(bar->seen.back(), 10);
    EXPECT_EQ(called, 1);
}

} // namespace
