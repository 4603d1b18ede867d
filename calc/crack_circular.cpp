#include "calc/crack_circular.h"

#include <cmath>

namespace calc {

void CCircularCrack::CalcLongTermFactor() { C2 = 1.0 + 0.5 * Ml / Ms; }

void CCircularCrack::Calculate() {
    stress.Ns = Ns;
    stress.Ms = Ms;
    stress.r = r;
    stress.a = as;
    stress.l0 = l0;
    stress.rho = rho;
    stress.concrete = concrete;
    check = CrackCheck::Checked;
    CalcLongTermFactor();
    stress.Calculate();
    sigmaSs = stress.sigma;
    if (!std::isfinite(sigmaSs)) {
        EndWithout(CrackCheck::NotComputable);
        return;
    }
    if (!(sigmaSs > 0)) {
        // The short-term action leaves the bars in compression: no crack opens
        // (the formula would give a negative width).
        EndWithout(CrackCheck::SteelNotInTension);
        return;
    }
    // Clear cover of the bars, mm.
    const double cover = 1000.0 * as - d / 2.0;
    // Crack width of a circular section, short-term combination.
    W = C1 * C2 * (0.03 + (sigmaSs / Es) * (1.52 * cover + 0.004 * d / rho));
    if (!std::isfinite(W)) EndWithout(CrackCheck::NotComputable);
}

}  // namespace calc
