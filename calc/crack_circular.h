#pragma once
// Crack width of a circular eccentric compression member:
//   W = C1 · C2 · (0.03 + (σss/Es) · (1.52·C + 0.004·d/ρ)),
// C = 1000·as − d/2 the clear cover in mm, C2 = 1 + 0.5·Ml/Ms, σss in MPa
// from CCircularStress. ρ is an input here. There is no member factor C3.
// JTG D62-2004 6.4.5.

#include <string>

#include "calc/crack_width.h"
#include "calc/steel_stress_circular.h"

namespace calc {

inline constexpr const char kCircularCrackClause[] = "JTG D62-2004 6.4.5";

class CCircularCrack : public CCrackWidthCalc {
public:
    CCircularCrack() = default;
    void CalcLongTermFactor() override;
    void Calculate() override;

    // Inputs besides Es, d, As, C1 and rho of the root.
    double Nd = 0;  // design axial force, kN (not used by the crack check)
    double Md = 0;  // design moment, kN·m (not used by the crack check)
    double Ns = 0;  // short-term axial force, kN
    double Ms = 0;  // short-term moment, kN·m
    double Ml = 0;  // long-term moment, kN·m
    double r = 0;   // section radius, m
    double as = 0;  // distance from the bar centre to the surface, m
    double l0 = 0;  // effective length, m
    std::string concrete;  // concrete grade name ("C30")
    CCircularStress stress;
};

}  // namespace calc
