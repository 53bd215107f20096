#include "engine/skeleton/SkeletonGraphic.h"

#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/core/Time.h"
#include "engine/skeleton/SkeletonFixture.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Sprites of the fixture on made-up textures; "hair_plain" is left out on purpose.
std::shared_ptr<Sprite> TestSprite(const std::string& name) {
    static const char* kNames[] = {"streamer_body", "streamer_head", "arm", "mouth_open"};
    for (uint32_t i = 0; i < 4; ++i) {
        if (name != kNames[i]) continue;
        auto s = std::make_shared<Sprite>();
        s->name = name;
        s->texture = 10 + i;
        s->uv = {0.25f * i, 0.5f, 0.25f, 0.5f};
        return s;
    }
    return nullptr;
}

class SkeletonGraphicTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::UnloadAll();
        Time::Reset();
        Canvas::SetViewport({1080, 1920});
        AssetStore::RegisterLoader<Sprite>(TestSprite);
        AssetStore::ClearCache();
        canvas = NewCanvas("Canvas");
        GameObject* go = NewUIObject("Streamer", canvas->gameObject());
        RectOf(go)->Place({0, 0}, {100, 100}, {400, 600}, {0, 0});
        graphic = go->AddComponent<SkeletonGraphic>();
        graphic->SetSkeletonData(fixture::LoadFixture());
    }
    void TearDown() override { SceneManager::UnloadAll(); }

    // Draws the graphic alone and returns its batches (viewport pixels, y down, 1 px per unit).
    std::vector<DrawContext::Batch> Draw() {
        std::vector<DrawContext::Batch> batches;
        DrawContext ctx;
        ctx.Begin(nullptr, 1, 1920);
        ctx.SetRecording(&batches);
        graphic->Populate(ctx, graphic->Rect()->WorldMatrix(), Color::White());
        ctx.End();
        return batches;
    }
    Vec2 CanvasToPixels(Vec2 local) const {
        Vec2 c = graphic->Rect()->WorldMatrix().Apply(local);
        return {c.x, 1920 - c.y};
    }

    Canvas* canvas = nullptr;
    SkeletonGraphic* graphic = nullptr;
};

Vec2 Centre(const DrawContext::Batch& b) {
    Vec2 sum;
    for (auto& v : b.vertices)
        sum += v.pos;
    return sum / static_cast<float>(b.vertices.size());
}

} // namespace

TEST_F(SkeletonGraphicTest, FitsTheBoundsIntoTheRectAndDrawsSprites) {
    Log::SetQuiet(true);
    LogCapture cap;
    auto batches = Draw();
    // body, head, arm (hair_plain has no sprite); one texture each, so one batch each.
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches[0].texture, 10u);
    EXPECT_EQ(batches[1].texture, 11u);
    EXPECT_EQ(batches[2].texture, 12u);
    // Bounds 200x300 into 400x600: scale 2, box centre (0, 150) onto the rect centre (200, 300).
    // The head picture's centre is (-40, 180) in skeleton space.
    Vec2 head = Centre(batches[1]);
    Vec2 want = CanvasToPixels({-40 * 2 + 200, (180 - 150) * 2 + 300});
    EXPECT_NEAR(head.x, want.x, 1e-2f);
    EXPECT_NEAR(head.y, want.y, 1e-2f);
    // The head's top-right corner (-140, 280) carries the sprite's top-right uv.
    Vec2 corner = CanvasToPixels({-140 * 2 + 200, (280 - 150) * 2 + 300});
    bool found = false;
    for (auto& v : batches[1].vertices)
        if (Vec2::Distance(v.pos, corner) < 1e-2f) {
            found = true;
            EXPECT_NEAR(v.uv.x, 0.5f, 1e-6f);
            EXPECT_NEAR(v.uv.y, 0.5f, 1e-6f);
        }
    EXPECT_TRUE(found);
    EXPECT_NEAR(batches[2].vertices[0].color.a, 128 / 255.0f, 1e-4f); // the arm slot's alpha
    EXPECT_EQ(cap.Count(LogLevel::Error), 1u); // the missing sprite, asked once
    Draw();
    EXPECT_EQ(cap.Count(LogLevel::Error), 1u);
    Log::SetQuiet(false);
}

TEST_F(SkeletonGraphicTest, FixedScaleAndBonePositionsInCanvasSpace) {
    graphic->SetFit(SkeletonFit::None);
    graphic->SetScale(3);
    graphic->Advance(0);
    // The rect's pivot is its bottom-left corner at (100, 100) of the canvas' space; the mouth
    // bone is at (0, 200) in the skeleton.
    Vec2 origin = graphic->Rect()->WorldMatrix().Apply({0, 0});
    Vec2 mouth = graphic->BoneCanvasPosition("mouth");
    EXPECT_NEAR(mouth.x - origin.x, 0, 1e-3f);
    EXPECT_NEAR(mouth.y - origin.y, 600, 1e-3f);
}

TEST_F(SkeletonGraphicTest, FramesAdvanceTheAnimationInGameOrRealTime) {
    graphic->State().SetAnimation(0, "Mouth_Open", false);
    Time::SetTimeScale(0.5f);
    Time::BeginFrame(0.2);
    World::Step();
    EXPECT_NEAR(graphic->State().GetCurrent(0)->TrackTime(), 0.1f, 1e-5f);
    EXPECT_EQ(graphic->GetSkeleton().FindSlot("mouth")->AttachmentName, "open");
    graphic->SetUnscaledTime(true);
    Time::BeginFrame(0.2);
    World::Step();
    EXPECT_NEAR(graphic->State().GetCurrent(0)->TrackTime(), 0.3f, 1e-5f);
    graphic->SetPlaying(false);
    Time::BeginFrame(0.2);
    World::Step();
    EXPECT_NEAR(graphic->State().GetCurrent(0)->TrackTime(), 0.3f, 1e-5f);
    Time::SetTimeScale(1);

    auto batches = Draw(); // the mouth now shows
    ASSERT_EQ(batches.size(), 4u);
    EXPECT_EQ(batches[2].texture, 13u); // the mouth slot comes before the arm
}

TEST_F(SkeletonGraphicTest, RebuildAndCloneStartFromTheSetupPose) {
    graphic->GetSkeleton().SetSkin("hair_pink");
    graphic->State().SetAnimation(0, "Idle", true);
    auto clone = graphic->Clone();
    auto* copy = dynamic_cast<SkeletonGraphic*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->SkeletonDataShared(), graphic->SkeletonDataShared());
    EXPECT_EQ(copy->GetSkeleton().GetSkin()->Name(), "hair_pink");
    EXPECT_EQ(copy->State().GetCurrent(0), nullptr);

    graphic->Rebuild();
    EXPECT_EQ(graphic->GetSkeleton().GetSkin(), nullptr);
    EXPECT_EQ(graphic->State().GetCurrent(0), nullptr);

    Log::SetQuiet(true);
    EXPECT_FALSE(graphic->SetSkeletonData(std::string("no_such_skeleton")));
    Log::SetQuiet(false);
    EXPECT_EQ(graphic->State().SetAnimation(0, "Idle", true), nullptr); // empty: does nothing
    EXPECT_TRUE(Draw().empty());
}

TEST_F(SkeletonGraphicTest, RebuildInsideACallbackOfItsOwnState) {
    TrackEntry* eat = graphic->State().SetAnimation(0, "Mouth_Eat", false);
    int ends = 0;
    eat->OnEnd = [&](TrackEntry&) { ++ends; };
    eat->OnComplete = [&](TrackEntry& e) {
        graphic->Rebuild(); // the state reporting this completion is replaced
        graphic->State().SetAnimation(0, "Idle", true);
        EXPECT_EQ(e.AnimationName(), "Mouth_Eat");
    };
    graphic->Advance(1.0f);
    EXPECT_EQ(ends, 0); // the old state went away without reporting more
    EXPECT_EQ(graphic->State().CurrentAnimationName(0), "Idle");
    graphic->Advance(0.25f);
    EXPECT_NEAR(graphic->State().GetCurrent(0)->TrackTime(), 0.25f, 1e-6f);
}
