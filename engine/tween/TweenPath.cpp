/*
 * Measures a path through points by travelled length and drives a Vec2 along it for a tween. Build
 * samples the path once into a table of running lengths; PointAt and TangentAt then go through
 * Locate, which turns a fraction of the length into a segment and a local t. PathDriver builds its
 * path in Capture, from the value read at that moment plus the waypoints, so Apply writes nothing
 * until Capture has run.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr int kSamples = 16;
}

// The three settings are stored before the sampling loop because Point reads them. With fewer than
// two points the table stays empty and Length gives 0.
void TweenPath::Build(std::vector<Vec2> points, PathType type, bool closed) {
    points_ = std::move(points);
    type_ = type;
    closed_ = closed && points_.size() > 1;
    if (closed_) points_.push_back(points_.front());
    cumulative_.clear();
    if (points_.size() < 2) return;
    float total = 0;
    Vec2 prev = points_.front();
    cumulative_.push_back(0);
    for (size_t s = 0; s + 1 < points_.size(); ++s) {
        // k starts at 1 because a segment's first sample is the last one of the segment before: 3
        // points make 2 segments and 1 + 2 * 16 = 33 entries.
        for (int k = 1; k <= kSamples; ++k) {
            Vec2 p = Point(s, static_cast<float>(k) / kSamples);
            total += Vec2::Distance(prev, p);
            cumulative_.push_back(total);
            prev = p;
        }
    }
}

// Points beyond the ends repeat the end point, or wrap round on a closed path.
Vec2 TweenPath::Control(long i) const {
    long n = static_cast<long>(points_.size());
    if (closed_) {
        long m = n - 1; // the last point repeats the first
        // % keeps the sign of i, so m is added before the second %: with m = 4, i = -1 becomes 3,
        // the last distinct point.
        return points_[static_cast<size_t>(((i % m) + m) % m)];
    }
    return points_[static_cast<size_t>(std::clamp(i, 0L, n - 1))];
}

Vec2 TweenPath::Point(size_t segment, float t) const {
    long i = static_cast<long>(segment);
    Vec2 p1 = Control(i), p2 = Control(i + 1);
    if (type_ == PathType::Linear) return Vec2::Lerp(p1, p2, t);
    Vec2 p0 = Control(i - 1), p3 = Control(i + 2);
    float t2 = t * t, t3 = t2 * t;
    // t = 0 gives p1 and t = 1 gives p2; p0 and p3 only bend the curve in between.
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

Vec2 TweenPath::Tangent(size_t segment, float t) const {
    long i = static_cast<long>(segment);
    Vec2 p1 = Control(i), p2 = Control(i + 1);
    if (type_ == PathType::Linear) return p2 - p1;
    Vec2 p0 = Control(i - 1), p3 = Control(i + 2);
    // The derivative by t of the cubic in Point, so the two formulas must change together.
    return ((p2 - p0) + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * (2.0f * t) +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * (3.0f * t * t)) *
           0.5f;
}

TweenPath::Where TweenPath::Locate(float fraction) const {
    float total = Length();
    if (total <= 0) return {0, Clamp01(fraction)};
    float d = Clamp01(fraction) * total;
    auto it = std::lower_bound(cumulative_.begin(), cumulative_.end(), d);
    // Entry k ends the sampled piece that holds d, so it needs an entry before it; d = 0 finds
    // entry 0 and is moved up to 1.
    size_t k = std::max<size_t>(1, static_cast<size_t>(it - cumulative_.begin()));
    k = std::min(k, cumulative_.size() - 1);
    float a = cumulative_[k - 1], b = cumulative_[k];
    float within = b > a ? (d - a) / (b - a) : 0.0f;
    size_t segment = (k - 1) / kSamples;
    // For k = 20 and within = 0.5 this is segment 1, t = (3 + 0.5) / 16 = 0.21875.
    float t = (static_cast<float>((k - 1) % kSamples) + within) / kSamples;
    return {segment, t};
}

Vec2 TweenPath::PointAt(float fraction) const {
    if (points_.empty()) return {};
    if (points_.size() == 1) return points_.front();
    if (fraction >= 1.0f) return points_.back(); // exact end, free of sampling error
    Where w = Locate(fraction);
    return Point(w.segment, w.t);
}

Vec2 TweenPath::TangentAt(float fraction) const {
    if (points_.size() < 2) return {};
    Where w = Locate(fraction);
    return Tangent(w.segment, w.t);
}

namespace detail {

PathDriver::PathDriver(std::function<Vec2()> get, std::function<void(Vec2)> set,
                       std::function<void(float)> orient, std::vector<Vec2> waypoints,
                       PathOptions options)
    : get_(std::move(get)), set_(std::move(set)), orient_(std::move(orient)),
      waypoints_(std::move(waypoints)), options_(options) {}

void PathDriver::Capture() {
    Vec2 start = get_ ? get_() : Vec2{};
    std::vector<Vec2> points{start};
    // Relative waypoints are offsets from the start, not from one another: start (10, 20) with (5,
    // 0) and (10, 0) gives (15, 20) and (20, 20).
    for (Vec2 p : waypoints_)
        points.push_back(relative_ ? start + p : p);
    path_.Build(std::move(points), options_.Type, options_.Closed);
}

void PathDriver::Apply(float progress, int loop) {
    const auto& pts = path_.Points();
    if (pts.empty()) return;
    // Incremental loops carry on from the end: shift by the start-to-end offset per loop.
    Vec2 shift = (pts.back() - pts.front()) * static_cast<float>(loop);
    if (set_) set_(path_.PointAt(progress) + shift);
    if (!orient_ || !options_.OrientToPath) return;
    Vec2 dir = path_.TangentAt(progress);
    // Where the path stands still it has no direction, so the last angle is kept instead of
    // snapping to 0.
    if (dir.LengthSq() > 1e-10f) lastAngle_ = std::atan2(dir.y, dir.x) * kRad2Deg;
    orient_(lastAngle_ + options_.AngleOffset);
}

} // namespace detail
} // namespace engine
