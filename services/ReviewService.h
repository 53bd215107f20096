#pragma once
// The platform's in-app review service: a request answers with a review handle or an error; a
// launched flow reports its end with success or an error. The local stand-in shows a small
// dialog asking for stars; whatever the player picks, the flow ends successfully, as on the
// platform, which never tells the game whether a review was written.
#include "engine/core/Handle.h"
#include "services/DelayedCalls.h"

#include <functional>
#include <optional>
#include <string>

namespace services {

class ReviewDialog;

struct ReviewRequest {
    bool Ok = false;
    int Handle = 0;
    std::string Error;
};

struct ReviewFlowResult {
    bool Ok = false;
    std::string Error;
};

class IReviewService {
public:
    virtual ~IReviewService() = default;
    virtual void RequestReviewFlow(std::function<void(const ReviewRequest&)> onDone) = 0;
    virtual void LaunchReviewFlow(const ReviewRequest& request,
                                  std::function<void(const ReviewFlowResult&)> onDone) = 0;
};

class LocalReviewService : public IReviewService {
public:
    explicit LocalReviewService(double requestSeconds = 0.3) : requestSeconds_(requestSeconds) {}
    ~LocalReviewService() override; // closes its dialog without an answer
    LocalReviewService(const LocalReviewService&) = delete;
    LocalReviewService& operator=(const LocalReviewService&) = delete;
    void RequestReviewFlow(std::function<void(const ReviewRequest&)> onDone) override;
    void LaunchReviewFlow(const ReviewRequest& request,
                          std::function<void(const ReviewFlowResult&)> onDone) override;

    // Scripting: the next requests or launches fail with this error.
    void FailRequests(std::optional<std::string> error) { requestError_ = std::move(error); }
    void FailLaunches(std::optional<std::string> error) { launchError_ = std::move(error); }
    // Inspection: the open dialog (none when closed) and the last stars chosen (0: not now).
    ReviewDialog* Dialog() const { return dialog_.Get(); }
    std::optional<int> LastStars() const { return lastStars_; }

private:
    double requestSeconds_;
    std::optional<std::string> requestError_, launchError_;
    int nextHandle_ = 1, openHandle_ = 0;
    std::optional<int> lastStars_;
    engine::Handle<ReviewDialog> dialog_;
    DelayedCalls calls_;
};

} // namespace services
