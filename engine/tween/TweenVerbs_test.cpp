/*
 * Checks the UI tween verbs on a small scene: a canvas, a panel in it and a box that carries the
 * driven components. Tests start tweens, move time on with Step and compare the properties with
 * values worked out by hand. Most partial steps use a Linear ease, as the default OutQuad would
 * give 0.75 rather than 0.5 at half time.
 */
#include "engine/tween/TweenVerbs.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The panel sits at (100, 200) and the box at (10, 20) inside it, so the box starts at (110, 220)
// in canvas space. The expected values below build on these numbers.
class TweenVerbs : public TweenFixture {
protected:
    void SetUp() override {
        TweenFixture::SetUp();
        // Clears scenes left by earlier tests before the new canvas is made.
        SceneManager::UnloadAll();
        Canvas::SetViewport({1080, 1920});
        canvas = NewCanvas("Canvas");
        panel = NewUIObject("Panel", canvas->gameObject());
        RectOf(panel)->Place({0, 0}, {100, 200}, {300, 300}, {0, 0});
        box = NewUIObject("Box", panel);
        RectOf(box)->Place({0, 0}, {10, 20}, {50, 50}, {0, 0});
        rect = RectOf(box);
        picture = box->AddComponent<SolidRect>();
        group = box->AddComponent<CanvasGroup>();
    }
    void TearDown() override {
        TweenFixture::TearDown();
        SceneManager::UnloadAll();
    }
    // Plain pointers to objects the scene owns; they are good from SetUp until TearDown unloads
    // the scenes.
    Canvas* canvas = nullptr;
    GameObject* panel = nullptr;
    GameObject* box = nullptr;
    RectTransform* rect = nullptr;
    SolidRect* picture = nullptr;
    CanvasGroup* group = nullptr;
};

// Table test: every case starts from the same layout, runs for half of a one-second tween and
// reads one number.
TEST_F(TweenVerbs, EachVerbDrivesItsProperty) {
    struct Case {
        const char* name;
        // A function rather than a ready tween, so that a case's tween is created only when its
        // turn comes and the cases don't run at once.
        std::function<Tween()> start;
        std::function<float()> read; // the value after half the tween
        float expected;
    };
    // Expected values are midpoints: anchored goes from (10, 20) to (30, 60), so (20, 40) and a
    // sum of 60; world y goes from 220 to 420, so 320; the size goes from 50 to 150, so 100.
    const Case cases[] = {
        {"anchored",
         [&] {
             return DOAnchorPos(rect, {30, 60}, 1);
         },
         [&] { return rect->AnchoredPosition().x + rect->AnchoredPosition().y; }, 20 + 40},
        {"anchored y", [&] { return DOAnchorPosY(rect, 100, 1); },
         [&] { return rect->AnchoredPosition().y; }, 60},
        {"local x", [&] { return DOLocalMoveX(rect, 110, 1); },
         [&] { return rect->LocalPosition().x; }, 60},
        {"world",
         [&] {
             return DOMove(rect, {210, 420}, 1);
         },
         [&] { return rect->WorldPosition().y; }, 320},
        {"scale", [&] { return DOScale(rect, 3, 1); }, [&] { return rect->LocalScale().y; }, 2},
        {"size",
         [&] {
             return DOSizeDelta(rect, {150, 50}, 1);
         },
         [&] { return rect->SizeDelta().x; }, 100},
        {"rotate", [&] { return DOLocalRotate(rect, 90, 1); },
         [&] { return rect->LocalRotation(); }, 45},
        {"fade picture", [&] { return DOFade(picture, 0, 1); }, [&] { return picture->Color().a; },
         0.5f},
        {"colour", [&] { return DOColor(picture, Color(0, 0, 0, 1), 1); },
         [&] { return picture->Color().g; }, 0.5f},
        {"fade group", [&] { return DOFade(group, 0, 1); }, [&] { return group->Alpha(); }, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tween t = c.start().SetEase(Ease::Linear);
        Step(0.5f);
        EXPECT_NEAR(c.read(), c.expected, 1e-3f);
        // Ends the tween before the reset below, so that it can't write over the restored layout
        // in the next case.
        t.Kill(true);
        // Back to the layout for the next case.
        rect->Place({0, 0}, {10, 20}, {50, 50}, {0, 0});
        rect->SetLocalScale(1);
        rect->SetLocalRotation(0);
        picture->SetColor(Color::White());
        group->SetAlpha(1);
    }
}

TEST_F(TweenVerbs, OneAxisLeavesTheOtherToOtherTweens) {
    DOAnchorPosX(rect, 110, 1).SetEase(Ease::Linear);
    DOAnchorPosY(rect, 220, 1).SetEase(Ease::Linear);
    Step(0.5f);
    // x is halfway from 10 to 110 and y halfway from 20 to 220. If either tween wrote back a
    // remembered vector, one of the axes would be off.
    EXPECT_EQ(rect->AnchoredPosition(), (Vec2{60, 120}));
}

TEST_F(TweenVerbs, WorldRotationAllowsForTheParents) {
    RectOf(panel)->SetLocalRotation(30);
    DORotate(rect, 90, 1);
    Step(1);
    // 90 in canvas space less the panel's 30. The step covers the whole duration, so the ease
    // plays no part.
    EXPECT_FLOAT_EQ(rect->LocalRotation(), 60);
}

TEST_F(TweenVerbs, RotationBeyondAFullTurn) {
    DOLocalRotate(rect, 720, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Step(0.75f);
    // 0.75 * 720 = 540. In Fast mode an end of 720 is the same direction as the start at 0, so
    // there would be no turn to see.
    EXPECT_FLOAT_EQ(rect->LocalRotation(), 540);
}

TEST_F(TweenVerbs, PathFromTheCurrentAnchoredPositionWithOrientation) {
    PathOptions opt;
    opt.Type = PathType::Linear;
    opt.OrientToPath = true;
    // The single waypoint lies straight above the start at (10, 20): halfway y is 70, and the
    // direction (0, 100) gives 90 degrees.
    DOPath(rect, {{10, 120}}, 1, opt).SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_NEAR(rect->AnchoredPosition().y, 70, 1e-3f);
    EXPECT_NEAR(rect->LocalRotation(), 90, 1e-3f);
}

TEST_F(TweenVerbs, TheComponentIsTheKillKeyAndTheObjectTheOwner) {
    Tween move = DOAnchorPos(rect, {0, 0}, 1);
    Tween fade = DOFade(group, 0, 1);
    Tween tint = DOColor(picture, Color::Black(), 1);
    EXPECT_TRUE(TweenManager::IsTweening(rect));
    // Only the fade has the group as its key, although all three components sit on the same
    // object.
    EXPECT_EQ(TweenManager::Kill(group), 1);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_TRUE(move.IsActive());
    // Two, not three: the fade is already dead and isn't counted again.
    EXPECT_EQ(TweenManager::KillByOwner(box), 2);
    EXPECT_FALSE(tint.IsActive());
}

TEST_F(TweenVerbs, DestroyedTargetStopsItsTweensAndTheirSequence) {
    GameObject* other = NewUIObject("Other", panel);
    float keep = 0;
    // The delay ends just as the box is destroyed, so this tween covers a target lost before any
    // real movement.
    Tween alone = DOAnchorPos(rect, {500, 500}, 1).SetDelay(0.25f);
    Sequence s = Sequence::Create();
    Tween inSequence = DOScale(rect, 2, 1);
    // The sequence lasts 1.5 seconds: keep runs for 0.5, then both scales run side by side for 1.
    s.Append(Linear(keep, 1, 0.5f)).Append(inSequence).Join(DOScale(RectOf(other), 2, 1));
    Step(0.25f);
    GameObject::Destroy(box);
    World::EndFrame(); // the memory goes here
    Step(0.5f);
    // 1.25 seconds have now passed: keep is done and the other box is 0.75 into its scale, so the
    // sequence is still unfinished when checked.
    Step(0.5f);
    EXPECT_FALSE(alone.IsActive());
    EXPECT_FALSE(inSequence.IsActive());
    EXPECT_TRUE(s.IsActive()); // the rest of the sequence plays on
    EXPECT_FLOAT_EQ(keep, 1);
    EXPECT_GT(RectOf(other)->LocalScale().x, 1);
}

TEST_F(TweenVerbs, MissingTargetWarnsAndGivesADeadHandle) {
    LogCapture capture;
    // The cast picks the CanvasGroup overload; a bare nullptr would fit the Graphic one equally
    // well. The chained calls show that a dead handle accepts them.
    Tween t = DOFade(static_cast<CanvasGroup*>(nullptr), 1, 1)
                  .SetEase(Ease::OutBack)
                  .OnComplete(Note("x"));
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(capture.Contains("DOFade without a target", LogLevel::Warning));
    Step(2);
    // Twice the duration has passed, so a callback attached to a live tween would have left its
    // note by now.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

// The slide-and-fade entrance: a sequence moves the rect while a joined fade brings it in.
TEST_F(TweenVerbs, SlideAndFadeSequence) {
    // The hidden state is set before the tweens start, because they read their start values from
    // the components.
    rect->SetAnchoredPosition({0, -200});
    group->SetAlpha(0);
    Sequence s = Sequence::Create();
    s.Append(DOAnchorPos(rect, {0, 0}, 0.5f).SetEase(Ease::OutCubic))
        .Join(DOFade(group, 1, 0.5f).SetEase(Ease::OutCubic))
        .OnComplete(Note("shown"));
    Step(0.25f);
    // At 0.875 of the way from -200 to 0, an eighth of the distance is left: -25.
    EXPECT_NEAR(rect->AnchoredPosition().y, -25, 1e-3f); // OutCubic(0.5) = 0.875
    EXPECT_NEAR(group->Alpha(), 0.875f, 1e-5f);
    Step(0.25f);
    // Compared exactly: the last step must land on the end value itself. The log check below also
    // shows that the callback ran just once.
    EXPECT_EQ(rect->AnchoredPosition(), (Vec2{0, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"shown"}));
}

} // namespace
} // namespace engine
