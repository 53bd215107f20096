#pragma once
// A sound loaded by name ("click" is sounds/click.wav under the asset roots).
#include "engine/audio/AudioBackend.h"

#include <string>

namespace engine {

struct AudioClip {
    std::string Name;
    std::string Path;
    double Seconds = 0;
    // The decoded data lives in the backend that loaded it; the audio system reloads the clip
    // when the backend has been replaced since (BackendSerial tells which one it was).
    ClipHandle Handle = 0;
    uint32_t BackendSerial = 0;
    // Which decoding the handle belongs to: the audio system frees clips played long ago and
    // decodes them again on their next play (0: a handle given by hand, never freed).
    uint64_t Ticket = 0;
};

} // namespace engine
