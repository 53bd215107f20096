#include "engine/skeleton/Skeleton.h"

#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

void ExpectNear(Vec2 got, Vec2 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
}

std::string SpriteOf(const Skeleton& s, const char* slot) {
    int i = s.Data().FindSlot(slot);
    const Slot& sl = s.Slots()[i];
    return sl.Attachment ? sl.Attachment->Sprite : std::string("<none>");
}

class SkeletonTest : public ::testing::Test {
protected:
    std::shared_ptr<SkeletonData> data = fixture::LoadFixture();
};

} // namespace

TEST_F(SkeletonTest, WorldTransformChainsParentRotationAndScale) {
    ASSERT_TRUE(data);
    Skeleton s(data);
    s.UpdateWorldTransform();
    // head: (0, 80) above the body at (0, 100), turned 90 degrees and scaled 2.
    ExpectNear(s.BoneWorldPosition("head"), {0, 180}, "head");
    // mouth: 10 along the head's x axis, which now points up and is twice as long.
    ExpectNear(s.BoneWorldPosition("mouth"), {0, 200}, "mouth");
    ExpectNear(s.FindBone("mouth")->World.ApplyVector({1, 0}), {0, 2}, "mouth axis");

    s.FindBone("body")->Rotation = 90; // the head's offset swings left, the mouth points down
    s.UpdateWorldTransform();
    ExpectNear(s.BoneWorldPosition("head"), {-80, 100}, "head after body turn");
    ExpectNear(s.BoneWorldPosition("mouth"), {-100, 100}, "mouth after body turn");
    ExpectNear(s.BoneWorldPosition("arm"), {-50, 140}, "arm after body turn");
    EXPECT_EQ(s.BoneWorldPosition("nobody"), Vec2{});

    s.SetBonesToSetupPose();
    s.UpdateWorldTransform();
    ExpectNear(s.BoneWorldPosition("mouth"), {0, 200}, "mouth after reset");
}

TEST_F(SkeletonTest, DrawListMapsTheUnitQuadAndKeepsSlotOrder) {
    ASSERT_TRUE(data);
    Skeleton s(data);
    s.UpdateWorldTransform();
    std::vector<SkeletonDraw> draws;
    s.CollectDraws(draws);
    // No hat in the default skin and no mouth attachment at set-up.
    ASSERT_EQ(draws.size(), 4u);
    EXPECT_EQ(draws[0].Sprite, "streamer_body");
    EXPECT_EQ(draws[1].Sprite, "streamer_head");
    EXPECT_EQ(draws[2].Sprite, "hair_plain");
    EXPECT_EQ(draws[3].Sprite, "arm");
    // Head picture: 100x100, 20 up the head bone; its top-right corner in bone space is (50, 70),
    // turned 90 degrees and doubled: (-140, 100) from the head at (0, 180).
    ExpectNear(draws[1].World.Apply({0.5f, 0.5f}), {-140, 280}, "head corner");
    ExpectNear(draws[1].World.Apply({0, 0}), {-40, 180}, "head centre");
    // Arm picture turned 90 degrees inside its bone: its width runs up.
    ExpectNear(draws[3].World.Apply({0.5f, 0}), {40, 165}, "arm right edge");
    EXPECT_NEAR(draws[3].Colour.a, 128 / 255.0f, 1e-4f);

    s.Colour = Color(1, 1, 1, 0.5f);
    s.FindSlot("head")->Colour.a = 0; // invisible slots are not drawn
    draws.clear();
    s.CollectDraws(draws);
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[1].Sprite, "hair_plain");
    EXPECT_NEAR(draws[2].Colour.a, 0.5f * 128 / 255.0f, 1e-4f);
}

TEST_F(SkeletonTest, SkinsResolveBeforeTheDefaultSkin) {
    ASSERT_TRUE(data);
    Skeleton s(data);
    EXPECT_EQ(SpriteOf(s, "hair"), "hair_plain");
    EXPECT_TRUE(s.SetSkin("hair_pink"));
    EXPECT_EQ(SpriteOf(s, "hair"), "hair_pink");
    EXPECT_EQ(SpriteOf(s, "body"), "streamer_body"); // from the default skin
    EXPECT_EQ(SpriteOf(s, "hat"), "<none>");

    LogCapture cap;
    EXPECT_FALSE(s.SetSkin("hair_green"));
    EXPECT_TRUE(cap.Contains("hair_green", LogLevel::Warning));
    EXPECT_EQ(s.GetSkin()->Name(), "hair_pink"); // unchanged

    s.ClearSkin();
    EXPECT_EQ(SpriteOf(s, "hair"), "hair_plain");
    EXPECT_EQ(s.FindSkin("hat_cap")->Name(), "hat_cap");
    EXPECT_EQ(s.FindSkin("nope"), nullptr);
}

TEST_F(SkeletonTest, CombinedSkinsLaterSkinsWin) {
    ASSERT_TRUE(data);
    struct {
        std::vector<const char*> parts;
        const char *body, *hair, *hat;
    } cases[] = {
        {{"outfit_red", "hat_cap", "hair_pink"}, "body_red", "hair_pink", "hat_cap"},
        {{"hair_pink", "outfit_red"}, "body_red", "hair_under_hood", "<none>"},
        {{"hair_blue", "hair_pink"}, "streamer_body", "hair_pink", "<none>"},
        {{}, "streamer_body", "hair_plain", "<none>"},
    };
    for (auto& c : cases) {
        Skeleton s(data);
        {
            Skin combined("character-combined"); // gone before the skeleton draws
            for (auto* p : c.parts)
                combined.AddSkin(*data->FindSkin(p));
            combined.AddSkin(combined); // adding itself changes nothing
            s.SetSkin(combined);
        }
        s.SetSlotsToSetupPose();
        s.UpdateWorldTransform();
        std::vector<SkeletonDraw> draws;
        s.CollectDraws(draws); // reads the skeleton's own copy of the skin
        EXPECT_EQ(SpriteOf(s, "body"), c.body) << c.parts.size();
        EXPECT_EQ(SpriteOf(s, "hair"), c.hair) << c.parts.size();
        EXPECT_EQ(SpriteOf(s, "hat"), c.hat) << c.parts.size();
        EXPECT_EQ(s.GetSkin()->Name(), "character-combined");
    }
}

TEST_F(SkeletonTest, AttachmentsBySlotAndSetupPose) {
    ASSERT_TRUE(data);
    Skeleton s(data);
    EXPECT_TRUE(s.SetAttachment("mouth", "open"));
    EXPECT_EQ(SpriteOf(s, "mouth"), "mouth_open");
    EXPECT_TRUE(s.SetAttachment("mouth", "missing")); // a name no skin has shows nothing
    EXPECT_EQ(SpriteOf(s, "mouth"), "<none>");
    EXPECT_EQ(s.FindSlot("mouth")->AttachmentName, "missing");
    LogCapture cap;
    EXPECT_FALSE(s.SetAttachment("tail", "open"));
    EXPECT_EQ(cap.Count(LogLevel::Warning), 1u);

    s.SetAttachment("mouth", "open");
    s.FindSlot("head")->Colour = Color::Black();
    s.SetSlotsToSetupPose();
    EXPECT_EQ(SpriteOf(s, "mouth"), "<none>");
    EXPECT_EQ(s.FindSlot("head")->Colour, Color::White());
}

TEST(Skeleton, WithoutDataDrawsNothing) {
    Skeleton s(nullptr);
    s.UpdateWorldTransform();
    std::vector<SkeletonDraw> draws;
    s.CollectDraws(draws);
    EXPECT_TRUE(draws.empty());
    EXPECT_EQ(s.FindBone("root"), nullptr);
}
