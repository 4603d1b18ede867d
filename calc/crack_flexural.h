#pragma once
// Crack width of a flexural member (C3 = 1.15, C2 = 1 + 0.5·Ml/Ms,
// σss = Ms / (0.87·As·h0)).

#include "calc/check.h"
#include "calc/crack_limit.h"
#include "calc/crack_section.h"
#include "calc/steel_stress_flexural.h"

namespace calc {

class CFlexuralCrack : public CSectionCrackWidth {
public:
    CFlexuralCrack();
    void CalcLongTermFactor() override;
    void Calculate() override;

    double h0 = 0;  // effective depth, m
    double Ml = 0;  // long-term moment, kN·m
    double Ms = 0;  // short-term moment, kN·m
    CFlexuralStress stress;
};

}  // namespace calc
