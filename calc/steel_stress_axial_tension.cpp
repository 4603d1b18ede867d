#include "calc/steel_stress_axial_tension.h"

namespace calc {

void CAxialTensionStress::Calculate() {
    // σss = Ns / As (JTG D62-2004 6.4.4).
    sigma = N / As;
}

}  // namespace calc
