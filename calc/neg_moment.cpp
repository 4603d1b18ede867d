#include "calc/neg_moment.h"

namespace calc {

void CNegMomentCalc::Calculate() {
    // Width over which the reaction is spread at the centroid axis.
    const double a = supportWidth + 2.0 * axisHeight;
    // The reaction as a load distributed over that width.
    const double q = reaction / a;
    // M_e = M - q·a²/8.
    reducedMoment = moment - (a * (q * a)) * 0.125;
    // Floor of 0.9·M; written so that an undefined M_e (a = 0) also takes it.
    if (!(reducedMoment >= 0.9 * moment)) reducedMoment = 0.9 * moment;
}

}  // namespace calc
