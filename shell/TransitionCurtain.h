#pragma once
// The curtain drawn when there is no curtain skeleton: two velvet drapes under a scalloped
// valance, textures painted once at run time in the house palette. The drapes close in about
// 0.85 s, stay shut across the swap, and open again from 1.5 s.
#include "engine/core/GameObject.h"
#include "engine/core/Sprite.h"
#include "engine/tween/Sequence.h"

#include <memory>

class TransitionCurtain : public engine::Component {
public:
    static constexpr float CloseSeconds = 0.85f;
    static constexpr float OpenAt = 1.5f;
    static constexpr float OpenSeconds = 0.85f;

    // Builds the drapes and valance under `parent` (the TransitionPanel object).
    static TransitionCurtain* Build(engine::GameObject* parent);

    // Drapes apart, off screen (the set-up pose).
    void ResetPose();
    // Closes, holds, opens.
    void Play();
    // Fraction of the screen the drapes cover: 0 open, 1 shut.
    float Closed() const;

    // Painted textures; null when nothing is drawn (logic-only runs).
    static std::shared_ptr<const engine::Sprite> DrapeSprite(bool left);
    static std::shared_ptr<const engine::Sprite> ValanceSprite();

protected:
    void OnDisable() override;

private:
    engine::Handle<engine::GameObject> left_, right_, valance_;
    engine::Sequence sequence_;
};
