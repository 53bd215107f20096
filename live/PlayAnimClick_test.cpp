/*
 * Drives PlayClick() directly on a streamer skeleton with known animation lengths and checks which
 * animation is on track 0 and whether clicks are accepted. The cases cover a single emotion, two
 * emotions, an empty list and an emotion replaced midway.
 */
#include "live/PlayAnimClick.h"

#include "engine/core/Random.h"
#include "live/LiveTestSupport.h"

#include <gtest/gtest.h>

using live_test::LiveFixture;

namespace {

class PlayAnimClickTest : public ::testing::Test {
protected:
    PlayAnimClick* Make(std::vector<EmotionType> list) {
        auto* go = engine::NewUIObject("Streamer", fx.Root());
        skeleton = go->AddComponent<engine::SkeletonGraphic>();
        skeleton->SetSkeletonData(fx.skeletonData);
        auto* click = go->AddComponent<PlayAnimClick>();
        click->_animList = std::move(list);
        return click;
    }
    std::string Current() { return std::string(skeleton->State().CurrentAnimationName(0)); }
    // 0.65 seconds come to 39 frames, just past the 36 of a 0.6 second emotion, so its completion
    // has been handled.
    void FinishEmotion() { fx.Seconds(live_test::kReaction + 0.05f); }

    LiveFixture fx;
    engine::SkeletonGraphic* skeleton = nullptr;
};

TEST_F(PlayAnimClickTest, OneEmotionPlaysOnEveryClick) {
    PlayAnimClick* click = Make({EmotionType::Cute});
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(click->PlayClick());
        EXPECT_EQ(Current(), "Emoji_Cute");
        FinishEmotion();
        EXPECT_EQ(Current(), "Idle");
    }
}

TEST_F(PlayAnimClickTest, TwoEmotionsAlternateAndClicksWaitForTheEnd) {
    // A fixed seed makes the draws repeatable. With two emotions, never repeating the last means
    // strict alternation.
    engine::Random::Seed(7);
    PlayAnimClick* click = Make({EmotionType::Happy, EmotionType::Shock});
    std::string last;
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(click->PlayClick());
        std::string now = Current();
        EXPECT_NE(now, last);
        EXPECT_FALSE(click->PlayClick()) << "a click while an emotion plays is ignored";
        EXPECT_EQ(Current(), now);
        last = now;
        FinishEmotion();
    }
}

TEST_F(PlayAnimClickTest, EmptyListIgnoresClicks) {
    engine::LogCapture log;
    PlayAnimClick* click = Make({});
    // Start(), which logs the warning, runs only once a frame has passed.
    fx.Frames(1);
    EXPECT_TRUE(log.Contains("Animation list is empty!", engine::LogLevel::Warning));
    EXPECT_FALSE(click->PlayClick());
    EXPECT_EQ(click->LastIndex(), -1);
}

TEST_F(PlayAnimClickTest, ReplacedEmotionFreesTheNextClick) {
    PlayAnimClick* click = Make({EmotionType::Cool});
    ASSERT_TRUE(click->PlayClick());
    fx.Frames(2);
    // Two frames into a 36-frame emotion, so the lock can only be released by the entry's end, not
    // its completion.
    skeleton->State().SetAnimation(0, "Mouth_Eat", false); // a bite cuts the emotion short
    fx.Frames(2);
    EXPECT_TRUE(click->CanClick());
    EXPECT_EQ(Current(), "Mouth_Eat") << "the animation that replaced it keeps playing";
}

} // namespace
