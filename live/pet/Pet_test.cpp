// The pet on a small skeleton with known animation lengths: its state changes, what it eats (and
// when the bite is taken), being dragged and snapping home, and the look worn in the wardrobe.
#include "core/DataManager.h"
#include "core/MukbangItemSO.h"
#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonLoader.h"
#include "live/LiveTestSupport.h"
#include "live/pet/PetCtrl.h"
#include "live/pet/PetDecor.h"
#include "live/pet/PetDragCtrl.h"
#include "live/pet/PetStateMachine.h"
#include "live/pet/PetStates.h"
#include "shell/ItemDecorManager.h"

#include <gtest/gtest.h>

using engine::Vec2;
using live_test::LiveFixture;

namespace {

// Two chews last 0.5 s and two happy loops 0.6 s, so a whole meal takes about 1.1 s. The waits in
// the tests are worked out from these lengths.
constexpr float kChew = 0.25f;
constexpr float kHappy = 0.3f;
// The mouth lies 200 straight above the pet's home position.
constexpr Vec2 kMouth{800, 500};
constexpr Vec2 kHome{800, 300};

// Every pet animation a head nod of known length; two pet skins that differ in their body.
std::string PetJson() {
    // Writes two rotation keys, at 0 and at `seconds`; the later key sets how long the animation
    // lasts.
    auto anim = [](const char* name, float seconds) {
        return std::string("\"") + name +
               "\":{\"bones\":{\"head\":{\"rotate\":[{\"time\":0,\"value\":0},{\"time\":" +
               std::to_string(seconds) + ",\"value\":5}]}}}";
    };
    // The skins differ only in the sprite of the "body" slot, which is enough to tell from outside
    // which one is worn.
    auto skin = [](const char* name, const char* sprite) {
        return std::string("\"") + name + "\":{\"body\":{\"body\":{\"sprite\":\"" + sprite +
               "\",\"width\":10,\"height\":10}}}";
    };
    return "{\"skeleton\":{\"width\":300,\"height\":400},"
           "\"bones\":[{\"name\":\"root\"},{\"name\":\"head\",\"parent\":\"root\",\"y\":200},"
           "{\"name\":\"mouth\",\"parent\":\"head\",\"y\":-40}],"
           "\"slots\":[{\"name\":\"body\",\"bone\":\"root\",\"attachment\":\"body\"}],"
           "\"skins\":{" +
           skin("pet/cat", "cat_body") + "," + skin("pet/dog", "dog_body") + "},\"animations\":{" +
           anim("idle", 1.0f) + "," + anim("chew", kChew) + "," + anim("touch", 0.5f) + "," +
           anim("happy", kHappy) + "}}";
}

// An edible item of any kind, counting its bites.
class Food : public LiveItemMukbang {
public:
    // Kind and drink are plain fields so that one class can play each row of the eating table.
    // Deriving from LiveItemMukbang lets the machine's dynamic_cast succeed when the kind is a
    // cooked dish.
    MukbangItemKind kind = MukbangItemKind::Product;
    bool drink = false;
    int bites = 0;
    MukbangItemKind Kind() const override { return kind; }
    bool IsDrink() const override { return drink; }
    void Consume() override { ++bites; }
    void Press() { PostTouchItem(); }
    void Release() { PostDropItem(); }
};

// Builds a pet by hand, without BuildPet, so that the skeleton, the mouth point and the animation
// lengths are all known to the tests. Components are kept as raw pointers, since the objects under
// the fixture's root own them.
class PetTest : public ::testing::Test {
protected:
    void SetUp() override {
        petData = engine::SkeletonLoader::Parse(PetJson(), "pet");
        ASSERT_TRUE(petData);
        auto* go = engine::NewUIObject("Pet", fx.Root());
        engine::RectOf(go)->Place({0.5f, 0.5f}, {0, 0}, {240, 320}, {0.5f, 0});
        // The pet is put in place before its mouth is created. The mouth is a child, so moving the
        // pet afterwards would carry it away from kMouth.
        engine::RectOf(go)->SetWorldPosition(kHome);
        auto* g = go->AddComponent<engine::SkeletonGraphic>();
        g->SetSkeletonData(petData);
        pet = go->AddComponent<Pet::PetCtrl>();
        pet->_skeleton = g;
        auto* mouth = engine::NewUIObject("Mouth", go);
        engine::RectOf(mouth)->SetWorldPosition(kMouth);
        pet->SetMPoint(engine::RectOf(mouth));
        // As in the real layout, the states are added before the machine that collects them.
        go->AddComponent<Pet::PetIdleState>();
        eat = go->AddComponent<Pet::PetEatState>();
        after = go->AddComponent<Pet::PetAfterEatState>();
        go->AddComponent<Pet::PetDragState>();
        machine = go->AddComponent<Pet::PetStateMachine>();
        drag = go->AddComponent<Pet::PetDragCtrl>();
        input = go->AddComponent<Pet::PetDragPointerInput>();
        // Created after the pet, so it has the higher sibling index. Without it the pet would
        // already be last and a lift could not be seen.
        sibling = engine::NewUIObject("Streamer", fx.Root()); // drawn above the pet at rest
        // A supermarket session: the held product itself is measured.
        DataCache::LiveStreamMode = LiveStreamMode::Mukbang;
        // One frame runs the components before a test body looks at them.
        fx.Frames(1);
    }
    // The session mode lives in DataCache and not in the fixture, so it is reset to keep one test
    // from affecting the next.
    void TearDown() override { DataCache::Reset(); }

    Food* MakeFood(MukbangItemKind kind, bool isDrink = false) {
        auto* go = engine::NewUIObject("Food", fx.Root());
        auto* item = go->AddComponent<Food>();
        item->kind = kind;
        item->drink = isDrink;
        item->SetItem(std::make_shared<MukbangItemSO>());
        // Distance measures the tool, not the item's own object; without one the food would count
        // as infinitely far away.
        item->_tool = fx.Picture("Tool", go, {100, 100});
        return item;
    }
    void HoldAt(Food* item, float distance) {
        // Places the tool straight below the mouth, so `distance` is exactly what the machine
        // measures: 45 puts it at (800, 455).
        item->Tool()->Rect()->SetWorldPosition(kMouth - Vec2{0, distance});
    }
    std::string Anim() const {
        auto* g = pet->Skeleton();
        // Reads track 0 and gives an empty string when nothing plays, so a failed check prints a
        // name instead of crashing.
        auto* e = g ? g->State().GetCurrent(0) : nullptr;
        return e ? e->AnimationName() : std::string();
    }
    engine::PointerEventData Pointer(Vec2 at) {
        engine::PointerEventData e;
        e.position = at;
        return e;
    }

    LiveFixture fx;
    std::shared_ptr<engine::SkeletonData> petData;
    Pet::PetCtrl* pet = nullptr;
    Pet::PetEatState* eat = nullptr;
    Pet::PetAfterEatState* after = nullptr;
    Pet::PetStateMachine* machine = nullptr;
    Pet::PetDragCtrl* drag = nullptr;
    Pet::PetDragPointerInput* input = nullptr;
    engine::GameObject* sibling = nullptr;
};

TEST_F(PetTest, TrySetStateRefusesWhatTheMachineCannotDo) {
    struct Case {
        const char* from;
        const char* next;
        bool accepted;
    };
    const Case cases[] = {
        {"idle", "drag", true},   {"idle", "eating", true}, {"idle", "idle", false},
        {"idle", "", false},      {"idle", "dance", false}, {"eating", "drag", false},
        {"after", "drag", false}, {"after", "idle", true},  {"drag", "idle", true},
        {"drag", "drag", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.next);
        // Each row starts from idle. The state is compared first because asking for idle while
        // already idle returns false, which would fail the assertion. The same applies to `from`
        // below.
        ASSERT_TRUE(machine->CurrentState() == "idle" || machine->TrySetState("idle"));
        if (std::string(c.from) != "idle") {
            ASSERT_TRUE(machine->TrySetState(c.from));
        }
        EXPECT_EQ(machine->TrySetState(c.next), c.accepted);
        // A refused request must also leave the state as it was, not just return false.
        EXPECT_EQ(machine->CurrentState(), c.accepted ? c.next : c.from);
    }
}

// What the pet does with a held item: which kinds are eaten, how near it must be, and when the
// bite is taken.
TEST_F(PetTest, EatsWhatIsHeldCloserThanItsDistanceOnceTheChewsAreDone) {
    // What happens to the food while the pet chews: it stays, the player lets go of it, or it is
    // moved out of reach while still held.
    enum class During { Keep, Release, TakeAway };
    struct Case {
        const char* what;
        MukbangItemKind kind;
        bool drink;
        LiveStreamMode mode;
        float distance; // in units of the eating distance
        During during;
        bool eats; // the state goes to "eating"
        int bites; // bites taken when it does
    };
    const Case cases[] = {
        {"product near", MukbangItemKind::Product, false, LiveStreamMode::Mukbang, 0.5f,
         During::Keep, true, 1},
        {"product exactly at the distance", MukbangItemKind::Product, false,
         LiveStreamMode::Mukbang, 1.0f, During::Keep, false, 0},
        {"product far", MukbangItemKind::Product, false, LiveStreamMode::Mukbang, 1.5f,
         During::Keep, false, 0},
        {"cooked dish near", MukbangItemKind::CookedDish, false, LiveStreamMode::Cook, 0.5f,
         During::Keep, true, 1},
        {"cooked drink near: happy, not eaten", MukbangItemKind::CookedDish, true,
         LiveStreamMode::Cook, 0.5f, During::Keep, true, 0},
        {"tray compartment near", MukbangItemKind::Compartment, false, LiveStreamMode::Canteen,
         0.5f, During::Keep, true, 1},
        {"dropped while chewing", MukbangItemKind::Product, false, LiveStreamMode::Mukbang, 0.5f,
         During::Release, true, 0},
        {"taken away while chewing", MukbangItemKind::Product, false, LiveStreamMode::Mukbang, 0.5f,
         During::TakeAway, true, 0},
        {"no edible item", MukbangItemKind::Other, false, LiveStreamMode::Mukbang, 0.5f,
         During::Keep, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the frame runs, since Distance picks the handle to measure by this mode.
        DataCache::LiveStreamMode = c.mode;
        Food* food = MakeFood(c.kind, c.drink);
        // With the default distance of 90, the factors 0.5, 1.0 and 1.5 put the food 45, 90 and
        // 135 from the mouth. The middle one checks that the limit itself is too far.
        HoldAt(food, c.distance * machine->DistanceEating());
        food->Press();
        fx.Frames(1);
        ASSERT_EQ(machine->CurrentState(), c.eats ? "eating" : "idle");
        if (c.eats) {
            // False only for the cooked drink, which passes through "eating" without a chew
            // animation.
            bool chewing = c.kind != MukbangItemKind::CookedDish || !c.drink;
            if (chewing) {
                EXPECT_EQ(Anim(), "chew");
                if (c.during == During::Release) food->Release();
                // 3 * 90 = 270, well out of reach, while the item still counts as held.
                if (c.during == During::TakeAway) HoldAt(food, 3 * machine->DistanceEating());
                // 0.25 * 1.5 = 0.375 s is halfway through the second chew, which ends at 0.5 s. A
                // bite taken after the first chew would show up here.
                fx.Seconds(kChew * 1.5f);
                EXPECT_EQ(food->bites, 0) << "no bite before the second chew ends";
                EXPECT_EQ(machine->CurrentState(), "eating");
                EXPECT_EQ(Anim(), "chew");
                // Adds 0.15 + 0.05 s, for 0.575 s in all: just past the second chew, with the
                // happy animation still in its first loop.
                fx.Seconds(kChew * 0.6f + 0.05f);
            } else {
                // With nothing to chew, the next Update already moves from "eating" to "after".
                fx.Frames(1);
            }
            EXPECT_EQ(food->bites, c.bites);
            EXPECT_EQ(machine->CurrentState(), "after");
            EXPECT_EQ(Anim(), "happy");
            // Happy twice, then idle again with the item taken away.
            food->Release();
            HoldAt(food, 3 * machine->DistanceEating());
            // Two happy loops take 0.6 s; the extra 0.1 s covers the frames spent on changing
            // state. The food was moved away first, or idle would start the next meal.
            fx.Seconds(kHappy * 2 + 0.1f);
            EXPECT_EQ(machine->CurrentState(), "idle");
            EXPECT_EQ(Anim(), "idle");
        }
        // Checked again after the happy part, and for the rows that never ate, to catch a late or
        // repeated bite.
        EXPECT_EQ(food->bites, c.bites);
        food->Release();
        // Destroyed at once so that the next row's pet has no leftover item to measure.
        engine::GameObject::DestroyImmediate(food->gameObject());
        fx.Frames(1);
    }
}

TEST_F(PetTest, KeptAtItsMouthThePetEatsBiteAfterBite) {
    Food* food = MakeFood(MukbangItemKind::Product);
    HoldAt(food, 10);
    food->Press();
    // One round is 2 * 0.25 + 2 * 0.3 = 1.1 s, so this waits 2.4 s. The bites fall near 0.5 s and
    // 1.6 s, and a third could not come before 2.7 s.
    fx.Seconds(2 * (2 * kChew + 2 * kHappy) + 0.2f);
    EXPECT_EQ(food->bites, 2);
}

TEST_F(PetTest, DraggedFromIdleItFollowsTheFingerAndSnapsHomeWhenReleased) {
    // Both values are read before the press, because the press changes them.
    Vec2 home = engine::RectOf(pet->gameObject())->AnchoredPosition();
    int rest = pet->gameObject()->SiblingIndex();
    auto down = Pointer({300, 900});
    input->OnPointerDown(down);
    EXPECT_TRUE(drag->IsDragging());
    EXPECT_EQ(machine->CurrentState(), "drag");
    // The press at (300, 900) with the offset (0, -60) puts the pet at (300, 840), before any
    // frame has run.
    EXPECT_EQ(engine::RectOf(pet->gameObject())->WorldPosition(),
              Vec2(300, 900) + drag->_dragPositionOffset);
    EXPECT_GT(pet->gameObject()->SiblingIndex(), sibling->SiblingIndex()) << "lifted above";
    // The frame lets Execute poll the controller; the drag state has to survive that.
    fx.Frames(1);
    EXPECT_EQ(Anim(), "touch");
    auto move = Pointer({420, 1000});
    input->OnDrag(move);
    EXPECT_EQ(engine::RectOf(pet->gameObject())->WorldPosition(),
              Vec2(420, 1000) + drag->_dragPositionOffset);
    // While dragged nothing is eaten, even food held at the mouth's new place.
    Food* food = MakeFood(MukbangItemKind::Product);
    // The mouth moved along with the pet, so the food is at distance 0, where an idle pet would
    // start to eat.
    food->Tool()->Rect()->SetWorldPosition(pet->MouthPosition());
    food->Press();
    fx.Frames(2);
    EXPECT_EQ(machine->CurrentState(), "drag");

    input->OnPointerUp(move);
    EXPECT_FALSE(drag->IsDragging());
    // No frame has run since the release, so this shows that EndDrag itself moves the pet.
    EXPECT_EQ(engine::RectOf(pet->gameObject())->AnchoredPosition(), home) << "home at once";
    EXPECT_EQ(pet->gameObject()->SiblingIndex(), rest);
    food->Release();
    // The state, unlike the position, changes only when the next Update polls the cleared flag.
    fx.Frames(1);
    EXPECT_EQ(machine->CurrentState(), "idle");
    EXPECT_EQ(food->bites, 0);
}

TEST_F(PetTest, NotPickedUpWhileBusyOrWhilePickingIsBlocked) {
    Vec2 home = engine::RectOf(pet->gameObject())->AnchoredPosition();
    ItemMukbang::BlockPick = true;
    auto down = Pointer({300, 900});
    input->OnPointerDown(down);
    EXPECT_FALSE(drag->IsDragging());
    // The block is a static flag. Lifting it leaves the eating state as the only reason for the
    // refusal below.
    ItemMukbang::ClearBlockPick();

    Food* food = MakeFood(MukbangItemKind::Product);
    HoldAt(food, 10);
    food->Press();
    fx.Frames(1);
    ASSERT_EQ(machine->CurrentState(), "eating");
    input->OnPointerDown(down);
    // A move that follows a refused press must not shift the pet either.
    input->OnDrag(down);
    EXPECT_FALSE(drag->IsDragging());
    EXPECT_EQ(machine->CurrentState(), "eating");
    EXPECT_EQ(engine::RectOf(pet->gameObject())->AnchoredPosition(), home);
    // A release without a drag returns early; otherwise it would play idle over the chewing.
    input->OnPointerUp(down);
    EXPECT_EQ(machine->CurrentState(), "eating");
}

TEST_F(PetTest, HiddenWhileDraggedItLandsHomeAndCanBePickedAgain) {
    Vec2 home = engine::RectOf(pet->gameObject())->AnchoredPosition();
    auto down = Pointer({300, 900});
    input->OnPointerDown(down);
    // Hiding the pet runs OnDisable, which drops the drag, and showing it runs OnEnable on both
    // components: one sends the pet home, the other resets the machine to idle.
    pet->gameObject()->SetActive(false);
    pet->gameObject()->SetActive(true);
    fx.Frames(1);
    EXPECT_FALSE(drag->IsDragging());
    EXPECT_EQ(engine::RectOf(pet->gameObject())->AnchoredPosition(), home);
    EXPECT_EQ(machine->CurrentState(), "idle");
    // The second pick succeeds only if the flag was cleared and the machine is back in idle.
    input->OnPointerDown(down);
    EXPECT_TRUE(drag->IsDragging());
}

// ---- the pet worn in the wardrobe
// ----------------------------------------------------------------

class PetDecorTest : public PetTest {
protected:
    // Extends the base fixture with a two-pet catalogue, a save that wears the cat, and the decor
    // component, wired by hand as BuildPet does.
    void SetUp() override {
        PetTest::SetUp();
        auto* managers = engine::GameObject::Create("DecorManagers");
        managers->SetActive(false);
        decorManager = managers->AddComponent<ItemDecorManager>();
        managers->SetActive(true);
        SceneSingletonRegistrar::RegisterAll(managers);
        DataItemDecor pets;
        pets.typeItem = TypeItemDecor::pet;
        pets.dataSkin = {{0, "pet/cat", TypeUnlockItemDecor::free, 0, "", "pet_icon_cat"},
                         {1, "pet/dog", TypeUnlockItemDecor::coin, 2000, "", "pet_icon_dog"}};
        decorManager->SetCatalogue(TypeItemDecor::pet, pets);
        // The save names a pet before the decor component is added, so there is already a look to
        // show when it starts.
        save.Savegame().SkinSavegames.EquippedPet = SkinSavegame{0, TypeItemDecor::pet};
        decorManager->SetData(&save);
        decor = pet->gameObject()->AddComponent<Pet::PetDecor>();
        decor->petObj = pet->gameObject();
        decor->skeleton = pet->Skeleton();
        decor->petCtrl = pet;
        for (int i = 0; i < 3; ++i) {
            auto* m = engine::NewUIObject("Mouth_" + std::to_string(i), pet->gameObject());
            // Puts the mouths at x = 800, 1000 and 1200. The list index is the pet's id, so the
            // dog, id 1, eats at (1000, 500).
            engine::RectOf(m)->SetWorldPosition(kMouth + Vec2{200.0f * i, 0});
            decor->skinObjects.emplace_back(engine::RectOf(m));
        }
        fx.Frames(1);
    }
    std::string BodySprite() const {
        engine::Slot* s = pet->Skeleton()->GetSkeleton().FindSlot("body");
        return s && s->Attachment ? s->Attachment->Sprite : std::string();
    }
    void Wear(int32_t id) {
        // The save is written before the notice goes out, because the notice carries no id.
        save.Savegame().SkinSavegames.EquippedPet = SkinSavegame{id, TypeItemDecor::pet};
        Observer::Instance()->Notify(ObserverTopics::OnChangePet);
    }

    DataManager save{"ABC123"};
    ItemDecorManager* decorManager = nullptr;
    Pet::PetDecor* decor = nullptr;
};

TEST_F(PetDecorTest, TheWornPetShowsAtOnceWithItsSkinAndMouth) {
    struct Case {
        const char* what;
        int32_t id;
        bool shown;
        const char* sprite;
        bool logged;
    };
    // The cat is worn from the set-up, so the dog comes first to force a change. The last row
    // follows two hidden ones and shows that an inactive pet still answers the notice.
    const Case cases[] = {
        {"the dog", 1, true, "dog_body", false},
        {"the cat", 0, true, "cat_body", false},
        {"no pet", -1, false, "", false},
        {"a pet the catalogue lacks", 2, false, "", true},
        {"the dog again", 1, true, "dog_body", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogCapture log;
        Wear(c.id);
        EXPECT_EQ(pet->gameObject()->ActiveSelf(), c.shown);
        EXPECT_EQ(log.Contains("is not in the pet catalogue", engine::LogLevel::Warning), c.logged);
        // A hidden pet has no mouth to compare, and the id -1 would be no valid index.
        if (!c.shown) continue;
        EXPECT_EQ(BodySprite(), c.sprite);
        EXPECT_EQ(pet->mPoint(), decor->skinObjects[static_cast<size_t>(c.id)].Get());
        // Exactly one mouth object is active, the one whose index is the worn id.
        for (size_t i = 0; i < decor->skinObjects.size(); ++i)
            EXPECT_EQ(decor->skinObjects[i]->gameObject()->ActiveSelf(),
                      static_cast<int32_t>(i) == c.id);
    }
}

TEST_F(PetDecorTest, ANewMouthPointMovesWhereThePetEats) {
    Wear(1); // the dog: its mouth 200 to the right of the cat's
    Food* food = MakeFood(MukbangItemKind::Product);
    // 10 from the dog's mouth but about 200 from the cat's, so with a limit of 90 the pet eats
    // only if the mouth point really moved.
    food->Tool()->Rect()->SetWorldPosition(kMouth + Vec2{200, -10});
    food->Press();
    fx.Frames(1);
    EXPECT_EQ(machine->CurrentState(), "eating");
    food->Release();
    // 0.5 + 0.6 + 0.2 = 1.3 s lets the meal run out, so the pet is idle again before the skin
    // changes.
    fx.Seconds(2 * kChew + 2 * kHappy + 0.2f);
    Wear(0);
    food->Press();
    // Now 200 from the cat's mouth, beyond 90. Moving the food after the press is fine, as the
    // distance is first measured in the next frame.
    food->Tool()->Rect()->SetWorldPosition(kMouth + Vec2{200, 0}); // at the dog's mouth
    fx.Frames(1);
    EXPECT_EQ(machine->CurrentState(), "idle");
}

} // namespace
