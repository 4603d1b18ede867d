#pragma once
// Bar counts: the required area over the area of one bar, plus a fraction
// just below one, truncated toward zero.

#include <optional>

namespace calc {

// Truncation toward zero that is defined for every input: std::nullopt when
// the value is not finite or does not fit an int.
std::optional<int> TruncateToInt(double value);

// Area of one bar of diameter d (mm) in m²: π/4·d²·10⁻⁶.
double BarArea(double diameterMm);

// (area / barArea + roundUp) truncated; roundUp is 0.999 or 0.99 as each
// calculator says. Negative counts stand as computed.
std::optional<int> BarCount(double requiredArea, double barArea, double roundUp);

}  // namespace calc
