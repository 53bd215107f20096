#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Runtime.h"
#include "engine/ui/Toggle.h"
#include "services/ServicesTestSupport.h"

#include <algorithm>
#include <deque>
#include <optional>

using namespace services;
using services::test::ServicesFixture;

namespace {

// Records the answers a request gets.
struct Answers {
    std::vector<bool> got;
    // The returned callback keeps a pointer to this object, so the object must stay at the same
    // address until the last answer can arrive.
    AdsController::AdCallback Callback() {
        return [this](bool ok) { got.push_back(ok); };
    }
};

} // namespace

class AdsControllerTest : public ServicesFixture {
protected:
    void SetRemote(std::map<std::string, std::string> values) { remote->SetServerValues(values); }

    // Shows an interstitial and closes it once its close button appears; the callback's answer.
    std::optional<bool> WatchInterstitialToTheEnd() {
        // An interstitial has to be loaded first, otherwise the request is refused and the rest of
        // the helper has nothing to close.
        EXPECT_TRUE(RunUntil([this] { return InterReady(); }, 10));
        Answers a;
        ads->ShowInterstitial(a.Callback());
        HouseAdOverlay* ad = mediation->Showing();
        // With no ad on screen the result tells two cases apart: nullopt when the callback never
        // ran, or the answer when the request was refused at once.
        if (!ad) return a.got.empty() ? std::nullopt : std::optional<bool>(a.got.front());
        EXPECT_FALSE(ad->Close()); // no close button during the countdown
        EXPECT_TRUE(RunUntil([ad] { return ad->CanClose(); }, 10));
        EXPECT_TRUE(ad->Close());
        // The answer must already be there when Close returns, since no frame runs in between; the
        // local Answers may then go out of scope.
        EXPECT_EQ(a.got.size(), 1u);
        return a.got.empty() ? std::nullopt : std::optional<bool>(a.got.front());
    }
};

TEST_F(AdsControllerTest, InterstitialGateOpensAtTheGapSinceTheLastClose) {
    struct Case {
        std::map<std::string, std::string> remote;
        float elapsed;
        bool shows;
    } cases[] = {{{}, 10.0f, false},
                 {{}, 24.9f, false},
                 {{}, 25.0f, true},
                 {{{"AdConfigParam", R"({"interGap":40})"}}, 39.9f, false},
                 {{{"AdConfigParam", R"({"interGap":40})"}}, 40.0f, true}};
    for (auto& c : cases) {
        // The test framework has already run SetUp before the body, so each row tears that down
        // first; the SetUp of the last row is matched by the framework's own TearDown.
        TearDown();
        SetUp();
        SetRemote(c.remote);
        StartAds();
        ASSERT_EQ(WatchInterstitialToTheEnd(), std::optional<bool>(true));
        double closedAt = ads->TimeShowInterstitial();
        Frame(c.elapsed); // one frame of exactly that length; the next ad loads meanwhile
        // With an ad loaded, a refusal below can only come from the gap and not from a missing ad.
        ASSERT_TRUE(InterReady());
        // The comparison is exact because the rows sit right on the edge; a small drift in the
        // clock would turn the 25.0 row into a different case.
        ASSERT_EQ(engine::Time::Now() - closedAt, static_cast<double>(c.elapsed));
        Answers a;
        ads->ShowInterstitial(a.Callback());
        EXPECT_EQ(mediation->Showing() != nullptr, c.shows) << c.elapsed;
        if (!c.shows) {
            EXPECT_EQ(a.got, std::vector<bool>{false}) << "refused at once";
        }
        // The first ad already counts as one, and a refused request must leave the counter alone:
        // 2 after a second show, 1 after a refusal.
        EXPECT_EQ(ads->ShowInterstitialCount(), c.shows ? 2 : 1);
    }
}

TEST_F(AdsControllerTest, InterstitialIsRefusedWhenSwitchedOffOrNotLoaded) {
    SetRemote({{"AdConfigParam", R"({"showInter":false})"}});
    mediation.reset();
    MakeAdStandIns();
    // Three seconds of loading leave a window after the start in which a request finds no
    // interstitial ready.
    mediation->Script(AdFormat::Interstitial).LoadSeconds = 3;
    StartAds();
    Answers notLoaded;
    ads->ShowInterstitial(notLoaded.Callback());
    EXPECT_EQ(notLoaded.got, std::vector<bool>{false});
    // The second request is made with an ad ready, so its refusal can only come from the showInter
    // switch.
    ASSERT_TRUE(RunUntil([this] { return InterReady(); }, 10));
    Answers off;
    ads->ShowInterstitial(off.Callback());
    EXPECT_EQ(off.got, std::vector<bool>{false});
    EXPECT_EQ(mediation->Showing(), nullptr);
}

// Both ways to an app-open ad, the direct request and the return to the foreground, must be
// blocked while another full-screen ad is open.
TEST_F(AdsControllerTest, OpenInterstitialCountsAsShowingSoNoAppOpenCoversIt) {
    StartAds();
    ASSERT_TRUE(RunUntil([this] { return InterReady(); }, 10));
    Answers inter;
    ads->ShowInterstitial(inter.Callback());
    HouseAdOverlay* interAd = mediation->Showing();
    ASSERT_NE(interAd, nullptr);
    EXPECT_TRUE(ads->IsAnyAdShowing());
    RunFor(21); // past the app-open gap, the interstitial still open
    // The app-open ad is loaded and its gap has passed, which leaves the open interstitial as the
    // reason for the refusal.
    ASSERT_TRUE(mediation->IsReady(AdFormat::AppOpen, settings.Units().AppOpen));
    Answers appOpen;
    ads->ShowAppOpen(appOpen.Callback());
    EXPECT_EQ(appOpen.got, std::vector<bool>{false}) << "refused at once";
    ads->OnApplicationPause(false);
    EXPECT_EQ(mediation->Showing(), interAd);
    ASSERT_TRUE(interAd->Close());
    EXPECT_EQ(inter.got, std::vector<bool>{true});
    EXPECT_FALSE(ads->IsAnyAdShowing());
}

// Closing an interstitial also restarts the app-open pacing. With the default values, a return 10
// seconds after the close shows nothing and one at 20 seconds shows the ad.
TEST_F(AdsControllerTest, ForegroundShowsAppOpenOnlyAfterItsGapSinceAnyFullScreenAd) {
    StartAds();
    ASSERT_EQ(WatchInterstitialToTheEnd(), std::optional<bool>(true));
    RunFor(10);
    ads->OnApplicationPause(true);
    ads->OnApplicationPause(false);
    EXPECT_EQ(mediation->Showing(), nullptr);
    RunFor(10);
    ads->OnApplicationPause(false);
    HouseAdOverlay* appOpen = mediation->Showing();
    ASSERT_NE(appOpen, nullptr);
    ASSERT_TRUE(RunUntil([appOpen] { return appOpen->CanClose(); }, 10));
    EXPECT_TRUE(appOpen->Close());
    EXPECT_FALSE(ads->IsAnyAdShowing());
}

// The wait grows by 5 seconds per failed try: 5, 10, 15, 20 and 25, so the sixth try comes about
// 75 seconds after the first. A seventh would be due 30 seconds later, well inside the 300 seconds
// run here, so its absence shows that the retries stopped.
TEST_F(AdsControllerTest, FailedLoadsRetryAfter5To25SecondsThenStopUntilTheSceneChanges) {
    MakeAdStandIns();
    mediation->Script(AdFormat::Interstitial).LoadResult = FormatScript::Load::NoFill;
    mediation->Script(AdFormat::Interstitial).LoadSeconds = 0;
    StartAds();
    // Both objects must outlive the scene change below, or the controller under test would be
    // destroyed along with the old scene.
    ads->gameObject()->DontDestroyOnLoad();
    FirebaseController::Instance()->gameObject()->DontDestroyOnLoad();
    RunFor(300);
    // This is a reference, so the load made after the scene change shows up in it without asking
    // again.
    const auto& times = mediation->LoadTimes(AdFormat::Interstitial);
    ASSERT_EQ(times.size(), 6u) << "six tries in a row, the seventh skipped";
    // The index doubles as the expected wait: entry 1 is 5 seconds after entry 0, entry 5 is 25
    // seconds after entry 4. The tolerance of two frame steps covers timers that fire only on a
    // frame.
    for (size_t i = 1; i < times.size(); ++i)
        EXPECT_NEAR(times[i] - times[i - 1], 5.0 * i, 2 * kStep) << "wait before try " << i + 1;
    EXPECT_EQ(ads->Attempt(AdFormat::Interstitial), 6);
    EXPECT_FALSE(ads->IsLoading(AdFormat::Interstitial));
    Answers a;
    ads->ShowInterstitial(a.Callback());
    EXPECT_EQ(a.got, std::vector<bool>{false});

    engine::SceneManager::Register("Other", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Other");
    RunFor(1);
    ASSERT_EQ(times.size(), 7u) << "a scene change resets the counters and loads again";
    // The counter went back to 0 and the new load failed at once, which makes it 1 rather than 7.
    EXPECT_EQ(ads->Attempt(AdFormat::Interstitial), 1);
}

// The answer follows the reward, not the showing: an ad closed early was shown and still answers
// false. Failed loads and a failed display must answer false as well, so that the caller is never
// left waiting.
TEST_F(AdsControllerTest, RewardedAnswersWhetherTheRewardWasEarned) {
    enum class Watch { ToTheEnd, CloseEarly, None };
    struct Case {
        const char* name;
        FormatScript::Load load;
        bool displayFails;
        Watch watch;
        bool earned;
    } cases[] = {{"completed", FormatScript::Load::Fill, false, Watch::ToTheEnd, true},
                 {"closed early", FormatScript::Load::Fill, false, Watch::CloseEarly, false},
                 {"failed to load", FormatScript::Load::Error, false, Watch::None, false},
                 {"no fill", FormatScript::Load::NoFill, false, Watch::None, false},
                 {"display failed", FormatScript::Load::Fill, true, Watch::None, false}};
    for (auto& c : cases) {
        TearDown();
        SetUp();
        MakeAdStandIns();
        mediation->Script(AdFormat::Rewarded).LoadResult = c.load;
        mediation->Script(AdFormat::Rewarded).DisplayFails = c.displayFails;
        StartAds();
        RunFor(3);
        Answers a;
        ads->ShowRewarded(a.Callback());
        HouseAdOverlay* ad = mediation->Showing();
        EXPECT_EQ(ad != nullptr, c.watch != Watch::None) << c.name;
        if (ad && c.watch == Watch::ToTheEnd) {
            EXPECT_TRUE(RunUntil([ad] { return ad->CountdownDone(); }, 20));
            // The reward is marked as claimed when the countdown ends, before the close; the
            // answer itself comes only once the ad is gone.
            EXPECT_TRUE(ads->IsClaimRewarded());
        }
        if (ad) {
            EXPECT_TRUE(ad->CanClose()) << "a rewarded ad can always be closed";
            ad->Close();
        }
        RunFor(1);
        EXPECT_EQ(a.got, std::vector<bool>{c.earned}) << c.name;
        EXPECT_FALSE(ads->IsAnyAdShowing()) << c.name;
    }
}

// The ad leaves the screen but its end event never comes, so only the watchdog can answer. An
// interstitial then answers false, while a rewarded ad whose countdown finished answers true.
TEST_F(AdsControllerTest, AdThatNeverReportsItsEndIsAnsweredByTheWatchdogRewardEarnedPaid) {
    enum class Kind { Interstitial, NativeInterstitial, Rewarded };
    for (Kind kind : {Kind::Interstitial, Kind::NativeInterstitial, Kind::Rewarded}) {
        TearDown();
        SetUp();
        if (kind == Kind::NativeInterstitial)
            SetRemote({{"AdConfigParam", R"({"showInterNative":true})"}});
        MakeAdStandIns();
        mediation->Script(AdFormat::Interstitial).NeverReportsEnd = true;
        mediation->Script(AdFormat::Rewarded).NeverReportsEnd = true;
        plugin->SetInterNeverReportsClose(true);
        StartAds();
        // The wait runs for each kind, but its result matters only for the native interstitial,
        // which needs a stored native ad.
        ASSERT_TRUE(RunUntil([this] { return InterReady() && ads->NativeAdCount() > 0; }, 10) ||
                    kind != Kind::NativeInterstitial);
        RunFor(2);
        Answers a;
        if (kind == Kind::Rewarded)
            ads->ShowRewarded(a.Callback());
        else
            ads->ShowInterstitial(a.Callback());
        HouseAdOverlay* ad =
            kind == Kind::NativeInterstitial ? plugin->InterShowing() : mediation->Showing();
        ASSERT_NE(ad, nullptr) << static_cast<int>(kind);
        ASSERT_TRUE(RunUntil([ad] { return ad->CanClose() && ad->CountdownDone(); }, 20));
        ad->Close(); // the ad goes, its end is never reported
        // The countdown wait above took at most 20 seconds, so even counted from the show the
        // watchdog time has not passed here. The next 20 seconds bring the time since the close to
        // the full WatchdogSeconds.
        RunFor(settings.WatchdogSeconds - 20);
        EXPECT_TRUE(a.got.empty()) << "still waiting within the watchdog time";
        RunFor(20);
        // The rewarded ad ran its countdown: the reward was earned and is paid.
        EXPECT_EQ(a.got, std::vector<bool>{kind == Kind::Rewarded}) << static_cast<int>(kind);
        EXPECT_FALSE(ads->IsAnyAdShowing());
        // These 30 seconds would expose a second answer, and they also exceed the default
        // interstitial gap of 25 seconds, so the request below is not refused for pacing.
        RunFor(30);
        EXPECT_EQ(a.got.size(), 1u) << "answered once";
        if (kind != Kind::Rewarded) {
            Answers next; // the controller is usable again
            ads->ShowInterstitial(next.Callback());
            EXPECT_TRUE(next.got.empty()) << "a new ad shows";
        }
    }
}

// The counterpart of the watchdog test: the time limit must not end an ad that is still on screen.
// After one and a half times the limit the request is still open, and the real close gives the
// answer.
TEST_F(AdsControllerTest, AdKeptOnScreenPastTheWatchdogTimeStillAnswersAtItsClose) {
    struct Case {
        AdFormat format;
        bool watchToTheEnd; // rewarded: closed after its countdown
        bool expected;
    } cases[] = {{AdFormat::Rewarded, true, true},
                 {AdFormat::Rewarded, false, false},
                 {AdFormat::Interstitial, true, true}};
    for (auto& c : cases) {
        TearDown();
        SetUp();
        StartAds();
        ASSERT_TRUE(RunUntil(
            [this] {
                return InterReady() &&
                       mediation->IsReady(AdFormat::Rewarded, settings.Units().Rewarded);
            },
            10));
        Answers a;
        if (c.format == AdFormat::Rewarded)
            ads->ShowRewarded(a.Callback());
        else
            ads->ShowInterstitial(a.Callback());
        HouseAdOverlay* ad = mediation->Showing();
        ASSERT_NE(ad, nullptr);
        if (!c.watchToTheEnd)
            ASSERT_TRUE(ad->Close()) << "closed before the reward";
        else {
            RunFor(settings.WatchdogSeconds * 1.5); // the player leaves it on screen
            EXPECT_TRUE(a.got.empty()) << "an ad on screen is still showing";
            EXPECT_TRUE(ads->IsAnyAdShowing());
            EXPECT_EQ(mediation->Showing(), ad);
            ASSERT_TRUE(ad->Close());
        }
        RunFor(1);
        EXPECT_EQ(a.got, std::vector<bool>{c.expected}) << static_cast<int>(c.format);
        EXPECT_FALSE(ads->IsAnyAdShowing());
    }
}

// Goes through the engine's pause report instead of calling the controller directly, so it also
// covers the controller's registration as a pause listener.
TEST_F(AdsControllerTest, EngineReportsOfPauseAndResumeShowTheAppOpenAdOnResume) {
    StartAds();
    ASSERT_TRUE(RunUntil(
        [this] { return mediation->IsReady(AdFormat::AppOpen, settings.Units().AppOpen); }, 10));
    RunFor(1);
    engine::Runtime::ReportPause(true);
    EXPECT_EQ(mediation->Showing(), nullptr) << "nothing shows while the game is away";
    engine::Runtime::ReportPause(false);
    HouseAdOverlay* appOpen = mediation->Showing();
    ASSERT_NE(appOpen, nullptr) << "the app-open ad greets the player coming back";
    EXPECT_TRUE(ads->IsAnyAdShowing());
    ASSERT_TRUE(RunUntil([appOpen] { return appOpen->CanClose(); }, 10));
    EXPECT_TRUE(appOpen->Close());
    RunFor(1);
    engine::Runtime::ReportPause(true);
    engine::Runtime::ReportPause(false);
    EXPECT_EQ(mediation->Showing(), nullptr) << "not again within the app-open gap";
}

TEST_F(AdsControllerTest, NativeInterstitialServesTheRequestAndItsCloseAnswersTrue) {
    SetRemote({{"AdConfigParam", R"({"showInterNative":true})"}});
    StartAds();
    ASSERT_TRUE(RunUntil([this] { return InterReady() && ads->NativeAdCount() > 0; }, 10));
    Answers a;
    ads->ShowInterstitial(a.Callback());
    HouseAdOverlay* ad = plugin->InterShowing();
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(mediation->Showing(), nullptr);
    EXPECT_FALSE(mediation->BannerVisible()) << "the banner hides under a native interstitial";
    // The refused request gets its own false, and the single true checked at the end shows that it
    // did not replace or use up the first callback.
    Answers second;
    ads->ShowInterstitial(second.Callback());
    EXPECT_EQ(second.got, std::vector<bool>{false}) << "the open request keeps its callback";
    ASSERT_TRUE(RunUntil([ad] { return ad->CanClose(); }, 10));
    ad->Close();
    RunFor(0.5);
    EXPECT_EQ(a.got, std::vector<bool>{true});
    EXPECT_TRUE(mediation->BannerVisible());
}

// The draw must be below the rate times the number of shows since the last bait. In the last row
// 0.0 is below 0.25 and baits, which restarts the count; 0.74 then fails against 0.25 and 0.5 and
// passes against 0.75.
TEST_F(AdsControllerTest, BaitFlagProbabilityGrowsByTheRatePerShowSinceTheLastBait) {
    struct Case {
        std::vector<float> draws;
        std::vector<bool> baits;
    } cases[] = {
        // thresholds 0.25, 0.5, 0.75, 1 on the 1st to 4th show since the last bait (strict)
        {{0.25f, 0.5f, 0.75f, 0.9999f, 0.25f}, {false, false, false, true, false}},
        {{0.2499f, 0.2499f, 0.2499f}, {true, true, true}},
        {{0.3f, 0.4999f, 0.3f, 0.4999f}, {false, true, false, true}},
        {{0.0f, 0.74f, 0.74f, 0.74f}, {true, false, false, true}},
    };
    for (auto& c : cases) {
        TearDown();
        SetUp();
        // A collapseGap of 0 lets the shows follow each other without waiting for the pacing.
        SetRemote({{"AdConfigParam", R"({"showCollapse":true,"baitRate":0.25,"collapseGap":0})"}});
        StartAds();
        std::deque<float> draws(c.draws.begin(), c.draws.end());
        // The rows line up only when each show takes exactly one draw; an extra draw would shift
        // the later values or run the deque empty.
        ads->SetRandomSource([&draws] {
            float r = draws.front();
            draws.pop_front();
            return r;
        });
        std::vector<bool> baits;
        for (size_t i = 0; i < c.draws.size(); ++i) {
            ASSERT_TRUE(RunUntil([this] { return ads->NativeAdCount() > 0; }, 10));
            ads->ShowCollapse();
            ASSERT_TRUE(ads->IsCollapseAdShowing());
            // The plug-in keeps its earlier calls too, so the search runs from the back to find
            // the call of this show.
            auto call = std::find_if(plugin->Calls().rbegin(), plugin->Calls().rend(),
                                     [](auto& k) { return k.Method == "showCollapseAd"; });
            ASSERT_NE(call, plugin->Calls().rend());
            // The bait flag is the second argument. A missing argument or one of another type
            // throws here instead of passing unnoticed.
            baits.push_back(std::get<bool>(call->Args.at(1)));
            ASSERT_NE(plugin->CollapseShowing(), nullptr);
            plugin->CollapseShowing()->Collapse();
            ASSERT_TRUE(RunUntil([this] { return !ads->IsCollapseAdShowing(); }, 2));
        }
        EXPECT_EQ(baits, c.baits);
    }
}

TEST_F(AdsControllerTest, NoAdvertisingIdMeansNoSdkAndEveryRequestAnswersFalse) {
    MakeAdStandIns();
    plugin->SetGaid("");
    AddFirebase();
    ads = engine::GameObject::Create("AdsController")->AddComponent<AdsController>();
    // Ten seconds give the start sequence time to run, so the checks below do not pass merely
    // because it is early.
    RunFor(10);
    EXPECT_FALSE(ads->IsInitialized());
    EXPECT_FALSE(mediation->IsInitialized());
    // The vector gets its full size at once, because growing it later would move the elements and
    // leave the callbacks with stale pointers.
    std::vector<Answers> answers(3);
    ads->ShowInterstitial(answers[0].Callback());
    ads->ShowRewarded(answers[1].Callback());
    ads->ShowAppOpen(answers[2].Callback());
    for (auto& a : answers)
        EXPECT_EQ(a.got, std::vector<bool>{false});
}

TEST_F(AdsControllerTest, TestDeviceStartsTheSdkOnlyByHand) {
    SetRemote({{"TestDevices", "[\"" + settings.StandIn.Gaid + "\"]"}});
    MakeAdStandIns();
    AddFirebase();
    ads = engine::GameObject::Create("AdsController")->AddComponent<AdsController>();
    RunFor(5);
    EXPECT_TRUE(ads->IsTestDevice());
    EXPECT_FALSE(ads->IsInitialized());
    auto* overlay = engine::SceneManager::Find("AdsDebugOverlay");
    ASSERT_NE(overlay, nullptr) << "test devices get the debug overlay";
    auto* start = overlay->FindDeep("InitSdkBtn");
    ASSERT_NE(start, nullptr);
    overlay->FindDeep("EnableTestAdToggle")->GetComponent<engine::Toggle>()->SetIsOn(true);
    ASSERT_TRUE(start->GetComponent<engine::Button>()->Press());
    EXPECT_TRUE(RunUntil([this] { return ads->IsInitialized(); }, 5));
    EXPECT_EQ(mediation->TestDevices(), std::vector<std::string>{settings.StandIn.Gaid});
    // The overlay switches its panels in its own Update, so one frame has to pass after the start
    // before they can be checked.
    Frame();
    EXPECT_FALSE(start->ActiveInHierarchy()) << "the start controls go once the ads run";
    ASSERT_TRUE(overlay->FindDeep("ShowInterBtn")->ActiveInHierarchy());
    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // of the last debug line.
    EXPECT_EQ(ads->DebugLines().back().rfind("<b>Ad Config Param:</b> {\"interGap\":25", 0), 0u);
}
