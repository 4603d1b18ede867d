#include "calc/crack_width.h"

namespace calc {

void CCrackWidthCalc::SelectBarSurface(const std::string& rebarName) {
    // Plain round bars crack wider than ribbed ones.
    C1 = rebarName == "R235" ? 1.4 : 1.0;
}

double ClampCrackRatio(double rho) {
    if (rho > 0.02) return 0.02;
    if (rho < 0.006) return 0.006;
    return rho;
}

}  // namespace calc
