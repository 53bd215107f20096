/*
 * Counts each vibration request and logs its length, without driving any hardware.
 */
#include "engine/audio/Vibration.h"

#include "engine/core/Log.h"

namespace engine {

void LogVibration::Vibrate(int milliseconds) {
    ++_count;
    Log::Info("Vibrate {0} ms", milliseconds);
}

} // namespace engine
