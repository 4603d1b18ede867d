#pragma once
// Crack width of a flexural member (C3 = 1.15, C2 = 1 + 0.5·Ml/Ms,
// σss = Ms / (0.87·As·h0)).

#include "calc/check.h"
#include "calc/crack_section.h"
#include "calc/steel_stress_flexural.h"

namespace calc {

// Environment classes of the crack-width limit, as the list offers them.
enum class EnvironmentClass { I, II, III, IV };

// The limit of the crack width of reinforced-concrete members, mm: 0.20 in
// classes Ⅰ and Ⅱ, 0.15 in Ⅲ and Ⅳ (JTG D62-2004 6.4.2).
double CrackWidthLimit(EnvironmentClass environment);

// Wfk ≤ the limit of the class; status only, the text is the owner's.
Check CrackWidthCheck(double width, EnvironmentClass environment);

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
