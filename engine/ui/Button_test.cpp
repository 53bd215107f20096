/*
 * Drives buttons, toggles, sliders and a scroll view with synthetic pointer events and checks the
 * state they leave behind. Tests build their widgets under the fixture's root, mostly run a frame
 * before the first touch, and then press, move and release at chosen points. A widget from Make at
 * the default {100, 100} covers x 100..300 and y 100..200, so {150, 150} lands on it. The toggle
 * and slider tests run their tables on the same widgets throughout, so each row starts from the
 * state the last one left.
 */
#include "engine/ui/Button.h"

#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using namespace engine::testing;

namespace {
class ButtonTest : public ::testing::Test, public WidgetFixture {
protected:
    // A 200x100 widget with its bottom-left corner at `at` and an image as its graphic.
    template <typename T>
    T* Make(const std::string& name, Vec2 at = {100, 100}, GameObject* parent = nullptr) {
        auto* go = NewUIObject(name, parent ? parent : Root());
        RectOf(go)->Place({0, 0}, at, {200, 100}, {0, 0});
        // The image goes on before T, so it is already on the object when the widget component is
        // added.
        go->AddComponent<UIImage>();
        return go->AddComponent<T>();
    }
    // Runs no frame between down and up, so callers that check a count right afterwards rely on
    // the click being delivered by the events themselves.
    void Tap(Vec2 p) {
        EventSystem::PointerDown(p);
        EventSystem::PointerUp(p);
    }
};
} // namespace

TEST_F(ButtonTest, ListenerChangesDuringAClickWaitUntilItIsOver) {
    struct Case {
        // Shown by SCOPED_TRACE, so a failure says which row it belongs to.
        const char* name;
        // What the first listener does to the others during the first click.
        void (*during)(Button&, ListenerId second, std::vector<std::string>& log);
        std::vector<std::string> firstClick, secondClick;
    };
    const Case cases[] = {
        {"removes the next listener",
         [](Button& b, ListenerId second, std::vector<std::string>&) { b.onClick.Remove(second); },
         {"A", "B"},
         {"A"}},
        {"removes itself",
         [](Button& b, ListenerId, std::vector<std::string>&) { b.onClick.Remove(1); },
         {"A", "B"},
         {"B"}},
        {"clears all",
         [](Button& b, ListenerId, std::vector<std::string>&) { b.onClick.Clear(); },
         {"A", "B"},
         {}},
        {"adds one",
         [](Button& b, ListenerId, std::vector<std::string>& log) {
             // Captures the caller's log, which outlives the button: the loop destroys the button
             // before log goes out of scope.
             b.onClick.Add([&log] { log.push_back("C"); });
         },
         {"A", "B"},
         {"A", "B", "C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* b = Make<Button>("Btn");
        std::vector<std::string> log;
        // Limits the change to the first click. Without it the "adds one" case would add another C
        // listener on every click.
        bool once = true;
        // Declared ahead of the first listener, which reads it by reference; the real id is stored
        // below, before any click.
        ListenerId second = 0;
        ListenerId first = b->onClick.Add([&] {
            log.push_back("A");
            if (once) once = false, c.during(*b, second, log);
        });
        // The "removes itself" case passes the literal id 1, so the first id on each new button
        // has to be 1.
        ASSERT_EQ(first, 1u);
        second = b->onClick.Add([&] { log.push_back("B"); });
        Frames(1);
        Tap({150, 150});
        EXPECT_EQ(log, c.firstClick);
        log.clear();
        Tap({150, 150});
        EXPECT_EQ(log, c.secondClick);
        // The next case puts its button in the same place, and these listeners refer to locals of
        // this pass, so the button must go now.
        GameObject::DestroyImmediate(b->gameObject());
    }
}

TEST_F(ButtonTest, NotInteractableButtonsAreGreyAndNeverClick) {
    auto* b = Make<Button>("Btn");
    auto* img = b->GetComponent<UIImage>();
    img->SetColor({1, 0.5f, 0, 1});
    int clicks = 0;
    b->onClick.Add([&] { ++clicks; });
    Frames(1);
    Tap({150, 150});
    EXPECT_EQ(clicks, 1);

    // Both routes to a click are tried, the pointer and a direct Press, and the count must stay at
    // 1.
    b->SetInteractable(false);
    Tap({150, 150});
    EXPECT_FALSE(b->Press());
    EXPECT_EQ(clicks, 1);
    EXPECT_LT(img->Color().g, 0.5f); // greyed over its own colour
    b->SetInteractable(true);
    // No frame has run since the change, so the colour must be back at once, and exactly.
    EXPECT_EQ(img->Color(), Color(1, 0.5f, 0, 1));

    // The group sits on the parent, while the button's own flag stays true: an ancestor alone is
    // enough to block the click.
    auto* group = Root()->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Tap({150, 150});
    EXPECT_EQ(clicks, 1);
    group->SetInteractable(true);
    Tap({150, 150});
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, PressShrinksAndTintsThenReleases) {
    auto* b = Make<Button>("Btn");
    b->SetPressScale(0.9f);
    auto* rt = RectOf(b->gameObject());
    Frames(1);
    EventSystem::PointerDown({150, 150});
    // Thirty frames let the transition settle; the checks still allow 1e-3 for what remains.
    Frames(30);
    EXPECT_NEAR(rt->LocalScale().x, 0.9f, 1e-3f);
    EXPECT_NEAR(b->GetComponent<UIImage>()->Color().r, b->Colors().pressed.r, 1e-3f);
    EventSystem::PointerUp({150, 150});
    Frames(30);
    EXPECT_NEAR(rt->LocalScale().x, 1.0f, 1e-3f);

    b->SetTransition(Transition::ColorTint); // no scale at all
    EventSystem::PointerDown({150, 150});
    Frames(30);
    EXPECT_FLOAT_EQ(rt->LocalScale().x, 1.0f);
    EventSystem::PointerUp({150, 150});
}

TEST_F(ButtonTest, DragStartedOnAButtonInAScrollViewScrollsAndDoesNotClick) {
    auto* view = NewUIObject("Scroll", Root());
    RectOf(view)->Place({0, 0}, {0, 0}, {600, 600}, {0, 0});
    view->AddComponent<SolidRect>();
    auto* scroll = view->AddComponent<ScrollRect>();
    auto* content = NewUIObject("Content", view);
    // Hung from the view's top-left corner; at 2000 tall in a 600 view, it leaves 1400 units to
    // scroll.
    RectOf(content)->Place({0, 1}, {0, 0}, {600, 2000}, {0, 1});
    scroll->SetContent(RectOf(content));
    auto* b = Make<Button>("Row", {}, content);
    // Replaces the placement made by Make. The content's top is at y 600, so an offset of -300
    // puts the row's bottom edge at 300.
    RectOf(b->gameObject())->Place({0, 1}, {100, -300}, {200, 100}, {0, 0}); // canvas y 300..400
    int clicks = 0;
    b->onClick.Add([&] { ++clicks; });
    Frames(1);
    EventSystem::PointerDown({150, 350});
    EXPECT_TRUE(b->IsPressed()); // the press landed on the button
    EventSystem::PointerMove({150, 380});
    EventSystem::PointerMove({150, 450});
    EventSystem::PointerUp({150, 450});
    EXPECT_EQ(clicks, 0);
    // The pointer rose by 100 in all; asking for more than 50 avoids tying the test to the exact
    // distance scrolled.
    EXPECT_GT(RectOf(content)->AnchoredPosition().y, 50);
    // The row moved up with the content, so the tap follows it: after a scroll of 100 it covers y
    // 400..500, and its middle is at 450, not 350.
    Tap({150, RectOf(content)->AnchoredPosition().y + 350});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, CloneRemapsTheTargetGraphicIntoTheCopy) {
    auto* b = Make<Button>("Btn");
    // The icon is a child of the button, so the clone gets an Icon of its own and the copied
    // reference has to move to that one.
    auto* icon = NewUIObject("Icon", b->gameObject());
    b->SetTargetGraphic(icon->AddComponent<UIImage>());
    GameObject* copy = GameObject::Instantiate(*b->gameObject(), Root());
    auto* cb = copy->GetComponent<Button>();
    ASSERT_NE(cb, nullptr);
    EXPECT_EQ(cb->TargetGraphic(), copy->FindChild("Icon")->GetComponent<UIImage>());
    EXPECT_EQ(cb->onClick.Count(), 0u);
}

TEST_F(ButtonTest, ToggleGroupsKeepOneOn) {
    auto* groupObj = NewUIObject("Tabs", Root());
    RectOf(groupObj)->Stretch();
    auto* group = groupObj->AddComponent<ToggleGroup>();
    std::vector<Toggle*> t;
    for (int i = 0; i < 3; ++i) {
        // Left edges at 100, 350 and 600 leave gaps of 50, so a tap 50 in from an edge hits just
        // one toggle.
        t.push_back(Make<Toggle>("Tab" + std::to_string(i), {100.0f + 250 * i, 100}, groupObj));
        auto* check = NewUIObject("Check", t.back()->gameObject());
        t.back()->SetOnGraphic(check->AddComponent<UIImage>());
        t.back()->SetGroup(group);
    }
    Frames(1); // the group turns its first toggle on
    auto states = [&] {
        std::string s;
        for (Toggle* x : t)
            s += x->IsOn() ? '1' : '0';
        return s;
    };
    EXPECT_EQ(states(), "100");
    struct Step {
        int tap;
        bool allowOff;
        const char* after;
    };
    // Tapping the lit toggle again leaves it on while switching off is not allowed, and gives
    // "000" once it is. The last row shows that lighting another toggle still clears the old one
    // in that mode.
    const Step steps[] = {{1, false, "010"}, {2, false, "001"}, {2, false, "001"},
                          {2, true, "000"},  {0, true, "100"},  {1, true, "010"}};
    for (const Step& s : steps) {
        group->SetAllowSwitchOff(s.allowOff);
        Tap({150.0f + 250 * s.tap, 150});
        EXPECT_EQ(states(), s.after) << "tap " << s.tap;
        for (Toggle* x : t)
            EXPECT_EQ(x->OnGraphic()->Enabled(), x->IsOn());
    }
    std::vector<bool> heard;
    t[0]->onValueChanged.Add([&](bool on) { heard.push_back(on); });
    // The last step left this toggle off, so this is a real change and is heard once; the silent
    // call after it must add nothing.
    t[0]->SetIsOn(true);
    t[0]->SetIsOnWithoutNotify(false);
    EXPECT_EQ(heard, (std::vector<bool>{true}));
}

TEST_F(ButtonTest, SliderFollowsTapsAndDrags) {
    auto* s = Make<Slider>("Volume"); // 200 wide from x = 100
    auto* fill = NewUIObject("Fill", s->gameObject());
    RectOf(fill)->Stretch();
    s->SetFillRect(RectOf(fill));
    s->SetRange(0, 10);
    std::vector<float> heard;
    s->onValueChanged.Add([&](float v) { heard.push_back(v); });
    Frames(1);
    struct Case {
        bool whole;
        SliderDirection dir;
        float x;
        float value;
    };
    // The track is 200 units for a range of 10, so x 150 is a quarter along: 2.5, or 7.5 from the
    // right. In whole numbers x 133 gives 1.65, rounded to 2. Points beyond the ends, 400 and 50,
    // clamp to 10 and 0.
    const Case cases[] = {
        {false, SliderDirection::LeftToRight, 150, 2.5f},
        {false, SliderDirection::LeftToRight, 400, 10},
        {false, SliderDirection::RightToLeft, 150, 7.5f},
        {true, SliderDirection::LeftToRight, 133, 2},
        {true, SliderDirection::LeftToRight, 50, 0},
    };
    for (const Case& c : cases) {
        s->SetWholeNumbers(c.whole);
        s->SetDirection(c.dir);
        // The press alone would give 7.5, or 2.5 from the right, which no row expects in its
        // direction, so the drag has to be what sets the value.
        EventSystem::PointerDown({250, 150}); // press in the middle, then drag
        EventSystem::PointerMove({c.x, 150});
        EventSystem::PointerUp({c.x, 150});
        EXPECT_FLOAT_EQ(s->Value(), c.value) << c.x;
    }
    s->SetWholeNumbers(false);
    s->SetDirection(SliderDirection::LeftToRight);
    s->SetValue(4);
    // The fill's right anchor is the value's share of the range, 4 / 10.
    EXPECT_FLOAT_EQ(RectOf(fill)->AnchorMax().x, 0.4f);
    EXPECT_FALSE(heard.empty());

    // As a progress bar it ignores input and is not greyed.
    s->SetProgressMode(true);
    // If this tap counted, the value would become 9.5.
    Tap({290, 150});
    EXPECT_FLOAT_EQ(s->Value(), 4);
    EXPECT_EQ(s->GetComponent<UIImage>()->Color(), Color(1, 1, 1, 1));
}
