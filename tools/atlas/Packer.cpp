/*
 * Packs sprite boxes onto pages by tracking a skyline for each page: the outline of what is
 * filled, beyond which everything is free. Pack sorts the inputs from tall to short, puts each box
 * on the first page whose Skyline finds room, and opens a new page when none does. Find picks a
 * spot without changing anything; Place must follow with the values it returned. At the end pages
 * shrink to their used area.
 */
#include "tools/atlas/Packer.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace atlas {
namespace {

struct Segment {
    int x, y, w;
};

// Segments run left to right without gaps or overlaps and cover the full width; FitAt and Place
// rely on that.
class Skyline {
public:
    explicit Skyline(int size) : size_(size), segments_{{0, 0, size}} {}

    // Finds the lowest top edge where a w x h box fits; returns false when it does not fit.
    bool Find(int w, int h, int& outX, int& outY, size_t& outIndex) const {
        int bestTop = std::numeric_limits<int>::max(), bestX = 0, bestY = 0;
        size_t bestIndex = 0;
        bool found = false;
        for (size_t i = 0; i < segments_.size(); ++i) {
            int y = 0;
            if (!FitAt(i, w, h, y)) continue;
            int top = y + h;
            if (top < bestTop || (top == bestTop && segments_[i].x < bestX)) {
                bestTop = top;
                bestX = segments_[i].x;
                bestY = y;
                bestIndex = i;
                found = true;
            }
        }
        outX = bestX;
        outY = bestY;
        outIndex = bestIndex;
        return found;
    }

    void Place(size_t index, int x, int y, int w, int h) {
        // The new segment goes in front of the one the box starts on, which the loop then trims. A
        // box 100 wide and 50 high on an empty 2048 page leaves (0, 50, 100) and (100, 0, 1948).
        segments_.insert(segments_.begin() + static_cast<long>(index), Segment{x, y + h, w});
        // Cut away the part of the following segments now covered by the new one.
        for (size_t i = index + 1; i < segments_.size();) {
            Segment& s = segments_[i];
            int end = x + w;
            if (s.x >= end) break;
            int shrink = end - s.x;
            if (shrink >= s.w) {
                segments_.erase(segments_.begin() + static_cast<long>(i));
                continue;
            }
            s.x += shrink;
            s.w -= shrink;
            break;
        }
        for (size_t i = 0; i + 1 < segments_.size();) {
            if (segments_[i].y == segments_[i + 1].y) {
                // The index stays put after a merge, so a run of equal heights joins into one
                // segment.
                segments_[i].w += segments_[i + 1].w;
                segments_.erase(segments_.begin() + static_cast<long>(i + 1));
            } else {
                ++i;
            }
        }
    }

private:
    bool FitAt(size_t i, int w, int h, int& y) const {
        int x = segments_[i].x;
        if (x + w > size_) return false;
        y = 0;
        int left = w;
        for (size_t j = i; left > 0; ++j) {
            if (j >= segments_.size()) return false;
            // The box must clear every segment under its width, so it starts at the largest y
            // among them; the gap over lower segments is given up.
            y = std::max(y, segments_[j].y);
            if (y + h > size_) return false;
            left -= segments_[j].w;
        }
        return true;
    }

    int size_;
    std::vector<Segment> segments_;
};

int RoundUp4(int v) {
    return (v + 3) / 4 * 4;
}

} // namespace

PackResult Pack(const std::vector<PackInput>& inputs, int maxPageSize, int padding) {
    PackResult result;
    result.placements.resize(inputs.size());
    std::vector<size_t> order(inputs.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const auto &l = inputs[a], &r = inputs[b];
        if (l.height != r.height) return l.height > r.height;
        if (l.width != r.width) return l.width > r.width;
        // Names break ties, so with distinct names the order does not depend on how std::sort
        // treats equal boxes.
        return l.name < r.name;
    });
    std::vector<Skyline> skylines;
    for (size_t idx : order) {
        const PackInput& in = inputs[idx];
        int w = in.width + 2 * padding, h = in.height + 2 * padding;
        if (in.width <= 0 || in.height <= 0 || w > maxPageSize || h > maxPageSize) {
            result.error = in.name + " (" + std::to_string(in.width) + "x" +
                           std::to_string(in.height) + ") does not fit a " +
                           std::to_string(maxPageSize) + " page";
            return result;
        }
        int x = 0, y = 0;
        size_t seg = 0;
        size_t page = 0;
        for (; page < skylines.size(); ++page) {
            if (skylines[page].Find(w, h, x, y, seg)) break;
        }
        if (page == skylines.size()) {
            skylines.emplace_back(maxPageSize);
            result.pages.push_back({});
            // This finds room, because the page is empty and the box was checked against
            // maxPageSize above.
            skylines.back().Find(w, h, x, y, seg);
        }
        skylines[page].Place(seg, x, y, w, h);
        // Stored by input index, so the result keeps the caller's order. Adding the padding makes
        // the position that of the sprite itself.
        result.placements[idx] = {static_cast<int>(page), x + padding, y + padding};
        PackPage& p = result.pages[page];
        p.width = std::max(p.width, x + w);
        p.height = std::max(p.height, y + h);
    }
    for (auto& p : result.pages) {
        // Rounds 1021 up to 1024, for example; the cap matters when maxPageSize is not a multiple
        // of 4.
        p.width = std::min(RoundUp4(p.width), maxPageSize);
        p.height = std::min(RoundUp4(p.height), maxPageSize);
    }
    return result;
}

} // namespace atlas
