/*
 * Runs the settings store against real files, and checks asset loading, random ranges and folder
 * locks as well. Opening the same folder again stands in for a restart, because Open() forgets
 * what was in memory. Prefs, Log and Time are process-wide, so tests that open a store close it at
 * the end, and those that silence the log or fix the time step undo that.
 */
#include "engine/core/AssetStore.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <limits>
#include <map>

using namespace engine;
namespace fs = std::filesystem;

namespace {
// The process id keeps test programs running side by side apart. Whatever an earlier call with the
// same name left is deleted, so each call starts with an empty folder.
std::string TempDir(const std::string& name) {
    auto p = fs::temp_directory_path() / ("nomcast-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(p);
    fs::create_directories(p);
    return p.string();
}
} // namespace

TEST(Prefs, ValuesSurviveReopen) {
    auto dir = TempDir("prefs");
    Prefs::Open(dir);
    Prefs::SetInt("Music", 0);
    Prefs::SetFloat("Vol", 0.25f);
    Prefs::SetString("LastLoginDate", "2026-12-23");
    ASSERT_TRUE(Prefs::Save());
    Prefs::Open(dir);
    // The default differs from the stored 0, so a lost value would show.
    EXPECT_EQ(Prefs::GetInt("Music", 1), 0);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Vol"), 0.25f);
    EXPECT_EQ(Prefs::GetString("LastLoginDate"), "2026-12-23");
    EXPECT_EQ(Prefs::GetInt("Missing", 7), 7);
    Prefs::DeleteKey("Music");
    EXPECT_FALSE(Prefs::HasKey("Music"));
    Prefs::Close();
}

TEST(Prefs, CrashMidWriteKeepsTheOldFileWhole) {
    auto dir = TempDir("prefs-crash");
    Prefs::Open(dir);
    Prefs::SetInt("FirstLoadGame", 1);
    ASSERT_TRUE(Prefs::Save());
    std::string path = FileSystem::Join(dir, "prefs.json");
    std::string before = *FileSystem::ReadFile(path);
    for (auto stop : {WriteStep::TempWritten, WriteStep::TempFlushed}) {
        AtomicWriteOptions opt;
        // Returning false at the chosen step breaks the write off there, as a crash would: once
        // with the temporary file written, once with it flushed.
        opt.stepHook = [stop](WriteStep s) { return s != stop; };
        // The new text is itself cut short. Had it reached prefs.json, the comparison would fail
        // and the reopened store would have lost FirstLoadGame.
        EXPECT_FALSE(
            FileSystem::WriteFileAtomic(path, "{\"FirstLoadGame\":{\"t\":\"i\",\"v\":", opt));
        EXPECT_EQ(*FileSystem::ReadFile(path), before);
        Prefs::Open(dir);
        EXPECT_EQ(Prefs::GetInt("FirstLoadGame"), 1);
    }
    Prefs::Close();
}

TEST(Prefs, GarbageFileStartsEmptyAndIsSetAside) {
    // The cases range from a cut-off object and a list to a value that does not match its type
    // tag; each must be refused as a whole.
    for (std::string text : {"", "{", "[1,2]", "{\"a\":{\"t\":\"i\",\"v\":\"x\"}}", "\xff\xfe"}) {
        auto dir = TempDir("prefs-bad");
        ASSERT_TRUE(FileSystem::WriteFileAtomic(FileSystem::Join(dir, "prefs.json"), text));
        Prefs::Open(dir);
        EXPECT_FALSE(Prefs::HasKey("a")) << text;
    }
    Prefs::Close();
}

// Numbers the store cannot hold exactly are refused, not wrapped or overflowed; the edges that
// fit still read.
TEST(Prefs, NumbersOutsideTheirTypeAreRefused) {
    struct Case {
        const char* text;
        bool ok;
    };
    for (auto [text, ok] : std::initializer_list<Case>{
             {R"({"a":{"t":"i","v":18446744073709551615}})", false}, // would wrap to -1
             {R"({"a":{"t":"i","v":2147483648}})", false},
             {R"({"a":{"t":"i","v":-2147483649}})", false},
             {R"({"a":{"t":"f","v":1e300}})", false}, // would read as infinity
             {R"({"a":{"t":"f","v":-1e39}})", false},
             {R"({"a":{"t":"i","v":-2147483648}})", true},
             {R"({"a":{"t":"i","v":2147483647}})", true},
             {R"({"a":{"t":"f","v":3.4e38}})", true},
         }) {
        std::map<std::string, Prefs::Value> values;
        EXPECT_EQ(Prefs::Parse(text, values), ok) << text;
        // A refused text must leave no entries behind, and an accepted one exactly its single key.
        EXPECT_EQ(values.size(), ok ? 1u : 0u) << text;
        if (!ok) continue;
        std::map<std::string, Prefs::Value> again;
        // The edge values must also survive being written out and read again. The maps compare
        // variants, so the type has to match as well as the number.
        ASSERT_TRUE(Prefs::Parse(Prefs::Serialize(values), again)) << text;
        EXPECT_EQ(again, values) << text;
    }
}

// A float that is not a number is not stored: written out it would cost every other setting at
// the next start.
TEST(Prefs, NonFiniteFloatIsIgnoredAndTheFileStaysReadable) {
    auto dir = TempDir("prefs-nan");
    Prefs::Open(dir);
    Prefs::SetInt("Music", 1);
    Prefs::SetFloat("Vol", 0.5f);
    // The refused call leaves the earlier 0.5 in place rather than removing the key, as the check
    // after reopening shows.
    Prefs::SetFloat("Vol", std::numeric_limits<float>::quiet_NaN());
    Prefs::SetFloat("Gain", std::numeric_limits<float>::infinity());
    EXPECT_FALSE(Prefs::HasKey("Gain"));
    ASSERT_TRUE(Prefs::Save());
    Prefs::Open(dir);
    EXPECT_EQ(Prefs::GetInt("Music"), 1);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Vol"), 0.5f);
    Prefs::Close();
}

TEST(AssetStore, FolderInNameOrderAndMalformedAssetsYieldNone) {
    auto dir = TempDir("assets");
    fs::create_directories(dir + "/SO/cookitem");
    FileSystem::WriteFileAtomic(dir + "/SO/cookitem/water.json", R"({"Name":"water"})");
    FileSystem::WriteFileAtomic(dir + "/SO/cookitem/chicken.json", R"({"Name":"chicken"})");
    FileSystem::WriteFileAtomic(dir + "/SO/cookitem/noodle.json", R"({"Name":"noodle"})");
    FileSystem::WriteFileAtomic(dir + "/SO/cookitem/broken.json", R"({"Name":)");
    // Valid JSON with the wrong type: it loads, and fails only when converted to a string. The two
    // expected errors thus come from different stages.
    FileSystem::WriteFileAtomic(dir + "/SO/cookitem/wrongtype.json", R"({"Name":5})");
    AssetStore::SetRoots({dir});
    LogCapture cap;
    // Quiet stops the printing only; the capture still receives the lines counted below.
    Log::SetQuiet(true);
    std::vector<std::string> names;
    for (auto& p : AssetStore::ListFolder("SO/cookitem/")) {
        if (auto j = AssetStore::LoadJson(p)) {
            if (auto n = AssetStore::Convert<std::string>((*j)["Name"], p)) names.push_back(*n);
        }
    }
    // The files were written in another order, water first, so this shows that the listing is
    // sorted by name.
    EXPECT_EQ(names, (std::vector<std::string>{"chicken", "noodle", "water"}));
    EXPECT_EQ(cap.Count(LogLevel::Error), 2u); // broken and wrongtype
    EXPECT_FALSE(AssetStore::LoadJson("SO/cookitem/missing"));
    EXPECT_TRUE(cap.Contains("Data asset not found: SO/cookitem/missing", LogLevel::Error));
    Log::SetQuiet(false);
}

TEST(Random, BoundsAsDocumented) {
    Random::Seed(7);
    // The int range leaves out its upper end, so 2 is the highest value expected from Range(0, 3).
    // The fixed seed makes the 2000 draws the same on each run.
    bool sawLow = false, sawHighMinusOne = false;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        sawLow |= v == 0;
        sawHighMinusOne |= v == 2;
        float f = Random::Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawLow && sawHighMinusOne);
    // An empty int range gives its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
    Random::Seed(7);
    int a = Random::Range(0, 1000);
    Random::Seed(7);
    EXPECT_EQ(Random::Range(0, 1000), a);
}

// A settings file that cannot be written (here: a folder where its temporary file goes, as a full
// disk would fail it) is retried with growing waits and logged once per streak, not every frame.
TEST(Prefs, AnUnwritableFileIsRetriedQuietlyUntilItCanBeWritten) {
    auto dir = TempDir("prefs-unwritable");
    Prefs::Open(dir);
    // Must match the temporary name the atomic write uses in this process; with another name the
    // write would succeed and no error would be logged.
    std::string blocker = FileSystem::Join(dir, "prefs.json.tmp-" + std::to_string(::getpid()));
    fs::create_directory(blocker);
    Time::Reset();
    // Each BeginFrame() then moves time on by 1/60 s, so the waits are measured in frames and not
    // in real time.
    Time::SetFixedStep(1.0f / 60.0f);
    Prefs::SetInt("Music", 0);
    int tries = 0;
    {
        LogCapture log;
        // 600 frames make 10 s. With waits of 0.5, 1, 2 and 4 s between them, tries fall at about
        // 0, 0.5, 1.5, 3.5 and 7.5 s: five failures, yet one error line.
        for (int frame = 0; frame < 600; ++frame) {
            Time::BeginFrame(0);
            Prefs::FlushIfDirty();
        }
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    }
    fs::remove(blocker);
    // After the fifth failure the wait is 8 s, so the next try comes at about 15.5 s, some 330
    // frames from here. The limit of 3600 frames is 60 s, the longest wait Save() sets.
    for (int frame = 0; frame < 3600 && !FileSystem::Exists(FileSystem::Join(dir, "prefs.json"));
         ++frame, ++tries) {
        Time::BeginFrame(0);
        Prefs::FlushIfDirty();
    }
    EXPECT_TRUE(FileSystem::Exists(FileSystem::Join(dir, "prefs.json")));
    EXPECT_GT(tries, 0) << "the retry waits before writing again";
    Prefs::Open(dir);
    EXPECT_EQ(Prefs::GetInt("Music", 1), 0);
    Prefs::Close();
    Time::SetFixedStep(0);
    Time::Reset();
}

TEST(Prefs, EachUnreadableFileIsKeptUnderItsOwnNumber) {
    auto dir = TempDir("prefs-bad-numbered");
    auto path = FileSystem::Join(dir, "prefs.json");
    // Open() moves the first bad file to .bad-1, which frees the path for the second; that one
    // must then take the next number.
    for (const char* text : {"first", "second"}) {
        ASSERT_TRUE(FileSystem::WriteFileAtomic(path, text));
        Prefs::Open(dir);
    }
    // value_or() makes an absent file fail the comparison instead of dereferencing an empty
    // optional.
    EXPECT_EQ(FileSystem::ReadFile(path + ".bad-1").value_or(""), "first");
    EXPECT_EQ(FileSystem::ReadFile(path + ".bad-2").value_or(""), "second");
    Prefs::Close();
}

TEST(Prefs, ReadOnlyOpenCreatesAndWritesNothing) {
    auto dir = TempDir("prefs-readonly");
    // The folder itself is removed, so that creating it would be noticed.
    fs::remove_all(dir);
    Prefs::Open(dir, true);
    Prefs::SetInt("Music", 0);
    // The pending change makes the store dirty, so both Save() and FlushIfDirty() reach the
    // read-only check, which reports success without writing.
    EXPECT_TRUE(Prefs::Save());
    Prefs::FlushIfDirty();
    EXPECT_FALSE(fs::exists(dir));
    auto bad = TempDir("prefs-readonly-bad");
    ASSERT_TRUE(FileSystem::WriteFileAtomic(FileSystem::Join(bad, "prefs.json"), "{"));
    Prefs::Open(bad, true);
    EXPECT_TRUE(fs::exists(FileSystem::Join(bad, "prefs.json"))); // not moved aside
    Prefs::Close();
}

TEST(Prefs, DeeplyNestedTextIsRefused) {
    std::map<std::string, Prefs::Value> out;
    // The brackets balance, so this is well-formed JSON 100000 lists deep. Parse() has to return
    // false rather than run out of stack.
    std::string deep = "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    EXPECT_FALSE(Prefs::Parse(deep, out));
    EXPECT_TRUE(out.empty());
}

TEST(FileSystem, AFolderLockIsHeldUntilReleased) {
    auto dir = TempDir("folder-lock");
    int first = -1, second = -1;
    ASSERT_TRUE(FileSystem::TryLockFolder(dir, first));
    EXPECT_FALSE(FileSystem::TryLockFolder(dir, second)) << "a second holder is refused";
    // A refused attempt leaves the caller's handle as it was.
    EXPECT_EQ(second, -1);
    FileSystem::UnlockFolder(first);
    // The lock excludes a second holder even within one process, and releasing the first handle is
    // enough to make the folder available again.
    EXPECT_TRUE(FileSystem::TryLockFolder(dir, second));
    FileSystem::UnlockFolder(second);
}
