#pragma once
// Sounds of the live stream: the streamer's sound table and the effect channel of the audio
// manager. Both are scene singletons; a scene without them (a test, a bare demo) stays silent.
// Bites and reactions play as takes of their family (AudioManager::PlayTake).
#include "core/CharacterSoundSO.h"

#include <string>

class LiveAudio {
public:
    // The game manager's streamer table, or an empty table when there is no game manager.
    static const CharacterSoundSO& StreamerSounds();
    static void PlayEffect(const std::string& clipName);
    // A bite: the next take of the clip's family.
    static void PlayBite(const std::string& clipName);
    // A reaction voice: the next take of the clip's family.
    static void PlayReaction(const std::string& clipName);
    static void StopEffects();
};
