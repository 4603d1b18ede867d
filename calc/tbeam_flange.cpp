#include "calc/tbeam_flange.h"

namespace calc {
namespace {

constexpr double kOneThird = 1.0 / 3.0;
// A cantilever of this width or more does not limit the outer flange; it is
// also the value of the third candidate that an outer girder does not have.
constexpr double kUnlimited = 10000.0;

}  // namespace

void CTBeamFlangeCalc::Calculate() {
    // Span candidate: l/3 simply supported; continuous 0.2·l in an inner
    // span, 0.27·l in an end span, 0.14·l (0.07 of the sum of the two
    // adjacent spans) over an intermediate support.
    if (supportType == 1) {
        result1 = l * kOneThird;
    } else if (momentRegion == 1) {
        result1 = 0.2 * l;
    } else if (momentRegion == 2) {
        result1 = 0.27 * l;
    } else {
        result1 = 0.14 * l;
    }
    // Spacing candidate.
    result2 = d;
    // Slab candidate: b + 2·bh + 12·hf.
    result3 = hf * 12.0 + bh * 2.0 + b;
    // Inner girder: the smallest of the three.
    const double smaller = result3 > result2 ? result2 : result3;
    finalWidth = result1 < smaller ? result1 : smaller;

    if (flangeType != 2) return;
    // Outer girder: half the inner width plus half the web, plus the smaller
    // of six times the mean cantilever thickness and the cantilever width.
    const double inner = finalWidth;
    const double halfInnerAndWeb = 0.5 * (inner + b);
    result3 = kUnlimited;
    result1 = 3.0 * (hh + hf) + halfInnerAndWeb;
    result2 = halfInnerAndWeb + w;
    if (w >= kUnlimited) {
        finalWidth = result1;
    } else {
        finalWidth = result1 < result2 ? result1 : result2;
    }
}

}  // namespace calc
