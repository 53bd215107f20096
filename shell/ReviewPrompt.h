#pragma once
// The in-app review prompt offered on returning home: ask the platform's review service for a
// request, then launch the flow with it. Only a flow that ends without error stores
// "InstantRate", so a failed attempt is offered again at the next return home.
#include <memory>

namespace services {
class IReviewService;
}

class ReviewPrompt {
public:
    // Does nothing once "InstantRate" is stored.
    static void OfferIfNotRated();
    // The prompt itself; the service is Services::Review() when none is given.
    static void Offer(std::shared_ptr<services::IReviewService> service = nullptr);
};
