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
    sigmaSs = stress.sigma;
    CalcLongTermFactor();
    CalcReinfRatio();
    // σss is in kPa; a section without tension steel does not crack.
    W = As >= 1e-8 ? CrackWidth(sigmaSs * 0.001) : 0.0;
}

}  // namespace calc
