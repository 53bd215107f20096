/*
 * Imitates a two-step review flow: a request hands out a numbered handle, and a launch spends it
 * to open the dialog. Results of both steps are delivered through calls_.
 */
#include "services/ReviewService.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "services/ReviewDialog.h"

namespace services {

// An open dialog holds a callback that captures this service, so it must not outlive it.
LocalReviewService::~LocalReviewService() {
    if (auto* d = dialog_.Get()) engine::GameObject::Destroy(d->gameObject());
}

void LocalReviewService::RequestReviewFlow(std::function<void(const ReviewRequest&)> onDone) {
    calls_.After(requestSeconds_, [this, onDone = std::move(onDone)] {
        ReviewRequest r;
        if (requestError_) {
            r.Error = *requestError_;
        } else {
            r.Ok = true;
            r.Handle = nextHandle_++;
            // Only the newest handle is kept: after requests 1 and 2, launching with 1 is refused.
            openHandle_ = r.Handle;
        }
        if (onDone) onDone(r);
    });
}

void LocalReviewService::LaunchReviewFlow(const ReviewRequest& request,
                                          std::function<void(const ReviewFlowResult&)> onDone) {
    auto fail = [this, &onDone](std::string error) {
        // onDone is copied into the delayed call, because the reference ends with this function.
        calls_.After(0, [onDone, error = std::move(error)] {
            if (onDone) onDone({false, error});
        });
    };
    if (launchError_) return fail(*launchError_);
    // A handle is good for one launch, like the platform's review info.
    if (!request.Ok || request.Handle == 0 || request.Handle != openHandle_)
        return fail("Invalid review request");
    // Refused before the handle is spent, so the same request can be launched once the dialog is
    // gone.
    if (Dialog()) return fail("A review flow is already running");
    openHandle_ = 0;
    dialog_ = ReviewDialog::Open([this, onDone = std::move(onDone)](int stars) {
        lastStars_ = stars;
        engine::Log::Info("Review dialog closed with {0} stars", stars);
        // Any closing counts as success, even with 0 stars; the number goes only to lastStars_ and
        // the log.
        calls_.After(0, [onDone] {
            if (onDone) onDone({true, ""});
        });
    });
}

} // namespace services
