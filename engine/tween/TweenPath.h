#pragma once
// A path through points for path tweens: straight segments or a Catmull-Rom curve passing through
// every point. Positions are looked up by travelled length, so the ease shapes the speed evenly.
#include "engine/core/Math.h"
#include "engine/tween/TweenDriver.h"

#include <functional>
#include <vector>

namespace engine {

enum class PathType { Linear, CatmullRom };

struct PathOptions {
    PathType Type = PathType::CatmullRom;
    bool Closed = false;       // goes back to the start point at the end
    bool OrientToPath = false; // turns the target along the direction of travel
    float AngleOffset = 0;     // degrees added to the travel direction (art that faces up: -90)
};

class TweenPath {
public:
    void Build(std::vector<Vec2> points, PathType type, bool closed);
    // fraction of the whole length, clamped to [0, 1].
    Vec2 PointAt(float fraction) const;
    // Direction of travel (not normalised; zero where points repeat).
    Vec2 TangentAt(float fraction) const;
    float Length() const { return cumulative_.empty() ? 0.0f : cumulative_.back(); }
    const std::vector<Vec2>& Points() const { return points_; }

private:
    struct Where {
        size_t segment;
        float t;
    };
    Where Locate(float fraction) const;
    Vec2 Control(long i) const;
    Vec2 Point(size_t segment, float t) const;
    Vec2 Tangent(size_t segment, float t) const;

    std::vector<Vec2> points_;
    PathType type_ = PathType::CatmullRom;
    bool closed_ = false;
    std::vector<float> cumulative_; // length at every sample, kSamples per segment
};

namespace detail {
// Drives a Vec2 along a path that starts at the value read at start time.
class PathDriver : public TweenDriver {
public:
    PathDriver(std::function<Vec2()> get, std::function<void(Vec2)> set,
               std::function<void(float)> orient, std::vector<Vec2> waypoints, PathOptions options);
    void Capture() override;
    void Apply(float progress, int loop) override;
    void SetRelative(bool relative) override { relative_ = relative; }
    void MakeFrom() override {}
    bool SetFrom(const std::type_info&, const void*) override { return false; }

private:
    std::function<Vec2()> get_;
    std::function<void(Vec2)> set_;
    std::function<void(float)> orient_;
    std::vector<Vec2> waypoints_;
    PathOptions options_;
    TweenPath path_;
    bool relative_ = false;
    float lastAngle_ = 0;
};
} // namespace detail

} // namespace engine
