/*
 * Registers six needs, one a repeat under another caller, and checks that five remain in order and
 * that Clear empties the list.
 */
#include "core/ContentNeeds.h"

#include <gtest/gtest.h>

namespace {

TEST(ContentNeeds, KeepsRegistrationOrderAndEachNeedOnce) {
    // The list is shared by the whole process, so needs registered earlier would upset the count
    // and indexes below.
    ContentNeeds::Clear();
    bool ran = ContentNeeds::Register([] {
        ContentNeeds::Animation("streamer", "Idle", "CharacterCtrl");
        ContentNeeds::Sound("click", "ButtonCtrl");
        ContentNeeds::Animation("streamer", "Idle", "EatState"); // same need, other caller
        ContentNeeds::Skin("streamer", "Idle", "Wardrobe");      // a skin is another need
        ContentNeeds::IngredientSkins("sauce_pan", DecorType::Sauce, false, "ChooseSauceStep");
        // Differs from the line above in byAssetName as well as in caller, so it is kept.
        ContentNeeds::IngredientSkins("sauce_pan", DecorType::Sauce, true, "Other");
    });
    EXPECT_TRUE(ran);
    auto& all = ContentNeeds::All();
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[0].kind, ContentKind::Animation);
    EXPECT_EQ(all[0].who, "CharacterCtrl");
    EXPECT_EQ(all[1].name, "click");
    EXPECT_EQ(all[2].kind, ContentKind::Skin);
    EXPECT_FALSE(all[3].byAssetName);
    EXPECT_TRUE(all[4].byAssetName);
    ContentNeeds::Clear();
    EXPECT_TRUE(ContentNeeds::All().empty());
}

} // namespace
