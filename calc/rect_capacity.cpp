// The capacity of a rectangular, T or I section (JTG D62-2004 5.3.4–5.3.6,
// 5.4.2) and its interaction curve.
#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/capacity_curve.h"
#include "calc/section_capacity.h"

namespace calc {
namespace {

// MPa·m² to kN.
constexpr double kKiloNewton = 1000.0;
// Samples between two bends of a curved piece.
constexpr int kSteps = 12;

struct Strip {
    double top;     // depth of its upper edge, m
    double bottom;  // depth of its lower edge, m
    double width;   // m
};

// The concrete of the section as three strips from the top: the compression
// flange, the web and the tension flange; a flange thicker than the section
// is cut to it.
struct Strips {
    Strip strip[3];
};

Strips StripsOf(const RectSection& section) {
    const double h = section.h;
    const double topFlange = std::clamp(section.hfPrime, 0.0, h);
    const double bottomFlange = std::clamp(section.hf, 0.0, h - topFlange);
    return {{{0.0, topFlange, section.bfPrime},
             {topFlange, h - bottomFlange, section.b},
             {h - bottomFlange, h, section.bf}}};
}

// Force (MPa·m²) and moment about mid-height (MPa·m³) of the concrete from
// the top down to the depth c, at fcd.
struct Resultant {
    double force = 0;
    double moment = 0;
};

Resultant ConcreteTo(const RectSection& section, double fcd, double c) {
    Resultant block;
    for (const Strip& strip : StripsOf(section).strip) {
        const double bottom = std::min(strip.bottom, c);
        if (!(bottom > strip.top)) continue;
        const double force = fcd * strip.width * (bottom - strip.top);
        block.force += force;
        block.moment += force * (section.h / 2 - (strip.top + bottom) / 2);
    }
    return block;
}

// The stress of a layer at the depth d for the block height x, tension
// positive: σ = εcu·Es·(β·d/x − 1) within −f′sd … fsd. At x = 0 the limit of
// a vanishing block: tension, but for a bar on the edge itself.
double SteelStress(const SectionMaterials& materials, double d, double x) {
    const double ratio = x > 0 ? d / x : (d > 0 ? std::numeric_limits<double>::infinity() : 0.0);
    const double sigma = materials.epsCu * materials.Es * (materials.beta * ratio - 1);
    return std::clamp(sigma, -materials.fsdPrime, materials.fsd);
}

// The block height at which a layer at the depth d reaches the stress σ
// (tension positive); infinite where the strain never gives it.
double BlockHeightForStress(const SectionMaterials& materials, double d, double sigma) {
    const double share = 1 + sigma / (materials.epsCu * materials.Es);
    return share > 0 ? materials.beta * d / share : std::numeric_limits<double>::infinity();
}

// The straight piece from a to b at s, exactly a at 0 and b at 1.
CapacityPoint Between(const CapacityPoint& a, const CapacityPoint& b, double s) {
    return {0.0, (1 - s) * a.x + s * b.x, (1 - s) * a.Nu + s * b.Nu, (1 - s) * a.Mu + s * b.Mu};
}

CurvePiece StraightPiece(const CapacityPoint& a, const CapacityPoint& b) {
    return {[a, b](double s) { return Between(a, b, s); }, {}, 1};
}

}  // namespace

CapacityPoint RectCapacityAt(const RectSection& section, const RectSteel& steel,
                             const SectionMaterials& materials, double x) {
    const double h = section.h;
    const double h0 = h - steel.as;
    const Resultant concrete = ConcreteTo(section, materials.fcd, std::min(x, h));
    const double sigma = SteelStress(materials, h0, x);
    const double sigmaPrime = SteelStress(materials, steel.asPrime, x);
    // Compression positive: a layer in tension pulls.
    const double force = concrete.force - sigma * steel.As - sigmaPrime * steel.AsPrime;
    const double moment = concrete.moment - sigma * steel.As * (h / 2 - h0) -
                          sigmaPrime * steel.AsPrime * (h / 2 - steel.asPrime);
    return {0.0, x, kKiloNewton * force, kKiloNewton * moment};
}

InteractionCurve RectInteractionCurve(const RectSection& section, const RectSteel& steel,
                                      const SectionMaterials& materials, double phi) {
    InteractionCurve curve;
    const bool flanged =
        (section.bfPrime != section.b && section.hfPrime > 0 && section.hfPrime < section.h) ||
        (section.bf != section.b && section.hf > 0);
    curve.clause = flanged ? "JTG D62-2004 5.3.6" : "JTG D62-2004 5.3.5";
    const double h = section.h;
    const double h0 = h - steel.as;
    const double fsd = materials.fsd;
    const double fsdPrime = materials.fsdPrime;
    const double allSteel = steel.As + steel.AsPrime;

    // The ends: all steel at fsd; the whole section at fcd and all steel at f′sd.
    CapacityPoint tension{
        0.0, 0.0, -kKiloNewton * fsd * allSteel,
        kKiloNewton * fsd *
            (steel.As * (h / 2 - steel.as) - steel.AsPrime * (h / 2 - steel.asPrime))};
    const Resultant whole = ConcreteTo(section, materials.fcd, h);
    // The strain gives every layer its f′sd once the block reaches below the
    // depth at which the tension steel yields in compression.
    double xEnd = std::max(h, BlockHeightForStress(materials, h0, -fsdPrime));
    if (!std::isfinite(xEnd)) xEnd = 100 * h;  // the strain never gives f′sd: a chord to the end
    CapacityPoint compression{
        0.0, xEnd, kKiloNewton * (whole.force + fsdPrime * allSteel),
        kKiloNewton * (whole.moment + fsdPrime * (steel.AsPrime * (h / 2 - steel.asPrime) -
                                                  steel.As * (h / 2 - steel.as)))};

    const RectSteel withoutCompSteel{steel.As, steel.as, 0.0, steel.asPrime};
    const auto with = [=](double x) { return RectCapacityAt(section, steel, materials, x); };
    const auto without = [=](double x) {
        return RectCapacityAt(section, withoutCompSteel, materials, x);
    };
    // Below x = 2·a′s the compression steel counts only by the moments about
    // it (5.3.5) or not at all: a rule of large eccentricity, so it ends at
    // ξb·h0 where 2·a′s lies beyond (a shallow section). Without a ξb of the
    // code, where the strain gives As its fsd.
    const double xLarge =
        materials.xib > 0 ? materials.xib * h0 : BlockHeightForStress(materials, h0, fsd);
    const double xLimit = std::clamp(std::min(2 * steel.asPrime, xLarge), 0.0, xEnd);

    // The depths where a piece bends: the flanges' edges, the bottom of the
    // section, ξb·h0, and where each layer yields or changes sign.
    std::vector<double> bendHeights = {section.hfPrime, h - section.hf, h, materials.xib * h0};
    for (const double d : {h0, steel.asPrime}) {
        bendHeights.push_back(BlockHeightForStress(materials, d, fsd));
        bendHeights.push_back(BlockHeightForStress(materials, d, 0.0));
        bendHeights.push_back(BlockHeightForStress(materials, d, -fsdPrime));
    }
    const auto bendsWithin = [&bendHeights](double lo, double hi) {
        std::vector<double> bends;
        for (const double x : bendHeights) {
            if (x > lo && x < hi) bends.push_back(ShareOf(x, lo, hi));
        }
        return bends;
    };
    const auto curvedPiece = [&](auto capacity, double lo, double hi) {
        return CurvePiece{[capacity, lo, hi](double s) { return capacity(lo + s * (hi - lo)); },
                          bendsWithin(lo, hi), kSteps};
    };

    std::vector<CurvePiece> pieces;
    // Near pure tension with As > A′s the branch lies at M > 0: the moments
    // about As (A′s at fsd, As less stressed) bring it to M = 0 (5.4.2).
    const double leverAs = h / 2 - steel.as;
    if (tension.Mu > 0 && leverAs > 0) {
        CapacityPoint start = tension;
        start.Nu += tension.Mu / leverAs;
        start.Mu = 0;
        pieces.push_back(StraightPiece(start, tension));
    } else {
        pieces.push_back(StraightPiece(tension, tension));
    }
    // A′s from fsd in tension to no stress, the moments about it fixed; then
    // the section without it up to 2·a′s; then A′s taken up at 2·a′s, the
    // moments about it again fixed; then both layers by strain.
    pieces.push_back(StraightPiece(tension, without(0.0)));
    pieces.push_back(curvedPiece(without, 0.0, xLimit));
    pieces.push_back(StraightPiece(without(xLimit), with(xLimit)));
    pieces.push_back(curvedPiece(with, xLimit, xEnd));
    pieces.push_back(StraightPiece(with(xEnd), compression));
    // Near pure compression with A′s > As (or a flange at the top) the
    // branch lies at M > 0: the moments about A′s (5.3.5, the far side
    // steel at f′sd) bring it to M = 0.
    const double leverAsPrime = h / 2 - steel.asPrime;
    if (compression.Mu > 0 && leverAsPrime > 0) {
        CapacityPoint end = compression;
        end.Nu -= compression.Mu / leverAsPrime;
        end.Mu = 0;
        pieces.push_back(StraightPiece(compression, end));
    }
    SetCurvePieces(curve, std::move(pieces));

    curve.pureTension = tension;
    curve.pureTension.t = 1.0;
    curve.pureCompression = compression;
    curve.pureCompression.t = 6.0;
    curve.pureBending =
        CapacityAtAxialForce(curve, 0.0)
            .value_or(CapacityPoint{kNoCapacity, kNoCapacity, kNoCapacity, kNoCapacity});
    // ξb·h0 lies at or above the end of the rule of 2·a′s: both layers by strain.
    const double xBalanced = materials.xib * h0;
    if (materials.xib > 0 && xBalanced > 0) {
        curve.balanced = with(xBalanced);
        curve.balanced.t = 4.0 + ShareOf(std::min(xBalanced, xEnd), xLimit, xEnd);
    } else {
        curve.balanced = {kNoCapacity, kNoCapacity, kNoCapacity, kNoCapacity};
    }
    double area = 0;
    for (const Strip& strip : StripsOf(section).strip)
        area += strip.width * (strip.bottom - strip.top);
    curve.axialCap = AxialCap(phi, materials.fcd, fsdPrime, area, allSteel);
    return curve;
}

}  // namespace calc
