#pragma once
// The ultimate capacity of a section under an axial force and a bending
// moment, by the code's rules for eccentric members (JTG D62-2004 5.3):
// the equivalent rectangular stress block of height x = β·xc over the
// compression zone at fcd, each layer of steel at the stress its strain at
// the section gives, σsi = εcu·Es·(β·h0i/x − 1), limited to fsd in tension
// and f′sd in compression; the circular section by the coefficients A, B,
// C, D of its ring of bars. Pure functions of the section, its steel and
// its materials: no dialog state.
//
// Signs: N positive in compression; M about the section's mid-height h/2
// (the reference of the calculators' e = η·e0 + h/2 − as), positive when it
// compresses the top (the flange b′f side, where A′s lies). Units: kN,
// kN·m, m, m², MPa.

#include <limits>
#include <optional>
#include <vector>

#include "calc/check.h"

namespace calc {

// A rectangular, T or I section: the web b over the height h, a compression
// flange b′f × h′f at the top and a tension flange bf × hf at the bottom. A
// rectangle has b′f = bf = b and h′f = hf = 0.
struct RectSection {
    double b = 0;
    double h = 0;
    double bfPrime = 0;
    double hfPrime = 0;
    double bf = 0;
    double hf = 0;
};

// Two layers of steel: As at as from the bottom edge, A′s at a′s from the top edge.
struct RectSteel {
    double As = 0;
    double as = 0;
    double AsPrime = 0;
    double asPrime = 0;
};

struct SectionMaterials {
    double fcd = 0;       // MPa
    double fsd = 0;       // MPa, tension
    double fsdPrime = 0;  // MPa, compression
    double Es = 0;        // MPa
    double epsCu = 0.0033;
    double beta = 0.8;
    double xib = 0;       // ξb of the concrete and steel
};

struct CapacityPoint {
    double x = 0;   // the parameter of the point: block height x (m) or, for a circle, ξ
    double Nu = 0;  // kN
    double Mu = 0;  // kN·m
};

struct InteractionCurve {
    std::vector<CapacityPoint> points;  // from pure tension to pure compression, M ≥ 0 branch
    CapacityPoint pureTension;          // all steel at fsd
    CapacityPoint pureBending;          // N = 0
    CapacityPoint balanced;             // ξ = ξb (not set for a circle)
    CapacityPoint pureCompression;      // the whole section at fcd, all steel at f′sd
    // The code's cap of the axial capacity, 0.9·φ·(fcd·A + f′sd·A′s,total)
    // (5.3.1) with the member's φ; NaN when no φ is given.
    double axialCap = std::numeric_limits<double>::quiet_NaN();
};

// The capacity of a rectangular, T or I section at a block height x > 0.
CapacityPoint RectCapacityAt(const RectSection& section, const RectSteel& steel,
                             const SectionMaterials& materials, double x);
// The curve of the section; phi ≤ 0 or NaN: no axial cap.
InteractionCurve RectInteractionCurve(const RectSection& section, const RectSteel& steel,
                                      const SectionMaterials& materials, double phi);

// The coefficients of the circular section at a relative compression-zone
// height ξ, for a ring of bars at g·r (g = (r − as)/r): Nu = A·r²·fcd +
// C·ρ·r²·f′sd, Mu = B·r³·fcd + D·ρ·g·r³·f′sd (JTG D62-2004 5.3.8).
struct CircularCoefficients {
    double A = 0;
    double B = 0;
    double C = 0;
    double D = 0;
};
CircularCoefficients CircularSectionCoefficients(double xi, double g, double fsdPrime, double fsd,
                                                 double Es);

// A circular section of radius r with a ring of steel As at as from the surface.
struct CircSection {
    double r = 0;
    double as = 0;
    double As = 0;
};
CapacityPoint CircCapacityAt(const CircSection& section, const SectionMaterials& materials, double xi);
InteractionCurve CircInteractionCurve(const CircSection& section, const SectionMaterials& materials,
                                      double phi);

// Where the ray from the origin through (N, M) meets the curve: the
// capacity at the eccentricity e = M/N (for N ≤ 0 the tension side). No
// value when the ray does not meet it.
std::optional<CapacityPoint> CapacityOnRay(const InteractionCurve& curve, double N, double M);

// The design point (γ0·Nd, γ0·Nd·η·e0) against the curve: the ratio of the
// point's distance from the origin to that of the capacity on its ray (≤ 1
// inside or on the curve); check key "nm".
struct DesignPointCheck {
    double N = 0;
    double M = 0;
    std::optional<CapacityPoint> capacity;
    double ratio = std::numeric_limits<double>::quiet_NaN();
    Check check;
};
DesignPointCheck CheckDesignPoint(const InteractionCurve& curve, double N, double M);

}  // namespace calc
