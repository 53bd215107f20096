#include "ui/UIAnim.h"

#include "engine/ui/Button.h"

#include <memory>

bool UIAnim::Find() {
    if (intro_ && outtro_) return true;
    // Looked up on first use rather than at creation: a layout adds the motion components after
    // this one. Only a complete pair is kept.
    engine::Component *in = nullptr, *out = nullptr;
    for (auto& c : gameObject()->Components()) {
        if (c->IsDestroyed()) continue;
        if (!in && dynamic_cast<IIntro*>(c.get())) in = c.get();
        if (!out && dynamic_cast<IOuttro*>(c.get())) out = c.get();
    }
    if (in && out) {
        intro_ = in;
        outtro_ = out;
    }
    return in && out;
}

bool UIAnim::HasMotion() {
    return Find();
}

void UIAnim::OnEnable() {
    if (_playOnEnable) ShowIntro(nullptr);
}

void UIAnim::ShowIntro(UICallback callback) {
    Play(true, std::move(callback));
}

void UIAnim::ShowOuttro(UICallback callback) {
    Play(false, std::move(callback));
}

void UIAnim::SetButtons(bool interactable) {
    for (auto& b : _buttons)
        if (auto* button = b.Get()) button->SetInteractable(interactable);
}

void UIAnim::Play(bool intro, UICallback callback) {
    if (!Find()) {
        if (callback) callback();
        return;
    }
    bool block = _blockButtonOnPlay;
    if (block) SetButtons(false);
    // The motion may finish a play early (a new play completes the running one): the callback
    // still runs once.
    auto done = std::make_shared<bool>(false);
    engine::Handle<UIAnim> self(this);
    auto finish = [self, done, block, callback = std::move(callback)] {
        if (*done) return;
        *done = true;
        if (auto* me = self.Get(); me && block) me->SetButtons(true);
        if (callback) callback();
    };
    if (intro)
        dynamic_cast<IIntro*>(intro_.Get())->ShowIntro(finish);
    else
        dynamic_cast<IOuttro*>(outtro_.Get())->ShowOuttro(finish);
}
