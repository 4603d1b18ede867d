#include "calc/steel_stress_flexural.h"

namespace calc {

void CFlexuralStress::Calculate() {
    // σss = Ms / (0.87·As·h0) (JTG D62-2004 6.4.4); the constant is 1/0.87.
    sigma = M * 1.1494252873563218 / As / h0;
}

}  // namespace calc
