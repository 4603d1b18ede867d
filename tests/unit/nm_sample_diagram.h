#pragma once
// Interaction diagrams to draw in the tests, with a curve worked out here by
// the rectangular stress block (not by the capacity functions of calc/, so
// that the drawing is tested on its own): a 0.5 m × 0.8 m column of C30
// (fcd = 13.8 MPa) with As = A′s = 0.0025 m² of HRB400 (fsd = f′sd =
// 330 MPa, Es = 2.0e5 MPa) at as = a′s = 0.045 m, ξb = 0.53. Its pure
// compression is 7170 kN, pure tension −1650 kN, the balanced point about
// (1138 kN·m, 2760 kN).

#include <algorithm>
#include <cmath>
#include <string>

#include "dialogs/interaction_diagram.h"

namespace nm_sample {

struct Column {
    double b = 0.5, h = 0.8, as = 0.045, asPrime = 0.045;
    double As = 0.0025, AsPrime = 0.0025;
    double fcd = 13.8, fsd = 330, fsdPrime = 330, Es = 2.0e5, epsCu = 0.0033, beta = 0.8;
    double xib = 0.53;
};

// A point of the curve at block height x, its parameter the same.
inline calc::CapacityPoint Point(double x, double Nu, double Mu) {
    calc::CapacityPoint point;
    point.t = x;
    point.x = x;
    point.Nu = Nu;
    point.Mu = Mu;
    return point;
}

// The capacity (kN, kN·m about mid-height) at a block height x (m).
inline calc::CapacityPoint CapacityAt(const Column& c, double x) {
    const double h0 = c.h - c.as;
    const double sigmaS = std::clamp(c.epsCu * c.Es * (c.beta * h0 / x - 1), -c.fsdPrime, c.fsd);
    const double sigmaSPrime =
        std::clamp(c.epsCu * c.Es * (1 - c.beta * c.asPrime / x), -c.fsd, c.fsdPrime);
    const double block = std::min(x, c.h);
    const double concrete = c.fcd * c.b * block;
    const double Nu = concrete + sigmaSPrime * c.AsPrime - sigmaS * c.As;
    const double Mu = concrete * (c.h / 2 - block / 2) + sigmaSPrime * c.AsPrime * (c.h / 2 - c.asPrime) +
                      sigmaS * c.As * (c.h / 2 - c.as);
    return Point(x, Nu * 1000, Mu * 1000);
}

inline calc::InteractionCurve Curve(const Column& c = {}, double phi = 0.95) {
    calc::InteractionCurve curve;
    for (int i = 1; i <= 60; ++i) curve.points.push_back(CapacityAt(c, c.h * 1.25 * i / 60));
    curve.pureTension = Point(0, -(c.As + c.AsPrime) * c.fsd * 1000,
                              (c.As * (c.h / 2 - c.as) - c.AsPrime * (c.h / 2 - c.asPrime)) * c.fsd * 1000);
    curve.pureCompression = Point(c.h, (c.fcd * c.b * c.h + c.fsdPrime * (c.As + c.AsPrime)) * 1000, 0);
    curve.balanced = CapacityAt(c, c.xib * (c.h - c.as));
    // Pure bending: N = 0, by halving the interval of x.
    double low = 1e-4, high = c.h;
    for (int i = 0; i < 60; ++i) {
        const double mid = (low + high) / 2;
        (CapacityAt(c, mid).Nu > 0 ? high : low) = mid;
    }
    curve.pureBending = CapacityAt(c, (low + high) / 2);
    curve.pureBending.Nu = 0;
    if (phi > 0) curve.axialCap = 0.9 * phi * curve.pureCompression.Nu;
    return curve;
}

inline dialogs::DiagramPoint Point(const std::string& name, double N, double M, double ratio,
                                   calc::CheckStatus status, bool governing) {
    dialogs::DiagramPoint point;
    point.name = name;
    point.N = N;
    point.M = M;
    point.ratio = ratio;
    point.status = status;
    point.governing = governing;
    return point;
}

// One design load that holds, and the crack check's load.
inline dialogs::InteractionDiagram OneLoad() {
    dialogs::InteractionDiagram diagram;
    diagram.curve = Curve();
    diagram.designPoints.push_back(Point("设计荷载", 2500, 900, 0.84, calc::CheckStatus::Ok, true));
    diagram.crackPoint = Point("短期效应组合", 1800, 560, std::nan(""), calc::CheckStatus::Ok, false);
    diagram.steelNote = "As = 0.0025 m², A′s = 0.0025 m²";
    return diagram;
}

// Three combinations, the governing one outside the curve.
inline dialogs::InteractionDiagram ThreeLoads() {
    dialogs::InteractionDiagram diagram = OneLoad();
    diagram.designPoints = {
        Point("组合1", 2500, 900, 0.84, calc::CheckStatus::Ok, false),
        Point("组合2", 900, 700, 0.71, calc::CheckStatus::Ok, false),
        Point("组合3", 3400, 1250, 1.12, calc::CheckStatus::Fail, true),
    };
    return diagram;
}

// A tension member: loads under the M axis, no cap.
inline dialogs::InteractionDiagram TensionLoad() {
    dialogs::InteractionDiagram diagram;
    diagram.curve = Curve({}, 0);
    diagram.designPoints.push_back(Point("设计荷载", -900, 120, 0.62, calc::CheckStatus::Ok, true));
    diagram.steelNote = "As = 0.0025 m², A′s = 0.0025 m²";
    return diagram;
}

}  // namespace nm_sample
