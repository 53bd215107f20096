// What a damaged or hostile save must not get past: the checksum, the required records, the
// nesting limit, out-of-range values, and the quarantine of unreadable files.
#include "core/DataManager.h"
#include "core/SaveTestFolder.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace {
using engine::LogCapture;
using engine::LogLevel;

// A fixture that cannot be read comes back as empty text, so it shows up in the calling test,
// through the check for emptiness or a failed FromJson.
std::string Fixture(const char* name) {
    return engine::FileSystem::ReadFile(std::string(NOMCAST_SOURCE_DIR) + "/core/testdata/" + name)
        .value_or("");
}

// Replaces the first match and fails the test when there is none, since an unchanged text would
// otherwise pass for a damaged one.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(SaveFormat, ASaveWrittenBeforeChecksumsReadsAndWritesBackTheSameBytes) {
    std::string before = Fixture("save_before_checksum.json");
    ASSERT_FALSE(before.empty());
    UserSavegame s;
    std::string error;
    ASSERT_TRUE(UserSavegame::FromJson(before, s, error)) << error;
    EXPECT_EQ(s.LevelSavegame.Level, 6);
    // The ids are out of numeric order and must stay so.
    EXPECT_EQ(s.MailSavegame.MailIds, (std::vector<int32_t>{3, 0, 2}));
    EXPECT_EQ(s.ToJson(), before);
    // The stored form is the same text with the checksum as its last member.
    std::string file = s.ToFileText();
    // Both texts agree up to the closing brace, hence size() - 1. If the old text had 100 bytes,
    // bytes 0 to 98 would be the same and the comma before "Checksum" would stand at index 99,
    // where the brace was.
    EXPECT_EQ(file.substr(0, before.size() - 1), before.substr(0, before.size() - 1));
    EXPECT_EQ(file.rfind(",\"Checksum\":\"", std::string::npos), before.size() - 1);
}

// Pins the way the checksum is computed: after a change to it, this stored text would be refused.
TEST(SaveFormat, ASaveWithAChecksumKeptAsAFixtureStillLoads) {
    // Written by this build; older builds read it too (they ignore the extra member).
    UserSavegame s;
    std::string error;
    ASSERT_TRUE(UserSavegame::FromJson(Fixture("save_with_checksum.json"), s, error)) << error;
    EXPECT_EQ(s.LevelSavegame.Level, 6);
    EXPECT_EQ(s.CurrencySavegame.CoinsAmount, 12345);
}

TEST(SaveIntegrity, DamagedTextsAreRefusedAndIntactOnesRead) {
    UserSavegame s;
    std::string error;
    ASSERT_TRUE(UserSavegame::FromJson(Fixture("save_before_checksum.json"), s, error));
    const std::string good = s.ToFileText();
    // Both texts hold the same save, one with a checksum and one without, so each way of refusing
    // a text can be tried.
    const std::string plain = s.ToJson();
    // Turning 12345 into 92345 leaves valid JSON with a believable amount, so it takes the
    // checksum to expose it. The texts made from plain have no checksum of their own; their
    // refusal rests on the missing record, the added "Checksum" or the nesting limit. The 70000
    // brackets are balanced and thus valid JSON, but a recursive reader could run out of stack on
    // them. plain.substr(1) drops the opening brace so that a new member can go in front.
    struct Case {
        const char* what;
        std::string text;
        bool loads;
    } cases[] = {
        {"intact, with checksum", good, true},
        {"intact, written before checksums", plain, true},
        {"one byte of a member name", Replaced(good, "LevelSavegame", "Level%avegame"), false},
        {"one digit of the coins", Replaced(good, "12345", "92345"), false},
        {"checksum digits", Replaced(good, "\"Checksum\":\"", "\"Checksum\":\"0"), false},
        {"checksum not a text", Replaced(good, "\"Checksum\":\"", "\"Checksum\":[\""), false},
        {"checksum moved to the front", "{\"Checksum\":\"00000000\"," + plain.substr(1), false},
        {"no level record (old file)", Replaced(plain, "\"LevelSavegame\"", "\"LevelXavegame\""),
         false},
        {"no currency record (old file)",
         Replaced(plain, "\"CurrencySavegame\"", "\"CurrencyXavegame\""), false},
        {"nested far too deep in an unknown member",
         "{\"Deep\":" + std::string(70000, '[') + std::string(70000, ']') + "," + plain.substr(1),
         false},
    };
    for (const auto& c : cases) {
        UserSavegame out;
        std::string why;
        EXPECT_EQ(UserSavegame::FromJson(c.text, out, why), c.loads) << c.what << ": " << why;
        if (c.loads) {
            // The checksum is no part of the record, so both forms must read back as the same
            // save.
            EXPECT_EQ(out, s) << c.what;
        }
    }
}

using SaveRecovery = SaveTestFolder;

TEST_F(SaveRecovery, AFileThatParsesButFailsItsChecksumIsSetAsideAndTheBackupRestored) {
    DataManager writer = Make();
    writer.SetSavegame(Save(111));
    ASSERT_TRUE(writer.SaveData());
    writer.SetSavegame(Save(222));
    ASSERT_TRUE(writer.SaveData()); // the 111 save is now the backup
    // XOR with the same key undoes itself, so one function serves both to reveal the stored text
    // and to hide the changed one again.
    std::string plain = DataManager::XOROperator(ReadRaw(), Key);
    WriteRaw(DataManager::FileName,
             DataManager::XOROperator(Replaced(plain, "LevelSavegame", "Level%avegame"), Key));
    LogCapture log;
    DataManager dm = Make();
    dm.LoadData();
    EXPECT_EQ(dm.CurrencySavegame().CoinsAmount, 111);
    EXPECT_EQ(dm.LevelSavegame().Level, 3);
    // The changed name still parses as JSON, so the error has to come from the checksum and not
    // from the parser.
    EXPECT_TRUE(log.Contains("checksum", LogLevel::Error));
    EXPECT_TRUE(engine::FileSystem::Exists(Path("data.dat.bad-1")));
    EXPECT_EQ(ReadSave(), dm.Savegame());
}

TEST_F(SaveRecovery, OutOfRangeValuesAreClampedOrDroppedAndLogged) {
    auto levels = LevelSO::Load();
    auto mails = DataMailReward::Load();
    ASSERT_TRUE(levels && mails);
    // The limits are taken from the loaded tables, so the expected values follow the tables when
    // those grow.
    const int maxLevel = levels->MaxLevel().value_or(1);
    const int mailKinds = static_cast<int>(mails->ItemMailDatas.size());
    // damage and check are plain function pointers, whose lambdas cannot capture, so the limits
    // are passed as arguments.
    struct Case {
        const char* what;
        void (*damage)(UserSavegame&);
        void (*check)(const UserSavegame&, int maxLevel, int mailKinds);
    } cases[] = {
        {"level 0", [](UserSavegame& s) { s.LevelSavegame.Level = 0; },
         [](const UserSavegame& s, int, int) { EXPECT_EQ(s.LevelSavegame.Level, 1); }},
        {"level -1", [](UserSavegame& s) { s.LevelSavegame.Level = -1; },
         [](const UserSavegame& s, int, int) { EXPECT_EQ(s.LevelSavegame.Level, 1); }},
        {"level past the table", [](UserSavegame& s) { s.LevelSavegame.Level = 9999; },
         [](const UserSavegame& s, int max, int) { EXPECT_EQ(s.LevelSavegame.Level, max); }},
        {"negative exp and coins",
         [](UserSavegame& s) {
             s.LevelSavegame.Exp = -5;
             s.CurrencySavegame.CoinsAmount = -10;
         },
         [](const UserSavegame& s, int, int) {
             EXPECT_EQ(s.LevelSavegame.Exp, 0);
             EXPECT_EQ(s.CurrencySavegame.CoinsAmount, 0);
         }},
        {"mail ids outside the table",
         [](UserSavegame& s) {
             // 999 and -1 are dropped one by one, while 1 and 0 keep their order. The later check
             // that there is more than one mail kind makes sure that 1 is a valid id.
             s.MailSavegame.MailIds = {1, 999, -1, 0};
         },
         [](const UserSavegame& s, int, int kinds) {
             EXPECT_EQ(s.MailSavegame.MailIds, (std::vector<int32_t>{1, 0}));
             EXPECT_GT(kinds, 1);
         }},
        {"unknown kinds",
         [](UserSavegame& s) {
             // The casts make numbers without an enumerator: DecorType ends at 6, TypeItemDecor at
             // 5, and TypeRoomDecor runs from 0 to 7.
             s.DecorSavegames.Decors = {{0, DecorType::Chicken}, {0, static_cast<DecorType>(9)}};
             s.SkinSavegames.Skins.push_back({1, static_cast<TypeItemDecor>(42)});
             s.SkinSavegames.EquippedHat = SkinSavegame{1, static_cast<TypeItemDecor>(42)};
             s.SkinRoomSavegames.Skins = {{0, static_cast<TypeRoomDecor>(-3)}};
         },
         [](const UserSavegame& s, int, int) {
             EXPECT_EQ(s.DecorSavegames.Decors.size(), 1u);
             EXPECT_EQ(s.SkinSavegames.Skins.size(), 1u); // the pet
             // An equipped item of unknown kind leaves its place empty instead of being changed
             // into a known kind.
             EXPECT_FALSE(s.SkinSavegames.EquippedHat);
             EXPECT_TRUE(s.SkinRoomSavegames.Skins.empty());
         }},
    };
    for (const auto& c : cases) {
        UserSavegame damaged = Save(50);
        c.damage(damaged);
        // The damage is done before ToFileText, so the checksum fits the bad values and the file
        // gets as far as the range checks.
        WriteRaw(DataManager::FileName, DataManager::XOROperator(damaged.ToFileText(), Key));
        LogCapture log;
        DataManager dm = Make();
        // Both tables must be set before LoadData, which needs them to judge levels and mail ids.
        dm.SetLevelTable(std::make_shared<const LevelSO>(*levels));
        dm.SetMailTable(std::make_shared<const DataMailReward>(*mails));
        dm.LoadData();
        SCOPED_TRACE(c.what);
        c.check(dm.Savegame(), maxLevel, mailKinds);
        EXPECT_GE(log.Count(LogLevel::Warning), 1u);
        EXPECT_FALSE(engine::FileSystem::Exists(Path("data.dat.bad-1"))); // repaired, not refused
    }
}

TEST_F(SaveRecovery, OnlyTheNewestUnreadableFilesAreKept) {
    // With 1 to 9 taken, the garbage file becomes number 10, and keeping five leaves 6 to 10.
    for (int n = 1; n <= 9; ++n)
        WriteRaw("data.dat.bad-" + std::to_string(n), "old " + std::to_string(n));
    WriteRaw(DataManager::FileName, "garbage");
    DataManager dm = Make();
    dm.LoadData();
    std::vector<std::string> expected = {"data.dat"};
    for (int n = 6; n <= 10; ++n)
        expected.push_back("data.dat.bad-" + std::to_string(n));
    // As text, "bad-10" sorts before "bad-6", so the list as built is not in sorted order yet.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Files(), expected);
    EXPECT_EQ(ReadRaw("data.dat.bad-10"), "garbage");
}

TEST_F(SaveRecovery, AFileThatCannotBeSetAsideIsNeverOverwritten) {
    // Kept files are numbered after the newest; past the last number nothing more can be kept.
    WriteRaw("data.dat.bad-" + std::to_string(DataManager::MaxBadFileNumber), "old");
    WriteRaw(DataManager::FileName, "garbage");
    LogCapture log;
    DataManager dm = Make();
    dm.LoadData();
    EXPECT_EQ(dm.LevelSavegame().Level, 1); // plays on from the default, in memory
    // The coins change the save in memory, but writing it would destroy the one copy of the
    // unreadable file, so the change stays pending and an error is logged.
    dm.AddCoin(10);
    EXPECT_EQ(ReadRaw(), "garbage");
    EXPECT_TRUE(dm.HasUnsavedChanges());
    EXPECT_TRUE(log.Contains("not saved", LogLevel::Error));
}

TEST_F(SaveRecovery, ADataFileThatIsNotARegularFileIsRefusedAtOnce) {
    // Puts a named pipe where the data file belongs; opening one for reading waits for a writer,
    // and this test has none.
    ASSERT_EQ(::mkfifo(Path().c_str(), 0644), 0);
    DataManager dm = Make();
    dm.LoadData(); // would block forever reading a FIFO
    EXPECT_EQ(dm.LevelSavegame().Level, 1);
    // The entry is set aside unread, so it is still a pipe under its new name, and a readable save
    // has taken its place.
    EXPECT_TRUE(std::filesystem::is_fifo(Path("data.dat.bad-1")));
    EXPECT_TRUE(ReadSave().has_value());
}

} // namespace
