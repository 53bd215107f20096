// The rules every screen keeps, on small trees that show each case: nothing a finger can press
// under the banner's strip, and every text whole in its box and on its ribbon's face.
#include "shell/GameTest.h"
#include "ui/BannerSafeArea.h"
#include "ui/TextFit.h"

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

#include <string>
#include <vector>

using engine::GameObject;
using engine::Vec2;

namespace {

class LayoutRulesTest : public GameTest {
protected:
    LayoutRulesTest() : GameTest(Widgets()) {}

    // A button with a hit area of `size`, its bottom edge at `bottom` (canvas units, y up).
    GameObject* ButtonAt(GameObject* parent, const char* name, float bottom,
                         Vec2 size = {300, 120}) {
        auto* go = engine::NewUIObject(name, parent);
        engine::RectOf(go)->Place({0.5f, 0}, {0, bottom}, size, {0.5f, 0});
        auto* hit = go->AddComponent<engine::SolidRect>();
        go->AddComponent<engine::Button>()->SetTargetGraphic(hit);
        return go;
    }
    std::vector<std::string> Under() {
        Frame();
        std::vector<std::string> names;
        for (const auto& i : BannerSafeArea::Intruders(canvas, {1080, 1920}))
            names.push_back(i.object->Name());
        return names;
    }
    // The pill: 360 x 160 with round ends of 76 (as the game's pills are cut).
    static std::shared_ptr<engine::Sprite> Pill() {
        auto s = MakeSprite(36, 16, [](int, int) { return engine::Color::White(); }, {360, 160});
        s->border = {76, 48, 76, 48};
        return s;
    }
    engine::Text* Label(GameObject* parent, const std::string& text, Vec2 size, int fontSize) {
        auto* go = engine::NewUIObject("Label", parent);
        engine::RectOf(go)->Place({0.5f, 0.5f}, {0, 0}, size);
        auto* t = go->AddComponent<engine::Text>();
        t->SetText(text);
        t->SetFontSize(fontSize);
        t->SetAlignment(engine::TextAnchor::MiddleCenter);
        return t;
    }
};

TEST_F(LayoutRulesTest, OnlyWhatAFingerCanPressAndSeeCountsUnderTheBanner) {
    ButtonAt(canvas, "Resting", BannerSafeArea::Height);  // on the strip's edge: clear
    ButtonAt(canvas, "Low", BannerSafeArea::Height - 10); // 10 units in
    auto* art = engine::NewUIObject("Table", canvas);     // decoration may run under it
    engine::RectOf(art)->Place({0.5f, 0}, {0, 0}, {1080, 400}, {0.5f, 0});
    art->AddComponent<engine::SolidRect>()->SetRaycastTarget(false);
    // A list whose mask ends above the strip: the rows scrolled below it are out of sight.
    auto* list = engine::NewUIObject("List", canvas);
    engine::RectOf(list)->Place({0.5f, 0}, {0, BannerSafeArea::Height}, {900, 600}, {0.5f, 0});
    list->AddComponent<engine::RectMask>();
    ButtonAt(list, "ScrolledOut", -400);
    ButtonAt(list, "Row", 10);
    // A drag handler's hit area a child lower down, and a popup's full-screen overlay.
    auto* overlay = ButtonAt(canvas, "Overlay", 0, {1080, 1920});
    engine::RectOf(overlay)->Place({0.5f, 0.5f}, {0, 0}, {1200, 2100});
    auto* table = ButtonAt(canvas, "Dish", 300);
    auto* foot = engine::NewUIObject("Foot", table);
    engine::RectOf(foot)->Place({0.5f, 0}, {0, -200}, {100, 100}, {0.5f, 0});
    foot->AddComponent<engine::SolidRect>();
    EXPECT_EQ(Under(), (std::vector<std::string>{"Low", "Dish"}));
    auto found = BannerSafeArea::Intruders(canvas, {1080, 1920});
    ASSERT_EQ(found.size(), 2u);
    EXPECT_NEAR(found[0].visible.y, BannerSafeArea::Height - 10, 0.01f);
    EXPECT_NE(BannerSafeArea::Describe(found[0]).find("reaches 10 units under the banner"),
              std::string::npos);
}

TEST_F(LayoutRulesTest, ATextFitsItsBoxWhole) {
    struct Case {
        const char* text;
        Vec2 box;
        bool bestFit, wrap, fits;
    } cases[] = {
        {"Continue", {400, 80}, false, false, true},
        {"Continue and continue", {120, 60}, false, false, false}, // wider than its box
        {"Continue and continue", {120, 60}, true, false, true},   // best fit shrinks it
        {"Continue and continue", {160, 50}, false, true, false},  // wrapped lines cut off
        {"Continue and continue", {160, 140}, false, true, true},  // room for the lines
    };
    for (const auto& c : cases) {
        auto* t = Label(canvas, c.text, c.box, 40);
        t->SetWrap(c.wrap ? engine::HorizontalWrap::Wrap : engine::HorizontalWrap::Overflow);
        if (c.bestFit) t->SetBestFit(true, 10, 40);
        Frame();
        EXPECT_EQ(TextFit::Faults(canvas).empty(), c.fits)
            << c.text << " in " << c.box.x << "x" << c.box.y;
        engine::GameObject::DestroyImmediate(t->gameObject());
    }
}

TEST_F(LayoutRulesTest, ALabelOnARibbonKeepsOffTheOuterHalfOfItsEnds) {
    struct Case {
        Vec2 ribbon;
        float inset; // the label's box inside the ribbon, each side
        bool fits;
    } cases[] = {
        {{500, 160}, 0, false}, // the box runs to the ribbon's edges
        {{500, 160}, 38, true}, // it keeps to the face
        {{164, 70}, 8, false},  // squashed: the ends take nearly all of it
        {{160, 160}, 0, true},  // a round badge is no ribbon
    };
    for (const auto& c : cases) {
        auto* ribbon = engine::NewUIObject("Ribbon", canvas);
        engine::RectOf(ribbon)->Place({0.5f, 0.5f}, {0, 0}, c.ribbon);
        auto* img = ribbon->AddComponent<engine::UIImage>();
        img->SetSprite(Pill());
        img->SetType(engine::ImageType::Sliced);
        auto* t = Label(ribbon, "Wardrobe and more and more", {10, 10}, 40);
        engine::RectOf(t->gameObject())->Stretch(c.inset, 0, c.inset, 0);
        t->SetBestFit(true, 4, 40);
        Frame();
        EXPECT_EQ(TextFit::Faults(canvas).empty(), c.fits) << c.ribbon.x << "x" << c.ribbon.y;
        engine::GameObject::DestroyImmediate(ribbon);
    }
}

} // namespace
