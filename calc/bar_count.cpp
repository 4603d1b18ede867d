#include "calc/bar_count.h"

#include <climits>
#include <cmath>

namespace calc {
namespace {
constexpr double kPi = 3.14159265358979323846;
}  // namespace

std::optional<int> TruncateToInt(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double truncated = std::trunc(value);
    if (truncated > static_cast<double>(INT_MAX) || truncated < static_cast<double>(INT_MIN)) {
        return std::nullopt;
    }
    return static_cast<int>(truncated);
}

double BarArea(double diameterMm) { return kPi / 4.0 * diameterMm * diameterMm * 1e-6; }

std::optional<int> BarCount(double requiredArea, double barArea, double roundUp) {
    return TruncateToInt(requiredArea / barArea + roundUp);
}

}  // namespace calc
