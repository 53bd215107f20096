#include "services/HouseAdOverlay.h"
#include "services/ReviewService.h"
#include "services/ServicesTestSupport.h"

#include <optional>

using namespace services;
using services::test::ServicesFixture;

class ReviewServiceTest : public ServicesFixture {};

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
        TearDown();
        SetUp();
        LocalReviewService review;
        review.FailRequests(c.requestError);
        review.FailLaunches(c.launchError);
        std::optional<ReviewRequest> request;
        review.RequestReviewFlow([&](const ReviewRequest& r) { request = r; });
        ASSERT_TRUE(RunUntil([&] { return request.has_value(); }, 2));
        EXPECT_EQ(request->Ok, c.requestOk);
        if (!c.requestOk) {
            EXPECT_EQ(request->Error, *c.requestError);
            continue;
        }
        std::optional<ReviewFlowResult> flow;
        review.LaunchReviewFlow(*request, [&](const ReviewFlowResult& r) { flow = r; });
        if (c.launchError) {
            EXPECT_EQ(review.Dialog(), nullptr);
        } else {
            ASSERT_NE(review.Dialog(), nullptr);
            RunFor(1);
            EXPECT_FALSE(flow) << "the flow lasts until the player answers";
            review.Dialog()->Choose(c.stars);
            EXPECT_EQ(review.LastStars(), c.stars);
        }
        ASSERT_TRUE(RunUntil([&] { return flow.has_value(); }, 1));
        EXPECT_EQ(flow->Ok, c.flowOk);
        if (c.launchError) {
            EXPECT_EQ(flow->Error, *c.launchError);
        }
    }
}

TEST_F(ReviewServiceTest, RequestIsGoodForOneLaunch) {
    LocalReviewService review;
    std::optional<ReviewRequest> request;
    review.RequestReviewFlow([&](const ReviewRequest& r) { request = r; });
    ASSERT_TRUE(RunUntil([&] { return request.has_value(); }, 2));
    std::vector<ReviewFlowResult> results;
    review.LaunchReviewFlow(*request, [&](const ReviewFlowResult& r) { results.push_back(r); });
    review.LaunchReviewFlow(*request, [&](const ReviewFlowResult& r) { results.push_back(r); });
    RunFor(0.5);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].Ok) << "the second launch of one request fails";
    review.Dialog()->Choose(5);
    RunFor(0.5);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results[1].Ok);
    review.LaunchReviewFlow(ReviewRequest{},
                            [&](const ReviewFlowResult& r) { results.push_back(r); });
    RunFor(0.5);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_FALSE(results[2].Ok);
}
