#pragma once
// How an interaction curve is put together from pieces: each piece a
// continuous function of its own parameter s from 0 to 1, piece k taking
// the curve's parameter t from k to k + 1, each piece starting where the
// one before ends. Used by the rectangular and the circular curves.

#include <functional>
#include <vector>

#include "calc/section_capacity.h"

namespace calc {

struct CurvePiece {
    // Nu, Mu and x at s in [0, 1]; t is set by the curve.
    std::function<CapacityPoint(double s)> at;
    // Values of s in (0, 1) where the piece bends; sampled at each.
    std::vector<double> bends;
    // Samples between two bends; 1 for a straight piece.
    int steps = 1;
};

// The curve's points and at(t) from its pieces; a sample equal to the one
// before it (a piece of no length) is left out.
void SetCurvePieces(InteractionCurve& curve, std::vector<CurvePiece> pieces);

// The root of a function that changes sign between lo and hi, by bisection
// down to the resolution of the numbers.
double BisectRoot(const std::function<double(double)>& f, double lo, double hi);

// The axial cap 0.9·φ·(fcd·A + f′sd·As,total) of 5.3.1, kN; A less the
// steel when the steel exceeds 3 % of the section; NaN without a φ > 0.
double AxialCap(double phi, double fcd, double fsdPrime, double area, double steel);

// The share of a whole piece from a to b at which v lies.
inline double ShareOf(double v, double a, double b) {
    return b > a ? (v - a) / (b - a) : 0.0;
}

}  // namespace calc
