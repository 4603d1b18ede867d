#include "calc/steel_stress_circular.h"

#include <cmath>

#include "calc/code_threshold.h"

namespace calc {

void CCircularStress::Calculate() {
    // Eccentricity of the short-term force.
    e0 = Ms / Ns;
    // ηs = 1 + h0/(4000·e0)·(l0/h)² with h = 2r, h0 = 2r − a; 1 up to l0/2r = 14.
    etaS = 1.0 + 0.00025 * (2.0 * r - a) * l0 * l0 / (4.0 * r * r * e0);
    if (AtMost(l0 / (2.0 * r), 14.0)) etaS = 1.0;
    fcuk = lib.GetConcreteGrade(concrete);
    // Steel stress of a circular section; 59420 = 59.42·1000 and
    // 3141592.65358979 = π·10⁶ convert kN and m to N and mm.
    sigma = std::pow(rho, -2.0 / 3.0) *
            (59420.0 * Ns / (3141592.65358979 * fcuk * r * r) * (2.8 * etaS * e0 / r - 1.0) -
             1.65);
}

}  // namespace calc
