#include "calc/steel_stress_ecc_tension.h"

namespace calc {

void CEccTensionStress::Calculate() {
    h0 = h - as;
    // Eccentricity of the axial force from the steel on the far side.
    esPrime = M / N + h / 2.0 - asPrime;
    // σss = Ns·e's / (As·(h0 − a's)) (JTG D62-2004 6.4.4).
    sigma = N * esPrime / (As * (h0 - asPrime));
}

}  // namespace calc
