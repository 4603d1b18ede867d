#pragma once
// The detailing rules of the design code for the longitudinal steel of
// compression members, and the crack-width limit by environment class, as
// checks (calc/check.h) that the compression calculators make beside their
// results.

#include <string>

#include "calc/check.h"
#include "calc/crack_limit.h"
#include "calc/crack_width.h"

namespace calc {

// All longitudinal steel of a compression member, share of the gross
// section: at least 0.5 %, from C50 on 0.6 % (JTG D62-2004 9.1.12).
double CompressionMinRatio(int concreteGrade);
// One side of a compression member, share of the gross section: 0.2 %.
inline constexpr double kCompressionSideMinRatio = 0.002;
// All longitudinal steel of a column: not above 5 % (JTG D62-2004 9.6.1).
inline constexpr double kCompressionMaxRatio = 0.05;

// "rho_min": the steel area against the minimum share of the gross area.
// An area of zero or less needs no steel: the minimum governs (按构造配筋);
// a positive area below it fails, and the text names the minimum area.
Check TotalSteelMinCheck(double area, double grossArea, int concreteGrade);
// A side's share (key "as_min" or "asc_min", symbol "As" or "A's") against
// 0.2 % of the gross area; detailingText is the notice when the side already
// shows a minimum of the calculation (empty otherwise).
Check SideSteelMinCheck(const std::string& key, const std::string& symbol, double area,
                        double grossArea, const std::string& detailingText);
// "rho_max": all longitudinal steel against 5 % of the gross area.
Check TotalSteelMaxCheck(double area, double grossArea);

// The checks of a crack calculation: why it gives no width or a width of 0
// ("crack", its notice as CrackCheckNote words it), and for a width of the
// formula the check w_max.
Checks CrackChecks(const CCrackWidthCalc& crack, int environmentClass);

}  // namespace calc
