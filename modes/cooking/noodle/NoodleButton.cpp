/*
 * Gives a portion one accepted tap per showing. Enabling leaves it blocked, Init supplies the
 * ingredient and completion, and a tap counts only once the owner clears Block. Disabling drops
 * the completion, so Init must be called again before the next showing.
 */
#include "modes/cooking/noodle/NoodleButton.h"

#include "engine/core/AssetStore.h"
#include "engine/core/Sprite.h"

void NoodleButton::Awake() {
    _rect = engine::RectOf(gameObject());
    _button = GetComponent<engine::Button>();
    if (auto* b = _button.Get()) {
        // The listener holds a handle and checks it on each click, so it never calls through a
        // stale pointer.
        engine::Handle<NoodleButton> self(this);
        b->onClick.Add([self] {
            if (auto* me = self.Get()) me->Click();
        });
    }
}

void NoodleButton::OnEnable() {
    if (auto* rt = _rect.Get()) _originalPosition = rt->AnchoredPosition();
    _isDone = false;
    Block = true;
    for (auto& h : noodles)
        if (auto* img = h.Get()) img->gameObject()->SetActive(true);
}

void NoodleButton::OnDisable() {
    _onDone = nullptr;
    _isDone = false;
    Block = true;
}

void NoodleButton::Init(std::shared_ptr<const DecorItemSO> so, engine::RectTransform* target,
                        UICallback onDone) {
    _item = std::move(so);
    auto sprite = _item ? engine::AssetStore::Find<engine::Sprite>(_item->ItemIMG) : nullptr;
    for (auto& h : noodles)
        if (auto* img = h.Get()) img->SetSprite(sprite);
    _target = target;
    _onDone = std::move(onDone);
}

void NoodleButton::Click() {
    if (Block || _isDone) return;
    // Set before the completion runs, so a click made from inside it is ignored.
    _isDone = true;
    for (auto& h : noodles)
        if (auto* img = h.Get()) img->gameObject()->SetActive(false);
    // Kept in a local: the completion may hide this button, which clears _onDone.
    if (UICallback cb = _onDone) cb();
}
