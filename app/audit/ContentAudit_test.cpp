/*
 * Runs AuditContent over two kinds of content: the real asset folders, which must come back with
 * no problems, and a small broken tree written to a temporary folder, which must produce the
 * expected complaints. The audit takes no arguments, so its input is process-wide state: the asset
 * store's roots and the needs registered in ContentNeeds. Each test therefore sets the roots
 * before it audits, and the fixture also replaces the registered needs and clears them afterwards.
 * Reports are compared by searching their lines for text, not by position.
 */
#include "app/audit/ContentAudit.h"

#include "core/ContentNeeds.h"
#include "engine/core/AssetStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (auto& l : lines)
        out += l + "\n";
    return out;
}

// Matches any part of a line, so a test can look for a whole message, a quoted name or just a
// phrase such as "missing sprite". The quotes in 'fire' keep it from matching inside a longer
// name.
bool Mentions(const app::ContentAuditReport& r, const std::string& text) {
    for (auto& p : r.problems)
        if (p.find(text) != std::string::npos) return true;
    return false;
}

TEST(ContentAudit, ShippedContentLacksNothing) {
    engine::AssetStore::SetRoots(
        {std::string(NOMCAST_BINARY_DIR) + "/assets", std::string(NOMCAST_SOURCE_DIR) + "/assets"});
    auto r = app::AuditContent();
    EXPECT_TRUE(r.problems.empty()) << Join(r.problems);
    // An audit that looked nothing up would also report no problems, so the count has to show that
    // real work was done.
    EXPECT_GT(r.checked, 300);
}

// A tiny asset tree with one fault of each kind the audit looks for.
class BrokenContent : public ::testing::Test {
protected:
    // The process id keeps test processes running at the same time apart. Tests within one process
    // share the folder, which is why it is removed both before and after each.
    fs::path root = fs::temp_directory_path() / ("nomcast-audit-" + std::to_string(::getpid()));

    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories((root / rel).parent_path());
        std::ofstream(root / rel) << text;
    }

    void SetUp() override {
        fs::remove_all(root);
        // The only sprites that exist here. Names used below but not listed, such as bowl_1, spoon
        // and pan_gone, must be reported.
        Write("atlas/atlas.json", R"({"sprites": {"raw": {}, "fried": {}, "bowl_2": {}}})");
        Write("sounds/chew.wav", "RIFF");
        Write("SO/DecorItem/a_chicken.json",
              R"({"Type": "DecorItemSO", "Id": 0, "ItemType": 0, "Icon": "fried", "ItemIMG": "raw",
                  "ItemIMGFlour": ["raw"], "ItemIMGCookeds": ["fried"], "ItemIMGSauce": []})");
        Write("SO/DecorItem/b_flour.json",
              R"({"Type": "DecorItemSO", "Id": 0, "ItemType": 1, "Icon": "bag_gone"})");
        // The only sauce, so its place among its kind is 0 while its Id says 1. Its name matches
        // the pan's "honey" skin, and its presence makes the chicken's empty sauce list one look
        // short.
        Write(
            "SO/DecorItem/c_sauce.json",
            R"({"Type": "DecorItemSO", "Id": 1, "ItemType": 2, "UnlockType": 1, "Name": "honey"})");
        Write("SO/cookitem/bowl.json",
              R"({"Type": "CookMukbangItemSO", "Emotion": 40, "EatSound": 2,
                  "Steps": ["bowl_1", "bowl_2"], "Tool": "spoon"})");
        Write("SO/cookitem/drinklist.json",
              R"({"Type": "LiveItemListSO", "Items": ["SO/cookitem/bowl", "SO/cookitem/gone"]})");
        Write("SO/Sound/GameSound.json",
              R"({"BG_Supermarket": "", "BG_Shipping": "", "BG_Home": "chew", "BG_Live": "",
                  "BG_PartimeJob": "", "BG_COOK": "music-lost", "Sounds": ["chew"]})");
        Write("SO/Sound/CharacterSound.json",
              R"({"EatSounds": [{"Type": 2, "Clip": "chew"}, {"Type": 3, "Clip": "slurp-gone"}]})");
        Write("SO/Sound/PetSound.json", R"({})");
        // Present but without lines, a different complaint from ChatEnglish, which is not written
        // at all.
        Write("SO/Text/BotNames.json", R"({"text": "", "Texts": []})");
        Write("SO/Mail/DataMailReward.json",
              R"({"ItemMailDatas": [{"Id": 1, "MailType": 2, "ItemsRewad": "Jelly"}]})");
        Write("skeletons/pan.json",
              R"({"skins": {"default": {"s": {"a": {"sprite": "pan_gone"}}}, "honey": {}},
                  "animations": {"fire": {}}})");
        engine::AssetStore::SetRoots({root.string()});
        // Drops needs registered earlier, so that only the five below are audited against this
        // tree.
        ContentNeeds::Clear();
        ContentNeeds::Animation("pan", "fire", "test");
        ContentNeeds::Animation("pan", "boil", "test");
        ContentNeeds::IngredientSkins("pan", DecorType::Sauce, false, "test");
        // No flourbag skeleton is written, so the report names both the requester "test" and the
        // flour asset that needs the skin.
        ContentNeeds::IngredientSkins("flourbag", DecorType::Flour, true, "test");
        ContentNeeds::Sound("chew", "test");
    }
    void TearDown() override {
        ContentNeeds::Clear();
        fs::remove_all(root);
    }
};

TEST_F(BrokenContent, ReportsEveryKindOfFaultAndNoFalseAlarm) {
    auto r = app::AuditContent();
    const std::vector<std::string> expected = {
        "missing sprite 'bag_gone' (SO/DecorItem/b_flour Icon)",
        "missing sprite 'bowl_1' (SO/cookitem/bowl Steps)",
        "missing sprite 'spoon' (SO/cookitem/bowl Tool)",
        "unknown emotion 40 (SO/cookitem/bowl)",
        "missing asset 'SO/cookitem/gone' (SO/cookitem/drinklist Items)",
        "missing sound 'music-lost' (SO/Sound/GameSound)",
        "missing sound 'slurp-gone' (SO/Sound/CharacterSound EatSounds Noodle)",
        "text asset without lines 'SO/Text/BotNames' (bot names)",
        "missing text asset 'SO/Text/ChatEnglish' (English chat lines)",
        "missing sprite 'pan_gone' (skeletons/pan skin default)",
        "missing animation 'boil' in skeleton pan (test)",
        "missing skeleton 'flourbag' (test, SO/DecorItem/b_flour)",
        "mail food 'Jelly' is not in the product catalogue (SO/Mail/DataMailReward Id 1)",
        "ingredient Id 1 is not its place 0 among its kind (SO/DecorItem/c_sauce)",
        "the first ingredient of a kind must be free from level 1 (SO/DecorItem/c_sauce)",
        "chicken piece lacks a sauced look per sauce (SO/DecorItem/a_chicken)",
        "no ingredient of kind Water (SO/DecorItem/)",
    };
    for (auto& e : expected)
        EXPECT_TRUE(Mentions(r, e)) << "not reported: " << e << "\nreport:\n" << Join(r.problems);
    // Present content is not reported: the sauce skin "honey", the animation "fire", the sound
    // "chew", the sprites "raw", "fried" and "bowl_2".
    EXPECT_FALSE(Mentions(r, "'honey'"));
    EXPECT_FALSE(Mentions(r, "'fire'"));
    EXPECT_FALSE(Mentions(r, "'chew'"));
    for (auto* sprite : {"'raw'", "'fried'", "'bowl_2'"})
        EXPECT_FALSE(Mentions(r, sprite)) << sprite;
}

TEST_F(BrokenContent, WithoutAtlasIndexSaysSoOnceInsteadOfListingEverySprite) {
    // SetUp has already written the index, so it is taken away here, before the audit runs.
    fs::remove(root / "atlas/atlas.json");
    auto r = app::AuditContent();
    EXPECT_TRUE(Mentions(r, "missing atlas index"));
    EXPECT_FALSE(Mentions(r, "missing sprite"));
}

} // namespace
