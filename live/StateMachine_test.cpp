#include "live/StateMachine.h"

#include "core/MukbangItemSO.h"
#include "live/AfterEatState.h"
#include "live/BeforeEatState.h"
#include "live/CharacterCtrl.h"
#include "live/EatingState.h"
#include "live/IdleState.h"
#include "live/LiveTestSupport.h"
#include "live/SelfieState.h"

#include <gtest/gtest.h>

using engine::Vec2;
using live_test::LiveFixture;

namespace {

constexpr Vec2 kMouth{540, 1200};

// An edible item of any kind the machine knows, counting its bites.
class TestItem : public LiveItemMukbang {
public:
    // The defaults describe a solid cooked dish; MakeItem overwrites kind and drink, and tests may
    // change them later because the getters read them live.
    MukbangItemKind kind = MukbangItemKind::CookedDish;
    bool drink = false;
    engine::Handle<engine::RectTransform> straw;
    int bites = 0;

    MukbangItemKind Kind() const override { return kind; }
    bool IsDrink() const override { return drink; }
    engine::RectTransform* MPoint() const override { return straw.Get(); }
    // Only counts, so the item never finishes and can be bitten as often as a test needs.
    void Consume() override { ++bites; }
    // Sends the touch without a pointer event, so the tests depend on the bus message alone.
    void Press() { PostTouchItem(); }
    void Release() { PostDropItem(); }
};

// Builds one streamer and offers helpers that express distances through the machine's own limits,
// so the tests keep their meaning when those limits are tuned.
class StateMachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* go = engine::NewUIObject("Streamer", fx.Root());
        engine::RectOf(go)->Place({0.5f, 0.5f}, {0, 0}, {400, 600});
        auto* sk = go->AddComponent<engine::SkeletonGraphic>();
        sk->SetSkeletonData(fx.skeletonData);
        character = go->AddComponent<CharacterCtrl>();
        character->_skeleton = sk;
        character->_mouthBone = ""; // the mouth stays where the test puts it
        auto* mouth = engine::NewUIObject("Mouth", go);
        engine::RectOf(mouth)->SetWorldPosition(kMouth);
        character->_mPoint = engine::RectOf(mouth);
        go->AddComponent<IdleState>();
        go->AddComponent<BeforeEatState>();
        eating = go->AddComponent<EatingState>();
        after = go->AddComponent<AfterEatState>();
        go->AddComponent<SelfieState>();
        // Added last, because on enabling the machine looks up CharacterCtrl and the state
        // components on its own object.
        machine = go->AddComponent<StateMachine>();
        skeleton = sk;
        fx.Frames(1);
    }

    TestItem* MakeItem(MukbangItemKind kind, EmotionType emotion = EmotionType::Happy,
                       SoundType sound = SoundType::Eat, bool drink = false) {
        auto* go = engine::NewUIObject("Item", fx.Root());
        auto* item = go->AddComponent<TestItem>();
        item->kind = kind;
        item->drink = drink;
        // Each item gets its own record, so the emotion and sound of one case cannot reach
        // another.
        auto record = std::make_shared<MukbangItemSO>();
        record->Emotion = emotion;
        record->EatSound = sound;
        item->SetItem(record);
        item->_tool = fx.Picture("Tool", go, {540, 300});
        item->straw = engine::RectOf(engine::NewUIObject("Straw", go));
        return item;
    }
    // Puts the item's measured point at `distance` straight below the mouth.
    void HoldAt(TestItem* item, float distance) {
        // Y grows upward: a distance of 52.5 puts the point at (540, 1147.5).
        Vec2 p = kMouth - Vec2{0, distance};
        // Tool and straw go to the same spot, so the distance is right whether the machine
        // measures the pivot or the straw tip. A product drink in Mukbang mode is measured from
        // its top edge and would be off by half its height.
        item->Tool()->Rect()->SetWorldPosition(p);
        item->straw->SetWorldPosition(p);
    }
    // With the default limits of 105 and 260, Near is 52.5, Mid is 182.5 and Far is 520. Far is
    // still within the lean distance of 560.
    float Near() const { return machine->DistanceEating() * 0.5f; }
    float Mid() const { return (machine->DistanceEating() + machine->DistanceBeforeEat()) * 0.5f; }
    float Far() const { return machine->DistanceBeforeEat() * 2; }
    std::string Step(int frames = 1) {
        fx.Frames(frames);
        return machine->CurrentState();
    }
    // Frames until the state changes from `from` (at most `limit`); the new state.
    std::string StepUntilNot(const std::string& from, int limit = 120) {
        // When the limit runs out the old state is returned, so a stuck machine fails the caller's
        // comparison instead of looping forever.
        for (int i = 0; i < limit && machine->CurrentState() == from; ++i)
            fx.Frames(1);
        return machine->CurrentState();
    }

    LiveFixture fx;
    CharacterCtrl* character = nullptr;
    StateMachine* machine = nullptr;
    EatingState* eating = nullptr;
    AfterEatState* after = nullptr;
    engine::SkeletonGraphic* skeleton = nullptr;
};

TEST_F(StateMachineTest, StartsIdleWithEveryStateRegistered) {
    EXPECT_EQ(machine->CurrentState(), "idle");
    EXPECT_EQ(character->CurrentAnimation(), "Idle");
    for (const char* s : {"idle", "before-eat", "eating", "after-eat", "selfie"})
        EXPECT_NE(machine->GetState(s), nullptr) << s;
    // An unknown name gives null rather than adding an entry to the map.
    EXPECT_EQ(machine->GetState("dance"), nullptr);
    EXPECT_GT(machine->DistanceBeforeEat(), machine->DistanceEating());
}

// From idle, one frame after the item is placed (and pressed or not).
struct IdleCase {
    const char* name;
    bool held;
    int distance; // 0 near, 1 mid, 2 far
    MukbangItemKind kind;
    const char* expected;
};

TEST_F(StateMachineTest, FromIdleByHoldDistanceAndKind) {
    const IdleCase cases[] = {
        {"not held, near", false, 0, MukbangItemKind::CookedDish, "idle"},
        {"held, far", true, 2, MukbangItemKind::CookedDish, "idle"},
        {"held dish, mid", true, 1, MukbangItemKind::CookedDish, "before-eat"},
        {"held dish, near", true, 0, MukbangItemKind::CookedDish, "before-eat"},
        {"held product, mid", true, 1, MukbangItemKind::Product, "before-eat"},
        {"held compartment, mid", true, 1, MukbangItemKind::Compartment, "before-eat"},
        {"held other item, none before", true, 0, MukbangItemKind::Other, "idle"},
    };
    for (const auto& c : cases) {
        // The old machine must go before SetUp builds another, or both would listen for the same
        // touch. SetUp then points the members at the new streamer on the same canvas.
        engine::GameObject::DestroyImmediate(machine->gameObject());
        SetUp(); // a fresh streamer per case
        TestItem* item = MakeItem(c.kind);
        HoldAt(item, c.distance == 0 ? Near() : c.distance == 1 ? Mid() : Far());
        if (c.held) item->Press();
        // Even food at the lips reaches only before-eat in the first frame, as idle does not lead
        // straight to eating.
        EXPECT_EQ(Step(), c.expected) << c.name;
        if (c.kind == MukbangItemKind::Other && c.held) {
            EXPECT_FALSE(machine->IsSelectItem) << "an unknown item counts as nothing held";
        }
        // Removed so that no item of an earlier case stays on the canvas.
        engine::GameObject::DestroyImmediate(item->gameObject());
    }
}

TEST_F(StateMachineTest, UnknownItemKeepsTheEarlierItem) {
    TestItem* dish = MakeItem(MukbangItemKind::CookedDish);
    TestItem* other = MakeItem(MukbangItemKind::Other);
    dish->Press();
    // Releasing clears the hold flag but leaves the dish as the known item, which is the
    // precondition for this case.
    dish->Release();
    HoldAt(dish, Mid());
    HoldAt(other, Far());
    // The touch sets the hold flag, and the Other kind replaces no item. Since the dish is still
    // known, the flag stays set.
    other->Press();
    EXPECT_TRUE(machine->IsSelectItem);
    EXPECT_EQ(machine->MukbangItem(), dish);
    // The dish is at 182.5 and the touched item at 520, so the mouth opens only if the dish is the
    // one measured.
    EXPECT_EQ(Step(), "before-eat") << "distances refer to the earlier item";
}

TEST_F(StateMachineTest, MouthStaysOpenUntilReleasedOrAtTheLips) {
    TestItem* dish = MakeItem(MukbangItemKind::CookedDish);
    dish->Press();
    HoldAt(dish, Mid());
    EXPECT_EQ(Step(), "before-eat");
    EXPECT_EQ(character->CurrentAnimation(), "Mouth_Open");
    HoldAt(dish, Far());
    // Distance alone does not close the mouth again; ten frames far away change nothing until the
    // release.
    EXPECT_EQ(Step(10), "before-eat");
    dish->Release();
    EXPECT_EQ(Step(), "idle");
}

TEST_F(StateMachineTest, FoodHeldAtTheMouthIsBittenOncePerApproach) {
    TestItem* dish = MakeItem(MukbangItemKind::CookedDish, EmotionType::Spicy, SoundType::Noodle);
    dish->Press();
    HoldAt(dish, Near());
    EXPECT_EQ(Step(), "before-eat");
    EXPECT_EQ(Step(), "eating");
    // A solid bite is counted on entering the state, not at the end of the animation.
    EXPECT_EQ(dish->bites, 1);
    EXPECT_EQ(character->CurrentAnimation(), "Mouth_Noodle");
    EXPECT_EQ(StepUntilNot("eating"), "idle") << "bite over, still held";
    // The dish has not moved, yet a second bite follows: after the pass through idle, food still
    // at the lips starts a new approach.
    EXPECT_EQ(Step(), "before-eat");
    EXPECT_EQ(Step(), "eating");
    EXPECT_EQ(dish->bites, 2);
}

TEST_F(StateMachineTest, ReleasingDuringABiteFinishesItThenReacts) {
    TestItem* dish = MakeItem(MukbangItemKind::CookedDish, EmotionType::Spicy);
    dish->Press();
    HoldAt(dish, Near());
    // The first frame opens the mouth and the second starts the bite.
    Step(2);
    ASSERT_EQ(machine->CurrentState(), "eating");
    dish->Release();
    // The release only clears the hold flag; the flag decides where the machine goes once the bite
    // is over, here to after-eat instead of idle.
    EXPECT_EQ(Step(5), "eating") << "the bite plays to its end";
    EXPECT_EQ(StepUntilNot("eating"), "after-eat");
    EXPECT_EQ(character->CurrentAnimation(), "Emoji_Spicy");
    EXPECT_EQ(StepUntilNot("after-eat"), "idle");
    EXPECT_EQ(character->CurrentAnimation(), "Idle");
    // Neither the release nor the reaction adds a bite.
    EXPECT_EQ(dish->bites, 1);
}

TEST_F(StateMachineTest, DrinkDishIsSippedWhileTheStrawStaysAtTheLips) {
    TestItem* cup =
        MakeItem(MukbangItemKind::CookedDish, EmotionType::Burp, SoundType::Drink, true);
    cup->Press();
    HoldAt(cup, Near());
    Step(2);
    ASSERT_EQ(machine->CurrentState(), "eating");
    EXPECT_EQ(cup->bites, 0) << "a drink sips from the next frame";
    // Three sips in a row, never through idle.
    for (int sip = 1; sip <= 3; ++sip) {
        // Each sip may take up to 60 frames, and every frame on the way must still be in eating,
        // which shows that sips follow one another without leaving the state.
        for (int i = 0; i < 60 && cup->bites < sip; ++i)
            EXPECT_EQ(Step(), "eating");
        EXPECT_EQ(cup->bites, sip);
        EXPECT_EQ(character->CurrentAnimation(), "Mouth_Drink");
    }
    // Taken away from the lips while held: she waits again instead of sipping on.
    HoldAt(cup, Far());
    EXPECT_EQ(StepUntilNot("eating"), "idle");
    // The count is taken after the state has ended, so a last sip on the way out is allowed but
    // none after it.
    int sips = cup->bites;
    Step(30);
    EXPECT_EQ(cup->bites, sips);
    EXPECT_EQ(machine->CurrentState(), "idle");
}

TEST_F(StateMachineTest, ReleasedDrinkReacts) {
    TestItem* cup =
        MakeItem(MukbangItemKind::CookedDish, EmotionType::Burp, SoundType::Drink, true);
    cup->Press();
    HoldAt(cup, Near());
    // Two frames reach eating and the third executes it once, so the release comes while the drink
    // is in progress.
    Step(3);
    cup->Release();
    EXPECT_EQ(StepUntilNot("eating"), "after-eat");
    EXPECT_EQ(character->CurrentAnimation(), "Emoji_Burp");
}

TEST_F(StateMachineTest, DrinkDishIsMeasuredFromItsStraw) {
    TestItem* cup =
        MakeItem(MukbangItemKind::CookedDish, EmotionType::Burp, SoundType::Drink, true);
    cup->Press();
    // Tool and straw are set far apart, 520 and 52.5 from the mouth, so the result tells which of
    // them was measured.
    cup->Tool()->Rect()->SetWorldPosition(kMouth - Vec2{0, Far()});
    cup->straw->SetWorldPosition(kMouth - Vec2{0, Near()});
    EXPECT_NEAR(machine->Distance(), Near(), 0.01f);
    DataCache::LiveStreamMode = LiveStreamMode::Mukbang; // straws belong to cooked drinks only
    // In this mode a cooked dish falls through to the tool's pivot.
    EXPECT_NEAR(machine->Distance(), Far(), 0.01f);
}

TEST_F(StateMachineTest, ProductDrinkIsMeasuredFromTheTopOfItsPicture) {
    DataCache::LiveStreamMode = LiveStreamMode::Mukbang;
    TestItem* bottle =
        MakeItem(MukbangItemKind::Product, EmotionType::Fresh, SoundType::Drink, true);
    bottle->Press();
    bottle->Tool()->Rect()->SetWorldPosition(kMouth - Vec2{0, 300}); // 100 tall: top at 250
    // The pivot is in the middle of the picture, so the top edge is 50 above it: 300 - 50 = 250.
    EXPECT_NEAR(machine->Distance(), 250, 0.01f);
    bottle->drink = false;
    // A solid product is measured from its pivot, so the same position now gives 300.
    EXPECT_NEAR(machine->Distance(), 300, 0.01f);
}

TEST_F(StateMachineTest, ProductIsBittenAndCompartmentIsNot) {
    DataCache::LiveStreamMode = LiveStreamMode::Mukbang;
    TestItem* product = MakeItem(MukbangItemKind::Product, EmotionType::Cool);
    product->Press();
    HoldAt(product, Near());
    Step(2);
    EXPECT_EQ(product->bites, 1);
    product->Release();
    EXPECT_EQ(StepUntilNot("eating"), "after-eat");
    EXPECT_EQ(character->CurrentAnimation(), "Emoji_Cool");
    // The reaction must end first, because a new approach starts from idle.
    StepUntilNot("after-eat");

    TestItem* tray = MakeItem(MukbangItemKind::Compartment);
    tray->Press();
    HoldAt(tray, Near());
    // Ten frames are well beyond the two a dish needs to be bitten.
    Step(10);
    EXPECT_EQ(tray->bites, 0) << "the canteen eats its compartments with its own machine";
}

TEST_F(StateMachineTest, ReactionByEmotionAndSessionKind) {
    struct Case {
        LiveStreamMode mode;
        MukbangItemKind kind;
        EmotionType emotion;
        EmotionType expected;
    };
    // An item's own emotion counts only where its kind belongs to the session: cooked dishes in
    // Cook and products in Mukbang. The other pairs listed give Happy, whatever the record says.
    const Case cases[] = {
        {LiveStreamMode::Cook, MukbangItemKind::CookedDish, EmotionType::Sour, EmotionType::Sour},
        {LiveStreamMode::Cook, MukbangItemKind::Product, EmotionType::Sour, EmotionType::Happy},
        {LiveStreamMode::Mukbang, MukbangItemKind::Product, EmotionType::Cute, EmotionType::Cute},
        {LiveStreamMode::Mukbang, MukbangItemKind::CookedDish, EmotionType::Cute,
         EmotionType::Happy},
        {LiveStreamMode::Canteen, MukbangItemKind::Compartment, EmotionType::Sour,
         EmotionType::Happy},
    };
    for (const auto& c : cases) {
        DataCache::LiveStreamMode = c.mode;
        TestItem* item = MakeItem(c.kind, c.emotion);
        EXPECT_EQ(AfterEatState::EmotionFor(item), c.expected);
    }
    EXPECT_EQ(AfterEatState::EmotionFor(nullptr), EmotionType::Happy);
    EXPECT_EQ(ReactionAnimation(EmotionType::None), "Idle");
    EXPECT_EQ(ReactionAnimation(EmotionType::Blow), "Emoji_Blow");
    EXPECT_EQ(ReactionAnimation(EmotionType::Spicy), "Emoji_Spicy");
    // A value without a reaction of its own falls back to Idle, as None does.
    EXPECT_EQ(ReactionAnimation(static_cast<EmotionType>(17)), "Idle");
    EXPECT_EQ(MouthAnimation(SoundType::Noodle), "Mouth_Noodle");
    EXPECT_EQ(MouthAnimation(SoundType::Drink), "Mouth_Drink");
    // Crunchy has no mouth animation to itself and shares the general eating one.
    EXPECT_EQ(MouthAnimation(SoundType::Crunchy), "Mouth_Eat");
}

// An item without emotion reacts with one pass of "Idle"; a camera flash may replace that pass.
TEST_F(StateMachineTest, FlashReplacingAnIdleReactionEndsAfterEat) {
    TestItem* dish = MakeItem(MukbangItemKind::CookedDish, EmotionType::None);
    dish->Press();
    HoldAt(dish, Near());
    Step(2);
    dish->Release();
    ASSERT_EQ(StepUntilNot("eating"), "after-eat");
    ASSERT_EQ(character->CurrentAnimation(), "Idle");
    // The flash is accepted because Idle is what plays, even though the machine is in after-eat.
    // The pose then replaces the very animation the state is waiting for.
    ASSERT_NE(character->PlayAnimFlash(false), nullptr);
    EXPECT_EQ(Step(2), "idle") << "the interrupted reaction must not leave her stuck";
    // Going back to idle must not restart the Idle animation over the pose.
    EXPECT_TRUE(character->IsFlashPosing()) << "the flash pose keeps its moment";
}

TEST_F(StateMachineTest, IdleReactionCompletesBackToIdle) {
    TestItem* dish = MakeItem(MukbangItemKind::CookedDish, EmotionType::None);
    dish->Press();
    HoldAt(dish, Near());
    Step(2);
    dish->Release();
    ASSERT_EQ(StepUntilNot("eating"), "after-eat");
    // Without a flash the single pass of Idle must end by itself; if it looped, the wait would run
    // out in after-eat.
    EXPECT_EQ(StepUntilNot("after-eat"), "idle");
}

TEST_F(StateMachineTest, FlashPosesOnlyWhileIdle) {
    EXPECT_NE(character->PlayAnimFlash(false), nullptr);
    std::string pose(character->CurrentAnimation());
    EXPECT_TRUE(pose.starts_with("Emoji_")) << pose;
    // The first pose has replaced Idle, so a second flash is refused instead of cutting it short.
    EXPECT_EQ(character->PlayAnimFlash(false), nullptr) << "not idle any more";
}

TEST_F(StateMachineTest, HungryStreamerLicksHerLips) {
    // Five seconds at 60 frames each, plus two frames so the limit is surely passed.
    Step(static_cast<int>(5 * 60) + 2);
    EXPECT_EQ(character->CurrentAnimation(), "Emoji_Licklips");
    // Waits slightly longer than the reaction lasts; the lick is played within idle, so the
    // machine's state does not change.
    fx.Seconds(live_test::kReaction + 0.05f);
    EXPECT_EQ(character->CurrentAnimation(), "Idle");
    EXPECT_EQ(machine->CurrentState(), "idle");
}

TEST_F(StateMachineTest, DeactivationForgetsTheHeldItemAndStopsListening) {
    TestItem* dish = MakeItem(MukbangItemKind::CookedDish);
    dish->Press();
    ASSERT_EQ(machine->MukbangItem(), dish);
    // Deactivating runs OnDisable, which drops the item and both subscriptions.
    machine->gameObject()->SetActive(false);
    EXPECT_EQ(machine->MukbangItem(), nullptr);
    EXPECT_EQ(machine->LiveMukbang(), dish) << "the cooked dish is remembered";
    EXPECT_EQ(fx.bus->ListenerCount(ObserverTopics::TouchItem), 0u);
    machine->gameObject()->SetActive(true);
    // The dish was never released, so the flag was still set when she was switched off; enabling
    // has to clear it.
    EXPECT_FALSE(machine->IsSelectItem);
    EXPECT_EQ(machine->CurrentState(), "idle");
}

TEST_F(StateMachineTest, LeansInAsFoodComesNear) {
    TestItem* dish = MakeItem(MukbangItemKind::CookedDish);
    dish->Press();
    // At 610 the formula gives (560 - 610) / 455, about -0.11, and a negative target must leave
    // her upright.
    HoldAt(dish, machine->_distanceLean + 50);
    Step(20);
    EXPECT_FLOAT_EQ(character->Lean(), 0);
    // At 182.5 the target is (560 - 182.5) / 455, about 0.83. The check asks only for more than
    // 0.3, leaving room for a lean that is still moving.
    HoldAt(dish, Mid());
    Step(20);
    float mid = character->Lean();
    EXPECT_GT(mid, 0.3f);
    dish->Release();
    // After the release the target is 0 although the dish is still near, so the lean must shrink.
    Step(60);
    EXPECT_LT(character->Lean(), mid);
}

} // namespace
