// The part-time shift played through its buttons: orders of 3, 3, 4, 4, 5, 5 and the VIP's 5,
// wrong taps and timeouts ending an order, the payouts, one click per tap, the time bar set up
// again after running out, and the customers dressed from the wardrobe.
#include "shell/GameTest.h"
#include "shell/ItemDecorManager.h"
#include "shell/NotifyCtrl.h"
#include "shell/Scenes.h"
#include "shell/ScreenOrder.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "modes/parttime/PartTimeJobPanel.h"
#include "modes/parttime/PartTimeJobParts.h"
#include "modes/parttime/PartTimeJobPopups.h"
#include "modes/parttime/PartTimeScreens.h"
#include "ui/TimeBarCtrl.h"

#include <set>

namespace {

// Whole screens with the streamer skeleton, pictures by name, the wardrobe's catalogues (the
// customers' looks) and the screen manager with its toast.
class PartTimeTest : public GameTest {
protected:
    // Static because it runs as an argument of the base constructor, before the fixture has any
    // members of its own.
    static Setup Shift() {
        Setup s = Screens();
        s.skeletons = true;
        s.blankSprites = 100;
        s.screenManager = true;
        return s;
    }
    PartTimeTest() : GameTest(Shift()) {}
    void SetUp() override {
        GameTest::SetUp();
        auto* go = engine::GameObject::Create("WardrobeManager");
        // Kept inactive while it is put together, so that neither component wakes up before the
        // other is in place.
        go->SetActive(false);
        go->AddComponent<SceneSingletonRegistrar>();
        go->AddComponent<ItemDecorManager>();
        go->SetActive(true);
        ui->_notifyCtrl = scenes::BuildNotify(canvas);
    }
};

class ShiftTest : public PartTimeTest {
protected:
    void SetUp() override {
        PartTimeTest::SetUp();
        // Seeded before the screens are built, so the customers and orders of a test come out the
        // same on every run.
        engine::Random::Seed(11);
        ScreenOrder order(*ui);
        BuildPartTimeScreens(order);
        panel = UIManager::As<PartTimeJobPanel>(ui->_partTimeJobPanel);
        // The balance before the shift. Earned() subtracts it, so the tests don't depend on how
        // many coins a fresh save holds.
        startCoins = Data().CurrencySavegame().CoinsAmount;
    }

    // From the hub's button to the first open order.
    void Start() {
        // Follows the player's way in: show the panel, give the tutorial a second to appear, press
        // its play button and wait for the first customer. It returns void because the ASSERT
        // macros need that.
        panel->ShowPanel(nullptr);
        Seconds(1);
        ASSERT_TRUE(panel->_tutorial->gameObject()->ActiveSelf()) << "the tutorial opens first";
        panel->_tutorial->_playButton->Press();
        ASSERT_TRUE(WaitForOrder());
    }
    // Advances one frame at a time and stops on the first frame with an open order, after at most
    // limit / Step frames. It returns at once when an order is already open, so call it only after
    // the previous one has been decided.
    bool WaitForOrder(float limit = 12) {
        for (int i = 0; i < static_cast<int>(limit / Step) && !panel->IsOrderOpen(); ++i)
            Frames(1);
        return panel->IsOrderOpen();
    }
    void Tap(int choice) { panel->_answerChoices[static_cast<size_t>(choice)]->_button->Press(); }
    // Taps the order right; returns how many foods it had.
    size_t Serve() {
        // A copy of the order, so the loop is not disturbed by whatever the taps change in the
        // panel.
        auto order = panel->CurrentOrder();
        for (int food : order)
            Tap(food); // choice i carries Id i
        return order.size();
    }
    // A choice that is not the food asked for next.
    int WrongChoice() {
        // Steps to the next choice and wraps round: with three choices, food 0 gives 1 and food 2
        // gives (2 + 1) % 3 = 0. The result differs from the wanted food as long as there is more
        // than one choice.
        int want = panel->CurrentOrder()[static_cast<size_t>(panel->_currentOrderIndex)];
        return (want + 1) % PartTimeJobPanel::NUMBER_CHOICE;
    }
    std::string Counter() const { return panel->_textCustomer->GetText(); }
    int Earned() { return Data().CurrencySavegame().CoinsAmount - startCoins; }
    bool WaitForFinish() {
        // Gives up after 15 / Step frames, so a shift that never ends fails the test instead of
        // hanging it.
        for (int i = 0; i < static_cast<int>(15 / Step) && !panel->IsFinished(); ++i)
            Frames(1);
        Seconds(1); // the coin flight of the last customer lands
        return panel->IsFinished();
    }
    std::vector<std::string> Totals() {
        // The order is customers, VIP, sum; the expected lists in the tests rely on it.
        auto* f = panel->_finishPopup.Get();
        return {f->_textTotalReward->GetText(), f->_textTotalVip->GetText(),
                f->_textTotal->GetText()};
    }

    PartTimeJobPanel* panel = nullptr;
    int startCoins = 0;
};

// Six customers at 100 coins make 600, and the VIP adds 100, which gives 700. The VIP is the
// seventh pass of the loop, and the counter then reads "7/6" because only its first number goes
// on.
TEST_F(ShiftTest, APerfectShiftEarnsTheVipAndPays700) {
    Start();
    std::vector<size_t> sizes;
    std::vector<std::string> counters;
    for (int customer = 0; customer < 7; ++customer) {
        // Start() has already waited for the first customer's order, so waiting begins with the
        // second.
        if (customer > 0) {
            ASSERT_TRUE(WaitForOrder()) << "customer " << customer + 1;
        }
        counters.push_back(Counter());
        sizes.push_back(Serve());
        EXPECT_TRUE(panel->customerComplete[static_cast<size_t>(customer)]);
        // Index 5 is the sixth customer, the last one before the VIP. The banner needs a moment to
        // come up after that order is served.
        if (customer == 5) {
            Seconds(1.2f);
            EXPECT_TRUE(panel->_vIP->ActiveSelf()) << "six served: the VIP banner";
        }
    }
    EXPECT_EQ(sizes, (std::vector<size_t>{3, 3, 4, 4, 5, 5, 5}));
    EXPECT_EQ(counters,
              (std::vector<std::string>{"1/6", "2/6", "3/6", "4/6", "5/6", "6/6", "7/6"}));
    ASSERT_TRUE(WaitForFinish());
    EXPECT_TRUE(panel->_finishPopup->gameObject()->ActiveSelf());
    EXPECT_EQ(Totals(), (std::vector<std::string>{"600", "100", "700"}));
    EXPECT_EQ(Earned(), 700);
}

// One right tap, then a wrong one: the first slot is answered, the second is decided with its
// mark, and the third must stay as SetDefault() left it.
TEST_F(ShiftTest, AWrongTapEndsTheOrderAtOnceAndLaterTapsAreIgnored) {
    Start();
    Tap(panel->CurrentOrder()[0]);
    Tap(WrongChoice());
    EXPECT_FALSE(panel->IsOrderOpen());
    EXPECT_FALSE(panel->customerComplete[0]);
    auto* second = panel->_orderSlots[1].Get();
    EXPECT_TRUE(second->IsDone());
    EXPECT_TRUE(second->ShowsMark());
    auto* third = panel->_orderSlots[2].Get();
    EXPECT_FALSE(third->IsDone()) << "the rest stays black";
    EXPECT_FALSE(third->ShowsMark());
    // SetDefault() paints the picture black and SetState() turns it white, so a red value of 0
    // proves the slot was never answered.
    EXPECT_EQ(third->_icon->Color().r, 0);
    // The tap that follows is the right food for this place, so it would count if the order were
    // still open. An unchanged index shows that it was ignored because the order is closed, not
    // because it was wrong.
    int index = panel->_currentOrderIndex;
    Tap(panel->CurrentOrder()[static_cast<size_t>(index)]);
    EXPECT_EQ(panel->_currentOrderIndex, index) << "taps in the second after do nothing";
    EXPECT_FALSE(third->IsDone());
    // Leaves time for a payout to arrive, so that zero coins means none was sent.
    Seconds(1.5f);
    EXPECT_EQ(Earned(), 0);
}

TEST_F(ShiftTest, RunningOutOfTimeLosesTheOrder) {
    Start();
    Tap(panel->CurrentOrder()[0]);
    // A tenth of a second past the limit, so the result doesn't hang on the exact frame in which
    // the time runs out.
    Seconds(PartTimeJobPanel::OrderSeconds + 0.1f);
    EXPECT_FALSE(panel->IsOrderOpen());
    EXPECT_FALSE(panel->customerComplete[0]);
    // One food was served, so the index is 1 and this taps the food it asks for. Only the closed
    // order can keep the index from moving on to 2.
    Tap(panel->CurrentOrder()[1]);
    EXPECT_EQ(panel->_currentOrderIndex, 1) << "no tap counts once the order is decided";
}

// Five customers at 100 coins make 500. The fourth is lost, so the shift is not perfect, the VIP
// row stays at 0 and the customer index stops at 6.
TEST_F(ShiftTest, FiveServedAndOneTimedOutMeansNoVipAndPays500) {
    Start();
    for (int customer = 0; customer < 6; ++customer) {
        if (customer > 0) {
            ASSERT_TRUE(WaitForOrder());
        }
        if (customer == 3) {
            Seconds(PartTimeJobPanel::OrderSeconds + 0.1f); // lets the time run out
            continue;
        }
        Serve();
    }
    ASSERT_TRUE(WaitForFinish());
    EXPECT_FALSE(panel->IsGamePerfect());
    EXPECT_EQ(panel->_currentCusIndex, 6) << "no seventh customer";
    EXPECT_EQ(Totals(), (std::vector<std::string>{"500", "0", "500"}));
    EXPECT_EQ(Earned(), 500);
}

TEST_F(ShiftTest, CoinsArriveDuringTheShiftAndStayInTheSave) {
    Start();
    Serve();
    // The coins are paid while the shift goes on, so this waits for the first customer's payout
    // and not for the finish popup.
    Seconds(2.5f);
    EXPECT_EQ(Earned(), 100);
    // A second manager with the same key and folder loads the save afresh, so the check covers
    // what was stored and not just the balance in memory.
    DataManager reread(Data().KEY);
    reread.dataPath = Data().dataPath;
    reread.LoadData();
    EXPECT_EQ(reread.CurrencySavegame().CoinsAmount, startCoins + 100);
}

TEST_F(ShiftTest, ATapPlaysItsClickOnce) {
    Start();
    // Start() has already pressed the play button, so clicks are counted from here and not from
    // zero.
    int before = Plays("click");
    Tap(panel->CurrentOrder()[0]);
    EXPECT_EQ(Plays("click"), before + 1);
}

TEST_F(ShiftTest, TheTimeBarIsBackAtItsSizeForTheNextOrderAfterRunningOut) {
    Start();
    Seconds(PartTimeJobPanel::OrderSeconds + 0.1f);
    ASSERT_TRUE(WaitForOrder());
    auto* bar = panel->_timeProcess.Get();
    EXPECT_TRUE(bar->gameObject()->ActiveSelf());
    // Running out of time must not leave the bar shrunk or hidden; the next order needs it at full
    // scale and counting again.
    EXPECT_EQ(engine::RectOf(bar->gameObject())->LocalScale().x, 1.0f);
    EXPECT_TRUE(bar->IsCounting());
}

TEST_F(ShiftTest, TheShiftsFoodsAreThreeDifferentOnes) {
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        engine::Random::Seed(seed);
        // Called directly, without showing the panel, so each seed gives one fresh draw from the
        // food pool.
        panel->CreateDataOrders(panel->_allFoodSprites);
        // A set drops duplicates, so a size of 3 means that no food was drawn twice.
        std::set<std::string> foods(panel->_currentOrderSprites.begin(),
                                    panel->_currentOrderSprites.end());
        EXPECT_EQ(foods.size(), 3u);
    }
    // With a pool of two foods the draw must stop at two, neither repeating one nor running past
    // the end of the pool.
    panel->CreateDataOrders({"donut", "cupcake"});
    EXPECT_EQ(panel->_currentOrderSprites.size(), 2u) << "never more than the pool holds";
}

TEST_F(ShiftTest, QuittingTheFinishPopupGoesHome) {
    Start();
    Seconds(PartTimeJobPanel::OrderSeconds + 0.1f); // customer 1 lost, so no VIP
    for (int customer = 1; customer < 6; ++customer) {
        ASSERT_TRUE(WaitForOrder());
        Serve();
    }
    ASSERT_TRUE(WaitForFinish());
    // The quit button appears only in the callback that ShowFinish() hands to ShowPopup(), so the
    // popup must have finished opening before it can be pressed.
    Seconds(0.5f);
    auto* quit = panel->_finishPopup->_quitButton.Get();
    ASSERT_TRUE(quit->gameObject()->ActiveSelf()) << "shown once the popup has opened";
    quit->Press();
    Seconds(4);
    EXPECT_FALSE(panel->gameObject()->ActiveSelf());
    EXPECT_FALSE(panel->_finishPopup->gameObject()->ActiveSelf());
}

class CustomerTest : public PartTimeTest {
protected:
    // A customer with nothing but a skeleton, so its look can be tested without a shift running.
    CustomerCtrl* Customer() {
        auto* go = engine::NewUIObject("Customer", canvas);
        auto* g = go->AddComponent<engine::SkeletonGraphic>();
        g->SetSkeletonData(std::string("streamer"));
        auto* c = go->AddComponent<CustomerCtrl>();
        c->skeleton = g;
        return c;
    }
    // The name of the picture a slot now shows, or an empty string when the slot is unknown or has
    // nothing attached.
    static std::string Slot(CustomerCtrl* c, const char* slot) {
        engine::Slot* s = c->skeleton->GetSkeleton().FindSlot(slot);
        return s && s->Attachment ? s->Attachment->Sprite : std::string();
    }
};

TEST_F(CustomerTest, CustomersWearWardrobeItems) {
    auto* c = Customer();
    std::set<std::string> hairs;
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        engine::Random::Seed(seed);
        c->RandomizeCharacterSkin();
        auto* m = ItemDecorManager::Instance();
        auto named = [&](TypeItemDecor t, const std::string& name) {
            for (auto& d : *m->GetItemListByType(t))
                if (d.name == name) return true;
            return false;
        };
        EXPECT_TRUE(named(TypeItemDecor::hair, c->baseHair)) << c->baseHair;
        EXPECT_TRUE(named(TypeItemDecor::body, c->baseBody)) << c->baseBody;
        EXPECT_TRUE(named(TypeItemDecor::hat, c->baseHat)) << c->baseHat;
        std::string hairPic = Slot(c, "hairFront");
        // substr(5) drops as many characters as "hair/" has, so a skin called "hair/1" would have
        // to show "streamer_hair1_front". This ties the drawn name to what the skeleton really
        // wears.
        EXPECT_EQ(hairPic, "streamer_hair" + c->baseHair.substr(5) + "_front");
        hairs.insert(c->baseHair);
    }
    EXPECT_GT(hairs.size(), 1u) << "customers look different";
}

TEST_F(CustomerTest, AnEmptyListChangesNothingAndAnUnknownSkinIsSkipped) {
    auto* c = Customer();
    // With no hat list the method returns before it draws anything, so even the hair, whose list
    // is still there, stays empty.
    ItemDecorManager::Instance()->SetCatalogue(TypeItemDecor::hat, std::nullopt);
    c->RandomizeCharacterSkin();
    EXPECT_TRUE(c->baseHair.empty());

    DataItemDecor hats;
    hats.typeItem = TypeItemDecor::hat;
    // The only hat in the list, so whatever the seed, the draw must pick this name, which the
    // skeleton doesn't have.
    hats.dataSkin = {{7, "hat/tophat", TypeUnlockItemDecor::coin, 100, "", ""}};
    ItemDecorManager::Instance()->SetCatalogue(TypeItemDecor::hat, hats);
    // Has to exist before the call below in order to catch its warning.
    engine::LogCapture log;
    c->RandomizeCharacterSkin();
    EXPECT_TRUE(log.Contains(
        "[CustomerCtrl] Skin 'hat/tophat' not found in SkeletonData 'streamer'. Skipping."));
    EXPECT_FALSE(Slot(c, "torso").empty()) << "the rest of the look is still on";
}

} // namespace
