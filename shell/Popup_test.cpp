/*
 * Checks the open-popup list, the button wiring and the timing of show and hide. Popups are built
 * in code with one close button, and each logs its name when its onDone is raised, so the tests
 * can tell how often and in what order hides finish. A popup without a driver finishes inside the
 * call; one with the held driver waits until the test runs the stored callback.
 */
#include "shell/Popup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "shell/GameTest.h"

namespace {

// An intro/outro driver that holds its callbacks until the test ends the motion.
struct HeldAnim : engine::Component, IUIAnim {
    // One entry per call, so the sizes also tell how often a motion was started.
    std::vector<UICallback> intros, outros;
    void ShowIntro(UICallback cb) override { intros.push_back(std::move(cb)); }
    void ShowOuttro(UICallback cb) override { outros.push_back(std::move(cb)); }
};

class PopupTest : public GameTest {
protected:
    PopupTest() : GameTest(Logic()) {}

protected:
    void SetUp() override {
        GameTest::SetUp();
        // The list is static and outlives a test, so it is emptied both before and after each one.
        Popup::ClearActivePopups();
    }
    void TearDown() override {
        Popup::ClearActivePopups();
        GameTest::TearDown();
    }
    // A hidden popup with a close button child; `anim` adds a held intro/outro driver.
    Popup* Make(const std::string& name, bool anim = false) {
        auto* go = engine::NewUIObject(name, canvas);
        go->SetActive(false);
        auto* btnGo = engine::NewUIObject("CloseBtn", go);
        btnGo->AddComponent<engine::SolidRect>();
        btnGo->AddComponent<engine::Button>();
        // Added before the popup, so it is already there when the popup looks for its animation.
        if (anim) go->AddComponent<HeldAnim>();
        auto* p = go->AddComponent<Popup>();
        p->onDone.Add([this, name] { done.push_back(name); });
        return p;
    }
    std::vector<std::string> done;
};

TEST_F(PopupTest, ShowTwiceListsOnceAndHideRemoves) {
    auto* a = Make("A");
    a->ShowPopup();
    a->ShowPopup();
    // The second show finds the popup already listed and adds nothing.
    EXPECT_EQ(Popup::ActivePopups(), std::vector<Popup*>{a});
    EXPECT_TRUE(a->gameObject()->ActiveSelf());
    a->HidePopup();
    EXPECT_TRUE(Popup::ActivePopups().empty());
    EXPECT_EQ(Popup::GetLastActivePopup(), nullptr);
    EXPECT_FALSE(a->gameObject()->ActiveSelf());
    EXPECT_EQ(done, std::vector<std::string>{"A"});
}

TEST_F(PopupTest, StacksNewestLast) {
    auto* a = Make("A");
    auto* b = Make("B");
    a->ShowPopup();
    b->ShowPopup();
    EXPECT_EQ(Popup::GetLastActivePopup(), b);
    b->HidePopup();
    EXPECT_EQ(Popup::GetLastActivePopup(), a);
}

TEST_F(PopupTest, HideAllHidesEveryOpenPopupOldestFirst) {
    auto* a = Make("A");
    auto* b = Make("B");
    auto* c = Make("C");
    for (auto* p : {a, b, c})
        p->ShowPopup();
    // No popup here has a driver, so each hide finishes before the next begins and done follows
    // the list order.
    Popup::HideAllPopups();
    EXPECT_EQ(done, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_TRUE(Popup::ActivePopups().empty());
    for (auto* p : {a, b, c})
        EXPECT_FALSE(p->gameObject()->ActiveSelf());
}

TEST_F(PopupTest, ReferencesComeFromChildrenAndOneButtonHidesOnce) {
    auto* a = Make("A");
    a->ShowPopup();
    ASSERT_NE(a->HideBtn(), nullptr);
    EXPECT_EQ(a->HideBtn(), a->OverlayBtn()) << "the first button fills both fields";
    // Were the handler connected once per field, this press would hide twice and done would hold A
    // twice.
    EXPECT_TRUE(a->HideBtn()->Press());
    EXPECT_EQ(done, std::vector<std::string>{"A"}) << "one tap, one hide";
}

TEST_F(PopupTest, SeparateOverlayButtonHidesToo) {
    auto* a = Make("A");
    auto* overlay = engine::NewUIObject("Overlay", a->gameObject());
    overlay->AddComponent<engine::SolidRect>();
    // Set before the first show, so it is in place when the references are loaded: only the empty
    // _hideBtn is filled from the children, and the two buttons are connected separately.
    a->_overlayBtn = overlay->AddComponent<engine::Button>();
    a->ShowPopup();
    EXPECT_NE(a->HideBtn(), a->OverlayBtn());
    a->OverlayBtn()->Press();
    EXPECT_EQ(done, std::vector<std::string>{"A"});
    a->SetInteracableHideButton(false);
    EXPECT_FALSE(a->HideBtn()->Interactable());
    EXPECT_FALSE(a->OverlayBtn()->Interactable());
}

TEST_F(PopupTest, AnimatedPopupDeactivatesWhenItsOutroEnds) {
    auto* a = Make("A", true);
    int shown = 0, hidden = 0;
    a->ShowPopup([&] { ++shown; });
    auto* anim = a->gameObject()->GetComponent<HeldAnim>();
    ASSERT_EQ(anim->intros.size(), 1u);
    EXPECT_EQ(shown, 0);
    // Ends the intro by hand; until now the callback was stored but not run.
    anim->intros[0]();
    EXPECT_EQ(shown, 1);

    a->HidePopup([&] { ++hidden; });
    EXPECT_TRUE(Popup::ActivePopups().empty()) << "unlisted as the outro starts";
    // The popup stays active through the outro so that the motion can be seen, although it has
    // already left the list.
    EXPECT_TRUE(a->gameObject()->ActiveSelf());
    EXPECT_TRUE(done.empty());
    ASSERT_EQ(anim->outros.size(), 1u);
    // Runs the rest of the hide in one go: deactivation, then the callback, then onDone.
    anim->outros[0]();
    EXPECT_FALSE(a->gameObject()->ActiveSelf());
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(done, std::vector<std::string>{"A"});
}

TEST_F(PopupTest, DestroyedPopupDropsOutOfTheList) {
    auto* a = Make("A");
    auto* b = Make("B");
    a->ShowPopup();
    b->ShowPopup();
    // B is destroyed without being hidden, so only the clean-up in List() can take it off the
    // list.
    engine::GameObject::Destroy(b->gameObject());
    Frame();
    EXPECT_EQ(Popup::ActivePopups(), std::vector<Popup*>{a});
}

} // namespace
