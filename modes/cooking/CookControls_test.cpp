// The cooking controls: shake counting and its tilt clamp, the drag target's radius in canvas
// units, the ingredient picker's level lock and coin and ad unlocks, and a slot taking a tap on
// anything it draws.
#include "modes/cooking/CookLayoutKit.h"
#include "modes/cooking/DecorItemSelectionLayout.h"
#include "modes/cooking/chicken/ShakeCtrl.h"
#include "shell/GameTest.h"
#include "ui/DragCtrl.h"

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "ui/BannerSafeArea.h"

namespace {

// Sets up a shake area and a separate piece for it to tilt, and records what the two events
// report. Each test drives the control directly through its pointer methods, so no event system or
// frame is involved.
class ShakeTest : public GameTest {
protected:
    ShakeTest() : GameTest(Recipes()) {}

protected:
    void SetUp() override {
        GameTest::SetUp();
        counts.clear();
        dones = 0;
        auto* go = engine::NewUIObject("ShakeArea", canvas);
        // The object stays inactive until its piece is set, so the component is first enabled with
        // the piece in place. The listeners go on after that, because hiding the object drops
        // them.
        go->SetActive(false);
        shake = go->AddComponent<ShakeCtrl>();
        piece = engine::RectOf(engine::NewUIObject("Piece", canvas));
        // A rest angle other than 0 lets the tests tell a tilt that was put back from one that was
        // merely set to 0.
        piece->SetLocalRotation(5);
        shake->SetRectShake(piece);
        go->SetActive(true);
        shake->onMoved.Add([this](int count, int max) {
            counts.push_back(count);
            EXPECT_EQ(max, ShakeCtrl::TIMEMOVE);
        });
        shake->onDone.Add([this] { ++dones; });
    }
    // Presses at x = 0 and moves through the offsets.
    void Swing(const std::vector<float>& xs) {
        shake->PointerDown({0, 0});
        for (float x : xs)
            shake->PointerMove({x, 0});
    }
    ShakeCtrl* shake = nullptr;
    engine::RectTransform* piece = nullptr;
    std::vector<int> counts;
    int dones = 0;
};

// A move to the right of the press counts at once, and after that each change of side adds one. A
// first move to the left is reported with a count of 0, so -50, 50, -50 gives 0, 1, 2 while 50,
// -50, 50 gives 1, 2, 3.
TEST_F(ShakeTest, EveryChangeOfDirectionCountsAndTheFirstSwingLeftDoesNot) {
    struct Case {
        std::vector<float> xs;
        std::vector<int> counts;
    };
    const Case cases[] = {
        {{50, -50, 50, -50}, {1, 2, 3, 4}},
        {{-50, 50, -50}, {0, 1, 2}},        // starts as "left"
        {{50, 80, 120, -10}, {1, 1, 1, 2}}, // same direction counts once
        {{0, 20, 0}, {0, 1, 2}},            // a tilt of exactly 0 is a tilt left
    };
    for (const Case& c : cases) {
        // The framework has already run SetUp before the body and will run TearDown after it.
        // Tearing down first therefore clears the previous case, and the last case is left for the
        // framework to clean up.
        TearDown();
        SetUp();
        Swing(c.xs);
        EXPECT_EQ(counts, c.counts);
    }
}

// The tilt is one degree for every 10 units from the press, not from the canvas origin, and
// replaces the rest angle of 5. Pressed at 100, a move to 200 gives 10 degrees, while -300 is 400
// units to the left and is cut from -40 to -30.
TEST_F(ShakeTest, TheTiltFollowsTheFingerUpToThirtyDegrees) {
    shake->PointerDown({100, 0});
    for (auto [x, angle] : std::vector<std::pair<float, float>>{
             {200, 10}, {400, 30}, {500, 30}, {-300, -30}, {50, -5}}) {
        shake->PointerMove({x, 0});
        EXPECT_FLOAT_EQ(piece->LocalRotation(), angle) << x;
    }
}

// The sixteen moves alternate 60, -60 and start to the right, so each is a change and the twelfth
// completes the shake. The last four must neither report a count nor tilt the piece, which is
// already back at its rest angle of 5.
TEST_F(ShakeTest, TwelveChangesCompleteOnceAndPutTheTiltBack) {
    std::vector<float> xs;
    for (int i = 0; i < 16; ++i)
        xs.push_back(i % 2 ? -60.0f : 60.0f);
    Swing(xs);
    EXPECT_EQ(dones, 1);
    EXPECT_TRUE(shake->IsDone());
    EXPECT_EQ(counts.back(), 12);
    EXPECT_EQ(counts.size(), 12u); // moves after completion are ignored
    EXPECT_FLOAT_EQ(piece->LocalRotation(), 5);
    shake->PointerUp(); // the release still reaches it
    EXPECT_FALSE(shake->IsDown());
    // A finished shake refuses a new press until it is shown again.
    shake->PointerDown({0, 0});
    EXPECT_FALSE(shake->IsDown());
}

// Hiding in the middle of a shake, here after three changes, empties both events and restores the
// tilt. Showing it again starts from 0 but does not bring the listeners back, so whoever needs
// them has to add them each time.
TEST_F(ShakeTest, HidingDropsListenersAndShowingReArms) {
    Swing({60, -60, 60});
    shake->gameObject()->SetActive(false);
    EXPECT_EQ(shake->onMoved.Count(), 0u);
    EXPECT_EQ(shake->onDone.Count(), 0u);
    EXPECT_FLOAT_EQ(piece->LocalRotation(), 5);
    shake->gameObject()->SetActive(true);
    EXPECT_EQ(shake->ShakeCount(), 0);
    EXPECT_FALSE(shake->IsDown());
}

// The dragged piece sits in a scaled parent, so its local and canvas distances differ: the
// radius must be compared with canvas distances.
class DragTest : public GameTest {
protected:
    DragTest() : GameTest(Recipes()) {}

protected:
    void SetUp() override {
        GameTest::SetUp();
        auto* holder = engine::NewUIObject("Holder", canvas);
        // At half scale, 100 canvas units are 200 local ones. A radius compared with local
        // distances would reject the drop at 99.9, which is 199.8 in local units.
        engine::RectOf(holder)->SetLocalScale(0.5f);
        auto* go = engine::NewUIObject("Drag", holder);
        go->SetActive(false);
        engine::RectOf(go)->SetAnchoredPosition({-200, -200});
        drag = go->AddComponent<DragCtrl>();
        go->SetActive(true);
        target = engine::RectOf(engine::NewUIObject("Target", canvas));
        target->SetAnchoredPosition({300, 0});
        drag->Init(target, [this] { ++dones; });
        // Showing the piece leaves it blocked, so this has to come after SetActive(true) or the
        // drags below would do nothing.
        drag->Block = false;
        rest = drag->Rect()->AnchoredPosition();
    }
    // Moves the finger so the element lands `distance` canvas units left of the target.
    void DragTo(float distance) {
        drag->PointerDown({0, 0});
        // The element is placed at the pointer plus its offset, so the offset is taken off here to
        // make the element itself, not the finger, end up at the wanted distance.
        engine::Vec2 at = target->WorldPosition() - engine::Vec2{distance, 0} - drag->offset;
        drag->PointerMove(at);
    }
    DragCtrl* drag = nullptr;
    engine::RectTransform* target = nullptr;
    engine::Vec2 rest;
    int dones = 0;
};

// The comparison is strict: 100 canvas units from the target is still outside and 99.9 is inside.
// The second drag completes during the move itself, without a release, and the piece is back at
// rest by the time the move returns.
TEST_F(DragTest, ADropJustInsideTheRadiusCompletesAndOnTheRadiusDoesNot) {
    DragTo(100);
    EXPECT_EQ(dones, 0);
    EXPECT_NEAR(drag->Distance(), 100, 0.01);
    // Lets go of the first drag, so the second one starts from the rest position.
    drag->PointerUp({0, 0});
    DragTo(99.9f);
    EXPECT_EQ(dones, 1);
    EXPECT_TRUE(drag->IsDone());
    EXPECT_EQ(drag->Rect()->AnchoredPosition(), rest); // jumps back after completing
    DragTo(0);
    EXPECT_EQ(dones, 1); // done: the pointer is ignored until shown again
}

// Covers the two ways a drag ends without completing. A release 300 units away sends the piece
// home, and a piece that was hidden and shown again stays put even when the finger is taken right
// onto the target.
TEST_F(DragTest, ReleasingEarlyReturnsAndABlockedPieceDoesNotMove) {
    DragTo(300);
    EXPECT_NE(drag->Rect()->AnchoredPosition(), rest);
    drag->PointerUp({0, 0});
    EXPECT_EQ(drag->Rect()->AnchoredPosition(), rest);
    drag->gameObject()->SetActive(false);
    drag->gameObject()->SetActive(true); // shown again: blocked until the step allows it
    DragTo(0);
    EXPECT_EQ(dones, 0);
    EXPECT_EQ(drag->Rect()->AnchoredPosition(), rest);
}

// Fills a real picker from the ingredient data and records what it hands to its callback. Tests
// call SelectItem directly, apart from one press that goes through the slot's own button.
class PickerTest : public GameTest {
protected:
    PickerTest() : GameTest(Recipes()) {}

protected:
    void SetUp() override {
        GameTest::SetUp();
        auto* bar = engine::NewUIObject("Bar", canvas);
        picker = cookkit::Picker("Picker", bar);
        // The kit hands the picker over inactive, and its user has to show it.
        picker->gameObject()->SetActive(true);
    }
    void Fill(DecorType type) {
        // A failed ASSERT in a helper leaves only the helper, so the calling test would carry on
        // with an unfilled picker.
        ASSERT_TRUE(picker->SetItems(DecorItemData::Instance().GetDecorItemByType(type),
                                     [this](auto item) { picked.push_back(item); }));
    }
    DecorItemSlot* Slot(DecorType type, int id) {
        return picker->SlotOf(Ingredient(type, id).get());
    }
    static bool Shown(engine::Component* c) { return c && c->gameObject()->ActiveSelf(); }
    static bool PriceShown(DecorItemSlot* s) {
        // The coin and the pill belong to the tag above the text, so the tag's own flag tells
        // whether a price is shown.
        return s->_priceTxt->gameObject()->Parent()->ActiveSelf();
    }
    DecorItemSelectionLayout* picker = nullptr;
    std::vector<std::shared_ptr<const DecorItemSO>> picked;
};

// The refused call must leave the three flour slots of the earlier fill in place rather than clear
// the row.
TEST_F(PickerTest, AnEmptyListChangesNothing) {
    Fill(DecorType::Flour);
    EXPECT_FALSE(picker->SetItems({}, nullptr));
    EXPECT_EQ(picker->Slots().size(), 3u);
}

// The level lock comes before every way of unlocking: a tap on a locked slot calls no callback,
// asks for no ad and selects nothing. The price tag is hidden as well, so the slot shows only the
// level it needs.
TEST_F(PickerTest, ALevelLockShowsItsLabelAndIgnoresTapsEvenWhenFree) {
    SetLevel(1);
    Fill(DecorType::Chicken);
    // chicken 2 (fillet) needs level 2.
    auto piece = Ingredient(DecorType::Chicken, 2);
    ASSERT_GT(piece->LevelRequire, 1);
    DecorItemSlot* slot = Slot(DecorType::Chicken, 2);
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(Shown(slot->_levelRequire.Get()));
    EXPECT_TRUE(Shown(slot->_lockOverlay.Get()));
    EXPECT_EQ(slot->_levelRequire->GetText(), "Level " + std::to_string(piece->LevelRequire));
    EXPECT_FALSE(PriceShown(slot));
    picker->SelectItem(slot);
    EXPECT_TRUE(picked.empty());
    EXPECT_EQ(adRequests, 0);
    EXPECT_EQ(picker->CurSelect(), nullptr);
}

// Follows one coin ingredient through its purchase. With Price - 1 coins the tap changes nothing,
// with exactly Price it leaves 0 coins, stores the ingredient and takes the price tag away.
TEST_F(PickerTest, BuyingWithExactlyThePriceLeavesNothingAndStoresTheIngredient) {
    auto wing = Ingredient(DecorType::Chicken, 1);
    ASSERT_EQ(wing->UnlockType, UnlockType::Coin);
    SetCoins(wing->Price - 1);
    Fill(DecorType::Chicken);
    DecorItemSlot* slot = Slot(DecorType::Chicken, 1);
    EXPECT_TRUE(PriceShown(slot));
    EXPECT_EQ(slot->_priceTxt->GetText(), std::to_string(wing->Price));
    picker->SelectItem(slot); // one coin short: nothing
    EXPECT_TRUE(picked.empty());
    EXPECT_EQ(data.CurrencySavegame().CoinsAmount, wing->Price - 1);
    SetCoins(wing->Price);
    // Pressing the button instead of calling SelectItem also covers the link from the slot's
    // button to the picker.
    slot->SlotButton()->Press();
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0], wing);
    EXPECT_EQ(data.CurrencySavegame().CoinsAmount, 0);
    EXPECT_TRUE(DecorItemSelectionLayout::IsOwned(*wing));
    EXPECT_FALSE(PriceShown(slot));
    // Owned now: a new picker shows no price and selects without paying.
    SetCoins(5);
    Fill(DecorType::Chicken);
    DecorItemSlot* again = Slot(DecorType::Chicken, 1);
    EXPECT_FALSE(PriceShown(again));
    picker->SelectItem(again);
    // The list still holds the first purchase, so the second selection makes two. The 5 coins stay
    // 5 because an owned ingredient is not paid for again.
    EXPECT_EQ(picked.size(), 2u);
    EXPECT_EQ(data.CurrencySavegame().CoinsAmount, 5);
}

// An ad pays for one selection only. The failed ad gives one request and no pick, and the two that
// succeed, both on the same slot, bring the totals to three requests and two picks.
TEST_F(PickerTest, AnAdIngredientNeedsAnAdAtEverySelection) {
    auto crispy = Ingredient(DecorType::Flour, 1);
    ASSERT_EQ(crispy->UnlockType, UnlockType::Ads);
    Fill(DecorType::Flour);
    DecorItemSlot* slot = Slot(DecorType::Flour, 1);
    EXPECT_TRUE(Shown(slot->_adsIcon.Get()));
    adResult = false;
    picker->SelectItem(slot);
    EXPECT_EQ(adRequests, 1);
    EXPECT_TRUE(picked.empty());
    EXPECT_TRUE(Shown(slot->_adsIcon.Get()));
    adResult = true;
    picker->SelectItem(slot);
    picker->SelectItem(slot);
    EXPECT_EQ(adRequests, 3);
    EXPECT_EQ(picked.size(), 2u);
    EXPECT_FALSE(DecorItemSelectionLayout::IsOwned(*crispy)); // ads are never stored
    EXPECT_EQ(picker->CurSelect(), slot);
}

// A free ingredient reaches the callback without coins or an ad. ResetLayout then drops the slots
// and the selection together, so no pointer to a removed slot remains as the current one.
TEST_F(PickerTest, FreeIngredientsSelectAtOnceAndTheSelectionMoves) {
    Fill(DecorType::Sauce);
    DecorItemSlot* honey = Slot(DecorType::Sauce, 0);
    EXPECT_FALSE(PriceShown(honey));
    EXPECT_FALSE(Shown(honey->_adsIcon.Get()));
    picker->SelectItem(honey);
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picker->CurSelect(), honey);
    picker->ResetLayout();
    EXPECT_TRUE(picker->Slots().empty());
    EXPECT_EQ(picker->CurSelect(), nullptr);
}

// The picker as the recipes lay it out (the bar at rest above the banner), drawn by the
// runtime so the rects are real.
class SlotHitTest : public GameTest {
protected:
    // Static because the result is passed to the base constructor, which runs before this object's
    // own part exists.
    static Setup Drawn() {
        Setup s = Recipes();
        s.runtime = true;
        return s;
    }
    SlotHitTest() : GameTest(Drawn()) {}
};

TEST_F(SlotHitTest, ATapOnAnythingASlotDrawsPicksThatSlot) {
    // Level 1 keeps the fillet locked, so the lock and its label are among the parts that get
    // probed.
    SetLevel(1);
    auto* panel = engine::NewUIObject("Panel", canvas);
    engine::RectOf(panel)->Stretch();
    engine::GameObject* bar = nullptr;
    cookkit::BottomBar(panel, &bar);
    // BottomBar leaves the bar below the screen. This puts it at the height where its slide ends,
    // without playing the slide.
    engine::RectOf(bar)->SetAnchoredPosition({0, BannerSafeArea::Height});
    auto* picker = cookkit::Picker("Picker", bar);
    picker->gameObject()->SetActive(true);
    // Pieces: a coin price tag (wing) and a level lock (fillet); flours: an ad badge.
    for (DecorType type : {DecorType::Chicken, DecorType::Flour}) {
        ASSERT_TRUE(
            picker->SetItems(DecorItemData::Instance().GetDecorItemByType(type), [](auto) {}));
        picker->HighlightSelection(picker->Slots().front().Get()); // its ring shows
        // The new slots need a few frames to be laid out before their corners can be read.
        Frames(3);
        engine::Rect mask = engine::Rect{};
        {
            engine::Vec2 c[4];
            engine::RectOf(picker->gameObject())->GetWorldCorners(c);
            // Corners 0 and 2 are opposite each other, so their difference gives the width and
            // height of the visible row.
            mask = {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
        }
        int looked = 0;
        for (auto& h : picker->Slots()) {
            DecorItemSlot* slot = h.Get();
            ASSERT_NE(slot, nullptr);
            std::vector<engine::Graphic*> parts;
            slot->gameObject()->GetComponentsInChildren<engine::Graphic>(parts);
            for (engine::Graphic* g : parts) {
                // Only what the player can see is probed. The slot's clear hit area has an alpha
                // of 0 and is skipped here, though it may still be what the ray hits.
                if (!g->IsActiveAndEnabled() || g->Color().a <= 0) continue;
                engine::Vec2 c[4];
                engine::RectOf(g->gameObject())->GetWorldCorners(c);
                engine::Rect r{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
                // Four points just inside the corners and the centre.
                for (engine::Vec2 p : {engine::Vec2{r.x + 2, r.y + 2},
                                       {r.x + r.w - 2, r.y + 2},
                                       {r.x + 2, r.y + r.h - 2},
                                       {r.x + r.w - 2, r.y + r.h - 2},
                                       r.Center()}) {
                    if (!mask.Contains(p)) continue; // scrolled out of the row: not visible
                    ++looked;
                    engine::Graphic* hit = engine::EventSystem::Raycast(p);
                    bool picks = false;
                    // The hit may be a child such as the hit area, so the search climbs the
                    // parents until it meets the slot or runs out.
                    for (auto* o = hit ? hit->gameObject() : nullptr; o && !picks; o = o->Parent())
                        picks = o == slot->gameObject();
                    EXPECT_TRUE(picks)
                        << g->gameObject()->Path() << " at " << p.x << "," << p.y << " goes to "
                        << (hit ? hit->gameObject()->Path() : std::string("none"));
                }
            }
        }
        // Without this the test would also pass if each point fell outside the row and nothing was
        // checked.
        EXPECT_GT(looked, 20);
    }
}

} // namespace
