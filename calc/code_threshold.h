#pragma once
// Comparisons with the design code's thresholds.
//
// The code states its limits on quotients (l0/h ≤ 14, l0/i > 17.5, c ≤ 2.5 m),
// and an engineer types inputs that land exactly on them. In binary the
// quotient of two typed decimals is rarely the decimal the engineer means
// (8.4 / 0.6 is 14.000000000000002), so a plain comparison puts an input on
// the threshold on the wrong side. Every comparison with a limit of the code
// goes through these functions, which treat a value within a small relative
// tolerance of the limit as equal to it. A value that is not a number
// satisfies none of them.

namespace calc {

// Relative tolerance: far below any difference a typed input can make, far
// above the rounding of a few floating-point operations.
inline constexpr double kThresholdTolerance = 1e-9;

// value ≤ limit, a value on the limit included.
bool AtMost(double value, double limit);
// value < limit, a value on the limit excluded.
bool Below(double value, double limit);
// value ≥ limit, a value on the limit included.
bool AtLeast(double value, double limit);
// value > limit, a value on the limit excluded.
bool Exceeds(double value, double limit);

}  // namespace calc
