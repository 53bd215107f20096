/*
 * Drives a real CompletedPanel through UIManager, with stub screens standing in for the recipes
 * and the live room. The tests show a dish, let time pass with Seconds or Frames, then read which
 * objects are active, the button's state and the sprites drawn. The run in DataCache is shared
 * state: SetUp fills it, some tests replace its list of modes, and TearDown resets it. Timing
 * matters, since the panel's fade lasts 0.3 seconds: a wait of half a second completes it, while
 * two frames leave it running.
 */
#include "modes/cooking/menu/CompletedPanel.h"

#include "core/DecorItemSO.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "modes/cooking/DecorCtrl.h"
#include "modes/cooking/chicken/MakeChickenPanel.h"
#include "shell/GameTest.h"
#include "shell/Scenes.h"
#include "shell/TransitionPanel.h"
#include "shell/UIManager.h"

namespace {

// Searches depth first, the root included, and returns the first match in child order, so with
// repeated names the earliest one wins. A null root or no match gives null.
engine::GameObject* Find(engine::GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->Name() == name) return root;
    for (size_t i = 0; i < root->ChildCount(); ++i)
        if (auto* hit = Find(root->Child(i), name)) return hit;
    return nullptr;
}

// A picture counts only if its whole chain of parents is active, the component is enabled and a
// sprite is set. A null image counts as not drawn, so callers can pass the result of a lookup
// directly.
bool Drawn(const engine::UIImage* image) {
    return image && image->gameObject()->ActiveInHierarchy() && image->Enabled() &&
           image->GetSprite();
}

// A picture that is not drawn gives an empty name, so a comparison with the expected sprite fails
// with a readable message instead of reading a null sprite.
std::string DrawnSprite(const engine::UIImage* image) {
    return Drawn(image) ? image->GetSprite()->name : std::string();
}

// Every picture drawn under a display, by sprite name.
void DrawnSprites(engine::GameObject* go, std::vector<std::string>& out) {
    // An object without an image is passed over, but its children are still visited.
    if (auto* img = go->GetComponent<engine::UIImage>(); Drawn(img))
        out.push_back(img->GetSprite()->name);
    for (size_t i = 0; i < go->ChildCount(); ++i)
        DrawnSprites(go->Child(i), out);
}

// Tests a single point, the world position of the first object, so a picture may stick out over
// the edge and still pass. Corners 0 and 2 serve as the low and high ends of the box, which holds
// while the box is not rotated; a point exactly on the edge is outside.
bool Inside(engine::GameObject* what, engine::GameObject* box) {
    engine::Vec2 c[4];
    engine::RectOf(box)->GetWorldCorners(c);
    engine::Vec2 p = engine::RectOf(what)->WorldPosition();
    return p.x > c[0].x && p.x < c[2].x && p.y > c[0].y && p.y < c[2].y;
}

// Gives each test a canvas with the completed panel wired into a UIManager. The recipe stubs are
// kept as StubScreen to count their intros, the live room as an object because the tests ask only
// whether it is active.
class CompletedTest : public GameTest {
protected:
    // Every picture name loads (as a blank square), so the test can read what each dish draws.
    CompletedTest() : GameTest(WithPictures()) {}
    // Static because it runs to produce the base class's argument, before this object is
    // constructed.
    static Setup WithPictures() {
        Setup s = Screens();
        s.blankSprites = 300;
        return s;
    }

protected:
    void SetUp() override {
        GameTest::SetUp();
        ui = canvas->AddComponent<UIManager>();
        chicken = Stub("MakeChickenPanel");
        ui->_makeChickenPanel = chicken;
        noodle = Stub("MakeNoodlePanel");
        ui->_makeNoodlePanel = noodle;
        live = engine::NewUIObject("GamePlayLivePanel", canvas);
        live->SetActive(false);
        ui->_gamePlayLivePanel = live->AddComponent<StubScreen>();
        panel = CompletedPanel::Build(canvas);
        ui->_completedPanel = panel;
        // The drink comes first and the chicken last, so the first press leads to a recipe and the
        // second to the live room.
        DataCache::CookModes = {CookMode::water, CookMode::chicken};
        DataCache::CurrentIndexMode = 0;
    }
    void TearDown() override {
        // The run is static and outlives the fixture; without the reset its modes and index would
        // carry over into the next test.
        DataCache::Reset();
        GameTest::TearDown();
    }
    StubScreen* Stub(const char* name) {
        auto* go = engine::NewUIObject(name, canvas);
        go->SetActive(false);
        return go->AddComponent<StubScreen>();
    }
    void ShowDrink() {
        ui->ShowCompletedPanel(CookMode::water, {DecorItemSO::Load("SO/DecorItem/drink_0_cola")});
        Seconds(0.5f); // the fade-in
    }

    UIManager* ui = nullptr;
    CompletedPanel* panel = nullptr;
    StubScreen *chicken = nullptr, *noodle = nullptr;
    engine::GameObject* live = nullptr;
};

TEST_F(CompletedTest, ShowsTheDishJustMade) {
    ShowDrink();
    EXPECT_TRUE(panel->_waterCtrl->gameObject()->ActiveSelf());
    EXPECT_FALSE(panel->_chickenCtrl->gameObject()->ActiveSelf());
    // Checks that the items reached the display, not merely that the display was switched on.
    ASSERT_NE(panel->_waterCtrl->ItemOf(DecorType::Water), nullptr);
    EXPECT_EQ(panel->_makeTxt->GetText(), "Next Dish");
}

TEST_F(CompletedTest, DoubleTapOpensTheNextRecipeOnce) {
    ShowDrink();
    EXPECT_TRUE(panel->_makeBtn->Press());
    // The fade-out is still running: a second tap must not skip the chicken.
    EXPECT_FALSE(panel->_makeBtn->Press());
    // This call goes around the disabled button, so only the _advanced flag can stop it. Without
    // that flag the index would reach 2 and the live room would open.
    panel->OnCompleteCook(); // even a direct second call
    EXPECT_EQ(DataCache::CurrentIndexMode, 1);
    EXPECT_EQ(chicken->intros, 1);
    EXPECT_FALSE(live->ActiveSelf());
    Seconds(0.5f);
    EXPECT_FALSE(panel->gameObject()->ActiveSelf());
}

TEST_F(CompletedTest, AfterTheLastDishTheLiveStreamOpensAndTheButtonWorksAgainNextShowing) {
    ShowDrink();
    panel->_makeBtn->Press();
    // Lets the fade-out finish and hide the panel, so the next showing activates it afresh and the
    // button is armed by OnEnable.
    Seconds(0.5f);
    ui->ShowCompletedPanel(CookMode::chicken,
                           {DecorItemSO::Load("SO/DecorItem/chicken_0_drumstick"),
                            DecorItemSO::Load("SO/DecorItem/flour_0_classic"),
                            DecorItemSO::Load("SO/DecorItem/sauce_0_honey")});
    Seconds(0.5f);
    EXPECT_EQ(panel->_makeTxt->GetText(), "Go Live!");
    EXPECT_TRUE(panel->_makeBtn->Press()) << "a new showing: pressable again";
    EXPECT_TRUE(live->ActiveSelf()) << "no curtain in this scene: swapped at once";
    // The presses took the index from 0 to 1 and from 1 to 2, the size of the list, which is what
    // selects the live room.
    EXPECT_EQ(DataCache::CurrentIndexMode, 2);
    EXPECT_EQ(chicken->intros, 1);
}

TEST_F(CompletedTest, ShownAgainDuringItsFadeOutIsANewShowing) {
    ShowDrink();
    panel->_makeBtn->Press();
    // The panel is still active at this point, so the next showing does not pass through OnEnable
    // and the button must be armed by ShowIntro.
    Frames(2); // fading out
    // No items are needed, as this test looks only at which display is active and at the button.
    ui->ShowCompletedPanel(CookMode::chicken, {});
    Seconds(0.5f);
    EXPECT_TRUE(panel->gameObject()->ActiveSelf()) << "the old fade-out does not hide it";
    EXPECT_FALSE(panel->_waterCtrl->gameObject()->ActiveSelf()) << "only the new dish shows";
    EXPECT_TRUE(panel->_makeBtn->Interactable());
}

// "Go Live!" behind the curtain: the live room replaces this screen while the curtain is closed,
// so the curtain (and the interstitial at its end) opens on the stream, not on "Yummy!".
TEST_F(CompletedTest, WithTheCurtainTheLiveRoomReplacesThisScreenWhileItIsClosed) {
    ui->_transitionPanel = scenes::BuildTransitionPanel(canvas);
    // With a single dish the first press is already the last one: the index goes from 0 to 1, the
    // size of the list.
    DataCache::CookModes = {CookMode::water};
    ShowDrink();
    ASSERT_TRUE(panel->_makeBtn->Press());
    Seconds(0.5f);
    EXPECT_FALSE(live->ActiveSelf()) << "the curtain is still closing";
    EXPECT_TRUE(panel->gameObject()->ActiveSelf());
    // Now 1.1 seconds after the press. The swap also starts this panel's 0.3 second fade-out,
    // which the half second further down lets finish.
    Seconds(0.6f);
    EXPECT_TRUE(live->ActiveSelf()) << "swapped with the curtain closed";
    Seconds(0.5f);
    EXPECT_TRUE(ui->_transitionPanel->gameObject()->ActiveSelf()) << "the curtain still up";
    EXPECT_FALSE(panel->gameObject()->ActiveSelf()) << "gone before the curtain opens";
}

// Every dish stands whole on its plate in the look of what was chosen: as many chicken pieces as
// the recipe's serving plate holds, each fried in the chosen flour under the chosen sauce with
// the raw piece nowhere, the chosen noodles cooked in the bowl, the chosen drink in the glass.
TEST_F(CompletedTest, EveryDishStandsWholeOnItsPlateInTheLookChosen) {
    // The expected number of pieces is counted on the recipe's own plate, so the test follows a
    // change there without a number of its own to update.
    auto* recipe = MakeChickenPanel::Build(canvas);
    engine::GameObject* recipePlate = Find(recipe->gameObject(), "Plate");
    ASSERT_NE(recipePlate, nullptr);
    size_t served = 0;
    // Adds one for each direct child named exactly "Piece"; the comparison yields 0 or 1.
    for (size_t i = 0; i < recipePlate->ChildCount(); ++i)
        served += recipePlate->Child(i)->Name() == "Piece";
    // A miscount of zero would make the loops over the pieces check nothing.
    ASSERT_GT(served, 1u);

    DataCache::CookModes = {CookMode::chicken, CookMode::noodle, CookMode::water};
    ui->ShowCompletedPanel(CookMode::chicken, {DecorItemSO::Load("SO/DecorItem/chicken_1_wing"),
                                               DecorItemSO::Load("SO/DecorItem/flour_1_crispy"),
                                               DecorItemSO::Load("SO/DecorItem/sauce_1_soy")});
    Seconds(0.6f);
    engine::GameObject* dish = panel->_chickenCtrl->gameObject();
    engine::GameObject* plate = Find(dish, "Plate");
    ASSERT_TRUE(plate && Drawn(plate->GetComponent<engine::UIImage>()));
    const auto* fried = panel->_chickenCtrl->GetSlot(DecorType::Flour);
    const auto* sauced = panel->_chickenCtrl->GetSlot(DecorType::Sauce);
    ASSERT_TRUE(fried && sauced);
    ASSERT_EQ(fried->size(), served) << "every piece cooked is on the plate";
    ASSERT_EQ(sauced->size(), served);
    for (size_t i = 0; i < served; ++i) {
        // The sprite name joins two choices, the wing and the crispy flour, so it is right only if
        // both items reached the slot.
        EXPECT_EQ(DrawnSprite((*fried)[i].Get()), "piece_wing_fried_crispy") << i;
        EXPECT_EQ(DrawnSprite((*sauced)[i].Get()), "piece_wing_sauce_soy") << i;
        EXPECT_TRUE(Inside((*fried)[i]->gameObject(), plate)) << "piece " << i << " on the plate";
    }
    std::vector<std::string> drawn;
    DrawnSprites(dish, drawn);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "piece_wing_raw"), 0)
        << "no raw layer shows around the coat";

    Seconds(0.5f);
    // Shown without a press in between, so the panel stays active and the chicken has to be
    // cleared away by the new showing itself.
    ui->ShowCompletedPanel(CookMode::noodle, {DecorItemSO::Load("SO/DecorItem/noodle_2_soba"),
                                              DecorItemSO::Load("SO/DecorItem/vegetable_1_corn"),
                                              DecorItemSO::Load("SO/DecorItem/meat_2_beef")});
    Seconds(0.6f);
    EXPECT_EQ(DrawnSprite(panel->_noodles.Get()), "noodle_cooked_soba")
        << "the chosen noodles, cooked";
    engine::GameObject* bowl = Find(panel->_noodleCtrl->gameObject(), "Bowl");
    ASSERT_NE(bowl, nullptr);
    EXPECT_TRUE(Inside(panel->_noodles->gameObject(), bowl));

    ui->ShowCompletedPanel(CookMode::water, {DecorItemSO::Load("SO/DecorItem/drink_2_melon")});
    Seconds(0.6f);
    const auto* drink = panel->_waterCtrl->GetSlot(DecorType::Water);
    ASSERT_TRUE(drink && drink->size() == 1);
    EXPECT_EQ(DrawnSprite((*drink)[0].Get()), "drink_fill_melon");
    // DrawnSprites appends, so the chicken's names would otherwise still be in the list.
    drawn.clear();
    DrawnSprites(panel->_waterCtrl->gameObject(), drawn);
    for (const char* part : {"soda_cup_back", "soda_cup_front", "straw_blue"})
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), part), 1)
            << "the recipe's glass: " << part;
}

} // namespace
