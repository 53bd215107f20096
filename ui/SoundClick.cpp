/*
 * Adds one shared click handler to the button in Awake and takes it off again in OnDestroy by the
 * id that Add returned.
 */
#include "ui/SoundClick.h"

#include "shell/AudioManager.h"
#include "shell/GameManager.h"

namespace {
void PlayClick() {
    auto* audio = AudioManager::Instance();
    auto* game = GameManager::Instance();
    // The sound is looked up at each click; without either manager the click stays silent.
    if (audio && game) audio->PlaySoundEffect(game->GameSound().GetSound(SoundClick::ClickSound));
}
} // namespace

void SoundClick::Awake() {
    _button = GetComponent<engine::Button>();
    if (_button) _listener = _button->onClick.Add(PlayClick);
}

void SoundClick::OnDestroy() {
    if (_button && _listener) _button->onClick.Remove(_listener);
}
