/*
 * Runs the review prompt as two asynchronous steps, a request and then a launch, where a failed
 * step is logged and ends the attempt.
 */
#include "shell/ReviewPrompt.h"

#include "core/StoredSettings.h"
#include "engine/core/Log.h"
#include "services/Services.h"

void ReviewPrompt::OfferIfNotRated() {
    if (!StoredSettings::HasInstantRate()) Offer();
}

void ReviewPrompt::Offer(std::shared_ptr<services::IReviewService> service) {
    if (!service) service = services::Services::Review();
    // No service means no log line and nothing stored, so a later call tries again.
    if (!service) return;
    engine::Log::Info("Start rate");
    // Weak: the service keeps this callback until it answers, and must not keep itself.
    std::weak_ptr<services::IReviewService> weak = service;
    service->RequestReviewFlow([weak](const services::ReviewRequest& request) {
        if (!request.Ok) {
            engine::Log::Error("Error request flow operation");
            return;
        }
        // The service may be gone when the answer comes. While locked, it stays alive through the
        // launch call.
        auto service = weak.lock();
        if (!service) return;
        service->LaunchReviewFlow(request, [](const services::ReviewFlowResult& result) {
            if (!result.Ok) {
                engine::Log::Error("Error launch flow operation");
                return;
            }
            StoredSettings::MarkInstantRate();
        });
    });
}
