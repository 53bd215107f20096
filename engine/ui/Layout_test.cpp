/*
 * Checks horizontal, vertical and grid groups, size fitters and texts by the rects they end up
 * with. The tests build objects under the fixture's root, set up a group, add children, force a
 * rebuild and read sizes or corners back. The list and text tests then change something and let a
 * frame pass, to see that the layout follows without a forced rebuild.
 */
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/WidgetTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;

namespace {
class LayoutTest : public ::testing::Test, public WidgetFixture {
protected:
    // A 400x300 group with its bottom-left corner at the canvas origin.
    GameObject* Group() {
        auto* go = NewUIObject("Group", Root());
        RectOf(go)->Place({0, 0}, {0, 0}, {400, 300}, {0, 0});
        return go;
    }
    RectTransform* Child(GameObject* parent, Vec2 size, float prefW = -1, float flexW = -1) {
        auto* go = NewUIObject("Item", parent);
        auto* rt = RectOf(go);
        rt->SetSizeDelta(size);
        // One given value is enough to add the LayoutElement; the other then stays at -1 and
        // leaves that size to other sources.
        if (prefW >= 0 || flexW >= 0) {
            auto* le = go->AddComponent<LayoutElement>();
            le->SetPreferredWidth(prefW);
            le->SetPreferredHeight(size.y);
            le->SetFlexibleWidth(flexW);
        }
        return rt;
    }
    // Bottom-left corner and size in the group's own space (its pivot is its bottom-left).
    static Rect Placed(RectTransform* rt) {
        // Corner 0 is the bottom left and corner 2 the top right. World corners match the group's
        // space because Group() puts it at the canvas origin; for a group elsewhere they are
        // canvas positions.
        Vec2 c[4];
        rt->GetWorldCorners(c);
        return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    }
};
} // namespace

TEST_F(LayoutTest, HorizontalGroupPlacesChildrenByTheRules) {
    struct Case {
        const char* name;
        bool control, expand;
        TextAnchor align;
        Rect first, second;
    };
    // Padding 10 all round, spacing 20; children 50x40 (preferred 50, no flexibility).
    const Case cases[] = {
        {"keep sizes, upper left",
         false,
         false,
         TextAnchor::UpperLeft,
         {10, 250, 50, 40},
         {80, 250, 50, 40}},
        {"keep sizes, middle center",
         false,
         false,
         TextAnchor::MiddleCenter,
         {140, 130, 50, 40},
         {210, 130, 50, 40}},
        {"keep sizes, lower right",
         false,
         false,
         TextAnchor::LowerRight,
         {270, 10, 50, 40},
         {340, 10, 50, 40}},
        {"control and expand",
         true,
         true,
         TextAnchor::UpperLeft,
         {10, 10, 180, 280},
         {210, 10, 180, 280}},
        {"expand slots only",
         false,
         true,
         TextAnchor::UpperCenter,
         {75, 250, 50, 40},
         {275, 250, 50, 40}},
        {"control without expand",
         true,
         false,
         TextAnchor::UpperLeft,
         {10, 250, 50, 40},
         {80, 250, 50, 40}},
    };
    // At the upper left the second child starts at 10 + 50 + 20 = 80, and the bottoms lie at 300 -
    // 10 - 40 = 250. Content and padding take 140 of the width, so centring adds 130 to x and
    // lower right the full 260. Expanding splits the 260 in two, giving slots of 50 + 130 = 180; a
    // child keeping its 50 is centred in the first at 10 + 65 = 75.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* g = Group();
        auto* h = g->AddComponent<HorizontalLayoutGroup>();
        h->SetPadding(10);
        h->SetSpacing(20);
        h->SetChildAlignment(c.align);
        h->SetChildControlSize(c.control, c.control);
        h->SetChildForceExpand(c.expand, c.expand);
        RectTransform* a = Child(g, {50, 40}, 50);
        RectTransform* b = Child(g, {50, 40}, 50);
        LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(g));
        EXPECT_EQ(Placed(a), c.first);
        EXPECT_EQ(Placed(b), c.second);
        GameObject::DestroyImmediate(g);
    }
}

TEST_F(LayoutTest, FlexibleChildrenShareTheLeftoverAndSqueezedOnesShrinkToMinimum) {
    GameObject* g = Group();
    auto* h = g->AddComponent<HorizontalLayoutGroup>();
    h->SetChildForceExpand(false, false);
    // Width is controlled by default, so the preferred widths count and the initial 10 does not.
    // 400 - 100 leaves 300 for 1 + 3 shares of 75.
    RectTransform* fixed = Child(g, {100, 50}, 100, 0);
    RectTransform* flex1 = Child(g, {10, 50}, 0, 1);
    RectTransform* flex3 = Child(g, {10, 50}, 0, 3);
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(g));
    EXPECT_FLOAT_EQ(fixed->Size().x, 100);
    EXPECT_FLOAT_EQ(flex1->Size().x, 75);
    EXPECT_FLOAT_EQ(flex3->Size().x, 225);

    // Preferred 300 + 300 with minimum 100 each in 400: halfway between min and preferred.
    GameObject* s = Group();
    s->AddComponent<HorizontalLayoutGroup>()->SetChildForceExpand(false, false);
    for (int i = 0; i < 2; ++i)
        Child(s, {10, 50}, 300, 0)->GetComponent<LayoutElement>()->SetMinWidth(100);
    // Minimums total 200 and preferred widths 600, so (400 - 200) / (600 - 200) = 0.5 and each
    // child gets 100 + 0.5 * 200 = 200.
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(s));
    EXPECT_FLOAT_EQ(RectOf(s->Child(0))->Size().x, 200);
    EXPECT_FLOAT_EQ(RectOf(s->Child(1))->Size().x, 200);
}

TEST_F(LayoutTest, VerticalGroupWithSizeFitterGrowsWithItsRows) {
    auto* list = NewUIObject("List", Root());
    // Anchor and pivot at the top left keep the top edge still while the fitter changes the
    // height, so the list grows downwards.
    RectOf(list)->Place({0, 1}, {0, 0}, {400, 10}, {0, 1});
    auto* v = list->AddComponent<VerticalLayoutGroup>();
    v->SetPadding({5, 5, 10, 10});
    v->SetSpacing(4);
    v->SetChildForceExpand(true, false);
    auto* fit = list->AddComponent<ContentSizeFitter>();
    fit->SetVerticalFit(FitMode::PreferredSize);
    for (int i = 0; i < 5; ++i)
        Child(list, {50, 30}, 50);
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(list));
    EXPECT_FLOAT_EQ(RectOf(list)->Size().y, 10 + 5 * 30 + 4 * 4 + 10);
    Rect first = Placed(RectOf(list->Child(0)));
    EXPECT_FLOAT_EQ(first.w, 390);                 // expanded across, inside the padding
    EXPECT_FLOAT_EQ(first.y + first.h, 1920 - 10); // hangs from the canvas top

    // A new row is picked up on the next frame, before drawing, without a forced rebuild.
    Child(list, {50, 30}, 50);
    // The row's LayoutElement setters mark the list, and the new child also changes the group's
    // signature. The height becomes 10 + 180 + 20 + 10 = 220.
    Frames(1);
    EXPECT_FLOAT_EQ(RectOf(list)->Size().y, 10 + 6 * 30 + 5 * 4 + 10);
    // A row turned off leaves the layout.
    list->Child(0)->SetActive(false);
    // Five active rows remain, so the height returns to 186.
    Frames(1);
    EXPECT_FLOAT_EQ(RectOf(list)->Size().y, 10 + 5 * 30 + 4 * 4 + 10);
}

TEST_F(LayoutTest, GridFillsCellsFromTheStartCorner) {
    struct Case {
        const char* name;
        GridCorner corner;
        GridAxis axis;
        GridConstraint constraint;
        int count;
        Vec2 third; // bottom-left corner of the third child
    };
    // 400x300 group, cells 100x50, spacing 10: three columns fit.
    const Case cases[] = {
        {"flexible",
         GridCorner::UpperLeft,
         GridAxis::Horizontal,
         GridConstraint::Flexible,
         0,
         {220, 250}},
        {"two columns",
         GridCorner::UpperLeft,
         GridAxis::Horizontal,
         GridConstraint::FixedColumnCount,
         2,
         {0, 190}},
        {"upper right",
         GridCorner::UpperRight,
         GridAxis::Horizontal,
         GridConstraint::Flexible,
         0,
         {0, 250}},
        {"lower left, by columns",
         GridCorner::LowerLeft,
         GridAxis::Vertical,
         GridConstraint::FixedRowCount,
         2,
         {110, 190}}, // the block still hangs from the top
    };
    // A fourth column would need 4 * 100 + 3 * 10 = 430, more than 400. With two columns the third
    // child opens the second row, at 300 - 50 - 10 - 50 = 190. From the upper right it takes the
    // leftmost of three columns, so x is 0. Filling two rows upwards by columns, it starts the
    // second column at 110, in the lower row at 190.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* g = Group();
        auto* grid = g->AddComponent<GridLayoutGroup>();
        grid->SetCellSize({100, 50});
        grid->SetSpacing({10, 10});
        grid->SetStartCorner(c.corner);
        grid->SetStartAxis(c.axis);
        grid->SetConstraint(c.constraint, std::max(1, c.count));
        for (int i = 0; i < 5; ++i)
            Child(g, {10, 10});
        LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(g));
        Rect third = Placed(RectOf(g->Child(2)));
        EXPECT_EQ(Vec2(third.x, third.y), c.third);
        EXPECT_EQ(Vec2(third.w, third.h), Vec2(100, 50));
        GameObject::DestroyImmediate(g);
    }
    GameObject* g = Group();
    auto* grid = g->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 10});
    grid->SetConstraint(GridConstraint::FixedColumnCount, 2);
    for (int i = 0; i < 5; ++i)
        Child(g, {10, 10});
    // Asked straight from the grid, without a rebuild: five children in two columns make three
    // rows, so 2 * 100 + 10 = 210 and 3 * 50 + 2 * 10 = 170.
    EXPECT_FLOAT_EQ(grid->LayoutPreferredSize(0), 210);
    EXPECT_FLOAT_EQ(grid->LayoutPreferredSize(1), 170);
}

TEST_F(LayoutTest, TextsReportTheirPreferredSizeToGroups) {
    GameObject* g = Group();
    auto* h = g->AddComponent<HorizontalLayoutGroup>();
    h->SetChildForceExpand(false, false);
    auto* label = NewUIObject("Label", g);
    auto* t = label->AddComponent<Text>();
    t->SetFontSize(20);
    t->SetText("abc");
    auto* fit = g->AddComponent<ContentSizeFitter>();
    fit->SetHorizontalFit(FitMode::PreferredSize);
    // The fitter runs before the group on the same object, so the group is already 30 wide when
    // the label is placed. The test text measures 10 for each character at this font size.
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(g));
    EXPECT_FLOAT_EQ(RectOf(label)->Size().x, 30);
    EXPECT_FLOAT_EQ(RectOf(g)->Size().x, 30);
    t->SetText("abcdef"); // marks the layout dirty
    // The forced rebuild emptied the queue for this subtree, and marking climbs from the label to
    // the group, so there is one entry however often the text marks it.
    EXPECT_EQ(LayoutRebuilder::DirtyCount(), 1u);
    Frames(1);
    EXPECT_FLOAT_EQ(RectOf(g)->Size().x, 60);
}
