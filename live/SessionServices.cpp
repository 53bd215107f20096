/*
 * Routes each request to an override if one is set, else to the scene's singletons, else to a
 * plain default. The overrides live in one static Calls shared by the whole process, so they last
 * until Reset or the next Override.
 */
#include "live/SessionServices.h"

#include "core/DataManager.h"
#include "services/AdsController.h"
#include "shell/DataManagerComponent.h"

namespace {
SessionServices::Calls& Current() {
    static SessionServices::Calls calls;
    return calls;
}
} // namespace

DataManager* SessionServices::Data() {
    if (Current().data) return Current().data();
    return DataManagerComponent::HasInstance() ? &DataManagerComponent::Instance()->Data()
                                               : nullptr;
}

int SessionServices::PlayerLevel() {
    DataManager* data = Data();
    return data ? data->LevelSavegame().Level : 1;
}

void SessionServices::ShowRewarded(AdCallback callback) {
    // Calling an empty std::function throws, so it is swapped for one that does nothing.
    if (!callback) callback = [](bool) {};
    if (Current().showRewarded) return Current().showRewarded(std::move(callback));
    if (auto* ads = services::AdsController::Instance()) return ads->ShowRewarded(callback);
    callback(false);
}

void SessionServices::Override(Calls calls) {
    Current() = std::move(calls);
}

void SessionServices::Reset() {
    Current() = {};
}
