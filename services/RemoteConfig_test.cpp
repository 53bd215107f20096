/*
 * Checks the path of a remote value from its source to a typed read. The first tests call
 * ParseRemoteValue directly with texts that fit, miss or overflow the asked type. The fixture
 * tests then run the controller over a local service, wait until keysGenerated is set and read
 * values back. Status, server values or a replacement service must be in place before that wait,
 * because the fetch happens during it.
 */
#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"
#include "services/ServicesTestSupport.h"

#include <optional>

using namespace services;
using services::test::ServicesFixture;

// ---------------------------------------------------------------- typed reads of one text

TEST(RemoteValue, BooleansReadOnlyFromJsonBooleans) {
    // The defaults are picked so that a wrong rule shows: "1" and a quoted "true" have the default
    // false, so converting them would give true, while the empty and the cut-off text have the
    // default true, so returning a blank bool would give false.
    struct Case {
        const char* text;
        bool def, expected;
    } cases[] = {{"true", false, true},  {"false", true, false},     {"", true, true},
                 {"yes", true, true},    {"\"true\"", false, false}, {"1", false, false},
                 {"{\"a\":", true, true}};
    for (auto& c : cases)
        EXPECT_EQ(ParseRemoteValue<bool>(c.text, c.def), c.expected) << c.text;
}

TEST(RemoteValue, IntegersAreRangeCheckedNeverCast) {
    // The default is -1, which no valid case here uses, so -1 in the table means the read was
    // refused. The two values just past the 32-bit limits take different paths, one as an unsigned
    // and one as a signed JSON number, and 1e20 arrives as a floating-point one.
    struct Case {
        const char* text;
        int expected;
    } cases[] = {{"40", 40},
                 {"-3", -3},
                 {"40.0", 40},
                 {"40.5", -1},
                 {"2147483647", 2147483647},
                 {"2147483648", -1},
                 {"-2147483649", -1},
                 {"1e20", -1},
                 {"\"40\"", -1},
                 {"", -1},
                 {"null", -1},
                 {"[40]", -1}};
    for (auto& c : cases)
        EXPECT_EQ(ParseRemoteValue<int>(c.text, -1), c.expected) << c.text;
}

TEST(RemoteValue, FloatsAndTextsAndLists) {
    EXPECT_FLOAT_EQ(ParseRemoteValue<float>("0.25", 9), 0.25f);
    // A JSON integer is accepted where a float is asked for; the reverse holds only for whole
    // numbers such as 40.0.
    EXPECT_FLOAT_EQ(ParseRemoteValue<float>("3", 9), 3.0f);
    EXPECT_FLOAT_EQ(ParseRemoteValue<float>("1e300", 9), 9.0f); // beyond a float
    EXPECT_FLOAT_EQ(ParseRemoteValue<float>("true", 9), 9.0f);
    EXPECT_DOUBLE_EQ(ParseRemoteValue<double>("1e300", 0), 1e300);
    EXPECT_EQ(ParseRemoteValue<std::string>("\"hello\"", "def"), "hello");
    EXPECT_EQ(ParseRemoteValue<std::string>("hello", "def"), "def"); // not JSON
    EXPECT_EQ(ParseRemoteValue<std::string>("12", "def"), "def");
    using List = std::vector<std::string>;
    EXPECT_EQ(ParseRemoteValue<List>("[\"a\",\"b\"]", {}), (List{"a", "b"}));
    // An empty array is a valid list and replaces the default, unlike the empty text two cases
    // below, which is not JSON at all.
    EXPECT_EQ(ParseRemoteValue<List>("[]", {"x"}), List{});
    EXPECT_EQ(ParseRemoteValue<List>("[\"a\",1]", {"x"}), List{"x"}); // one bad item spoils it
    EXPECT_EQ(ParseRemoteValue<List>("", {"x"}), List{"x"});
    EXPECT_EQ(ParseRemoteValue<List>("\"a\"", {"x"}), List{"x"});
}

TEST(RemoteValue, AdConfigParamKeepsDefaultsForAbsentFields) {
    // Pins the built-in defaults first, since the table below compares whole records against them.
    const AdConfigParam defaults;
    EXPECT_EQ(defaults.interGap, 25);
    EXPECT_EQ(defaults.appOpenGap, 20);
    EXPECT_EQ(defaults.collapseGap, 20);
    EXPECT_FALSE(defaults.showNative || defaults.showCollapse || defaults.showInterNative);
    EXPECT_EQ(defaults.baitRate, 0);
    EXPECT_EQ(defaults.baitRateInter, 0);
    EXPECT_TRUE(defaults.showInter);

    AdConfigParam gap40 = defaults;
    gap40.interGap = 40;
    // Each field differs from its default, so a field that the reader skipped would make the
    // comparison fail.
    AdConfigParam full{10, 11, 12, true, true, 0.25f, 0.5f, true, false};
    struct Case {
        const char* text;
        AdConfigParam expected;
    } cases[] = {
        {"", defaults},
        {"{}", defaults},
        {"{\"interGap\":40}", gap40},
        {"{\"interGap\":40,\"unknown\":[1,2]}", gap40},
        {"{\"interGap\":10,\"appOpenGap\":11,\"collapseGap\":12,\"showNative\":true,"
         "\"showCollapse\":true,\"baitRate\":0.25,\"baitRateInter\":0.5,\"showInterNative\":true,"
         "\"showInter\":false}",
         full},
        {"{\"interGap\":\"40\"}", defaults}, // a wrong type spoils the record
        {"{\"showInter\":0}", defaults},
        {"{\"baitRate\":1e300}", defaults}, // beyond a float
        {"{\"interGap\":1e12}", defaults},  // beyond 32 bits
        {"[{\"interGap\":40}]", defaults},
        {"{\"interGap\":40", defaults}, // malformed JSON
        {"null", defaults},
    };
    for (auto& c : cases)
        EXPECT_EQ(ParseRemoteValue<AdConfigParam>(c.text, AdConfigParam{}), c.expected) << c.text;
}

// ---------------------------------------------------------------- the controller and the service

class RemoteConfigTest : public ServicesFixture {
protected:
    // Adds the controller and runs until its keys are generated, counting the callback in
    // generated. It uses EXPECT_TRUE because the fatal ASSERT form cannot be used in a function
    // that returns a value; after a timeout the caller still gets the controller.
    FirebaseController* Ready() {
        auto* fc = AddFirebase();
        fc->OnGeneratedKeys = [this] { ++generated; };
        EXPECT_TRUE(RunUntil([fc] { return fc->keysGenerated; }, 5));
        return fc;
    }
    // Writes into the fixture's data folder and returns the full path, so the file can be found by
    // its default name or passed on as a named one.
    std::string WriteFile(const std::string& name, const std::string& text) {
        std::string path = engine::FileSystem::Join(folder, name);
        EXPECT_TRUE(engine::FileSystem::WriteFileAtomic(path, text));
        return path;
    }
    int generated = 0;
};

TEST_F(RemoteConfigTest, UnreachableServiceWithoutDefaultsReadsTheCallSiteDefaults) {
    remote->ForceStatus(FetchStatus::Failure);
    // The capture has to exist before Ready, as the error is logged while the fetch ends inside
    // it.
    engine::LogCapture log;
    auto* fc = Ready();
    EXPECT_TRUE(log.Contains("Fetch failed!", engine::LogLevel::Error));
    // With neither fetched values nor defaults the service has no text for these keys, so each
    // read ends at the default passed in the call.
    EXPECT_TRUE(fc->GetRemoteConfig<bool>("ShowTransition", true));
    EXPECT_TRUE(fc->GetRemoteConfig<bool>("ShowInterLoading", true));
    EXPECT_TRUE(fc->GetRemoteConfig<std::vector<std::string>>("TestDevices", {}).empty());
    EXPECT_EQ(fc->GetRemoteConfig<AdConfigParam>("AdConfigParam", {}), AdConfigParam{});
    EXPECT_EQ(GetRemoteConfig<int>("Missing", 7), 7);
}

TEST_F(RemoteConfigTest, EveryFetchOutcomeEndsReadyExactlyOnce) {
    // One row per outcome: no forced status lets the scripted values through, while Failure and
    // Pending both end the fetch without them and must still reach the ready state.
    struct Case {
        std::optional<FetchStatus> status;
        const char* error; // logged, or null
        bool expectRemote;
    } cases[] = {{std::nullopt, nullptr, true},
                 {FetchStatus::Failure, "Fetch failed!", false},
                 {FetchStatus::Pending, "Fetch pending!", false}};
    for (auto& c : cases) {
        // The fixture has already been set up once for the test body, so each pass tears that
        // world down before building its own. The last one is left for the framework to tear down.
        TearDown(); // a fresh world per case
        SetUp();
        // ShowTransition contradicts its local default and Extra has none, so both tell whether
        // the server values became active.
        remote->SetServerValues({{"ShowTransition", "false"}, {"Extra", "3"}});
        remote->ForceStatus(c.status);
        auto* fc = AddFirebase();
        // Set before the first frame, so the defaults are there when the controller starts its
        // work.
        fc->defaultParams = {{"ShowTransition", "true"}, {"ShowInterLoading", "false"}};
        fc->OnGeneratedKeys = [this, fc] {
            ++generated;
            EXPECT_FALSE(fc->keysGenerated); // set after the callback
        };
        // The counter belongs to the test object, which outlives the worlds rebuilt in the loop,
        // so it would otherwise carry over the count of the previous case.
        generated = 0;
        Frame();
        EXPECT_FALSE(fc->keysGenerated); // the fetch takes its latency
        engine::LogCapture log;
        ASSERT_TRUE(RunUntil([fc] { return fc->keysGenerated; }, 5));
        EXPECT_EQ(generated, 1);
        if (c.error) {
            EXPECT_TRUE(log.Contains(c.error, engine::LogLevel::Error)) << c.error;
        }
        // The count also rules out extra errors: a successful fetch must log none, a failed or
        // pending one exactly one.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.error ? 1u : 0u);
        // The server says false and the local default says true, so the expected value is the
        // opposite of expectRemote.
        EXPECT_EQ(fc->GetRemoteConfig<bool>("ShowTransition", true), !c.expectRemote);
        EXPECT_FALSE(fc->GetRemoteConfig<bool>("ShowInterLoading", true)); // a local default
        EXPECT_EQ(fc->remoteConfigs.count("Extra"), c.expectRemote ? 1u : 0u);
        EXPECT_EQ(fc->remoteConfigs.at("ShowInterLoading"), "false");

        // A second call after the keys are ready must neither fetch nor report again; the extra
        // run time would let a late fetch finish and show up in the counts.
        fc->InitRemoteConfig(); // values are fetched once per game start
        RunFor(2);
        EXPECT_EQ(remote->FetchCount(), 1);
        EXPECT_EQ(generated, 1);
    }
}

TEST_F(RemoteConfigTest, ReadsParseTheValueActiveAtEachCall) {
    auto* fc = Ready();
    EXPECT_EQ(fc->GetRemoteConfig<int>("Gap", 1), 1);
    remote->SetDefaults({{"Gap", "5"}});
    EXPECT_EQ(fc->GetRemoteConfig<int>("Gap", 1), 5);
    // "five" is not valid JSON, so the read gives the call's default 1, not the 5 that was read
    // before.
    remote->SetDefaults({{"Gap", "five"}});
    EXPECT_EQ(fc->GetRemoteConfig<int>("Gap", 1), 1);
}

TEST_F(RemoteConfigTest, ValuesFileStringsAreRawTextsOtherValuesTheirJson) {
    // Quoted shows the two decoding steps: the file's JSON string yields the text "hi" with its
    // quotes, and that text is itself JSON, so a typed read gives hi without them.
    std::string path = WriteFile("values.json", R"({"ShowTransition":"yes","ShowInterLoading":false,
        "AdConfigParam":{"interGap":40},"TestDevices":["dev-1","dev-2"],"Quoted":"\"hi\""})");
    // The fixture's service is swapped for one that reads this file; it must be registered before
    // Ready starts the fetch.
    remote = std::make_shared<LocalRemoteConfig>(path, 0.5);
    Services::SetRemoteConfig(remote);
    auto* fc = Ready();
    EXPECT_TRUE(fc->GetRemoteConfig<bool>("ShowTransition", true)); // "yes" is not JSON
    EXPECT_FALSE(fc->GetRemoteConfig<bool>("ShowInterLoading", true));
    auto cfg = fc->GetRemoteConfig<AdConfigParam>("AdConfigParam", {});
    EXPECT_EQ(cfg.interGap, 40);
    EXPECT_EQ(cfg.appOpenGap, 20);
    EXPECT_EQ(fc->GetRemoteConfig<std::vector<std::string>>("TestDevices", {}),
              (std::vector<std::string>{"dev-1", "dev-2"}));
    EXPECT_EQ(fc->GetRemoteConfig<std::string>("Quoted", ""), "hi");
    // The controller's map holds the raw text, even though a bool read of the same key falls back
    // to its default.
    EXPECT_EQ(fc->remoteConfigs.at("ShowTransition"), "yes");
}

TEST_F(RemoteConfigTest, BadOrMissingValuesFilesFallBackToDefaults) {
    // Nested far deeper than any real file: reading it once crashed every start.
    static const std::string deep =
        "{\"ShowTransition\":" + std::string(70000, '[') + std::string(70000, ']') + "}";
    struct Case {
        const char* file; // written into the data folder under this name, or null
        const char* text;
        bool named; // given as --remote-config
        bool fetchFails;
    } cases[] = {{"remote-config.json", "{\"ShowTransition\":false", false, true},
                 {"remote-config.json", "[1,2]", false, true},
                 {"remote-config.json", deep.c_str(), false, true},
                 {nullptr, nullptr, false, false}, // no file in the data folder: no overrides
                 {nullptr, nullptr, true, true},   // a named file that is missing
                 {"remote-config.json", "{\"ShowTransition\":false}", false, false}};
    for (auto& c : cases) {
        TearDown(); // a fresh world per case
        SetUp();
        // Without a file the path points at a name that is not written. Only a named case passes
        // it on; the others give an empty name, so the service looks for remote-config.json in the
        // data folder itself.
        std::string path = c.file ? WriteFile(c.file, c.text) : folder + "/absent.json";
        remote = std::make_shared<LocalRemoteConfig>(c.named ? path : "", 0.5);
        Services::SetRemoteConfig(remote);
        engine::LogCapture log;
        auto* fc = AddFirebase();
        fc->defaultParams = {{"ShowTransition", "true"}};
        ASSERT_TRUE(RunUntil([fc] { return fc->keysGenerated; }, 5));
        // Comparing for equality also checks the quiet cases: an absent default file must not log
        // a failed fetch.
        EXPECT_EQ(log.Contains("Fetch failed!", engine::LogLevel::Error), c.fetchFails)
            << (c.text ? c.text : "(none)");
        // True only for the last row. The row without any file succeeds too, yet supplies nothing,
        // so the local default true remains.
        bool fromFile = c.file && !c.fetchFails;
        EXPECT_EQ(fc->GetRemoteConfig<bool>("ShowTransition", true), !fromFile);
    }
}
