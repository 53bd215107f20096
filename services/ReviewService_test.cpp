/*
 * Runs the local review service on the fixture's virtual clock, with no real waiting. The tests
 * take the path a game takes: ask for a request, wait for its callback, launch with it, answer the
 * dialog, then wait for the flow's result. Callbacks write into local optionals or a vector, so an
 * empty one means no answer has come yet. Time moves only inside the fixture's frame helpers,
 * which lets a test check both what happens at once and what comes frames later.
 */
#include "services/ReviewDialog.h"

#include "engine/core/AssetStore.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIImage.h"
#include "services/ReviewService.h"
#include "services/ServicesTestSupport.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

using namespace services;
using services::test::ServicesFixture;

// Adds nothing to the fixture; it exists because TEST_F takes the suite's name from a class.
class ReviewServiceTest : public ServicesFixture {};

// Each row sets the scripted errors and the player's answer, then states how far the exchange
// should get. A row with a request error ends before any launch.
TEST_F(ReviewServiceTest, RequestThenFlowReportSuccessOrTheirErrors) {
    struct Case {
        std::optional<std::string> requestError, launchError;
        int stars; // chosen in the dialog
        bool requestOk, flowOk;
    } cases[] = {{std::nullopt, std::nullopt, 4, true, true},
                 {std::nullopt, std::nullopt, 0, true, true}, // "Not now" still ends the flow
                 {"offline", std::nullopt, 0, false, false},
                 {std::nullopt, "store missing", 0, true, false}};
    for (auto& c : cases) {
        // gtest calls these two once per test, not once per row, so the loop does it by hand. The
        // first pass undoes gtest's own SetUp, and gtest's final TearDown pairs with the last
        // SetUp made here.
        TearDown();
        SetUp();
        // Declared inside the loop so that it is destroyed, closing any dialog it has open, before
        // the next row unloads the scenes.
        LocalReviewService review;
        review.FailRequests(c.requestError);
        review.FailLaunches(c.launchError);
        std::optional<ReviewRequest> request;
        review.RequestReviewFlow([&](const ReviewRequest& r) { request = r; });
        // The limit is in virtual seconds: with steps of 0.25, a limit of 2 allows nine frames
        // before the last check. It is an ASSERT because the next lines read the optional.
        ASSERT_TRUE(RunUntil([&] { return request.has_value(); }, 2));
        EXPECT_EQ(request->Ok, c.requestOk);
        if (!c.requestOk) {
            EXPECT_EQ(request->Error, *c.requestError);
            continue;
        }
        std::optional<ReviewFlowResult> flow;
        review.LaunchReviewFlow(*request, [&](const ReviewFlowResult& r) { flow = r; });
        if (c.launchError) {
            // Checked before any frame runs: a launch set to fail must not show a dialog even
            // briefly.
            EXPECT_EQ(review.Dialog(), nullptr);
        } else {
            ASSERT_NE(review.Dialog(), nullptr);
            RunFor(1);
            EXPECT_FALSE(flow) << "the flow lasts until the player answers";
            review.Dialog()->Choose(c.stars);
            // The choice is recorded at once, ahead of the flow's result. Zero is a real answer
            // here, so the "Not now" row expects 0 and not an empty optional.
            EXPECT_EQ(review.LastStars(), c.stars);
        }
        ASSERT_TRUE(RunUntil([&] { return flow.has_value(); }, 1));
        EXPECT_EQ(flow->Ok, c.flowOk);
        if (c.launchError) {
            EXPECT_EQ(flow->Error, *c.launchError);
        }
    }
}

// Covers three launches: a fresh request, the same request again while its dialog is open, and a
// request that was never granted.
TEST_F(ReviewServiceTest, RequestIsGoodForOneLaunch) {
    LocalReviewService review;
    std::optional<ReviewRequest> request;
    review.RequestReviewFlow([&](const ReviewRequest& r) { request = r; });
    ASSERT_TRUE(RunUntil([&] { return request.has_value(); }, 2));
    std::vector<ReviewFlowResult> results;
    // Results are stored in order of arrival, not of launch. The repeat is refused while the first
    // launch still waits for the player, so the refusal lands at index 0 and the success at index
    // 1.
    review.LaunchReviewFlow(*request, [&](const ReviewFlowResult& r) { results.push_back(r); });
    review.LaunchReviewFlow(*request, [&](const ReviewFlowResult& r) { results.push_back(r); });
    RunFor(0.5);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].Ok) << "the second launch of one request fails";
    // The refused launch must leave the first one's dialog open, or there would be nothing here to
    // answer.
    review.Dialog()->Choose(5);
    RunFor(0.5);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results[1].Ok);
    // A default request has Ok false and handle 0, while the service's handles start from 1.
    review.LaunchReviewFlow(ReviewRequest{},
                            [&](const ReviewFlowResult& r) { results.push_back(r); });
    RunFor(0.5);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_FALSE(results[2].Ok);
}

// The prompt is drawn like the game's popups, from the game's own art: the nine-sliced cream
// panel, the heart badge, drawn stars and the "Not now" pill, with no flat boxes but the veil that
// dims the game. A tapped star fills the stars up to it before the prompt closes with them.
TEST_F(ReviewServiceTest, DialogIsDrawnFromTheGamesArtAndFillsTheStarsTapped) {
    namespace fs = std::filesystem;
    // A picture loads only when the game's art has it; its borders say it is nine-sliced.
    engine::AssetStore::RegisterLoader<engine::Sprite>(
        [](const std::string& name) -> std::shared_ptr<engine::Sprite> {
            // Searches the art folder by file name, so a sprite name the dialog uses without a
            // matching picture shows up as a failed check.
            for (auto& f : fs::recursive_directory_iterator(std::string(NOMCAST_SOURCE_DIR) +
                                                            "/assets/art")) {
                if (f.path().filename() != name + ".svg") continue;
                auto s = std::make_shared<engine::Sprite>();
                s->name = name;
                s->size = {100, 100};
                std::ifstream in(f.path());
                std::string svg((std::istreambuf_iterator<char>(in)), {});
                // The drawing is not decoded; its text is only searched for the border marker. The
                // size is the same for each picture, and a non-zero border is what marks one as
                // sliced.
                if (svg.find("data-border") != std::string::npos) s->border = {40, 40, 40, 40};
                return s;
            }
            return nullptr;
        });
    // Drops sprites cached through an earlier loader, so the dialog launched below gets its
    // pictures from this one.
    engine::AssetStore::ClearCache();
    LocalReviewService review;
    std::optional<ReviewRequest> request;
    review.RequestReviewFlow([&](const ReviewRequest& r) { request = r; });
    ASSERT_TRUE(RunUntil([&] { return request.has_value(); }, 2));
    std::optional<ReviewFlowResult> flow;
    review.LaunchReviewFlow(*request, [&](const ReviewFlowResult& r) { flow = r; });
    ReviewDialog* dialog = review.Dialog();
    ASSERT_NE(dialog, nullptr);
    RunFor(1);

    auto image = [dialog](const std::string& path) -> engine::UIImage* {
        engine::GameObject* go = dialog->gameObject();
        std::stringstream parts(path);
        // Goes down one child per path part, so "Panel/Badge/Heart" takes three steps. The object
        // is tested before the next part is read, which ends the walk at the first missing child.
        for (std::string name; go && std::getline(parts, name, '/');)
            go = go->FindChild(name);
        return go ? go->GetComponent<engine::UIImage>() : nullptr;
    };
    // A missing object, image or sprite gives "(none)", so the check fails with a readable name.
    auto sprite = [&](const std::string& path) {
        engine::UIImage* img = image(path);
        return img && img->GetSprite() ? img->GetSprite()->name : std::string("(none)");
    };
    EXPECT_EQ(sprite("Panel"), "panel");
    EXPECT_EQ(image("Panel")->Type(), engine::ImageType::Sliced) << "the popups' cream panel";
    EXPECT_EQ(sprite("Panel/Badge"), "button_round_pink");
    EXPECT_EQ(sprite("Panel/Badge/Heart"), "heart");
    EXPECT_EQ(sprite("Panel/NotNowBtn"), "button_pill_sky");
    EXPECT_EQ(image("Panel/NotNowBtn")->Type(), engine::ImageType::Sliced);
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(sprite("Panel/Star" + std::to_string(i)), ReviewDialog::StarEmpty) << i;
    // Nothing flat but the veil.
    int flat = 0;
    // A std::function rather than auto, because the lambda has to call itself by name.
    std::function<void(engine::GameObject*)> walk = [&](engine::GameObject* go) {
        if (go->GetComponent<engine::SolidRect>()) {
            ++flat;
            EXPECT_EQ(go->Name(), "Veil");
        }
        for (size_t i = 0; i < go->ChildCount(); ++i)
            walk(go->Child(i));
    };
    walk(dialog->gameObject());
    EXPECT_EQ(flat, 1);

    // Presses the real button instead of calling Choose, so the filling of the stars and the pause
    // are tested too.
    ASSERT_TRUE(dialog->gameObject()
                    ->FindChild("Panel")
                    ->FindChild("Star3")
                    ->GetComponent<engine::Button>()
                    ->Press());
    // No frame has run since the press, so stars 1 to 3 must be filled by the press itself, with 4
    // and 5 still empty.
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(sprite("Panel/Star" + std::to_string(i)),
                  i <= 3 ? ReviewDialog::StarFull : ReviewDialog::StarEmpty)
            << i;
    EXPECT_FALSE(flow) << "the filled stars show a moment before the prompt closes";
    // The extra half second leaves two frames of slack beyond the pause.
    ASSERT_TRUE(RunUntil([&] { return flow.has_value(); }, ReviewDialog::RatedPause + 0.5));
    EXPECT_TRUE(flow->Ok);
    EXPECT_EQ(review.LastStars(), 3);
    EXPECT_EQ(review.Dialog(), nullptr);

    // Loaders are registered for the whole process, so this one is replaced by one that finds
    // nothing, and the cache is emptied to keep these sprites out of later tests.
    engine::AssetStore::RegisterLoader<engine::Sprite>(
        [](const std::string&) -> std::shared_ptr<engine::Sprite> { return nullptr; });
    engine::AssetStore::ClearCache();
}
