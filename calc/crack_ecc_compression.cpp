#include "calc/crack_ecc_compression.h"

namespace calc {

CEccCompressionCrack::CEccCompressionCrack() { C3 = 0.9; }

void CEccCompressionCrack::CalcLongTermFactor() { C2 = 1.0 + 0.5 * Ml / Ms; }

void CEccCompressionCrack::Calculate() {
    stress.N = Ns;
    stress.M = Ms;
    stress.As = As;
    stress.h = h;
    stress.as = as;
    stress.l0 = l0;
    stress.ys = ys;
    stress.b = b;
    stress.bf = bf;
    stress.hf = hf;
    stress.Calculate();
    CalcFromSteelStress(stress.sigma);
    // a section without tension steel does not crack
    if (!(As >= 1e-8)) W = 0.0;
}

}  // namespace calc
