/*
 * Tests clip animation, particles and frame capture against the test platform. The animator and
 * particle tests step time by hand, so results can be compared with worked numbers. Vertices and
 * live textures are read back from the platform's renderer.
 */
#include "engine/ui/Animator.h"
#include "engine/ui/FrameCapture.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/WidgetTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;

namespace {
class MotionTest : public ::testing::Test, public WidgetFixture {};
} // namespace

TEST_F(MotionTest, AnimatorPlaysStatesOnceOrLoopedAndReportsCompletion) {
    auto* go = NewUIObject("Lid", Root());
    auto* img = go->AddComponent<UIImage>();
    auto closed = std::make_shared<Sprite>(), open = std::make_shared<Sprite>();
    auto* anim = go->AddComponent<Animator>();
    AnimationClip pop;
    pop.name = "pop";
    pop.scale = {{0, {1, 1}}, {0.5f, {2, 2}}};
    pop.alpha = {{0, 1}, {0.5f, 0}};
    pop.sprites = {{0, closed}, {0.25f, open}};
    anim->AddClip(pop);
    AnimationClip bob;
    bob.name = "bob";
    bob.loop = true;
    bob.position = {{0, {0, 0}}, {1, {0, 100}}};
    anim->AddClip(bob);

    std::vector<std::string> done;
    anim->onComplete.Add([&](const std::string& s) { done.push_back(s); });
    EXPECT_FALSE(anim->Play("missing"));
    bool callback = false;
    ASSERT_TRUE(anim->Play("pop", [&] {
        callback = true;
        anim->Play("bob"); // chaining from the callback
    }));
    // A quarter of the way through the 0.5 second scale keys gives 1 + 0.25 = 1.25. Sprites do not
    // blend: the first stays until the key at 0.25.
    anim->Advance(0.125f);
    EXPECT_FLOAT_EQ(RectOf(go)->LocalScale().x, 1.25f);
    EXPECT_EQ(img->GetSprite(), closed);
    anim->Advance(0.125f);
    EXPECT_EQ(img->GetSprite(), open);
    EXPECT_FLOAT_EQ(img->Alpha(), 0.5f);
    // Steps from 0.25 to 0.75, past the end at 0.5, so the clip completes and its callback starts
    // bob.
    anim->Advance(0.5f);
    EXPECT_TRUE(callback);
    EXPECT_EQ(done, (std::vector<std::string>{"pop"}));
    EXPECT_FLOAT_EQ(RectOf(go)->LocalScale().x, 2); // the last frame was applied
    EXPECT_EQ(anim->CurrentState(), "bob");
    // Starting from 0, this passes the end of the 1 second clip once and lands at 0.25, so y is
    // 25. The 0.25 left over from pop was not carried into bob, or y would be 50.
    anim->Advance(1.25f); // wraps
    EXPECT_NEAR(RectOf(go)->AnchoredPosition().y, 25, 1e-3f);
    EXPECT_TRUE(anim->IsPlaying());
    EXPECT_EQ(done.size(), 1u);
}

TEST_F(MotionTest, ParticlesAreBornDieAndDrawAsQuads) {
    auto* go = NewUIObject("Steam", Root());
    auto* p = go->AddComponent<ParticleEmitter>();
    p->settings.rate = 30;
    p->settings.lifetime = {1, 1};
    p->settings.maxParticles = 1000;
    p->Simulate(0.5f);
    EXPECT_EQ(p->ParticleCount(), 15u);
    p->Stop();
    // A burst works on a stopped emitter, and the earlier particles live on: 15 + 5 particles at 4
    // vertices each.
    p->Burst(5);
    Draw();
    EXPECT_EQ(platform.renderer.VertexCount(), 20u * 4);
    p->Simulate(1.01f); // everyone's life is over
    EXPECT_EQ(p->ParticleCount(), 0u);

    // Seeded emitters repeat exactly.
    auto* q = NewUIObject("Crumbs", Root())->AddComponent<ParticleEmitter>();
    // p has run before and q has not; after seeding, their bursts must still agree.
    p->SetSeed(42);
    q->SetSeed(42);
    p->Burst(3);
    q->Burst(3);
    Draw();
    auto v = platform.renderer.AllVertices();
    ASSERT_EQ(v.size(), 24u);
    // The first 12 vertices are p's three quads and the next 12 are q's. Subtracting each
    // emitter's position leaves offsets that can be compared.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(v[i].pos - RectOf(p->gameObject())->WorldPosition(),
                  v[12 + i].pos - RectOf(q->gameObject())->WorldPosition());
}

TEST_F(MotionTest, CapturedFramesBecomeSpritesThatFreeTheirTexture) {
    auto shot = FrameCapture::CaptureFrame();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->size, Vec2(1080, 1920));
    EXPECT_TRUE(platform.renderer.textures.count(shot->texture));
    auto* img = NewUIObject("Photo", Root())->AddComponent<UIImage>();
    img->SetSprite(shot);
    // Copied because shot is empty after the reset, while the lookups below still need the id.
    TextureId tex = shot->texture;
    shot.reset();
    EXPECT_TRUE(platform.renderer.textures.count(tex)); // the image still holds it
    img->SetSprite(std::shared_ptr<const Sprite>());
    EXPECT_FALSE(platform.renderer.textures.count(tex));

    auto* box = NewUIObject("Card", Root());
    RectOf(box)->Place({0, 0}, {10, 20}, {100, 50}, {0, 0});
    box->AddComponent<SolidRect>();
    auto card = FrameCapture::CaptureSubtree(box);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->pixels->width, 100);
    EXPECT_EQ(card->pixels->height, 50);
    // Comes last, as the captures above need a renderer.
    platform.withRenderer = false;
    EXPECT_EQ(FrameCapture::CaptureFrame(), nullptr);
}
