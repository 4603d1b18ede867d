#include "shell/control_clearance.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace shell {
namespace {

constexpr int kTopLevel = -1;

int Right(const wxRect& r) {
    return r.x + r.width;
}
int Bottom(const wxRect& r) {
    return r.y + r.height;
}

// Rectangles that share more than a pixel's line: neighbours that only touch
// (the template's rounding may lay them one pixel over each other) do not.
bool Overlap(const wxRect& a, const wxRect& b) {
    return std::min(Right(a), Right(b)) - std::max(a.x, b.x) > 1 &&
           std::min(Bottom(a), Bottom(b)) - std::max(a.y, b.y) > 1;
}

bool SameRows(const wxRect& a, const wxRect& b) {
    return std::min(Bottom(a), Bottom(b)) - std::max(a.y, b.y) > 1;
}

long Area(const wxRect& r) {
    return static_cast<long>(r.width) * r.height;
}

class Clearance {
public:
    Clearance(std::vector<PlacedControl>& controls, int gap, int frameGap)
        : controls_(controls), gap_(gap), frameGap_(frameGap) {
        const size_t count = controls_.size();
        children_.assign(count + 1, {});
        for (size_t i = 0; i < count; ++i) {
            // The smallest frame that holds the control in the template (of
            // two frames alike, the earlier holds the later).
            int holder = kTopLevel;
            for (size_t j = 0; j < count; ++j) {
                const wxRect& outer = controls_[j].designed;
                const wxRect& inner = controls_[i].designed;
                if (j == i || !controls_[j].frame || !outer.Contains(inner)) continue;
                if (outer == inner && j > i) continue;
                if (holder == kTopLevel ||
                    Area(outer) < Area(controls_[static_cast<size_t>(holder)].designed)) {
                    holder = static_cast<int>(j);
                }
            }
            ChildrenOf(holder).push_back(i);
            parent_.push_back(holder);
        }
    }

    void Run() {
        // Each round clears one fault; widening and moving right never undo
        // an earlier round, so the rounds end (the bound is a safeguard).
        const size_t rounds = 8 * controls_.size() + 8;
        for (size_t round = 0; round < rounds; ++round) {
            if (!WidenAFrame() && !PushAColumn()) return;
        }
    }

private:
    std::vector<size_t>& ChildrenOf(int container) {
        return children_[static_cast<size_t>(container + 1)];
    }

    // A frame that no longer holds a control it holds in the template, with
    // the room the template leaves at its right, widens to hold it.
    bool WidenAFrame() {
        for (size_t f = 0; f < controls_.size(); ++f) {
            if (!controls_[f].frame) continue;
            PlacedControl& frame = controls_[f];
            bool tight = false;
            int need = 0;
            for (size_t c : ChildrenOf(static_cast<int>(f))) {
                const PlacedControl& child = controls_[c];
                const int room = std::max(0, Right(frame.designed) - Right(child.designed));
                // Tight once the control reaches the frame's line.
                tight = tight || (room > 0 && Right(child.placed) + 1 >= Right(frame.placed));
                need = std::max(
                    need, Right(child.placed) + std::min(room, frameGap_) - Right(frame.placed));
            }
            if (tight && need > 0) {
                // Frames stacked in a column keep one width.
                const int right = Right(frame.placed) + need;
                for (size_t twin : TwinsOf(f)) {
                    PlacedControl& stacked = controls_[twin];
                    stacked.placed.width = std::max(stacked.placed.width, right - stacked.placed.x);
                }
                return true;
            }
        }
        return false;
    }

    // The leftmost control that its left neighbour (of the same frame, on
    // the same rows) runs into moves right with its column.
    bool PushAColumn() {
        struct Push {
            int container;
            size_t left, right;
            int shift;
        };
        std::optional<Push> first;
        for (int container = kTopLevel; container < static_cast<int>(controls_.size());
             ++container) {
            const std::vector<size_t>& members = ChildrenOf(container);
            for (size_t a : members) {
                for (size_t b : members) {
                    const PlacedControl& left = controls_[a];
                    const PlacedControl& right = controls_[b];
                    if (left.designed.x >= right.designed.x) continue;
                    // Controls that the template lays over each other are
                    // shown one at a time.
                    if (Overlap(left.designed, right.designed)) continue;
                    if (!SameRows(left.placed, right.placed)) continue;
                    const int room = std::max(0, right.designed.x - Right(left.designed));
                    if (Right(left.placed) + std::min(room, gap_) <= right.placed.x) continue;
                    const int shift =
                        Right(left.placed) + std::min(room, 2 * gap_) - right.placed.x;
                    if (!first || right.placed.x < controls_[first->right].placed.x) {
                        first = Push{container, a, b, shift};
                    }
                }
            }
        }
        if (!first) return false;
        // The column moves in every frame of a stack alike, so that its
        // boxes stay in line from frame to frame.
        const std::vector<size_t> frames = first->container == kTopLevel
                                               ? std::vector<size_t>{}
                                               : TwinsOf(static_cast<size_t>(first->container));
        if (frames.empty()) {
            ShiftColumn(first->container, controls_[first->right].designed.x, first->shift,
                        first->left);
        }
        for (size_t frame : frames) {
            ShiftColumn(static_cast<int>(frame), controls_[first->right].designed.x, first->shift,
                        first->left);
        }
        return true;
    }

    // The frame and the frames stacked with it in its column: of the same
    // frame, as wide as it and in line with it in the template.
    std::vector<size_t> TwinsOf(size_t frame) const {
        std::vector<size_t> twins;
        const wxRect& own = controls_[frame].designed;
        for (size_t k = 0; k < controls_.size(); ++k) {
            const wxRect& other = controls_[k].designed;
            if (controls_[k].frame && parent_[k] == parent_[frame] && other.x == own.x &&
                other.width == own.width) {
                twins.push_back(k);
            }
        }
        return twins;
    }

    // Among the controls of a frame, those whose anchor lies at or right of
    // the boundary move right, with what they hold; a frame across the
    // boundary widens, and its own controls right of it move.
    void ShiftColumn(int container, int boundary, int shift, size_t stays) {
        for (size_t k : ChildrenOf(container)) {
            if (k == stays) continue;
            PlacedControl& control = controls_[k];
            if (control.anchor >= boundary) {
                MoveWithContents(k, shift);
            } else if (control.frame && Right(control.designed) > boundary) {
                control.placed.width += shift;
                ShiftColumn(static_cast<int>(k), boundary, shift, stays);
            }
        }
    }

    void MoveWithContents(size_t index, int shift) {
        controls_[index].placed.x += shift;
        for (size_t child : ChildrenOf(static_cast<int>(index))) MoveWithContents(child, shift);
    }

    std::vector<PlacedControl>& controls_;
    const int gap_;
    const int frameGap_;
    std::vector<int> parent_;                    // the frame of each control; kTopLevel
    std::vector<std::vector<size_t>> children_;  // by container, the top level first
};

}  // namespace

void KeepControlsClear(std::vector<PlacedControl>& controls, int gap, int frameGap) {
    Clearance(controls, gap, frameGap).Run();
}

}  // namespace shell
