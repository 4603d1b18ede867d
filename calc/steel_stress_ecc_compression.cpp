#include "calc/steel_stress_ecc_compression.h"

#include "calc/code_threshold.h"

namespace calc {

void CEccCompressionStress::Calculate() {
    h0 = h - as;
    // The flange counts with at most 0.2·h0.
    if (0.2 * h0 < hf) hf = 0.2 * h0;
    gammaF = (bf - b) * hf / (b * h0);
    e0 = M / N;
    // Amplifier of the eccentricity; 1 for l0/h up to 14.
    etaS = 1.0 + 0.00025 * h0 / e0 * (l0 / h) * (l0 / h);
    if (AtMost(l0 / h, 14.0)) etaS = 1.0;
    es = etaS * e0 + ys;
    // Lever arm of the tension steel.
    z = h0 * (0.87 - 0.12 * (1.0 - gammaF) * (h0 / es) * (h0 / es));
    // σss = Ns·(es − z) / (As·z) (JTG D62-2004 6.4.4).
    sigma = N * (es - z) / (As * z);
}

}  // namespace calc
