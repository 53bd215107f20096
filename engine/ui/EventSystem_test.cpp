/*
 * Tests pointer routing and rectangle layout on small scenes built in code. Boxes are placed on a
 * canvas, some with components that append "<object>.<event>" to a shared list; a test then sends
 * pointer input at chosen points and compares the list, or asks Raycast directly. The scene, the
 * pointer states, the viewport and the list are global, so they are reset around the tests.
 */
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {
std::vector<std::string> g_events;

struct Recorder : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    void OnPointerDown(PointerEventData&) override { g_events.push_back(Name() + ".down"); }
    void OnPointerUp(PointerEventData&) override { g_events.push_back(Name() + ".up"); }
    void OnPointerClick(PointerEventData&) override { g_events.push_back(Name() + ".click"); }
};
// Has no up or click handler, so a release shows in the list only as a last ".drag" and ".end".
struct Dragger : Component, IPointerDownHandler, IBeginDragHandler, IDragHandler, IEndDragHandler {
    void OnPointerDown(PointerEventData&) override { g_events.push_back(Name() + ".down"); }
    void OnBeginDrag(PointerEventData&) override { g_events.push_back(Name() + ".begin"); }
    void OnDrag(PointerEventData&) override { g_events.push_back(Name() + ".drag"); }
    void OnEndDrag(PointerEventData&) override { g_events.push_back(Name() + ".end"); }
};

class InputTest : public ::testing::Test {
protected:
    // The viewport is set before the canvas is made, and EventSystem is reset so that no pointer
    // from an earlier test is still down.
    void SetUp() override {
        SceneManager::UnloadAll();
        EventSystem::Reset();
        Canvas::SetViewport({1080, 1920});
        canvas = NewCanvas("Canvas");
        g_events.clear();
    }
    void TearDown() override { SceneManager::UnloadAll(); }
    // Anchor and pivot are both the parent's and the box's bottom-left corner, so `pos` is simply
    // the offset between them. The SolidRect is the graphic that raycasts hit; without it the box
    // would be passed over.
    GameObject* Box(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
        auto* go = NewUIObject(name, parent);
        RectOf(go)->Place({0, 0}, pos, size, {0, 0});
        go->AddComponent<SolidRect>();
        return go;
    }
    Canvas* canvas = nullptr;
};
} // namespace

TEST_F(InputTest, TopmostTargetGetsTheTapAndEventsBubbleToHandlers) {
    auto* back = Box("Back", canvas->gameObject(), {0, 0}, {1080, 1920});
    back->AddComponent<Recorder>();
    auto* btn = Box("Btn", canvas->gameObject(), {100, 100}, {200, 100});
    btn->AddComponent<Recorder>();
    auto* icon = Box("Icon", btn, {10, 10}, {50, 50}); // no handler: bubbles to Btn
    (void)icon;
    // Icon covers 110 to 160 on both axes, so it is what the ray hits; Btn is the nearest ancestor
    // with handlers. Back lies under the point too but gets nothing.
    EventSystem::PointerDown({120, 120});
    EventSystem::PointerUp({120, 120});
    EXPECT_EQ(g_events, (std::vector<std::string>{"Btn.down", "Btn.up", "Btn.click"}));
    g_events.clear();
    // Released outside: up goes to the pressed target, no click.
    EventSystem::PointerDown({150, 150});
    // This point is over Back, whose click handler is not the pressed object, so neither of them
    // is clicked.
    EventSystem::PointerUp({900, 900});
    EXPECT_EQ(g_events, (std::vector<std::string>{"Btn.down", "Btn.up"}));
}

TEST_F(InputTest, CanvasGroupThatDoesNotBlockLetsHitsThrough) {
    auto* back = Box("Back", canvas->gameObject(), {0, 0}, {1080, 1920});
    back->AddComponent<Recorder>();
    auto* panel = Box("Panel", canvas->gameObject(), {0, 0}, {1080, 1920});
    panel->AddComponent<Recorder>();
    auto* group = panel->AddComponent<CanvasGroup>();
    struct Case {
        bool blocks;
        bool panelActive;
        const char* expected;
    };
    // The panel covers Back completely, so Back can receive the press only when the panel is
    // skipped, either by its group or by being inactive.
    for (Case c : {Case{true, true, "Panel.down"}, Case{false, true, "Back.down"},
                   Case{true, false, "Back.down"}}) {
        g_events.clear();
        group->SetBlocksRaycasts(c.blocks);
        panel->SetActive(c.panelActive);
        EventSystem::PointerDown({500, 500});
        EventSystem::PointerUp({500, 500});
        ASSERT_FALSE(g_events.empty());
        // Down is the first event of a tap, so the front entry names the object that took the
        // press.
        EXPECT_EQ(g_events.front(), c.expected);
    }
}

TEST_F(InputTest, PressedTargetKeepsTheDragAndAHigherCanvasWins) {
    auto* item = Box("Item", canvas->gameObject(), {0, 0}, {100, 100});
    item->AddComponent<Dragger>();
    auto* over = NewCanvas("Popups", 10);
    auto* blocker = Box("Blocker", over->gameObject(), {500, 0}, {580, 1920});
    blocker->AddComponent<Recorder>();
    EventSystem::PointerDown({50, 50});
    EventSystem::PointerMove({53, 50});   // under the threshold: no drag yet
    // About 919 units from the press, well past the threshold of 10, so this single move sends
    // both begin and drag.
    EventSystem::PointerMove({700, 700}); // now over the blocker: the item keeps the pointer
    // The second "Item.drag" comes from here, as a release first handles its own position as a
    // move. Blocker lies under the pointer but gets no up, because it was not pressed.
    EventSystem::PointerUp({700, 700});
    EXPECT_EQ(g_events, (std::vector<std::string>{"Item.down", "Item.begin", "Item.drag",
                                                  "Item.drag", "Item.end"}));
    g_events.clear();
    EventSystem::PointerDown({600, 50});
    EXPECT_EQ(g_events, (std::vector<std::string>{"Blocker.down"}));
}

TEST_F(InputTest, MaskClipsHitsAndRotatedRectsHitTestInLocalSpace) {
    auto* mask = Box("Mask", canvas->gameObject(), {0, 0}, {100, 100});
    mask->AddComponent<RectMask>();
    mask->GetComponent<SolidRect>()->SetRaycastTarget(false);
    // Three times as wide as its mask: x = 50 is inside both, x = 250 is inside Inner alone.
    auto* inner = Box("Inner", mask, {0, 0}, {300, 100});
    inner->AddComponent<Recorder>();
    EXPECT_EQ(EventSystem::Raycast({50, 50}), inner->GetComponent<Graphic>());
    EXPECT_EQ(EventSystem::Raycast({250, 50}), nullptr); // outside the mask
    auto* rot = Box("Rot", canvas->gameObject(), {600, 600}, {200, 20});
    RectOf(rot)->SetPivot({0.5f, 0.5f});
    RectOf(rot)->SetLocalRotation(90);
    // Read after the pivot is centred, so the offsets below start from the middle. Turned by 90
    // degrees the box is 20 wide and 200 high: 80 up is within its half-height of 100, 80 to the
    // right is beyond its half-width of 10.
    Vec2 c = RectOf(rot)->WorldPosition();
    EXPECT_EQ(EventSystem::Raycast(c + Vec2{0, 80}), rot->GetComponent<Graphic>());
    EXPECT_EQ(EventSystem::Raycast(c + Vec2{80, 0}), nullptr);
}

// Does not use the fixture, so it clears the scenes and sets the viewport itself.
TEST(RectTransform, AnchorsPivotAndWorldCorners) {
    SceneManager::UnloadAll();
    Canvas::SetViewport({540, 960});
    auto* canvas = NewCanvas("Canvas");
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
    EXPECT_EQ(canvas->Size(), Vec2(1080, 1920));
    auto* panel = NewUIObject("Panel", canvas->gameObject());
    // Leaves margins of 40 on the sides and 100 above and below: 1080 - 80 = 1000 and 1920 - 200 =
    // 1720.
    RectOf(panel)->Stretch(40, 100, 40, 100);
    EXPECT_EQ(RectOf(panel)->Size(), Vec2(1000, 1720));
    auto* btn = NewUIObject("Btn", panel);
    auto* rt = RectOf(btn);
    rt->Place({1, 1}, {-10, -10}, {200, 100}, {1, 1}); // top-right corner, inset 10
    Vec2 c[4];
    rt->GetWorldCorners(c);
    // The panel's top-right corner is at (1040, 1820); the inset of 10 gives (1030, 1810), and the
    // size of 200 x 100 puts the opposite corner at (830, 1710).
    EXPECT_EQ(c[2], Vec2(1030, 1810));
    EXPECT_EQ(c[0], Vec2(830, 1710));
    rt->SetLocalScale(2.0f); // scales around the pivot
    rt->GetWorldCorners(c);
    EXPECT_EQ(c[2], Vec2(1030, 1810));
    // The pivot is the top-right corner, so that stays put while the doubled size, 400 x 200,
    // grows left and down.
    EXPECT_EQ(c[0], Vec2(630, 1610));
    rt->SetWorldPosition({500, 500});
    EXPECT_NEAR(rt->WorldPosition().x, 500, 1e-3);
    EXPECT_NEAR(rt->WorldPosition().y, 500, 1e-3);
    EXPECT_EQ(canvas->ScreenToCanvas({0, 0}), Vec2(0, 1920)); // screen y runs down
    SceneManager::UnloadAll();
    // The viewport is static and would otherwise stay at half size for tests that run later.
    Canvas::SetViewport({1080, 1920});
}
