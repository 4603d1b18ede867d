#pragma once
// Steel stress of an axially loaded tension member: σ = N / As, in kPa.

#include "calc/steel_stress_calc.h"

namespace calc {

class CAxialTensionStress : public CSteelStressCalc {
public:
    void Calculate() override;

    double N = 0;   // short-term axial force, kN
    double As = 0;  // total steel area, m²
};

}  // namespace calc
