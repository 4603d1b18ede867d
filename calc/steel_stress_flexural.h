#pragma once
// Steel stress of a flexural member: σ = M / (0.87·As·h0), in kPa.

#include "calc/steel_stress_calc.h"

namespace calc {

class CFlexuralStress : public CSteelStressCalc {
public:
    void Calculate() override;

    double M = 0;   // short-term moment, kN·m
    double As = 0;  // tension steel area, m²
    double h0 = 0;  // effective depth, m
};

}  // namespace calc
