#pragma once
// The oil poured into the frying pan: "oil_anim_1" pours it once, then the pan is ready (IsDone,
// the action given to Init) and "oil_anim_2" keeps it shimmering.
#include "engine/core/Handle.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "shell/IntroOuttro.h"

class OilDragCtrl : public engine::Component {
public:
    static constexpr const char* POUR_OIL = "oil_anim_1";
    static constexpr const char* OIL_BOIL = "oil_anim_2";

    engine::Handle<engine::SkeletonGraphic> _oil; // this object's skeleton when unset

    bool IsDone() const { return _isDone; }
    void SetIsDone(bool done) { _isDone = done; }
    // Rebuilds the animation and remembers the action for when the oil is in.
    void Init(UICallback action);
    void Play(UICallback callBack);

protected:
    void Awake() override;

private:
    bool _isDone = false;
    UICallback _action;
};
