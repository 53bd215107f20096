/*
 * Exercises the save tree's JSON in both directions: exact text for a small tree, a round trip for
 * a filled one, and reading of partial, unusual and refused texts. Sample supplies the filled tree
 * and Parse reads texts that are expected to succeed, while refusals call FromJson directly to
 * look at its result and message. The last test covers the ISO date-time text that the tree's time
 * field is stored as.
 */
#include "core/UserSavegame.h"

#include <gtest/gtest.h>

namespace {
// Fills at least one field in every record and leaves several equipped places empty, so the round
// trip covers both values and nulls.
UserSavegame Sample() {
    UserSavegame s;
    s.UserInfo.UserName = "Mía 🍜";
    s.LevelSavegame = {4, 2};
    s.CurrencySavegame.CoinsAmount = 1250;
    s.DecorSavegames.Decors = {{0, DecorType::Chicken}, {2, DecorType::Sauce}};
    s.SkinSavegames.Skins = {{0, TypeItemDecor::hair}, {3, TypeItemDecor::pet}};
    s.SkinSavegames.EquippedHair = SkinSavegame{0, TypeItemDecor::hair};
    s.SkinSavegames.EquippedPet = SkinSavegame{3, TypeItemDecor::pet};
    s.TasksSavegame.TotalCompletedTasks = 7;
    s.TasksSavegame.DailyTasksSavegame = {{1, 0.5f, true, false}};
    s.TasksSavegame.LastTimeGenerated = {2024, 2, 29, 23, 59, 58, 1234500};
    s.DailySavegame = {true, 3};
    // The repeated id shows that the list keeps duplicates and order.
    s.MailSavegame = {1, {2, 4, 2}};
    s.SkinRoomSavegames.Skins = {{1, TypeRoomDecor::chair}};
    s.SkinRoomSavegames.EquippedChair = RoomSavegame{1, TypeRoomDecor::chair};
    return s;
}

// A refusal is recorded with its message but does not stop the calling test, which goes on with
// whatever s holds.
UserSavegame Parse(const std::string& text) {
    UserSavegame s;
    std::string error;
    EXPECT_TRUE(UserSavegame::FromJson(text, s, error)) << error;
    return s;
}

// Compares the whole text, so a renamed or moved member, an added space or a different number
// format shows up. Files already stored depend on these names.
TEST(UserSavegame, WritesCompactJsonInFieldOrder) {
    UserSavegame s;
    s.UserInfo.UserName = "A";
    s.LevelSavegame = {1, 0};
    s.SkinSavegames.EquippedPet = SkinSavegame{0, TypeItemDecor::pet};
    s.SkinRoomSavegames.EquippedFloor = RoomSavegame{2, TypeRoomDecor::floor};
    s.DecorSavegames.Decors = {{1, DecorType::Water}};
    // 0.1f has no exact binary value; widened to a double it would print as 0.10000000149011612,
    // while 0.1 is expected.
    s.TasksSavegame.DailyTasksSavegame = {{5, 0.1f, false, true}};
    // The adjacent literals join into one string without line breaks. Enumerations appear as
    // numbers, such as 6 for Water and 5 for pet, and the untouched time as the first day of year
    // 1.
    EXPECT_EQ(
        s.ToJson(),
        R"({"UserInfo":{"UserName":"A"},"LevelSavegame":{"Level":1,"Exp":0},)"
        R"("CurrencySavegame":{"CoinsAmount":0},"DecorSavegames":{"Decors":[{"Id":1,"DecorType":6}]},)"
        R"("SkinSavegames":{"Skins":[],"EquippedHair":null,"EquippedBody":null,"EquippedHat":null,)"
        R"("EquippedBackground":null,"EquippedTable":null,"EquippedPet":{"Id":0,"Type":5}},)"
        R"("TasksSavegame":{"TotalCompletedTasks":0,"DailyTasksSavegame":[{"TaskId":5,)"
        R"("ProgressOnTask":0.1,"isComplete":false,"isClaim":true}],)"
        R"("LastTimeGenerated":"0001-01-01T00:00:00"},)"
        R"("DailySavegame":{"isFirstTimeLogin":false,"TotalDayLogin":0},)"
        R"("MailSavegame":{"Exp":0,"MailIds":[]},)"
        R"("SkinRoomSavegames":{"Skins":[],"EquippedBackground":null,"EquippedNightstand":null,)"
        R"("EquippedTree":null,"EquippedTable":null,"EquippedChair":null,)"
        R"("EquippedFloor":{"Id":2,"Type":5},"EquippedWalllight":null,"EquippedPillow":null}})");
}

TEST(UserSavegame, RoundTripsEveryField) {
    UserSavegame s = Sample();
    // ToJson adds no Checksum, so this also reads a text without one.
    EXPECT_EQ(Parse(s.ToJson()), s);
    EXPECT_NE(s.ToJson().find("Mía 🍜"), std::string::npos) << "UTF-8 text, not escapes";
}

TEST(UserSavegame, IgnoresUnknownMembersAndKeepsZeroForMissingOnes) {
    // Unknown members stand both at the top level and inside LevelSavegame. The three required
    // members are present, though CurrencySavegame is empty, which is enough to be accepted.
    UserSavegame s = Parse(R"({"Extra":[1,{"a":2}],"LevelSavegame":{"Level":3,"Bonus":9},)"
                           R"("SkinSavegames":{"Skins":[{"Id":2}],"EquippedHat":null},)"
                           R"("MailSavegame":null,"UserInfo":{},"CurrencySavegame":{}})");
    EXPECT_EQ(s.LevelSavegame.Level, 3);
    EXPECT_EQ(s.LevelSavegame.Exp, 0);
    EXPECT_EQ(s.CurrencySavegame.CoinsAmount, 0);
    EXPECT_EQ(s.UserInfo.UserName, "");
    ASSERT_EQ(s.SkinSavegames.Skins.size(), 1u);
    // The entry gives no Type, so the field keeps its default, hair.
    EXPECT_EQ(s.SkinSavegames.Skins[0], (SkinSavegame{2, TypeItemDecor::hair}));
    // EquippedHat is null in the text and EquippedPet is absent; both read as an empty place.
    EXPECT_FALSE(s.SkinSavegames.EquippedHat);
    EXPECT_FALSE(s.SkinSavegames.EquippedPet);
    // A null record reads like a missing one, with all its fields at their defaults.
    EXPECT_TRUE(s.MailSavegame.MailIds.empty());
    EXPECT_EQ(s.TasksSavegame.LastTimeGenerated, DateTime{});
}

// A save holding a kind this build does not name keeps its number when read and written again, so
// the item is not turned into another kind.
TEST(UserSavegame, KeepsEnumerationNumbersItDoesNotName) {
    UserSavegame s = Parse(
        R"({"LevelSavegame":{},"CurrencySavegame":{},"SkinSavegames":{"Skins":[{"Id":1,"Type":42}]}})");
    EXPECT_EQ(static_cast<int>(s.SkinSavegames.Skins[0].Type), 42);
    EXPECT_NE(s.ToJson().find(R"({"Id":1,"Type":42})"), std::string::npos);
}

TEST(UserSavegame, RejectsTextThatIsNotASaveOfThisShape) {
    // The texts range from broken JSON to valid JSON of the wrong shape: [] and null parse without
    // error but are not records.
    const char* bad[] = {
        "",
        "not json",
        R"({"SkinSavegames":{"Skins":[]})", // truncated
        "[]",
        "null",
        R"({"LevelSavegame":{"Level":"3"},"SkinSavegames":{"Skins":[]}})",
        R"({"LevelSavegame":{"Level":2147483648},"SkinSavegames":{"Skins":[]}})",
        R"({"LevelSavegame":{"Level":1.5},"SkinSavegames":{"Skins":[]}})",
        R"({"LevelSavegame":[],"SkinSavegames":{"Skins":[]}})",
        R"({"MailSavegame":{"MailIds":{}},"SkinSavegames":{"Skins":[]}})",
        R"({"DailySavegame":{"isFirstTimeLogin":1},"SkinSavegames":{"Skins":[]}})",
        R"({"TasksSavegame":{"LastTimeGenerated":"2024-02-30T00:00:00"},"SkinSavegames":{"Skins":[]}})",
        R"({"TasksSavegame":{"DailyTasksSavegame":[{"ProgressOnTask":1e300}]},"SkinSavegames":{"Skins":[]}})",
        // loading walks the owned wardrobe list, so it must be there
        R"({"LevelSavegame":{"Level":1}})",
        R"({"SkinSavegames":{"Skins":null}})",
        R"({"SkinSavegames":null})",
    };
    for (const char* text : bad) {
        UserSavegame s;
        // Starts empty for each text, so a message found afterwards comes from this call.
        std::string error;
        EXPECT_FALSE(UserSavegame::FromJson(text, s, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

// Takes both ends of the range: the positive limit goes through the reader's unsigned branch, the
// negative one through its signed branch. CurrencySavegame stands before LevelSavegame here, which
// works because members are found by name.
TEST(UserSavegame, AcceptsTheExtremesOfItsIntegers) {
    UserSavegame s = Parse(R"({"CurrencySavegame":{"CoinsAmount":-2147483648},)"
                           R"("LevelSavegame":{"Level":2147483647},"SkinSavegames":{"Skins":[]}})");
    EXPECT_EQ(s.CurrencySavegame.CoinsAmount, INT32_MIN);
    EXPECT_EQ(s.LevelSavegame.Level, INT32_MAX);
}

TEST(DateTime, ReadsAndWritesIsoTextWithoutZone) {
    struct Case {
        const char* text;
        bool valid;
        const char* written; // how it is written back
    };
    // Accepted forms come back unchanged, with up to seven fraction digits. The refused ones
    // include a leap day in a common year, hour 24, a space instead of T, a zone suffix, a point
    // without digits, an eighth digit, year 0 and a one-digit month.
    const Case cases[] = {
        {"0001-01-01T00:00:00", true, "0001-01-01T00:00:00"},
        {"2024-02-29T12:34:56", true, "2024-02-29T12:34:56"},
        {"2024-05-06T07:08:09.5", true, "2024-05-06T07:08:09.5"},
        {"2024-05-06T07:08:09.1234567", true, "2024-05-06T07:08:09.1234567"},
        {"2023-02-29T00:00:00", false, ""},
        {"2024-13-01T00:00:00", false, ""},
        {"2024-01-01T24:00:00", false, ""},
        {"2024-01-01 00:00:00", false, ""},
        {"2024-01-01T00:00:00Z", false, ""},
        {"2024-01-01T00:00:00.", false, ""},
        {"2024-01-01T00:00:00.12345678", false, ""},
        {"0000-01-01T00:00:00", false, ""},
        {"2024-1-01T00:00:00", false, ""},
    };
    for (const auto& c : cases) {
        auto d = DateTime::FromIso(c.text);
        EXPECT_EQ(d.has_value(), c.valid) << c.text;
        // Refused texts have nothing to write back, so their empty third column is not compared.
        if (d) {
            EXPECT_EQ(d->ToIso(), c.written);
        }
    }
    // The default value equals the first accepted case, so a time that was never set can be
    // written and read again.
    EXPECT_EQ(DateTime{}.ToIso(), "0001-01-01T00:00:00");
}
} // namespace
