#pragma once
// Steel stress of an eccentric tension member, in kPa:
//   σ = N·e's / (As·(h0 − a's)), e's = M/N + h/2 − a's.

#include "calc/steel_stress_calc.h"

namespace calc {

class CEccTensionStress : public CSteelStressCalc {
public:
    void Calculate() override;

    // Inputs.
    double N = 0;        // short-term axial force, kN
    double M = 0;        // short-term moment, kN·m
    double As = 0;       // tension steel area, m²
    double h = 0;        // section height, m
    double as = 0;       // tension steel resultant to the tension edge, m
    double asPrime = 0;  // a's, compression steel resultant to the compression edge, m
    // Intermediate values.
    double h0 = 0;       // effective depth h − as
    double esPrime = 0;  // e's, eccentricity of N from the steel at a's
};

}  // namespace calc
