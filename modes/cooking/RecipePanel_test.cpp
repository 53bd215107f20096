// The recipe runner: step moves and their bounds, exits, the entry and final waits of each
// recipe, the one live-items entry per dish, and what hiding the screen cancels.
#include "modes/common/BaseMakeStep.h"
#include "modes/cooking/RecipePanel.h"
#include "shell/GameTest.h"

namespace {

// A step that records what the runner does to it; the test finishes it by hand.
class ProbeStep : public BaseMakeStepCore {
public:
    int enters = 0, exits = 0;
    double enteredAt = -1;
    void EnterStep(UICallback cb) override {
        BaseMakeStepCore::EnterStep(std::move(cb));
        ++enters;
        enteredAt = engine::Time::Now();
    }
    void ExitStep() override {
        ++exits;
        ExitBase();
    }
    // A pick handler as a step hands it to its picker.
    std::function<void(int)> PickHandler() {
        return Live<int>([this](int v) { picks.push_back(v); });
    }
    std::vector<int> picks;
    // Calls the raw onDone, as a faulty step might, bypassing the step's own guard.
    void CallOnDoneDirectly() {
        if (onDone) onDone();
    }
};

class ProbeRecipe : public RecipePanel {
public:
    explicit ProbeRecipe(RecipeWaits w) : RecipePanel(w) {}
    int resets = 0, intros = 0;

protected:
    std::vector<IMakeItemStep*> CollectSteps() override {
        std::vector<ProbeStep*> found;
        gameObject()->GetComponents<ProbeStep>(found);
        return {found.begin(), found.end()};
    }
    void ResetScreen() override { ++resets; }
    void PlayIntro(UICallback cb) override {
        ++intros;
        if (cb) cb();
    }
    void PlayOuttro(UICallback cb) override {
        if (cb) cb();
    }
};

class RecipeRunnerTest : public GameTest {
protected:
    RecipeRunnerTest() : GameTest(Recipes()) {}

protected:
    ProbeRecipe* Make(RecipeWaits waits, int steps = 3) {
        auto* go = engine::NewUIObject("Recipe", canvas);
        go->SetActive(false);
        recipe = go->AddComponent<ProbeRecipe>(waits);
        for (int i = 0; i < steps; ++i)
            probes.push_back(go->AddComponent<ProbeStep>());
        return recipe;
    }
    // Shows the recipe and waits until the first step is entered.
    void Start() {
        recipe->ShowIntro(nullptr);
        RunUntil([&] { return probes[0]->enters > 0; });
    }
    void FinishAll() {
        for (size_t i = 0; i < probes.size(); ++i) {
            RunUntil([&] { return probes[i]->IsEntered(); });
            probes[i]->DoneStep();
        }
    }
    ProbeRecipe* recipe = nullptr;
    std::vector<ProbeStep*> probes;
};

TEST_F(RecipeRunnerTest, NextToStepOutsideTheListDoesNothing) {
    Make(recipe_waits::Chicken);
    Start();
    for (int bad : {-1, 3, 7}) {
        recipe->NextToStep(bad);
        Run(2);
        EXPECT_EQ(recipe->CurStep(), 0) << bad;
        EXPECT_EQ(probes[0]->exits, 0) << bad;
        EXPECT_EQ(probes[0]->enters, 1) << bad;
    }
}

TEST_F(RecipeRunnerTest, FirstEntryAndReEntryCallNoExitButAMoveDoes) {
    Make(recipe_waits::Chicken);
    Start();
    EXPECT_EQ(probes[0]->exits, 0); // 0 -> 0 at the start
    recipe->NextToStep(0);
    Run(1.2f);
    EXPECT_EQ(probes[0]->enters, 2);
    EXPECT_EQ(probes[0]->exits, 0);
    recipe->NextToStep(2);
    EXPECT_EQ(probes[0]->exits, 1);
    Run(1.2f);
    EXPECT_EQ(probes[2]->enters, 1);
    EXPECT_EQ(probes[1]->enters, 0);
}

TEST_F(RecipeRunnerTest, EachRecipeWaitsItsOwnTimeBeforeAStepAndAfterTheLast) {
    struct Case {
        const char* name;
        RecipeWaits waits;
        CookMode mode;
        float entry, final;
    };
    const Case cases[] = {{"chicken", recipe_waits::Chicken, CookMode::chicken, 1.0f, 0.25f},
                          {"noodle", recipe_waits::Noodle, CookMode::noodle, 0.25f, 2.0f},
                          {"drink", recipe_waits::Drink, CookMode::water, 0.2f, 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        probes.clear();
        DataCache::CookModes = {c.mode};
        Make(c.waits, 2);
        double shown = Now();
        recipe->ShowIntro(nullptr);
        RunUntil([&] { return probes[0]->enters > 0; });
        EXPECT_NEAR(probes[0]->enteredAt - shown, c.entry, 0.02);
        probes[0]->DoneStep();
        double moved = Now();
        RunUntil([&] { return probes[1]->enters > 0; });
        EXPECT_NEAR(probes[1]->enteredAt - moved, c.entry, 0.02);
        probes[1]->DoneStep();
        double finished = Now();
        ASSERT_EQ(DataCache::LiveItems.Size(), 1u);
        RunUntil([&] { return !completed->calls.empty(); });
        ASSERT_EQ(completed->calls.size(), 1u);
        EXPECT_NEAR(completed->calls[0].time - finished, c.final, 0.02);
        EXPECT_EQ(completed->calls[0].mode, c.mode);
        Frame();
        EXPECT_FALSE(recipe->gameObject()->ActiveSelf()); // the outro hides it
    }
}

TEST_F(RecipeRunnerTest, TheDishGoesIntoLiveItemsOnceWithTheModesRecord) {
    Make(recipe_waits::Chicken, 2);
    Start();
    auto piece = Ingredient(DecorType::Chicken, 0);
    recipe->AddDecorItem(piece);
    recipe->AddDecorItem(nullptr); // none is not added
    probes[0]->DoneStep();
    probes[0]->DoneStep(); // a second finish of the same entry is ignored
    RunUntil([&] { return probes[1]->IsEntered(); });
    probes[1]->DoneStep();
    probes[1]->CallOnDoneDirectly(); // even a raw second onDone moves nothing
    ASSERT_EQ(DataCache::LiveItems.Size(), 1u);
    const LiveDish* dish = DataCache::LiveItems.Find(CookMode::chicken);
    ASSERT_NE(dish, nullptr);
    ASSERT_TRUE(dish->first);
    EXPECT_EQ(dish->first->name, "chicken");
    ASSERT_EQ(dish->second.size(), 1u);
    EXPECT_EQ(dish->second[0], piece);
    Run(1);
    EXPECT_EQ(completed->calls.size(), 1u);
    EXPECT_EQ(probes[1]->enters, 1);
}

TEST_F(RecipeRunnerTest, PicksAfterAStepConfirmedAreIgnored) {
    Make(recipe_waits::Chicken, 2);
    Start();
    auto pick = probes[0]->PickHandler();
    pick(1);
    probes[0]->DoneStep();
    pick(2); // confirmed, though not yet exited
    RunUntil([&] { return probes[1]->IsEntered(); });
    pick(3); // a stale handler of an old entry
    recipe->NextToStep(0);
    RunUntil([&] { return probes[0]->IsEntered(); });
    pick(4); // the old entry's handler stays dead after a re-entry
    probes[0]->PickHandler()(5);
    EXPECT_EQ(probes[0]->picks, (std::vector<int>{1, 5}));
}

TEST_F(RecipeRunnerTest, ShowingResetsTheRunAndStartsAtStartStep) {
    Make(recipe_waits::Drink, 3);
    recipe->_startStep = 2;
    recipe->ShowIntro(nullptr);
    RunUntil([&] { return probes[2]->enters > 0; });
    EXPECT_EQ(probes[0]->enters, 0);
    EXPECT_EQ(recipe->CurStep(), 2);
    EXPECT_EQ(recipe->resets, 1);
    EXPECT_TRUE(recipe->DecorItems().empty());
}

TEST_F(RecipeRunnerTest, HidingCancelsTheEntryWaitAndExitsTheEnteredStep) {
    Make(recipe_waits::Chicken, 2);
    Start();
    probes[0]->DoneStep(); // step 1 is now waiting to be entered
    EXPECT_TRUE(recipe->IsWaiting());
    recipe->gameObject()->SetActive(false); // going home
    Run(3);
    EXPECT_EQ(probes[1]->enters, 0);
    EXPECT_EQ(probes[0]->exits, 1); // once, by the move; not again by the hide

    // Shown again: it starts over, and hiding an entered step exits it.
    recipe->ShowIntro(nullptr);
    RunUntil([&] { return probes[0]->enters == 2; });
    recipe->gameObject()->SetActive(false);
    EXPECT_EQ(probes[0]->exits, 2);
    EXPECT_FALSE(probes[0]->IsEntered());
}

TEST_F(RecipeRunnerTest, HidingDuringTheFinalWaitOpensNoCompletedScreen) {
    Make(recipe_waits::Noodle, 1);
    DataCache::CookModes = {CookMode::noodle};
    Start();
    probes[0]->DoneStep();
    Run(1.0f);
    recipe->gameObject()->SetActive(false);
    Run(3);
    EXPECT_TRUE(completed->calls.empty());
    EXPECT_EQ(probes[0]->exits, 1);
}

} // namespace
