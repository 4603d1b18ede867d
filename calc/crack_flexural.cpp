#include "calc/crack_flexural.h"

#include "calc/code_threshold.h"

namespace calc {

double CrackWidthLimit(EnvironmentClass environment) {
    return environment == EnvironmentClass::I || environment == EnvironmentClass::II ? 0.20 : 0.15;
}

Check CrackWidthCheck(double width, EnvironmentClass environment) {
    Check check;
    check.key = "w_max";
    check.clause = "JTG D62-2004 6.4.2";
    check.symbol = "Wfk";
    check.relation = "≤";
    check.unit = "mm";
    // Three decimals: a width just over the limit does not read as on it.
    check.decimals = 3;
    check.value = width;
    check.limit = CrackWidthLimit(environment);
    check.status = AtMost(width, check.limit) ? CheckStatus::Ok : CheckStatus::Fail;
    return check;
}

CFlexuralCrack::CFlexuralCrack() {
    // Taken for every flexural member (the code's value for slabs, the
    // larger one).
    C3 = 1.15;
}

void CFlexuralCrack::CalcLongTermFactor() { C2 = 1.0 + 0.5 * Ml / Ms; }

void CFlexuralCrack::Calculate() {
    stress.M = Ms;
    stress.As = As;
    stress.h0 = h0;
    stress.Calculate();
    CalcFromSteelStress(stress.sigma);
}

}  // namespace calc
