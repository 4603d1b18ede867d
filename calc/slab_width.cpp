#include "calc/slab_width.h"

#include "calc/code_threshold.h"

namespace calc {
namespace {

constexpr double kOneThird = 1.0 / 3.0;
constexpr double kTwoThirds = 2.0 / 3.0;
// Wheels closer together than this count as one wheel; a wheel closer to the
// support than this stands on it.
constexpr double kNegligible = 0.001;

}  // namespace

double CSlabWidthCalc::MidSpanWidth() const {
    if (d > kNegligible) {
        // Several wheels: a = a1 + 2h + l/3 + d, not less than 2l/3 + d.
        double width = a1 + 2.0 * h + l * kOneThird + d;
        const double floor = l * kTwoThirds + d;
        if (floor > width) width = floor;
        return width;
    }
    // One wheel: a = a1 + 2h + l/3, not less than 2l/3.
    double width = a1 + 2.0 * h + l * kOneThird;
    const double floor = l * kTwoThirds;
    if (floor > width) width = floor;
    return width;
}

void CSlabWidthCalc::Calculate() {
    // Parallel to the span, in every position: b = b1 + 2h.
    b = b1 + 2.0 * h;
    cantileverTooLong = false;
    switch (wheelPosition) {
        case 1:
            a = MidSpanWidth();
            break;
        case 2:
            if (x > kNegligible) {
                // Near the support: a = a1 + 2h + t + 2x, but not more than
                // the width of the same wheel in the middle of the span.
                a = (x + h) * 2.0 + a1 + t;
                const double midSpan = MidSpanWidth();
                if (midSpan < a) a = midSpan;
            } else {
                // On the support: a = a1 + 2h + t.
                a = a1 + 2.0 * h + t;
            }
            break;
        case 3:
            // Cantilever: a = a1 + 2h + 2c, with c measured to the edge of the
            // load spread through the pavement (taken with a1).
            c = a1 / 2.0 + x + h;
            a = 2.0 * (c + h) + a1;
            cantileverTooLong = Exceeds(c, kCantileverLimit);
            break;
        default:
            break;
    }
}

Check CSlabWidthCalc::CantileverCheck() const {
    Check check;
    check.key = "cantilever";
    check.clause = "JTG D62-2004 4.1";
    check.symbol = "c";
    check.value = c;
    check.limit = kCantileverLimit;
    check.relation = "≤";
    check.unit = "m";
    check.decimals = 2;
    check.status = cantileverTooLong ? CheckStatus::Fail : CheckStatus::Ok;
    return check;
}

}  // namespace calc
