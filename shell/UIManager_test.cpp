/*
 * Tests navigation through the screen manager and the behaviour of the toast on a canvas. The home
 * screen and the callbacks passed to BackHome append to one log, so a test can check the order of
 * events, while a scripted review service counts its calls and answers at once. Animations advance
 * through Run, so each wait has to be long enough for the moment it checks.
 */
#include "shell/UIManager.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include "core/StoredSettings.h"
#include "engine/core/Log.h"
#include "services/Services.h"
#include "shell/GameTest.h"
#include "shell/NotifyCtrl.h"
#include "shell/Scenes.h"
#include "shell/TransitionPanel.h"

#include <optional>

namespace {

// Its log pointer is used unchecked in ShowIntro, so SetUp must set it before anything opens the
// screen.
struct CountingScreen : engine::Component, IScreen {
    std::vector<std::string>* log = nullptr;
    void ShowIntro(UICallback cb) override {
        gameObject()->SetActive(true);
        log->push_back("home");
        if (cb) cb();
    }
    void ShowOuttro(UICallback cb) override {
        if (cb) cb();
        gameObject()->SetActive(false);
    }
};

// A review service that answers at once, failing where told to.
struct ScriptedReview : services::IReviewService {
    // An empty optional lets that stage succeed; a set one makes it fail with the given text.
    std::optional<std::string> requestError, launchError;
    int requests = 0, launches = 0;
    void RequestReviewFlow(std::function<void(const services::ReviewRequest&)> done) override {
        ++requests;
        done(requestError ? services::ReviewRequest{false, 0, *requestError}
                          : services::ReviewRequest{true, 7, ""});
    }
    void LaunchReviewFlow(const services::ReviewRequest& request,
                          std::function<void(const services::ReviewFlowResult&)> done) override {
        ++launches;
        // 7 is the handle a successful RequestReviewFlow gave out, so this proves that the same
        // request is passed on to the launch.
        EXPECT_EQ(request.Handle, 7);
        done(launchError ? services::ReviewFlowResult{false, *launchError}
                         : services::ReviewFlowResult{true, ""});
    }
};

class UIManagerTest : public GameTest {
protected:
    UIManagerTest() : GameTest(Logic()) {}

protected:
    void SetUp() override {
        GameTest::SetUp();
        ui = canvas->AddComponent<UIManager>();
        ui->_transitionPanel = scenes::BuildTransitionPanel(canvas);
        auto* home = engine::NewUIObject("HomePanel", canvas);
        // Starts hidden, so that it is ShowIntro that brings it up.
        home->SetActive(false);
        auto* screen = home->AddComponent<CountingScreen>();
        screen->log = &log;
        ui->_homePanel = screen;
        review = std::make_shared<ScriptedReview>();
        services::Services::SetReview(review);
    }
    void TearDown() override {
        // The review service is held statically by Services and would otherwise carry over into
        // the next test.
        services::Services::Reset();
        GameTest::TearDown();
    }
    void BackHome() {
        ui->BackHome([this] { log.push_back("swap"); }, [this] { log.push_back("complete"); });
        // The wait has to cover the whole curtain, because the completion callback and the review
        // offer come at its end.
        Run(2.6f);
    }

    UIManager* ui = nullptr;
    std::shared_ptr<ScriptedReview> review;
    std::vector<std::string> log;
};

TEST_F(UIManagerTest, BackHomeShowsHomeAtTheSwapThenAsksForAReview) {
    BackHome();
    EXPECT_EQ(log, (std::vector<std::string>{"home", "swap", "complete"}));
    EXPECT_EQ(review->requests, 1);
    EXPECT_EQ(review->launches, 1);
    EXPECT_TRUE(StoredSettings::HasInstantRate());
    EXPECT_EQ(engine::Prefs::GetInt(StoredSettings::InstantRate), 1);
}

TEST_F(UIManagerTest, ReviewFailuresAreLoggedAndAskedAgainNextTime) {
    struct Case {
        const char* name;
        std::optional<std::string> requestError, launchError;
        const char* logged;
        int launches;
    };
    // Both cases share one fixture, so each begins with a fresh ScriptedReview, which zeroes the
    // counts, and ends by deleting the stored flag. With the flag left in place the second case
    // would make no request at all.
    for (const Case& c :
         {Case{"request fails", "no play store", std::nullopt, "Error request flow operation", 0},
          Case{"launch fails", std::nullopt, "cancelled", "Error launch flow operation", 1}}) {
        SCOPED_TRACE(c.name);
        *review = ScriptedReview{};
        review->requestError = c.requestError;
        review->launchError = c.launchError;
        engine::LogCapture capture;
        BackHome();
        EXPECT_TRUE(capture.Contains(c.logged, engine::LogLevel::Error));
        // Checked before the second return home, because that one succeeds and adds a launch of
        // its own.
        EXPECT_EQ(review->launches, c.launches);
        EXPECT_FALSE(StoredSettings::HasInstantRate());
        review->requestError.reset();
        review->launchError.reset();
        BackHome();
        // One request for each return home, 1 + 1 = 2, whichever stage failed the first time.
        EXPECT_EQ(review->requests, 2) << "offered again at the next return home";
        EXPECT_TRUE(StoredSettings::HasInstantRate());
        engine::Prefs::DeleteKey(StoredSettings::InstantRate);
    }
}

// The stored flag stops the offer before any request is made, while the home screen and both
// callbacks run as usual.
TEST_F(UIManagerTest, WithInstantRateStoredBackHomeOnlyCompletes) {
    StoredSettings::MarkInstantRate();
    BackHome();
    EXPECT_EQ(log, (std::vector<std::string>{"home", "swap", "complete"}));
    EXPECT_EQ(review->requests, 0);
}

TEST_F(UIManagerTest, MissingScreensAreSkipped) {
    // The cast number covers a mode the switch has no case for. The calls after it meet references
    // that SetUp left empty, and each must return without touching a null component.
    ui->ShowMakeFoodPanel(static_cast<CookMode>(7));
    ui->ShowDecorPanel("hat");
    ui->ShowSupermarketPanel();
    ui->ShowFinishPanel(200);
    ui->ShowLevelUpPanel();
    ui->ShowNotify("Not enough coin");
    EXPECT_TRUE(log.empty());
}

TEST_F(UIManagerTest, WithoutACurtainTransitionsSwapAndCompleteAtOnce) {
    ui->_transitionPanel = nullptr;
    int swapped = 0, completed = 0;
    // No Run follows, so both callbacks must have fired by the time the call returns.
    ui->ShowTransition([&] { ++swapped; }, [&] { ++completed; });
    EXPECT_EQ(swapped, 1);
    EXPECT_EQ(completed, 1);
}

TEST_F(UIManagerTest, SupermarketLiveSharesTheListAndBlindBagCopiesIt) {
    // Null products are enough: no live screen is set, so only the length of the cached list
    // matters. Going from 2 to 1 shows that the second call replaces the list and does not append
    // to it.
    ProductList items{nullptr, nullptr};
    ui->ShowSupermarketLivePanel(items);
    EXPECT_EQ(DataCache::SupermarketItems.size(), 2u);
    ui->ShowBlindShippingLivePanel(ProductList{nullptr});
    EXPECT_EQ(DataCache::SupermarketItems.size(), 1u);
    // DataCache is static, so the list would stay for later tests.
    DataCache::Reset();
}

// ---- toast ------------------------------------------------------------------------------------

class ToastTest : public GameTest {
protected:
    ToastTest() : GameTest(Logic()) {}
};

TEST_F(ToastTest, RisesFadesAndRestartsWithNewText) {
    NotifyCtrl* toast = scenes::BuildNotify(canvas);
    auto* go = toast->gameObject();
    auto* rt = engine::RectOf(go);
    auto* text = toast->_message.Get();
    engine::Vec2 origin = toast->OriginPos();
    EXPECT_FALSE(go->ActiveSelf()) << "hidden from the start";

    toast->Show("Not enough coin");
    EXPECT_TRUE(go->ActiveSelf());
    EXPECT_EQ(text->GetText(), "Not enough coin");
    Run(0.5f);
    EXPECT_GT(rt->AnchoredPosition().y, origin.y + 50);
    EXPECT_FLOAT_EQ(toast->_canvasGroup->Alpha(), 1);

    // Shown again while the first rise is still under way. Text, position and alpha must be reset
    // at once, before any time passes.
    toast->Show("Basket is full");
    EXPECT_EQ(text->GetText(), "Basket is full");
    EXPECT_FLOAT_EQ(rt->AnchoredPosition().y, origin.y) << "the rise starts again";
    EXPECT_FLOAT_EQ(toast->_canvasGroup->Alpha(), 0);
    // This is 1.0 seconds after the first Show but only 0.5 after the second, so an end left over
    // from the first would have hidden the toast by now.
    Run(0.5f);
    EXPECT_TRUE(go->ActiveSelf()) << "the first rise's end does not cut the second short";
    // Now 0.9 seconds after the second Show, when its own run must be over and the toast back at
    // its origin.
    Run(0.4f);
    EXPECT_FALSE(go->ActiveSelf());
    EXPECT_FLOAT_EQ(rt->AnchoredPosition().y, origin.y);
}

} // namespace
