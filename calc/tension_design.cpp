#include "calc/tension_design.h"

#include <cmath>

#include "calc/bar_count.h"

namespace calc {
namespace {

// Bars of diameter d (mm) for an area (m²): area/(π·d²/4·10⁻⁶) + 0.99, truncated.
std::optional<int> Bars(double area, double d) {
    return TruncateToInt(area * 4000000.0 / (d * d) * 0.3183098861837907 + 0.99);
}

}  // namespace

CTensionDesign::CTensionDesign() : steel("HRB335") {}

void CTensionDesign::SetCompBarCount(int count) {
    Asc = count * dc * dc * 7.853981633974475e-7;
}

void CTensionDesign::Design() {
    e0 = Md / Nd;
    h0 = h - as;
    h0c = h - asc;
    e = h / 2 - e0 - as;
    ec = h / 2 + e0 - asc;
    xib = library.GetXib(steel, concrete);
    ftd = library.GetConcreteFtd(concrete);
    fsd = library.GetRebarFsd(steel);
    // minimum ratio: 45·ftd/fsd %, not below 0.2 %
    rhoMin = 45 * ftd / fsd * 0.01;
    if (!(rhoMin > 0.002)) rhoMin = 0.002;
    AscMin = rhoMin * b * h;
    fcd = library.GetConcreteFcd(concrete);
    fsdc = library.GetRebarFsdc(steel);

    if (kind == kAxial) {
        CalcAxial();
    } else if (givenAsc == kAscGiven) {
        CalcGivenCompSteel();
    } else if (arrangement == kSymmetric) {
        CalcSymmetric();
    } else if (h / 2 - as > e0) {
        CalcSmallEccentricity();
    } else {
        CalcLargeEccentricity();
    }
    CalcBarCounts();
}

void CTensionDesign::CalcAxial() {
    // axial tension: the steel alone carries γ0·Nd
    type = kAxialTension;
    As = gamma0 * Nd / fsd * 0.001;
    Asc = 0;
    x = 0;
}

void CTensionDesign::CalcGivenCompSteel() {
    if (h / 2 - as > e0) {
        // small eccentricity: Nd between the two steels, moments about A's
        type = kSmallEccentricity;
        As = SmallEccAs();
        x = h;
    } else {
        // large eccentricity: Nd outside the tension steel
        type = kLargeEccentricity;
        e = e0 - h / 2 + as;
        // x from the moments about As with the given A's
        x = h0 - std::sqrt(h0 * h0 - (2 * e * gamma0 * Nd - 2000 * fsdc * Asc * (h0 - asc)) /
                                         fcd / b * 0.001);
        if (x > 2 * asc) {
            As = LargeEccAs(Asc);
        } else {
            // the compression steel is ignored
            x = h0 - std::sqrt(h0 * h0 - 2 * e * gamma0 * Nd / fcd / b * 0.001);
            As = (x * fcd * b * 1000 + gamma0 * Nd) / fsd * 0.001;
        }
    }
    AsMin = TensionSteelMin();
    if (Asc < AscMin) Asc = AscMin;
    if (As < AsMin) As = AsMin;
}

void CTensionDesign::CalcSymmetric() {
    if (h / 2 - as > e0) {
        type = kSmallEccentricity;
        Asc = SmallEccAsc();
        As = SmallEccAs();
        x = h;
    } else {
        type = kLargeEccentricity;
        e = e0 - h / 2 + as;
        x = xib * h0;
        AsMin = TensionSteelMin();
        Asc = LargeEccAsc();
        if (Asc < AscMin) Asc = AscMin;
        As = LargeEccAs(Asc);
        if (As < AsMin) As = AsMin;
    }
    // symmetric: both take the larger area
    const double larger = As > Asc ? As : Asc;
    As = larger;
    Asc = larger;
    AsMin = TensionSteelMin();
    if (Asc < AscMin) Asc = AscMin;
    if (As < AsMin) As = AsMin;
}

void CTensionDesign::CalcSmallEccentricity() {
    // no minimum applies here
    type = kSmallEccentricity;
    Asc = SmallEccAsc();
    As = SmallEccAs();
    x = h;
}

void CTensionDesign::CalcLargeEccentricity() {
    type = kLargeEccentricity;
    e = e0 - h / 2 + as;
    x = xib * h0;
    AsMin = TensionSteelMin();
    Asc = LargeEccAsc();
    if (Asc < AscMin) Asc = AscMin;
    As = LargeEccAs(Asc);
    if (As < AsMin) As = AsMin;
}

void CTensionDesign::CalcBarCounts() {
    nt = Bars(As, dt);
    nc = Bars(Asc, dc);
}

double CTensionDesign::TensionSteelMin() const {
    return type == kSmallEccentricity ? rhoMin * b * h : rhoMin * b * (h - as);
}

double CTensionDesign::SmallEccAsc() const {
    // A's = γ0·Nd·e / (fsd·(h0 − a's))
    return e * gamma0 * Nd / ((h0 - asc) * fsd * 1000);
}

double CTensionDesign::SmallEccAs() const {
    // As = γ0·Nd·e' / (fsd·(h'0 − as))
    return ec * gamma0 * Nd / ((h0c - as) * fsd * 1000);
}

double CTensionDesign::LargeEccAsc() const {
    // γ0·Nd·e = fcd·b·x·(h0 − x/2) + f'sd·A's·(h0 − a's)
    return (e * gamma0 * Nd - x * (h0 - x / 2) * fcd * b * 1000) / fsdc * 0.001 / (h0 - asc);
}

double CTensionDesign::LargeEccAs(double compSteel) const {
    // fsd·As = γ0·Nd + fcd·b·x + f'sd·A's
    return ((x * fcd * b + fsdc * compSteel) * 1000 + gamma0 * Nd) / fsd * 0.001;
}

}  // namespace calc
