#pragma once
// Steel stress of a circular eccentric compression member, in MPa:
//   σ = ρ^(−2/3) · (59.42·Ns / (π·r²·fcu,k) · (2.8·ηs·e0/r − 1) − 1.65)
// with N in N and r in mm inside the bracket (the factors below convert kN
// and m). The eccentricity is that of the short-term force, e0 = Ms/Ns, and
//   ηs = 1 + h0/(4000·e0) · (l0/h)²,  h = 2r, h0 = 2r − a,
// taken as 1 for l0/(2r) up to 14.

#include <string>

#include "calc/steel_stress_calc.h"
#include "codedata/material_lib.h"

namespace calc {

class CCircularStress : public CSteelStressCalc {
public:
    void Calculate() override;

    // Inputs.
    double Ns = 0;   // short-term axial force, kN
    double Ms = 0;   // short-term moment, kN·m
    double r = 0;    // section radius, m
    double a = 0;    // distance from the bar centre to the surface, m
    double l0 = 0;   // effective length, m
    std::string concrete;  // concrete grade name ("C30")
    double rho = 0;  // reinforcement ratio
    // Intermediate values.
    double fcuk = 0;  // cube strength, the grade number of the concrete
    double etaS = 0;  // ηs, eccentricity amplifier of the service state
    double e0 = 0;    // eccentricity Ms/Ns, m

    CMaterialLib lib;
};

}  // namespace calc
