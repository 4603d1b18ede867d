#include "calc/code_threshold.h"

#include <algorithm>
#include <cmath>

namespace calc {
namespace {

// Whether value and limit are equal within the tolerance, relative to the
// larger magnitude (absolute near zero, where a relative one means nothing).
bool OnLimit(double value, double limit) {
    if (!std::isfinite(value) || !std::isfinite(limit)) return value == limit;
    const double scale = std::max({1.0, std::fabs(value), std::fabs(limit)});
    return std::fabs(value - limit) <= kThresholdTolerance * scale;
}

}  // namespace

bool AtMost(double value, double limit) { return value <= limit || OnLimit(value, limit); }
bool Below(double value, double limit) { return value < limit && !OnLimit(value, limit); }
bool AtLeast(double value, double limit) { return value >= limit || OnLimit(value, limit); }
bool Exceeds(double value, double limit) { return value > limit && !OnLimit(value, limit); }

}  // namespace calc
