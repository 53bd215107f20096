/*
 * Drives StepItemMukbang through direct pointer calls and Consume, then checks its pictures, its
 * tool and what it posts on the bus. An item from MakeItem has to pass Init with a record and an
 * ingredient list before it can be eaten. The touches and drops logs gather posts from every item
 * in a test, so tests that count posts after earlier activity clear them first.
 */
#include "live/ItemMukbang.h"

#include "core/CookMukbangItemSO.h"
#include "live/LiveTestSupport.h"
#include "live/StepItemMukbang.h"

#include <gtest/gtest.h>

using engine::PointerEventData;
using engine::Vec2;
using live_test::BusLog;
using live_test::LiveFixture;

namespace {

// Steps run from the last bite's picture to the whole food, so the whole one goes last. An empty
// tool name means the food itself is lifted. Cute differs from the Happy an item reports without a
// record, which lets a test see that the record was taken.
std::shared_ptr<CookMukbangItemSO> Record(std::vector<std::string> steps, std::string tool = "") {
    auto r = std::make_shared<CookMukbangItemSO>();
    r->name = "test";
    r->Steps = std::move(steps);
    r->Tool = std::move(tool);
    r->Emotion = EmotionType::Cute;
    return r;
}

// GoogleTest builds a new fixture object for each test, so both logs start empty.
class ItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        fx.bus->AddObserver(ObserverTopics::TouchItem, {&touches, &BusLog::Heard});
        fx.bus->AddObserver(ObserverTopics::OnDropItem, {&drops, &BusLog::Heard});
    }
    // Returns an item that has not been through Init. Icon and tool share a parent and a size, so
    // their anchored positions can be compared directly.
    StepItemMukbang* MakeItem() {
        auto* go = engine::NewUIObject("Food", fx.Root());
        engine::RectOf(go)->Place({0.5f, 0.5f}, {0, 0}, {300, 300});
        auto* item = go->AddComponent<StepItemMukbang>();
        item->_icon = fx.Picture("Icon", go, {540, 400});
        item->_tool = fx.Picture("Tool", go, {540, 400});
        return item;
    }
    // The handlers take the event by non-const reference, so callers store the result in a
    // variable instead of passing it straight in.
    PointerEventData At(Vec2 p) {
        PointerEventData e;
        e.position = p;
        return e;
    }
    bool IconShown(StepItemMukbang* item) { return item->Icon()->gameObject()->ActiveSelf(); }
    bool ToolShown(StepItemMukbang* item) { return item->Tool()->gameObject()->ActiveSelf(); }

    LiveFixture fx;
    BusLog touches, drops;
    // Empty but not null: Init accepts a dish without ingredients and refuses a missing list.
    StepItemMukbang::DecorList noDecor;
};

TEST_F(ItemTest, InitNeedsARecordAndAnIngredientList) {
    StepItemMukbang* item = MakeItem();
    // Step 2 and the done flag are set beforehand so that a refused Init which had already reset
    // something would show.
    item->SetCurStep(2);
    item->SetIsDone(true);
    EXPECT_FALSE(item->Init(Record({"a_1", "a_2"}), nullptr));
    EXPECT_FALSE(item->Init(nullptr, &noDecor));
    EXPECT_EQ(item->CurStep(), 2);
    EXPECT_TRUE(item->IsDone());
    EXPECT_EQ(item->GetEmotion(), EmotionType::Happy) << "no record yet";
    EXPECT_TRUE(item->Init(Record({"a_1", "a_2"}), &noDecor));
    EXPECT_EQ(item->CurStep(), 0);
    EXPECT_FALSE(item->IsDone());
    EXPECT_EQ(item->GetEmotion(), EmotionType::Cute);
    EXPECT_EQ(item->Kind(), MukbangItemKind::CookedDish);
}

// Bites per record: every picture is a bite, except a leftover, which stays on the table.
TEST_F(ItemTest, BitesFollowThePictures) {
    struct Case {
        std::vector<std::string> steps;
        int bites;
        bool leftover;
    };
    // With a leftover, the first picture is not a bite: the cup has five pictures and four bites,
    // going from cup_4 down to cup_1 and ending on cup_99. Without one, four donut pictures are
    // four bites and nothing remains.
    const Case cases[] = {
        {{"donut_1", "donut_2", "donut_3", "donut_4"}, 4, false},
        {{"cup_99", "cup_1", "cup_2", "cup_3", "cup_4"}, 4, true},
        {{"nugget_1"}, 1, false},
    };
    for (const auto& c : cases) {
        StepItemMukbang* item = MakeItem();
        int done = 0;
        item->onDone = [&done, item](ItemMukbang* it) {
            EXPECT_EQ(it, item);
            ++done;
        };
        ASSERT_TRUE(item->Init(Record(c.steps), &noDecor));
        EXPECT_EQ(item->BitesToFinish(), c.bites);
        EXPECT_EQ(item->CurrentPicture(), c.steps.back()) << "whole at first";
        for (int b = 1; b <= c.bites; ++b) {
            EXPECT_FALSE(item->IsDone());
            item->Consume();
            EXPECT_EQ(item->CurStep(), b);
        }
        EXPECT_TRUE(item->IsDone());
        EXPECT_EQ(done, 1);
        // The log keeps growing from case to case, so only its last entry belongs to this item.
        EXPECT_EQ(drops.items.back(), item) << "a finished item posts its own release";
        EXPECT_EQ(IconShown(item), c.leftover);
        if (c.leftover) {
            EXPECT_EQ(LiveFixture::SpriteOf(item->Icon()), c.steps.front());
        }
        EXPECT_FALSE(ToolShown(item));
        // One bite too many must change neither the step nor the callback count.
        item->Consume();
        EXPECT_EQ(done, 1) << "onDone runs once";
        EXPECT_EQ(item->CurStep(), c.bites);
    }
}

TEST_F(ItemTest, PressLiftsReleaseRestores) {
    StepItemMukbang* item = MakeItem();
    ASSERT_TRUE(item->Init(Record({"d_1", "d_2", "d_3"}), &noDecor));
    auto down = At({700, 900});
    item->OnPointerDown(down);
    ASSERT_EQ(touches.items.size(), 1u);
    EXPECT_EQ(touches.items[0], item);
    EXPECT_TRUE(ToolShown(item));
    EXPECT_FALSE(IconShown(item)) << "held by hand: the food leaves the table";
    // The press at (700, 900) with the default offset of 90 should put the tool at (700, 990).
    Vec2 toolAt = item->Tool()->Rect()->WorldPosition();
    EXPECT_NEAR(toolAt.x, 700, 0.01f);
    EXPECT_NEAR(toolAt.y, 900 + item->_heightOffset, 0.01f);
    auto drag = At({300, 1000});
    item->OnDrag(drag);
    EXPECT_NEAR(item->Tool()->Rect()->WorldPosition().x, 300, 0.01f) << "no lag behind the finger";
    EXPECT_EQ(LiveFixture::SpriteOf(item->Tool()), "d_3");
    // One bite takes d_3 to d_2 without a new press, and the release below must bring that same
    // picture back to the table.
    item->Consume();
    EXPECT_EQ(LiveFixture::SpriteOf(item->Tool()), "d_2") << "the food shrinks in the hand";
    EXPECT_TRUE(ToolShown(item)) << "a finger kept at the mouth is served the next bite";
    item->OnPointerUp(down);
    EXPECT_EQ(drops.items.size(), 1u);
    EXPECT_TRUE(IconShown(item));
    EXPECT_FALSE(ToolShown(item));
    EXPECT_EQ(item->CurrentPicture(), "d_2");
    EXPECT_EQ(LiveFixture::SpriteOf(item->Icon()), "d_2");
}

// With a utensil the tool keeps its own picture and the bites show on the icon instead: bowl_2 at
// first, bowl_1 after one bite, bowl_99 after the second.
TEST_F(ItemTest, UtensilIsLiftedAndTheDishStays) {
    StepItemMukbang* item = MakeItem();
    ASSERT_TRUE(item->Init(Record({"bowl_99", "bowl_1", "bowl_2"}, "chopsticks"), &noDecor));
    EXPECT_TRUE(item->HasUtensil());
    auto down = At({540, 800});
    item->OnPointerDown(down);
    EXPECT_TRUE(IconShown(item));
    EXPECT_TRUE(ToolShown(item));
    EXPECT_EQ(LiveFixture::SpriteOf(item->Tool()), "chopsticks");
    item->Consume();
    EXPECT_EQ(LiveFixture::SpriteOf(item->Icon()), "bowl_1") << "the bowl empties on the table";
    item->Consume();
    EXPECT_TRUE(item->IsDone());
    EXPECT_EQ(LiveFixture::SpriteOf(item->Icon()), "bowl_99") << "the empty bowl stays";
}

TEST_F(ItemTest, FinishedItemIgnoresEveryTouch) {
    StepItemMukbang* item = MakeItem();
    ASSERT_TRUE(item->Init(Record({"n_1"}), &noDecor));
    item->Consume();
    ASSERT_TRUE(item->IsDone());
    // The last bite posted a release of its own, so the logs are emptied to leave only what the
    // touches below cause.
    touches.items.clear();
    drops.items.clear();
    Vec2 before = item->Tool()->Rect()->WorldPosition();
    auto e = At({100, 100});
    item->OnPointerDown(e);
    item->OnDrag(e);
    item->OnPointerUp(e);
    EXPECT_TRUE(touches.items.empty());
    EXPECT_TRUE(drops.items.empty());
    EXPECT_EQ(item->Tool()->Rect()->WorldPosition(), before);
    EXPECT_FALSE(item->CanPick());
    EXPECT_FALSE(item->CanDrag());
}

TEST_F(ItemTest, BlockPickFreezesEveryItemAndIsClearedBySessions) {
    StepItemMukbang* a = MakeItem();
    StepItemMukbang* b = MakeItem();
    ASSERT_TRUE(a->Init(Record({"x_1", "x_2"}), &noDecor));
    ASSERT_TRUE(b->Init(Record({"y_1", "y_2"}), &noDecor));
    auto down = At({540, 800});
    // Pressed before the block is set, so b has an active tool and only BlockPick can be what
    // refuses its drag.
    b->OnPointerDown(down); // b's tool is up
    // The flag is static and holds for every item at once; it outlives this test unless cleared,
    // as happens further down.
    ItemMukbang::BlockPick = true;
    for (StepItemMukbang* it : {a, b}) {
        EXPECT_FALSE(it->CanPick());
        EXPECT_FALSE(it->CanDrag());
    }
    Vec2 before = a->Tool()->Rect()->WorldPosition();
    touches.items.clear();
    auto e = At({100, 1500});
    a->OnPointerDown(e);
    a->OnDrag(e);
    EXPECT_EQ(a->Tool()->Rect()->WorldPosition(), before) << "the tool does not move";
    EXPECT_FALSE(ToolShown(a));
    // The block stops the lifting, not the post: a's press is still announced once, and its drag
    // adds nothing.
    EXPECT_EQ(touches.items.size(), 1u) << "the streamer still hears the touch";
    b->OnDrag(e);
    // Still at the 540 of the first press, although the drag pointed at 100. The same event moves
    // the tool once the block is cleared.
    EXPECT_NEAR(b->Tool()->Rect()->WorldPosition().x, 540, 0.01f);

    // A session left during its intro leaves the block set; the next one clears it when shown.
    ItemMukbang::ClearBlockPick();
    EXPECT_FALSE(ItemMukbang::BlockPick);
    EXPECT_TRUE(a->CanPick());
    b->OnDrag(e);
    EXPECT_NEAR(b->Tool()->Rect()->WorldPosition().x, 100, 0.01f);
}

TEST_F(ItemTest, ToolPopsInAndHidesBackOnTheIcon) {
    StepItemMukbang* item = MakeItem();
    ASSERT_TRUE(item->Init(Record({"x_1", "x_2"}), &noDecor));
    auto down = At({200, 200});
    item->OnPointerDown(down);
    // Read before any frame has run, so the pop-in is still at its starting scale.
    EXPECT_FLOAT_EQ(item->Tool()->Rect()->LocalScale().x, 0);
    // The extra 0.05 s carries the clock past the end of the tween, where OutBack has come back
    // from its overshoot to exactly 1.
    fx.Seconds(item->_scaleTime + 0.05f);
    EXPECT_NEAR(item->Tool()->Rect()->LocalScale().x, 1, 1e-4);
    // The press left the tool above the finger, so the positions match only if hiding moves it
    // back.
    item->HideTool();
    EXPECT_EQ(item->Tool()->Rect()->AnchoredPosition(), item->Icon()->Rect()->AnchoredPosition());
}

} // namespace
