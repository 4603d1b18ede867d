#include "calc/rect_ecc_design.h"

#include <cmath>
#include <cstring>

#include "calc/bar_count.h"

namespace calc {
namespace {

// Rectangular stress block of the concrete: β and the ultimate strain εcu
// by grade.
struct BlockConstants {
    const char* concrete;
    double beta;
    double epsCu;
};

constexpr BlockConstants kBlockConstants[] = {
    {"C15", 0.80, 0.0033},  {"C20", 0.80, 0.0033},  {"C25", 0.80, 0.0033},
    {"C30", 0.80, 0.0033},  {"C35", 0.80, 0.0033},  {"C40", 0.80, 0.0033},
    {"C45", 0.80, 0.0033},  {"C50", 0.80, 0.0033},  {"C55", 0.79, 0.00325},
    {"C60", 0.78, 0.0032},  {"C65", 0.77, 0.00315}, {"C70", 0.76, 0.0031},
    {"C75", 0.75, 0.00305}, {"C80", 0.74, 0.003},
};

// Bars rounded up from 0.99 of a bar.
constexpr double kBarRoundUp = 0.99;

}  // namespace

const char* CRectEccCompDesign::TypeText(int eccType) {
    if (eccType == 1) return "小偏心";
    if (eccType == 2) return "大偏心";
    return "大小偏心";
}

void CRectEccCompDesign::Calculate() {
    smallEccNotice = false;
    CalcEccentricity();
    Es = library.GetRebarEs(steelName);
    for (const BlockConstants& row : kBlockConstants) {
        if (concreteName == row.concrete) {
            beta = row.beta;
            epsCu = row.epsCu;
            break;
        }
    }
    CalcMaterials();
    if (given == 1) {
        CalcGivenCompSteel();
    } else if (mode == 1) {
        CalcSymmetric();
    } else {
        CalcLargeEcc();
        CalcSmallEcc();
        SelectAsymmetric();
        CalcBarCount();
    }
}

double CRectEccCompDesign::CentroidToTensionSteel() const {
    if (!IsTee()) return h / 2 - as;
    // Centroid of the web b over h and the flange overhang (b'f − b) over
    // h'f, measured from the compression edge.
    const double area = b * h + (bfPrime - b) * hfPrime;
    const double firstMoment = b * h * h / 2 + (bfPrime - b) * hfPrime * hfPrime / 2;
    return h - as - firstMoment / area;
}

void CRectEccCompDesign::CalcEccentricity() {
    e0 = M / N;
    h0 = h - as;
    h0Prime = h - asPrime;
    library.m_length = l;
    library.m_endRestraint = restraint;
    library.CalcEffectiveLength();
    l0 = library.m_l0;
    // Eccentricity amplification (JTG D62-2004, 5.3.10).
    zeta1 = 0.2 + 2.7 * e0 / h0;
    if (zeta1 > 1) zeta1 = 1;
    zeta2 = 1.15 - 0.01 * l0 / h;
    if (zeta2 > 1) zeta2 = 1;
    if (l0 / h > 5) {
        eta = 1 + 0.0007142857142857143 * (h0 / e0) * (l0 / h) * (l0 / h) * zeta1 * zeta2;
    } else {
        eta = 1;
    }
    e = eta * e0 + h / 2 - as;
}

void CRectEccCompDesign::CalcMaterials() {
    fcd = library.GetConcreteFcd(concreteName);
    ftd = library.GetConcreteFtd(concreteName);
    fsd = library.GetRebarFsd(steelName);
    fsdPrime = library.GetRebarFsdc(steelName);
    xib = library.GetXib(steelName, concreteName);
    // Minimum reinforcement ratio 0.45·ftd/fsd, not less than 0.2 %.
    rhoMin = ftd * 45 / fsd * 0.01;
    if (!(rhoMin > 0.002)) rhoMin = 0.002;
    const double grossArea = b * (h - hfPrime) + bfPrime * hfPrime;
    AsPrimeMin = rhoMin * grossArea;
}

double CRectEccCompDesign::CompressionWidth() const { return IsTee() ? bfPrime : b; }

double CRectEccCompDesign::CompSteelFromX(double xc) const {
    // (E1) moment about the tension steel.
    double sc = CompressionWidth() * xc * (h0 - xc / 2);
    if (xc > hfPrime) {
        sc = b * xc * (h0 - xc / 2) + (bfPrime - b) * hfPrime * (h0 - hfPrime / 2);
    }
    return (gamma0 * N * e - 1000 * fcd * sc) / fsdPrime * 0.001 / (h0 - asPrime);
}

double CRectEccCompDesign::TensionSteelFromX(double xc, double compSteel) const {
    // (E2) sum of forces.
    double ac = CompressionWidth() * xc;
    if (xc > hfPrime) ac = b * xc + (bfPrime - b) * hfPrime;
    return (1000 * (fcd * ac + fsdPrime * compSteel) - gamma0 * N) / fsd * 0.001;
}

double CRectEccCompDesign::XFromCompSteel(double compSteel) const {
    // (E4) moment about the tension steel solved for x.
    const double q = 2 * gamma0 * N * e - 2000 * fsdPrime * compSteel * (h0 - asPrime);
    double xc = h0 - std::sqrt(h0 * h0 - q * 0.001 / (fcd * CompressionWidth()));
    if (xc > hfPrime) {
        const double qWeb = q - 2000 * fcd * (bfPrime - b) * hfPrime * (h0 - hfPrime / 2);
        xc = h0 - std::sqrt(h0 * h0 - qWeb * 0.001 / (fcd * b));
    }
    return xc;
}

void CRectEccCompDesign::CalcLargeEcc() {
    x = xib * h0;
    AsMin = rhoMin * b * h0;
    AsPrimeL = CompSteelFromX(x);
    if (AsPrimeL > AsPrimeMin) {
        AsL = TensionSteelFromX(x, AsPrimeL);
        largeValid = AsL > AsMin;
        if (!largeValid) AsL = AsMin;
        return;
    }
    AsPrimeL = AsPrimeMin;
    x = XFromCompSteel(AsPrimeL);
    if (x < xib * h0) {
        largeValid = true;
        if (2 * asPrime < x) {
            AsL = TensionSteelFromX(x, AsPrimeL);
        } else {
            // The compression steel is not reached: design without it.
            x = XFromCompSteel(0);
            AsL = TensionSteelFromX(x, 0);
            if (AsL < 0) largeValid = false;
        }
    } else {
        // The minimum compression steel still leaves x at or above ξb·h0:
        // the trial fails; its tension steel in the comparison is the minimum.
        largeValid = false;
        AsL = AsMin;
    }
}

void CRectEccCompDesign::CalcSmallEcc() {
    AsMin = rhoMin * (b * (h - hfPrime) + bfPrime * hfPrime);
    if (h / 2 - asPrime < e0) {
        AsS = AsMin;
    } else {
        ePrime = h / 2 - e0 - asPrime;
        // Tension steel needed on the far side: moment about the compression
        // steel.
        double sf = b * h * (h0Prime - h / 2);
        if (IsTee()) sf += (bfPrime - b) * hfPrime * (hfPrime / 2 - asPrime);
        AsS = (gamma0 * N * ePrime - 1000 * fcd * sf) / (1000 * fsdPrime * (h0Prime - as));
        if (AsS < AsMin) AsS = AsMin;
    }
    SolveSmallEccCubic();
    smallValid = xS / h0 > xib;
}

void CRectEccCompDesign::SolveSmallEccCubic() {
    // Tension steel stress σs = Es·εcu·(β·h0/x − 1) in the moment equation
    // about the compression steel, multiplied by 2000·x.
    const double k = Es * epsCu * AsS * (h0 - asPrime);
    const double a3 = 1000 * fcd * b;
    const double a2 = -2000 * fcd * b * asPrime;
    double a1 = 2 * gamma0 * N * (e - h0 + asPrime) + 2000 * k;
    if (IsTee()) a1 += 2000 * fcd * (bfPrime - b) * hfPrime * (hfPrime / 2 - asPrime);
    const double a0 = -2000 * beta * h0 * k;
    xS = SolveCubic(a3, a2, a1, a0, 2 * h);
    sigmaS = 1000 * Es * epsCu * (beta * h0 / xS - 1);
    double ac = b * xS;
    if (IsTee()) ac += (bfPrime - b) * hfPrime;
    AsPrimeS = (gamma0 * N - 1000 * fcd * ac + sigmaS * AsS) / fsdPrime * 0.001;
}

double CRectEccCompDesign::SolveCubic(double a3, double a2, double a1, double a0, double X) {
    if (X <= 0) return 0;
    double xc = 0;
    double previous = a0;
    double first = 0;
    double last = 0;
    bool hasFirst = false;
    bool hasLast = false;
    for (long step = 0; step < kMaxCubicSteps; ++step) {
        xc += 0.01;
        const double f = ((a3 * xc + a2) * xc + a1) * xc + a0;
        if (!(xc < X)) break;
        if (previous * f < 0) {
            if (!hasFirst) {
                first = xc;
                hasFirst = true;
            } else {
                last = xc;
                hasLast = true;
            }
        }
        previous = f;
    }
    const double root = hasLast ? last : (hasFirst ? first : 0);
    return root > 0.01 ? root - 0.01 : root;
}

void CRectEccCompDesign::SelectAsymmetric() {
    // Of two equal values the small-trial one is taken.
    const double largerAs = AsL > AsS ? AsL : AsS;
    const double largerAsPrime = AsPrimeL > AsPrimeS ? AsPrimeL : AsPrimeS;
    if (largeValid && smallValid) {
        As = largerAs;
        AsPrime = largerAsPrime;
        type = 3;  // x stays that of the large trial
    } else if (largeValid) {
        As = AsL;
        AsPrime = AsPrimeL;
        type = 2;
    } else if (smallValid) {
        As = AsS;
        AsPrime = AsPrimeS;
        x = xS;
        type = 1;
    } else {
        As = largerAs;
        AsPrime = largerAsPrime;
        x = xS;
        type = 3;
    }
}

void CRectEccCompDesign::CalcSymmetric() {
    // Compression zone from the sum of forces with As = A's.
    x = gamma0 * N / (1000 * fcd * CompressionWidth());
    if (x > hfPrime) x = (gamma0 * N - 1000 * fcd * (bfPrime - b) * hfPrime) / (1000 * fcd * b);
    if (x / h0 > xib) {
        // Small eccentricity: ξ by the code's approximation for symmetric
        // reinforcement.
        xi = xib + (gamma0 * N - 1000 * xib * fcd * b * h0) /
                       ((gamma0 * N * e - 430 * fcd * b * h0 * h0) / ((beta - xib) * (h0 - asPrime)) +
                        1000 * fcd * b * h0);
        x = xi * h0;
        As = (gamma0 * N * e - 1000 * fcd * b * h0 * h0 * xi * (1 - 0.5 * xi)) /
             (1000 * fsdPrime * (h0 - asPrime));
        AsPrime = As;
        type = 1;
    } else {
        if (x < 2 * asPrime) {
            // The compression steel is not reached: moment about it, with the
            // force at e's = η·e0 − h/2 + a's from the compression steel.
            const double esPrime = eta * e0 - h / 2 + asPrime;
            AsPrime = gamma0 * N * esPrime / (1000 * fsd * (h0 - asPrime));
        } else {
            AsPrime = CompSteelFromX(x);
        }
        As = AsPrime;
        type = 2;
    }
    CalcBarCount();
}

void CRectEccCompDesign::DesignGivenAsSmallEcc() {
    smallEccNotice = true;
    CalcSmallEcc();
    As = AsS;
    AsPrime = AsPrimeS;
    x = xS;
    type = 1;
    CalcBarCount();
}

void CRectEccCompDesign::CalcGivenCompSteel() {
    // e0 and η are those of CalcEccentricity, which has just run.
    if (eta * e0 <= 0.3 * h0) {
        DesignGivenAsSmallEcc();
        return;
    }
    x = XFromCompSteel(AsPrime);
    if (x > xib * h0) {
        DesignGivenAsSmallEcc();
        return;
    }
    if (x <= 2 * asPrime) {
        x = XFromCompSteel(0);
        As = TensionSteelFromX(x, 0);
    } else {
        As = TensionSteelFromX(x, AsPrime);
    }
    type = 2;
    // A's and its bar count stay as the owner gave them.
    n = BarCount(As, BarArea(d), kBarRoundUp);
}

void CRectEccCompDesign::CalcBarCount() {
    n = BarCount(As, BarArea(d), kBarRoundUp);
    nPrime = BarCount(AsPrime, BarArea(dPrime), kBarRoundUp);
}

}  // namespace calc
