/*
 * Exercises the save store against real files in a folder of its own: first launch, loading,
 * migration, recovery, interrupted and failed writes, and keys. A typical test plants a file or
 * saves through one DataManager, then lets a second one rebuild its state from disk alone. The
 * fixture supplies the folder, the key and readers for raw and decoded files, and LogCapture shows
 * which recovery path ran. Byte comparisons prove that a file was left alone or moved unchanged,
 * while decoded comparisons prove what a later launch would load.
 */
#include "core/DataManager.h"

#include "core/SaveTestFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {
using engine::LogCapture;
using engine::LogLevel;
using engine::WriteStep;

using DataManagerFile = SaveTestFolder;

// Builds the expected state with the same two calls the manager relies on, so tests follow changes
// to the default asset. An error inside either call would therefore go unnoticed here, which is
// why the first-launch test also checks level, experience and pet as literals.
UserSavegame MigratedDefault() {
    UserSavegame s = DataManager::LoadDefaultSave();
    DataManager::Migrate(s);
    return s;
}

TEST_F(DataManagerFile, FirstLaunchWritesTheDefaultSaveWithAPet) {
    LogCapture log;
    DataManager dm = Make();
    dm.LoadData();
    EXPECT_EQ(dm.Savegame(), MigratedDefault());
    EXPECT_EQ(dm.LevelSavegame().Level, 1);
    EXPECT_EQ(dm.LevelSavegame().Exp, 0);
    EXPECT_EQ(dm.SkinCollectionSavegame().EquippedPet, (SkinSavegame{0, TypeItemDecor::pet}));
    EXPECT_EQ(ReadSave(), dm.Savegame());
    EXPECT_FALSE(log.Contains("file exist"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    // The exact listing shows that a first write leaves no temporary file behind and makes no
    // backup, since there was no earlier file to keep.
    EXPECT_EQ(Files(), std::vector<std::string>{"data.dat"});
}

TEST_F(DataManagerFile, LoadsAnExistingFileAndWritesNothing) {
    WriteSave(Save(777));
    std::string before = ReadRaw();
    LogCapture log;
    DataManager dm = Make();
    dm.LoadData();
    EXPECT_TRUE(log.Contains("file exist", LogLevel::Info));
    // This holds only while migration has nothing to change in Save(777); a new migration step
    // needs the fixture's sample save to satisfy it too.
    EXPECT_EQ(dm.Savegame(), Save(777));
    EXPECT_EQ(ReadRaw(), before);
}

TEST_F(DataManagerFile, TheFileIsTheScrambledCompactJson) {
    DataManager dm = Make();
    dm.LoadData();
    // Applying the operator with the same key a second time undoes it, so the stored bytes turn
    // back into the text.
    EXPECT_EQ(DataManager::XOROperator(ReadRaw(), Key), dm.Savegame().ToFileText());
    EXPECT_EQ(ReadRaw().find("UserInfo"), std::string::npos) << "the file must not be plain JSON";
}

TEST_F(DataManagerFile, MigrationMakesSureAPetIsOwnedAndWorn) {
    struct Case {
        const char* name;
        std::vector<SkinSavegame> owned;
        std::optional<SkinSavegame> worn;
        std::vector<SkinSavegame> ownedAfter;
        SkinSavegame wornAfter;
    };
    const SkinSavegame pet0{0, TypeItemDecor::pet}, pet4{4, TypeItemDecor::pet};
    const SkinSavegame hair{1, TypeItemDecor::hair}, body{2, TypeItemDecor::body};
    // Owning and wearing are handled separately. With {hair, body} owned and hair worn, pet0 is
    // appended to the list but hair stays worn; with nothing owned or worn, pet0 fills both
    // places.
    const Case cases[] = {
        {"pet owned before a non-pet", {pet4, hair}, pet4, {pet4, hair}, pet4},
        {"no pet owned", {hair, body}, hair, {hair, body, pet0}, hair},
        {"nothing owned or worn", {}, std::nullopt, {pet0}, pet0},
        {"pet owned, none worn", {body, pet4}, std::nullopt, {body, pet4}, pet0},
    };
    for (const auto& c : cases) {
        UserSavegame s = Save(1);
        // Both fields are overwritten, so the skins that Save(1) brings along cannot influence the
        // case.
        s.SkinSavegames.Skins = c.owned;
        s.SkinSavegames.EquippedPet = c.worn;
        WriteSave(s);
        DataManager dm = Make();
        dm.LoadData();
        EXPECT_EQ(dm.SkinCollectionSavegame().Skins, c.ownedAfter) << c.name;
        EXPECT_EQ(dm.SkinCollectionSavegame().EquippedPet, c.wornAfter) << c.name;
        // The migration reaches the file only with the next write, and adds nothing a second time.
        EXPECT_EQ(DataManager::XOROperator(ReadRaw(), Key), s.ToJson()) << c.name;
        ASSERT_TRUE(dm.SaveData());
        DataManager again = Make();
        again.LoadData();
        EXPECT_EQ(again.Savegame(), dm.Savegame()) << c.name;
    }
}

TEST_F(DataManagerFile, NonAsciiChannelNameSurvivesAWriteAndARead) {
    // The names cover UTF-8 sequences of two, three and four bytes, which must pass through both
    // the JSON text and the scrambling unchanged.
    const std::string names[] = {"Phở Ngon Quá", "ラーメン大好き", "🍗🍜🥤 live",
                                 "Zoë's Kitchen"};
    for (const auto& name : names) {
        // From the second name on, this loads the file left by the previous round, so an old name
        // also has to be replaced properly.
        DataManager dm = Make();
        dm.LoadData();
        dm.Savegame().UserInfo.UserName = name;
        ASSERT_TRUE(dm.SaveData());
        DataManager again = Make();
        again.LoadData();
        EXPECT_EQ(again.UserInfo().UserName, name);
    }
}

// ---- recovery --------------------------------------------------------------------------------

// Two saves, so the first one is the backup of the second.
void SaveTwice(DataManager& dm) {
    // The amounts tell the two generations apart: afterwards data.dat holds 100 + 100 = 200 coins'
    // save and data.dat.bak the one with 100.
    dm.SetSavegame(SaveTestFolder::Save(100));
    EXPECT_TRUE(dm.SaveData());
    dm.SetSavegame(SaveTestFolder::Save(200));
    EXPECT_TRUE(dm.SaveData());
}

TEST_F(DataManagerFile, EveryWriteKeepsThePreviousFileAsBackup) {
    DataManager dm = Make();
    SaveTwice(dm);
    EXPECT_EQ(ReadSave("data.dat.bak"), Save(100));
    EXPECT_EQ(ReadSave(), Save(200));
}

TEST_F(DataManagerFile, ATruncatedFileIsSetAsideAndTheBackupLoaded) {
    {
        // The inner scope ends the first manager before the file is damaged, so the second one has
        // only the disk to go by.
        DataManager dm = Make();
        SaveTwice(dm);
    }
    std::string whole = ReadRaw();
    // Half of the bytes still decode with the right key, but the JSON breaks off in the middle and
    // cannot be parsed.
    std::string truncated = whole.substr(0, whole.size() / 2);
    WriteRaw("data.dat", truncated);
    LogCapture log;
    DataManager dm = Make();
    dm.LoadData();
    EXPECT_EQ(dm.CurrencySavegame().CoinsAmount, 100);
    EXPECT_EQ(ReadRaw("data.dat.bad-1"), truncated);
    // Recovery also writes the restored state back to data.dat, so the next launch finds a good
    // main file instead of repeating the recovery.
    EXPECT_EQ(ReadSave(), Save(100));
    EXPECT_TRUE(log.Contains("Cannot load the save", LogLevel::Error));
    EXPECT_TRUE(log.Contains("data.dat.bad-1", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("Restored the save from its backup", LogLevel::Warning));
}

TEST_F(DataManagerFile, AFileWrittenWithAnotherKeyIsKeptAndTheDefaultUsed) {
    // No backup exists in this test, so a file that cannot be decoded leads straight to the
    // default save.
    WriteSave(Save(999), "data.dat", "OTHER1");
    std::string foreign = ReadRaw();
    LogCapture log;
    DataManager dm = Make();
    dm.LoadData();
    EXPECT_TRUE(log.Contains("Cannot load the save", LogLevel::Error));
    EXPECT_TRUE(log.Contains("default save", LogLevel::Warning));
    EXPECT_EQ(dm.Savegame(), MigratedDefault());
    EXPECT_EQ(ReadRaw("data.dat.bad-1"), foreign);
    EXPECT_EQ(ReadSave(), MigratedDefault());
    // The same file reads with its own key.
    DataManager other = Make("OTHER1");
    // The default save now occupies data.dat, so the rename has to replace it before the other
    // manager loads.
    ASSERT_TRUE(engine::FileSystem::RenameFile(Path("data.dat.bad-1"), Path("data.dat")));
    other.LoadData();
    EXPECT_EQ(other.CurrencySavegame().CoinsAmount, 999);
}

TEST_F(DataManagerFile, SetAsideFilesAreNeverOverwritten) {
    // With bad-1 already taken, the number must move on to bad-2; reusing the name would destroy
    // the earlier evidence.
    WriteRaw("data.dat.bad-1", "first");
    WriteRaw("data.dat", "second");
    DataManager dm = Make();
    dm.LoadData();
    EXPECT_EQ(ReadRaw("data.dat.bad-1"), "first");
    EXPECT_EQ(ReadRaw("data.dat.bad-2"), "second");
}

TEST_F(DataManagerFile, AMissingFileWithAGoodBackupIsRestored) {
    {
        DataManager dm = Make();
        SaveTwice(dm);
    }
    // A missing main file looks like a first launch, except that a backup is present. The backup
    // has to win over the default save.
    std::filesystem::remove(Path());
    LogCapture log;
    DataManager dm = Make();
    dm.LoadData();
    EXPECT_EQ(dm.Savegame(), Save(100));
    EXPECT_EQ(ReadSave(), Save(100));
    // Restoring must not use up the backup: both names hold the 100 save afterwards.
    EXPECT_EQ(ReadSave("data.dat.bak"), Save(100));
    EXPECT_TRUE(log.Contains("missing", LogLevel::Warning));
}

TEST_F(DataManagerFile, ABadFileAndABadBackupAreBothKeptBeforeTheDefault) {
    WriteRaw("data.dat", "garbage");
    WriteRaw("data.dat.bak", "more garbage");
    LogCapture log;
    DataManager dm = Make();
    dm.LoadData();
    EXPECT_EQ(dm.Savegame(), MigratedDefault());
    EXPECT_EQ(ReadRaw("data.dat.bad-1"), "garbage");
    // The backup is set aside under its own name with its own numbering, so it cannot collide with
    // the set-aside main file.
    EXPECT_EQ(ReadRaw("data.dat.bak.bad-1"), "more garbage");
    EXPECT_TRUE(log.Contains("Cannot load the backup", LogLevel::Error));
    EXPECT_EQ(ReadSave(), MigratedDefault());
}

TEST_F(DataManagerFile, AFileThatCannotBeReadIsTreatedAsUnreadable) {
    std::filesystem::create_directory(Path()); // exists, but no file can be read from it
    DataManager dm = Make();
    dm.LoadData();
    // Setting aside works by name, so even a directory moves away and frees data.dat for the
    // default save.
    EXPECT_TRUE(std::filesystem::is_directory(Path("data.dat.bad-1")));
    EXPECT_EQ(ReadSave(), MigratedDefault());
}

// ---- crash safety ----------------------------------------------------------------------------

TEST_F(DataManagerFile, ACrashAtAnyStepOfAWriteLeavesTheOldOrTheNewSaveWhole) {
    const WriteStep steps[] = {WriteStep::TempWritten, WriteStep::TempFlushed,
                               WriteStep::BackupKept, WriteStep::Renamed, WriteStep::DirFlushed};
    for (bool hadBackup : {false, true}) {
        for (WriteStep stop : steps) {
            // Each combination starts from an empty folder; otherwise files from the previous stop
            // could satisfy the checks.
            std::filesystem::remove_all(folder);
            std::filesystem::create_directories(folder);
            {
                DataManager dm = Make();
                // An older backup with 50 coins makes the case harder: the load must never fall
                // back to that stale generation.
                if (hadBackup) {
                    dm.SetSavegame(Save(50));
                    ASSERT_TRUE(dm.SaveData());
                }
                dm.SetSavegame(Save(100));
                ASSERT_TRUE(dm.SaveData());
                // Returning false at the chosen step ends the write there, with the steps before
                // it already done on disk.
                dm.writeStepHook = [stop](WriteStep s) { return s != stop; };
                dm.AddCoin(1); // the process dies during this write
            }
            // Capturing starts only now, so messages from the interrupted write do not count
            // against the recovery.
            LogCapture log;
            DataManager next = Make();
            next.LoadData();
            int coins = next.CurrencySavegame().CoinsAmount;
            std::string where = "stopped after step " + std::to_string(static_cast<int>(stop));
            EXPECT_TRUE(next.Savegame() == Save(100) || next.Savegame() == Save(101)) << where;
            // Relies on WriteStep being declared in write order. From Renamed on the new file is
            // in place, so 100 + 1 = 101 is required; before that, either save is accepted.
            if (stop >= WriteStep::Renamed) {
                EXPECT_EQ(coins, 101) << where;
            }
            EXPECT_EQ(log.Count(LogLevel::Error), 0u) << where;
            EXPECT_FALSE(engine::FileSystem::Exists(Path("data.dat.bad-1"))) << where;
            // The previous save is still somewhere whole: as the file or as its backup.
            EXPECT_TRUE(ReadSave() == Save(100) || ReadSave("data.dat.bak") == Save(100)) << where;
        }
    }
}

TEST_F(DataManagerFile, ACrashDuringTheFirstWriteStartsOverOrKeepsIt) {
    // BackupKept is not among the stops because a first write has no earlier file to keep.
    for (WriteStep stop : {WriteStep::TempWritten, WriteStep::TempFlushed, WriteStep::Renamed}) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        {
            DataManager dm = Make();
            // The hook must be set before LoadData, since on an empty folder LoadData itself
            // performs the first write.
            dm.writeStepHook = [stop](WriteStep s) { return s != stop; };
            dm.LoadData();
        }
        DataManager next = Make();
        next.LoadData();
        // Both outcomes look the same from here: a stop before the rename makes the next launch
        // write the default again, and a later one lets it load the file.
        EXPECT_EQ(next.Savegame(), MigratedDefault());
        EXPECT_EQ(ReadSave(), MigratedDefault());
    }
}

// ---- failed writes ---------------------------------------------------------------------------

TEST_F(DataManagerFile, AFailedWriteKeepsTheOldFileAndRetriesWithTheNextChange) {
    DataManager dm = Make();
    dm.SetSavegame(Save(100));
    ASSERT_TRUE(dm.SaveData());
    std::string before = ReadRaw();
    // A folder where the temporary file goes makes every write fail, as a full disk would.
    std::filesystem::create_directory(Path("data.dat.tmp-" + std::to_string(::getpid())));
    {
        LogCapture log;
        dm.AddCoin(20);
        EXPECT_TRUE(log.Contains("Could not save the game", LogLevel::Error));
    }
    EXPECT_EQ(ReadRaw(), before);
    // The failed write does not roll back memory: 100 + 20 stays at 120 while the file still says
    // 100.
    EXPECT_EQ(dm.CurrencySavegame().CoinsAmount, 120);
    EXPECT_TRUE(dm.HasUnsavedChanges());
    std::filesystem::remove(Path("data.dat.tmp-" + std::to_string(::getpid())));
    // The next change writes the whole state, so the file ends at 100 + 20 + 5 = 125 and includes
    // the change whose write failed.
    dm.AddCoin(5);
    EXPECT_FALSE(dm.HasUnsavedChanges());
    EXPECT_EQ(ReadSave(), Save(125));
}

TEST_F(DataManagerFile, ResetKeepsThePreviousSaveAsBackup) {
    DataManager dm = Make();
    dm.SetSavegame(Save(300));
    ASSERT_TRUE(dm.SaveData());
    dm.ResetData();
    EXPECT_EQ(dm.Savegame(), MigratedDefault());
    EXPECT_EQ(ReadSave(), MigratedDefault());
    EXPECT_EQ(ReadSave("data.dat.bak"), Save(300));
}

TEST_F(DataManagerFile, WithoutAValidKeyTheFileIsLeftAlone) {
    WriteSave(Save(40));
    std::string before = ReadRaw();
    // Each key is refused for a different reason: nothing given, lower-case letters, eight
    // characters, a space inside.
    for (const char* key : {"", "abc123", "TOOLONG1", "AB CD1"}) {
        LogCapture log;
        DataManager dm = Make(key);
        dm.LoadData();
        EXPECT_EQ(dm.Savegame(), MigratedDefault()) << key;
        // Saving has to be refused as well, because the existing file could not be decoded and a
        // write would replace a save that the right key can still read.
        EXPECT_FALSE(dm.SaveData()) << key;
        EXPECT_GE(log.Count(LogLevel::Error), 1u) << key;
        EXPECT_EQ(ReadRaw(), before) << key;
        EXPECT_EQ(Files(), std::vector<std::string>{"data.dat"}) << key;
    }
}

TEST_F(DataManagerFile, TheKeyComesFromTheSettingsAsset) {
    DataManager dm;
    // The value is pinned on purpose: files written with one key do not load with another, so
    // changing the setting would make existing saves unreadable.
    EXPECT_EQ(dm.KEY, "NMC7Q4");
    // Must come before LoadData, so that the first write lands in the test's folder.
    dm.SetDataFolder(folder);
    dm.LoadData();
    EXPECT_EQ(DataManager::XOROperator(ReadRaw(), "NMC7Q4"), dm.Savegame().ToFileText());
}

TEST_F(DataManagerFile, RegistrationUsesTheEngineDataFolder) {
    engine::Prefs::Open(folder);
    DataManager dm(Key);
    dm.OnRegistration();
    // The preferences are global state, so they are closed before the checks, which read only what
    // registration has already stored.
    engine::Prefs::Close();
    EXPECT_EQ(dm.dataPath, Path());
    EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
}
} // namespace
