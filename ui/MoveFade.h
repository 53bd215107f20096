#pragma once
// Slide-and-fade entrances and exits described by MoveFadeSO records. ShowIntro / ShowOuttro put
// the element's anchored position back at (0, 0), place it at the record's start and slide it to
// its end while (MoveFade only) its canvas group fades from FromFade to ToFade.
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "shell/IntroOuttro.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

struct MoveFadeSO {
    float Duration = 0.3f;
    bool Relative = false; // start and end are offsets from the current position
    float FromFade = 0;
    float ToFade = 1;
    bool UseX = false;
    float FromX = 0;
    float ToX = 0;
    bool UseY = false;
    float FromY = 0;
    float ToY = 0;

    // From the asset store; none (logged) when missing or malformed.
    static std::optional<MoveFadeSO> Load(const std::string& path);
};

void from_json(const nlohmann::json& j, MoveFadeSO& so);

class MoveFade : public engine::Component, public IIntro, public IOuttro {
public:
    std::optional<MoveFadeSO> _moveFadeIntro;
    engine::Ease _introEase = engine::Ease::OutQuad;
    std::optional<MoveFadeSO> _moveFadeOuttro;
    engine::Ease _outtroEase = engine::Ease::InQuad;

    void ShowIntro(UICallback callbackOnComplete) override;
    void ShowOuttro(UICallback callbackOnComplete) override;
    float IntroDuration() const { return _moveFadeIntro ? _moveFadeIntro->Duration : 0; }
    float OuttroDuration() const { return _moveFadeOuttro ? _moveFadeOuttro->Duration : 0; }

protected:
    explicit MoveFade(bool fade) : fade_(fade) {}

public:
    MoveFade() : MoveFade(true) {}

protected:
    void OnDisable() override;

private:
    void Play(const std::optional<MoveFadeSO>& so, engine::Ease ease, UICallback callback);
    bool fade_;
    engine::Sequence sequence_;
};

// The same slide without the opacity part.
class MoveNoFade : public MoveFade {
public:
    MoveNoFade() : MoveFade(false) {}
};
