#pragma once
// A sequence is a tween whose timeline holds other tweens and callbacks. Tweens put into a sequence
// belong to it: they are driven by its playhead, not by the manager, and die with it.
// Children may be added while the sequence runs: a child placed behind the playhead starts mid-way.
#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public TweenApi<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(detail::TweenRef r) : TweenApi(r) {}
    // A new empty sequence, playing (it starts on the next update).
    static Sequence Create();

    // At the current end of the timeline.
    Sequence& Append(Tween t);
    // At the same time as the last appended, joined or inserted tween.
    Sequence& Join(Tween t);
    // At `time` seconds (the timeline grows as needed).
    Sequence& Insert(float time, Tween t);
    Sequence& AppendInterval(float seconds);
    // Shifts everything already placed later by `seconds`.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(TweenCallback cb);
    Sequence& InsertCallback(float time, TweenCallback cb);
};

} // namespace engine
