/*
 * Drives the tear-open bag and the table box by calling their handlers directly, then checks
 * animation time, visibility and counters. TearTest builds the real bag layout and counts OnOpen
 * calls while made-up pointer events pull the strip. TableBoxTest wires a small box by hand and
 * taps it. Both take their items by id from the list the shared fixture loads.
 */
#include "modes/blindbag/BlindBag.h"

#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "modes/blindbag/BlindBagItemCtrl.h"
#include "modes/blindbag/BlindBagTest.h"
#include "ui/SpringCtrl.h"

namespace {

class TearTest : public BlindBagTest {
protected:
    void SetUp() override {
        BlindBagTest::SetUp();
        bag = BuildBlindBag(canvas);
        bag->OnOpen = [this] { ++opened; };
        Frames(1);
        bag->Init(Item(6).get()); // a main dish
    }
    // A pointer at the given height above the strip's resting place, in canvas units.
    engine::PointerEventData At(float below) {
        // The argument is subtracted from the resting height, so a larger value points lower:
        // At(100) is 100 units under dragOrigin.
        engine::PointerEventData e;
        e.position =
            engine::RectOf(bag->gameObject())->LocalToWorld({0, bag->dragOrigin.y - below});
        return e;
    }
    void Press() {
        auto e = At(0);
        bag->OnPointerDown(e);
    }
    // Runs a frame after the drag, so the checks that follow see the state after an engine update.
    void DragTo(float below) {
        auto e = At(below);
        bag->OnDrag(e);
        Frames(1);
    }
    void Release() {
        auto e = At(0);
        bag->OnPointerUp(e);
    }
    // Gives -1 for an empty track, which can't be mistaken for the 0 expected after Init.
    float AnimTime() {
        auto* entry = bag->_bagImg->State().GetCurrent(0);
        return entry ? entry->TrackTime() : -1;
    }
    BlindBag* bag = nullptr;
    int opened = 0;
};

TEST_F(TearTest, DraggingTheStripDownScrubsTheTearAndOpensAtTheThreshold) {
    const float full = bag->dragThreshold;
    // Fetched once and read again after the bag opens, so the test also relies on the tear staying
    // on this one track entry.
    auto* entry = bag->_bagImg->State().GetCurrent(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->TimeScale, 0) << "frozen until torn";
    EXPECT_EQ(bag->_bagImg->GetSkeleton().GetSkin() ? bag->_bagImg->GetSkeleton().GetSkin()->Name()
                                                    : "",
              "blindbox_1");
    Press();
    EXPECT_FALSE(bag->_tutHolder->ActiveSelf());
    // The layout sets the threshold to 420, so this pull is 105 units; the one back up goes to 42
    // and must not undo the tear.
    DragTo(full * 0.25f);
    EXPECT_NEAR(bag->Progress(), 0.25f, 1e-3f);
    EXPECT_NEAR(AnimTime(), 0.25f * entry->Duration(), 1e-3f);
    DragTo(full * 0.1f); // back up: ignored
    EXPECT_NEAR(bag->Progress(), 0.25f, 1e-3f);
    EXPECT_EQ(opened, 0);
    // 415.8 of 420 units: just short of the threshold, the bag must still be closed and the food
    // hidden.
    DragTo(full * 0.99f);
    EXPECT_FALSE(bag->IsOpen);
    EXPECT_FALSE(bag->_foodIcon->gameObject()->ActiveSelf());
    DragTo(full + 30);
    EXPECT_TRUE(bag->IsOpen);
    EXPECT_FALSE(bag->IsDragging());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(entry->TimeScale, 4) << "the rest of the tear plays out fast";
    EXPECT_TRUE(bag->_foodIcon->gameObject()->ActiveSelf());
    // Carries on with the same finger and then with a fresh press, since either could fire OnOpen
    // a second time.
    DragTo(full + 200);
    Release();
    Press();
    DragTo(full + 300);
    EXPECT_EQ(opened, 1) << "an open bag ignores the pointer";
    Seconds(0.6f);
    EXPECT_NEAR(bag->_foodRect->LocalScale().x, bag->foodScale, 1e-3f) << "the food grew in";
}

TEST_F(TearTest, AHalfTornBagKeepsItsPoseOnReleaseAndTheNextPullCarriesOn) {
    const float full = bag->dragThreshold;
    Press();
    DragTo(full * 0.5f);
    const float half = AnimTime();
    Release();
    EXPECT_FALSE(bag->IsDragging());
    EXPECT_TRUE(bag->_tutHolder->ActiveSelf()) << "the hint comes back";
    Frames(10);
    EXPECT_NEAR(bag->Progress(), 0.5f, 1e-3f);
    EXPECT_NEAR(AnimTime(), half, 1e-3f) << "the half-torn pose stays";
    DragTo(full); // no press: not dragging
    EXPECT_EQ(opened, 0);
    Press();
    // The press landed at the resting height, not at the half-torn strip. 126 units is still short
    // of the 210 already torn, so progress holds at 0.5 until the finger gets past that point.
    DragTo(full * 0.3f); // above where the strip is now
    EXPECT_NEAR(bag->Progress(), 0.5f, 1e-3f);
    DragTo(full * 1.01f);
    EXPECT_EQ(opened, 1);
}

TEST_F(TearTest, InitSetsTheLookOfTheKindAndStartsOverClearBlocksInput) {
    // One item id for each of the three skins.
    const std::pair<int, const char*> looks[] = {
        {0, "blindbox_2"}, {7, "blindbox_1"}, {13, "blindbox_3"}};
    // Each pass tears the bag open before Init, so the reset is checked on an open bag and not on
    // a fresh one. Three passes leave the counter at 3, the value that must still stand after
    // Clear.
    for (auto [id, skin] : looks) {
        SCOPED_TRACE(id);
        Press();
        DragTo(bag->dragThreshold * 2);
        ASSERT_TRUE(bag->IsOpen);
        bag->Init(Item(id).get());
        EXPECT_FALSE(bag->IsOpen);
        EXPECT_NEAR(bag->Progress(), 0, 1e-3f);
        EXPECT_NEAR(AnimTime(), 0, 1e-3f);
        EXPECT_FALSE(bag->_foodIcon->gameObject()->ActiveSelf());
        EXPECT_TRUE(bag->_tutHolder->ActiveSelf());
        EXPECT_EQ(bag->_bagImg->GetSkeleton().GetSkin()->Name(), skin);
    }
    bag->Clear();
    Press();
    DragTo(bag->dragThreshold * 2);
    EXPECT_EQ(opened, 3) << "nothing tears after Clear";
}

class TableBoxTest : public BlindBagTest {
protected:
    void SetUp() override {
        BlindBagTest::SetUp();
        auto* go = engine::NewUIObject("Box", canvas);
        // The skeleton is on a child, so hiding the box leaves the object that carries
        // BlindBagItemCtrl active.
        auto* skel = engine::NewUIObject("BlindBox", go);
        box = go->AddComponent<BlindBagItemCtrl>();
        auto* g = skel->AddComponent<engine::SkeletonGraphic>();
        g->SetSkeletonData(BlindBagItemCtrl::Skeleton);
        box->_blindBox = g;
        skel->AddComponent<SpringCtrl>();
        box->_blindEffect = engine::NewUIObject("Glow", go);
        Frames(1);
    }
    BlindBagItemCtrl* box = nullptr;
};

TEST_F(TableBoxTest, OpensOnTheTapThatReachesTheCountAndOnlyWhenPickingIsAllowed) {
    // With 3 needed and 5 given, the last two taps fall on an opening box and must not count as
    // another opening. Needs of 0 and -2 open on the first tap. In the blocked case four taps
    // would be plenty for a need of 2, yet none is counted.
    struct Case {
        int need;
        bool blocked;
        int taps;
        bool open;
    } const cases[] = {{3, false, 2, false}, {3, false, 3, true}, {3, false, 5, true},
                       {1, false, 1, true},  {0, false, 1, true}, {-2, false, 1, true},
                       {2, true, 4, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.need << " taps needed, " << c.taps << " given");
        box->_numTapToOpen = c.need;
        // Init closes the box and sets the tap count back to zero, so no case inherits taps from
        // the one before.
        ASSERT_TRUE(box->Init(Item(3).get()));
        EXPECT_FALSE(box->IsOpen);
        EXPECT_TRUE(box->_blindBox->gameObject()->ActiveSelf());
        ItemMukbang::BlockPick = c.blocked;
        int opens = 0;
        // OnTapBox returns true just for the tap that opens, so the sum is the number of openings.
        for (int i = 0; i < c.taps; ++i)
            opens += box->OnTapBox();
        EXPECT_EQ(box->IsOpen, c.open);
        EXPECT_EQ(opens, c.open ? 1 : 0);
        if (c.blocked) {
            EXPECT_EQ(box->CountTap(), 0);
        }
        // The flag is shared by the whole table, so it is cleared before the next case.
        ItemMukbang::BlockPick = false;
    }
}

TEST_F(TableBoxTest, OpeningPlaysOutThenHidesTheBoxAndAPlainProductHasNone) {
    box->_numTapToOpen = 1;
    ASSERT_TRUE(box->Init(Item(9).get()));
    EXPECT_EQ(box->_blindBox->State().GetCurrent(0)->GetAnimation().Name, "default");
    ASSERT_TRUE(box->OnTapBox());
    EXPECT_TRUE(box->WaitOpen());
    EXPECT_FALSE(box->OnTapBox()) << "ignored while opening";
    // Long enough for the opening animation to complete and its callback to hide box and glow.
    Seconds(1.2f);
    EXPECT_FALSE(box->WaitOpen());
    EXPECT_FALSE(box->_blindBox->gameObject()->ActiveSelf());
    EXPECT_FALSE(box->_blindEffect->ActiveSelf());
    // CloseBox resets the state but doesn't show the box again; Init does that. It also leaves
    // IsOpen false, so the true expected for the plain product below must come from Init.
    box->CloseBox();
    EXPECT_FALSE(box->IsOpen);
    EXPECT_EQ(box->CountTap(), 0);

    auto plain = std::make_shared<SupermarketItemSO>();
    ASSERT_TRUE(box->Init(plain.get()));
    EXPECT_TRUE(box->IsOpen);
    EXPECT_FALSE(box->_blindBox->gameObject()->ActiveSelf());
    EXPECT_FALSE(box->Init(nullptr));
    EXPECT_TRUE(box->IsOpen) << "no item changes nothing";
}

} // namespace
