// The capacity of a section under N and M and its interaction curve: hand
// computations of single points, the ends of the curve, the code's rule for
// x < 2·a′s, the ray and the check, pure bending against the flexural
// calculator, and round trips through the eccentric-compression designs.
#include "calc/section_capacity.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "calc/circ_ecc_design.h"
#include "calc/flexural_design.h"
#include "calc/rect_ecc_design.h"
#include "calc/tension_design.h"

namespace {

using calc::CapacityPoint;
using calc::CCircEccCompDesign;
using calc::CheckStatus;
using calc::CircSection;
using calc::CRectEccCompDesign;
using calc::InteractionCurve;
using calc::RectSection;
using calc::RectSteel;
using calc::SectionMaterials;

constexpr double kPi = 3.141592653589793;

// C30 with HRB335: fcd 13.8, fsd = f′sd = 280, Es 2·10⁵, ξb 0.56.
SectionMaterials C30Hrb335() {
    return {13.8, 280, 280, 2e5, 0.0033, 0.8, 0.56};
}
// C40 with HRB400: fcd 18.4, fsd = f′sd = 330, ξb 0.53.
SectionMaterials C40Hrb400() {
    return {18.4, 330, 330, 2e5, 0.0033, 0.8, 0.53};
}

RectSection Rectangle(double b, double h) {
    return {b, h, b, 0, b, 0};
}

// --- single points by hand ---------------------------------------------------

TEST(SectionCapacity, RectangleAtTheBalancedHeightByHand) {
    // b × h = 0.4 × 0.6, as = a′s = 0.05, h0 = 0.55, As = 0.003, A′s = 0.0015.
    // x = ξb·h0 = 0.56·0.55 = 0.308.
    // σs  = 0.0033·2e5·(0.8·0.55/0.308 − 1) = 282.9 MPa → fsd = 280 (tension)
    // σ′s = 0.0033·2e5·(0.8·0.05/0.308 − 1) = −574 MPa → f′sd = 280 (compression)
    // Nu = 13.8·0.4·0.308 + 280·0.0015 − 280·0.003 = 1.70016 + 0.42 − 0.84
    //    = 1.28016 MN = 1280.16 kN
    // Mu about h/2 = 1700.16·(0.3 − 0.154) + 420·(0.3 − 0.05) + 840·(0.3 − 0.05)
    //    = 248.22336 + 105 + 210 = 563.22336 kN·m
    const RectSteel steel{0.003, 0.05, 0.0015, 0.05};
    const CapacityPoint point =
        calc::RectCapacityAt(Rectangle(0.4, 0.6), steel, C30Hrb335(), 0.308);
    EXPECT_NEAR(point.Nu, 1280.16, 1e-9);
    EXPECT_NEAR(point.Mu, 563.22336, 1e-9);
    // The curve's balanced point is that point.
    const InteractionCurve curve =
        calc::RectInteractionCurve(Rectangle(0.4, 0.6), steel, C30Hrb335(), 0);
    EXPECT_NEAR(curve.balanced.Nu, 1280.16, 1e-9);
    EXPECT_NEAR(curve.balanced.Mu, 563.22336, 1e-9);
    EXPECT_NEAR(curve.balanced.x, 0.308, 1e-12);
}

TEST(SectionCapacity, TeeWithTheBlockBelowTheFlangeByHand) {
    // b = 0.3, h = 0.8, b′f × h′f = 1.2 × 0.12, as = 0.06, a′s = 0.04,
    // As = 0.004, A′s = 0.001, C40 / HRB400; x = 0.25 > h′f, h0 = 0.74.
    // σs  = 660·(0.8·0.74/0.25 − 1) = 903 MPa → 330 (tension)
    // σ′s = 660·(0.8·0.04/0.25 − 1) = −576 MPa → 330 (compression)
    // concrete: flange 1.2·0.12 = 0.144 m² at depth 0.06,
    //           web 0.3·(0.25 − 0.12) = 0.039 m² at depth 0.185
    //   C  = 18.4·0.183 = 3.3672 MN
    //   Mc = 18.4·(0.144·0.34 + 0.039·0.215) = 1.055148 MN·m about h/2 = 0.4
    // Nu = 3367.2 + 330 − 1320 = 2377.2 kN
    // Mu = 1055.148 + 330·0.36 + 1320·0.34 = 1055.148 + 118.8 + 448.8 = 1622.748 kN·m
    const RectSection tee{0.3, 0.8, 1.2, 0.12, 0.3, 0};
    const RectSteel steel{0.004, 0.06, 0.001, 0.04};
    const CapacityPoint point = calc::RectCapacityAt(tee, steel, C40Hrb400(), 0.25);
    EXPECT_NEAR(point.Nu, 2377.2, 1e-9);
    EXPECT_NEAR(point.Mu, 1622.748, 1e-9);
}

TEST(SectionCapacity, CircleAtAChosenXiByHand) {
    // r = 0.6, as = 0.06: g = 0.9; HRB335 (280, 2e5), C30 (13.8); ξ = 0.7, so
    // the block factor is 0.8.
    // θ1 = acos(1 − 2·0.8·0.7) = acos(−0.12) = 1.691086
    // A = (2θ1 − sin 2θ1)/2 = 1.810219, B = (2/3)·sin³θ1 = 0.652319
    // t = 2·0.7/(0.0033·0.9) = 471.3805, u = 1 − 1.4 = −0.4, v = u/g = −0.444444
    // θ2 = acos(v + t·280/2e5) = acos(0.215488) = 1.353605
    // θ3 = acos(v − t·280/2e5) = acos(−1.104) → π (all the tension steel yields)
    // w = 1/(2ξ + g·cos θ2 − 1) = 1/0.593939 = 1.683673
    // C = θ3 + w·(g·(sin θ3 − sin θ2) − u·(θ3 − θ2)) + θ2 − π
    //   = π + 1.683673·(−0.878856 + 0.715173) + 1.353605 − π = 1.078054
    // D = sin θ3 + sin θ2 + w·(g·((θ3 − θ2)/2 + (sin 2θ3 − sin 2θ2)/4) − u·(sin θ3 − sin θ2))
    //   = 0.976507 + 1.683673·(0.9·(0.893994 − 0.105213) − 0.390603) = 1.514104
    // ρ = 0.02: As = 0.02·π·0.36 = 0.0226195 m²
    // Nu = A·r²·fcd + C·ρ·r²·f′sd = 8.993169 + 2.173356 = 11.16652 MN
    // Mu = B·r³·fcd + D·ρ·g·r³·f′sd = 1.944424 + 1.648321 = 3.592746 MN·m
    const calc::CircularCoefficients c = calc::CircularSectionCoefficients(0.7, 0.9, 280, 280, 2e5);
    EXPECT_NEAR(c.A, 1.810219, 1e-6);
    EXPECT_NEAR(c.B, 0.652319, 1e-6);
    EXPECT_NEAR(c.C, 1.078054, 1e-6);
    EXPECT_NEAR(c.D, 1.514104, 1e-6);
    const CircSection circle{0.6, 0.06, 0.02 * kPi * 0.36};
    const CapacityPoint point = calc::CircCapacityAt(circle, C30Hrb335(), 0.7);
    EXPECT_NEAR(point.Nu, 11166.52, 0.01);
    EXPECT_NEAR(point.Mu, 3592.746, 0.001);
}

// --- the ends and the shape of the curve ---------------------------------------

struct EndsCase {
    const char* name;
    RectSection section;
    RectSteel steel;
    const char* clause;
};

TEST(SectionCapacity, EndsOfTheRectangularCurves) {
    const EndsCase cases[] = {
        {"rectangle, As > A′s",
         Rectangle(0.4, 0.6),
         {0.004, 0.05, 0.001, 0.04},
         "JTG D62-2004 5.3.5"},
        {"rectangle, A′s > As",
         Rectangle(0.4, 0.6),
         {0.001, 0.06, 0.003, 0.05},
         "JTG D62-2004 5.3.5"},
        {"T", {0.3, 0.8, 1.2, 0.12, 0.3, 0}, {0.003, 0.06, 0.001, 0.04}, "JTG D62-2004 5.3.6"},
        {"I", {0.2, 1.0, 0.8, 0.15, 0.5, 0.2}, {0.002, 0.07, 0.002, 0.05}, "JTG D62-2004 5.3.6"},
        {"rectangle as the calculator gives it",
         {0.4, 0.6, 0.4, 0.6, 0.4, 0},
         {0.003, 0.05, 0.001, 0.05},
         "JTG D62-2004 5.3.5"},
    };
    const SectionMaterials materials = C30Hrb335();
    for (const EndsCase& c : cases) {
        SCOPED_TRACE(c.name);
        const RectSection& s = c.section;
        const RectSteel& st = c.steel;
        const InteractionCurve curve = calc::RectInteractionCurve(s, st, materials, 0);
        const double webDepth = std::min(s.h, std::max(0.0, s.h - s.hfPrime - s.hf));
        const double area = s.bfPrime * std::min(s.hfPrime, s.h) + s.b * webDepth + s.bf * s.hf;
        const double steel = st.As + st.AsPrime;
        EXPECT_NEAR(curve.pureCompression.Nu, 1000 * (13.8 * area + 280 * steel), 1e-9);
        EXPECT_NEAR(curve.pureTension.Nu, -1000 * 280 * steel, 1e-9);
        EXPECT_NEAR(curve.pureTension.Mu,
                    1000 * 280 * (st.As * (s.h / 2 - st.as) - st.AsPrime * (s.h / 2 - st.asPrime)),
                    1e-9);
        // Both ends lie on the curve, which reaches M = 0 at each end.
        const auto on = [&curve](const CapacityPoint& p) {
            for (const CapacityPoint& q : curve.points) {
                if (q.Nu == p.Nu && q.Mu == p.Mu) return true;
            }
            return false;
        };
        EXPECT_EQ(curve.clause, c.clause);
        EXPECT_TRUE(on(curve.pureTension));
        EXPECT_TRUE(on(curve.pureCompression));
        EXPECT_LE(curve.points.front().Mu, 1e-9);
        EXPECT_LE(curve.points.back().Mu, 1e-9);
        // t grows along the curve, and at(t) gives the samples themselves.
        for (size_t i = 1; i < curve.points.size(); ++i) {
            EXPECT_LT(curve.points[i - 1].t, curve.points[i].t);
        }
        for (const CapacityPoint& p : curve.points) {
            const CapacityPoint again = curve.at(p.t);
            EXPECT_EQ(again.Nu, p.Nu);
            EXPECT_EQ(again.Mu, p.Mu);
        }
        // The pure-bending point is on N = 0 and on the curve between its samples.
        EXPECT_EQ(curve.pureBending.Nu, 0);
        EXPECT_NEAR(curve.at(curve.pureBending.t).Nu, 0, 1e-9);
        EXPECT_GT(curve.pureBending.Mu, 0);
    }
}

TEST(SectionCapacity, EndsOfTheCircularCurve) {
    const CircSection circle{0.8, 0.07, 0.012};
    const InteractionCurve curve = calc::CircInteractionCurve(circle, C30Hrb335(), 0);
    EXPECT_NEAR(curve.pureCompression.Nu, 1000 * (13.8 * kPi * 0.64 + 280 * 0.012), 1e-9);
    EXPECT_EQ(curve.pureCompression.Mu, 0);
    EXPECT_NEAR(curve.pureTension.Nu, -1000 * 280 * 0.012, 1e-9);
    EXPECT_EQ(curve.pureTension.Mu, 0);
    EXPECT_EQ(curve.points.front().Nu, curve.pureTension.Nu);
    EXPECT_EQ(curve.points.back().Nu, curve.pureCompression.Nu);
    // Between them the coefficients over the code's range of ξ.
    EXPECT_DOUBLE_EQ(curve.points[1].x, calc::kCircularXiMin);
    EXPECT_DOUBLE_EQ(curve.points[curve.points.size() - 2].x, calc::kCircularXiMax);
    EXPECT_TRUE(std::isnan(curve.balanced.Nu));
    EXPECT_EQ(curve.clause, "JTG D62-2004 5.3.9");
    EXPECT_EQ(curve.pureBending.Nu, 0);
    EXPECT_GT(curve.pureBending.Mu, 0);
}

TEST(SectionCapacity, CurveSamplesEveryBendAndIsDenseEnoughToPlot) {
    const RectSection tee{0.3, 0.8, 1.2, 0.12, 0.3, 0};
    const RectSteel steel{0.003, 0.06, 0.001, 0.04};
    const SectionMaterials materials = C40Hrb400();
    const InteractionCurve curve = calc::RectInteractionCurve(tee, steel, materials, 0);
    const double h0 = 0.74;
    const double bends[] = {
        0.12,                          // h′f
        0.08,                          // 2·a′s
        0.53 * h0,                     // ξb·h0
        0.8,                           // h
        0.8 * h0 / (1 + 330.0 / 660),  // As yields in tension
        0.8 * h0,                      // As without stress
        0.8 * h0 / (1 - 330.0 / 660),  // As yields in compression
    };
    for (const double x : bends) {
        bool sampled = false;
        for (const CapacityPoint& p : curve.points) sampled = sampled || std::fabs(p.x - x) < 1e-9;
        EXPECT_TRUE(sampled) << "x = " << x;
    }
    // The chords stay within 0.2 % of the curve's extent from the curve.
    const double spanN = curve.pureCompression.Nu - curve.pureTension.Nu;
    const double spanM = curve.pureBending.Mu;
    for (size_t i = 1; i < curve.points.size(); ++i) {
        const CapacityPoint& a = curve.points[i - 1];
        const CapacityPoint& b = curve.points[i];
        const CapacityPoint middle = curve.at((a.t + b.t) / 2);
        EXPECT_LT(std::fabs((a.Nu + b.Nu) / 2 - middle.Nu), 0.002 * spanN) << "t = " << a.t;
        EXPECT_LT(std::fabs((a.Mu + b.Mu) / 2 - middle.Mu), 0.002 * spanM) << "t = " << a.t;
    }
}

TEST(SectionCapacity, AxialCapOfTheCode) {
    const RectSteel steel{0.002, 0.05, 0.002, 0.05};
    const InteractionCurve capped =
        calc::RectInteractionCurve(Rectangle(0.4, 0.6), steel, C30Hrb335(), 0.9);
    EXPECT_NEAR(capped.axialCap, 0.9 * 0.9 * 1000 * (13.8 * 0.24 + 280 * 0.004), 1e-9);
    // More than 3 % of steel: the concrete net of it.
    const RectSteel heavy{0.004, 0.05, 0.004, 0.05};
    const InteractionCurve net =
        calc::RectInteractionCurve(Rectangle(0.4, 0.6), heavy, C30Hrb335(), 0.8);
    EXPECT_NEAR(net.axialCap, 0.9 * 0.8 * 1000 * (13.8 * (0.24 - 0.008) + 280 * 0.008), 1e-9);
    const InteractionCurve circle =
        calc::CircInteractionCurve({0.5, 0.05, 0.004}, C30Hrb335(), 0.7);
    EXPECT_NEAR(circle.axialCap, 0.9 * 0.7 * 1000 * (13.8 * kPi * 0.25 + 280 * 0.004), 1e-9);
    for (const double none : {0.0, -1.0, std::nan("")}) {
        EXPECT_TRUE(std::isnan(
            calc::RectInteractionCurve(Rectangle(0.4, 0.6), steel, C30Hrb335(), none).axialCap));
    }
}

// --- the rule for x < 2·a′s -------------------------------------------------------

TEST(SectionCapacity, BelowTwiceTheCoverTheMomentsAboutTheCompressionSteelHold) {
    // a′s = 0.06: x < 0.12 takes A′s by the moments about it (5.3.6), where
    // the moment about A′s is fsd·As·(h0 − a′s), or leaves it out.
    const RectSection section = Rectangle(0.4, 0.6);
    const RectSteel steel{0.003, 0.05, 0.002, 0.06};
    const SectionMaterials materials = C30Hrb335();
    const InteractionCurve curve = calc::RectInteractionCurve(section, steel, materials, 0);
    const double aboutCompSteel = 280 * 0.003 * (0.55 - 0.06) * 1000;
    const auto momentAboutCompSteel = [](const CapacityPoint& p) {
        return p.Mu - p.Nu * (0.3 - 0.06);
    };
    const RectSteel without{0.003, 0.05, 0, 0.06};
    const CapacityPoint bare0 = calc::RectCapacityAt(section, without, materials, 1e-12);
    const CapacityPoint bare2as = calc::RectCapacityAt(section, without, materials, 0.12);
    const CapacityPoint with2as = calc::RectCapacityAt(section, steel, materials, 0.12);
    // From pure tension until A′s carries nothing, and from the section
    // without A′s at 2·a′s to the one with A′s there: the code's line.
    for (const auto& [lo, hi] :
         {std::pair{curve.pureTension.Nu, bare0.Nu}, std::pair{bare2as.Nu, with2as.Nu}}) {
        for (const double share : {0.1, 0.5, 0.9}) {
            const double N = lo + share * (hi - lo);
            const auto point = calc::CapacityAtAxialForce(curve, N);
            ASSERT_TRUE(point);
            EXPECT_NEAR(momentAboutCompSteel(*point), aboutCompSteel, 1e-9) << "N = " << N;
        }
    }
    // Between them the section without A′s, whose block above A′s carries more.
    for (const double x : {0.02, 0.06, 0.1}) {
        const CapacityPoint bare = calc::RectCapacityAt(section, without, materials, x);
        const auto point = calc::CapacityAtAxialForce(curve, bare.Nu);
        ASSERT_TRUE(point);
        EXPECT_NEAR(point->Mu, bare.Mu, 1e-9);
        EXPECT_GT(momentAboutCompSteel(*point), aboutCompSteel);
    }
    // At and above 2·a′s both layers by their strain (A′s at f′sd).
    const auto above =
        calc::CapacityAtAxialForce(curve, calc::RectCapacityAt(section, steel, materials, 0.2).Nu);
    ASSERT_TRUE(above);
    EXPECT_NEAR(above->Mu, calc::RectCapacityAt(section, steel, materials, 0.2).Mu, 1e-9);
}

// --- the ray and the check ---------------------------------------------------

TEST(SectionCapacity, CapacityOnTheRayOfPointsOnTheCurve) {
    const RectSection section = Rectangle(0.4, 0.6);
    const RectSteel steel{0.003, 0.05, 0.002, 0.06};
    const SectionMaterials materials = C30Hrb335();
    const InteractionCurve curve = calc::RectInteractionCurve(section, steel, materials, 0);
    // Points where the curve bends (a sample, the end of the 2·a′s line, the
    // balanced point), between samples, on the straight pieces and the ends.
    std::vector<CapacityPoint> targets = {curve.balanced,
                                          curve.pureBending,
                                          curve.pureTension,
                                          calc::RectCapacityAt(section, steel, materials, 0.12),
                                          calc::RectCapacityAt(section, steel, materials, 0.4321),
                                          calc::RectCapacityAt(section, steel, materials, 0.7)};
    for (const CapacityPoint& p : curve.points) {
        targets.push_back(p);
        targets.push_back(curve.at(p.t + 0.37 * (1.0 / 12)));
    }
    for (const CapacityPoint& target : targets) {
        if (!(target.Mu >= 0) || std::hypot(target.Nu, target.Mu) == 0) continue;
        for (const double scale : {0.5, 1.0, 2.0}) {
            const auto capacity = calc::CapacityOnRay(curve, scale * target.Nu, scale * target.Mu);
            ASSERT_TRUE(capacity) << "t = " << target.t;
            EXPECT_LT(std::hypot(capacity->Nu - target.Nu, capacity->Mu - target.Mu),
                      1e-9 * std::hypot(target.Nu, target.Mu) + 1e-9)
                << "t = " << target.t;
        }
    }
    // Along the axis: the end of the line from pure tension, and the curve
    // where it crosses M = 0 before pure compression (As > A′s); without a
    // direction or with M < 0, no capacity.
    const auto tension = calc::CapacityOnRay(curve, -1, 0);
    ASSERT_TRUE(tension);
    EXPECT_NEAR(tension->Mu, 0, 1e-9);
    EXPECT_NEAR(tension->Nu, curve.points.front().Nu, 1e-9);
    const auto compression = calc::CapacityOnRay(curve, 1, 0);
    ASSERT_TRUE(compression);
    EXPECT_NEAR(compression->Mu, 0, 1e-9);
    EXPECT_LE(compression->Nu, curve.pureCompression.Nu);
    EXPECT_GT(compression->Nu, 0.9 * curve.pureCompression.Nu);
    EXPECT_FALSE(calc::CapacityOnRay(curve, 0, 0));
    EXPECT_FALSE(calc::CapacityOnRay(curve, 100, -100));
    EXPECT_FALSE(calc::CapacityOnRay(curve, std::nan(""), 10));
}

TEST(SectionCapacity, CheckOfTheDesignPoint) {
    const InteractionCurve curve =
        calc::RectInteractionCurve(Rectangle(0.4, 0.6), {0.003, 0.05, 0.002, 0.05}, C30Hrb335(), 0);
    const CapacityPoint on = curve.balanced;
    struct Row {
        double factorN, factorM;
        CheckStatus status;
    };
    const Row rows[] = {
        {1.0, 1.0, CheckStatus::Ok},
        {0.5, 0.5, CheckStatus::Ok},
        {1.0, 1.1, CheckStatus::Fail},
        {1.0 + 1e-12, 1.0 + 1e-12, CheckStatus::Ok},  // on the curve within the code's tolerance
        {1.0, -1.0, CheckStatus::Fail},               // no capacity on the ray (M < 0)
    };
    for (const Row& row : rows) {
        const calc::DesignPointCheck result =
            calc::CheckDesignPoint(curve, row.factorN * on.Nu, row.factorM * on.Mu);
        EXPECT_EQ(result.check.status, row.status) << row.factorN << " " << row.factorM;
        EXPECT_EQ(result.check.key, "nm");
        EXPECT_EQ(result.check.clause, "JTG D62-2004 5.3.5");
        EXPECT_EQ(result.check.symbol, "γ0Nd/Nu");
        EXPECT_EQ(result.check.relation, "≤");
        EXPECT_EQ(result.check.limit, 1);
        EXPECT_FALSE(result.check.text.empty());
    }
    EXPECT_NEAR(calc::CheckDesignPoint(curve, 0.5 * on.Nu, 0.5 * on.Mu).ratio, 0.5, 1e-12);
    const calc::DesignPointCheck outside = calc::CheckDesignPoint(curve, on.Nu, 1.1 * on.Mu);
    ASSERT_TRUE(outside.capacity);
    EXPECT_GT(outside.ratio, 1);
    EXPECT_NEAR(outside.check.value, outside.ratio, 0);
    EXPECT_TRUE(std::isnan(calc::CheckDesignPoint(curve, 100, -100).ratio));
    EXPECT_EQ(calc::CheckDesignPoint(curve, 0, 0).ratio, 0);
}

// --- pure bending against the flexural calculator ------------------------------------

TEST(SectionCapacity, PureBendingOfTheTensionSteelAloneIsTheFlexuralCapacity) {
    struct Row {
        const char* name;
        double Md, bf, b, h, hf, as, fcd, fsd;
    };
    const Row rows[] = {
        {"rectangle", 400, 0.4, 0.4, 0.7, 0, 0.05, 13.8, 280},
        {"T, block in the flange", 1200, 1.25, 0.45, 0.75, 0.25, 0.05, 13.8, 280},
        {"T, block in the web", 2400, 1.25, 0.45, 0.75, 0.25, 0.05, 13.8, 280},
        {"T, HRB400", 2500, 1.6, 0.2, 1.1, 0.15, 0.08, 18.4, 330},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        calc::CFlexuralDesign flexural;
        flexural.Md = row.Md;
        flexural.gamma0 = 1.1;
        flexural.fcd = row.fcd;
        flexural.fsd = row.fsd;
        flexural.bf = row.bf;
        flexural.b = row.b;
        flexural.h = row.h;
        flexural.hf = row.hf;
        flexural.as = row.as;
        flexural.CalcZoneHeight();
        flexural.CalcSteelArea();
        ASSERT_GT(flexural.x, 0);
        ASSERT_LT(flexural.x, 0.5 * flexural.h0);  // the steel yields
        const RectSection section{row.b, row.h, row.bf, row.hf, row.b, 0};
        const SectionMaterials materials{row.fcd, row.fsd, row.fsd, 2e5, 0.0033, 0.8, 0.53};
        const InteractionCurve curve =
            calc::RectInteractionCurve(section, {flexural.As, row.as, 0, 0.04}, materials, 0);
        EXPECT_NEAR(curve.pureBending.Mu, 1.1 * row.Md, 1e-9 * row.Md);
        EXPECT_NEAR(curve.pureBending.x, flexural.x, 1e-9);
    }
}

// --- round trips through the designs -----------------------------------------------

const char* const kConcretes[] = {"C20", "C25", "C30", "C35", "C40", "C45",
                                  "C50", "C55", "C60", "C65", "C70"};
const char* const kSteels[] = {"HRB335", "HRB400", "KL400"};

struct RectCheck {
    InteractionCurve curve;
    double N;  // γ0·Nd
    double M;  // γ0·Nd·η·e0
};

RectCheck CheckOf(const CRectEccCompDesign& design) {
    const RectSection section{design.b, design.h, design.bfPrime, design.hfPrime, design.b, 0};
    const RectSteel steel{design.As, design.as, design.AsPrime, design.asPrime};
    const SectionMaterials materials{design.fcd,   design.fsd,  design.fsdPrime, design.Es,
                                     design.epsCu, design.beta, design.xib};
    return {calc::RectInteractionCurve(section, steel, materials, 0), design.gamma0 * design.N,
            design.gamma0 * design.N * design.etaE0};
}

// A column the calculator designs: sizes, covers and forces from a share of
// the section's strength to beyond it, l0/h up to about 30.
CRectEccCompDesign RandomColumn(std::mt19937_64& random, int mode, int given, int shape) {
    const auto uniform = [&random](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(random);
    };
    const auto pick = [&random](const auto& values) {
        const size_t count = sizeof values / sizeof values[0];
        return values[std::uniform_int_distribution<size_t>(0, count - 1)(random)];
    };
    CRectEccCompDesign design;
    design.h = uniform(0.3, 1.5);
    design.b = uniform(0.25, 0.8) * std::min(1.0, design.h);
    design.as = uniform(0.03, 0.08);
    design.asPrime = uniform(0.03, 0.08);
    design.restraint = std::uniform_int_distribution<int>(1, 4)(random);
    design.l = uniform(0, 15) * design.h;
    design.concreteName = pick(kConcretes);
    design.steelName = pick(kSteels);
    design.d = 25;
    design.dPrime = 22;
    design.gamma0 = pick(std::array<double, 3>{0.9, 1.0, 1.1});
    design.mode = mode;
    design.given = given;
    design.shape = shape;
    if (shape == 2) {
        design.bfPrime = design.b * uniform(1.5, 4);
        design.hfPrime = design.h * uniform(0.1, 0.35);
    } else {
        design.bfPrime = design.b;
        design.hfPrime = design.h;
    }
    const double area = design.GrossArea();
    design.N = uniform(0.05, 1.2) * area * 15000;
    design.M = design.N * design.h * std::pow(10.0, uniform(-1.7, 0.7));
    if (given == 1) design.AsPrime = uniform(0.001, 0.03) * area;
    return design;
}

// How closely a design must lie on its curve.
enum class Expect {
    OnTheCurve,   // the design solves the curve's own equations
    SmallGrid,    // small eccentricity: x on the 0.01 m grid of the cubic, the design inside
    Approximate,  // symmetric small eccentricity: ξ by the code's approximation
    Inside,       // a minimum, the larger of two trials or the moments about A′s
};

Expect ExpectedOf(const CRectEccCompDesign& design) {
    const bool minimum = design.message.find("按构造配筋") != std::string::npos ||
                         (design.given != 1 && design.AsPrime == design.AsPrimeMin);
    if (minimum || design.type == 3) return Expect::Inside;
    if (design.type == 1)
        return design.mode == 1 && design.given != 1 ? Expect::Approximate : Expect::SmallGrid;
    // Below 2·a′s the calculator takes the moments about A′s, where the
    // section without A′s may carry more, or (asymmetric) x = ξb·h0 with
    // A′s at f′sd although the rule of 2·a′s forbids it.
    if (design.x < 2 * design.asPrime) return Expect::Inside;
    return Expect::OnTheCurve;
}

struct RoundTripCase {
    const char* name;
    int mode;
    int given;
    int shape;
};

void PrintTo(const RoundTripCase& c, std::ostream* out) {
    *out << c.name;
}

class RectRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(RectRoundTrip, DesignLiesOnItsCurve) {
    const RoundTripCase& c = GetParam();
    std::mt19937_64 random(20260301 + c.mode * 10 + c.given * 100 + c.shape);
    int onCurve = 0;
    for (int i = 0; i < 400; ++i) {
        CRectEccCompDesign design = RandomColumn(random, c.mode, c.given, c.shape);
        design.Calculate();
        if (!design.hasResult) continue;
        const RectCheck check = CheckOf(design);
        const calc::DesignPointCheck result = calc::CheckDesignPoint(check.curve, check.N, check.M);
        ASSERT_TRUE(result.capacity) << "case " << i;
        const double ratio = result.capacity->Nu / check.N;  // Nu on the ray over γ0·Nd
        const Expect expect = ExpectedOf(design);
        SCOPED_TRACE(::testing::Message()
                     << "case " << i << " type " << design.type << " N " << design.N << " M "
                     << design.M << " h " << design.h << " b " << design.b);
        switch (expect) {
            case Expect::OnTheCurve: {
                ++onCurve;
                EXPECT_NEAR(ratio, 1, 1e-6);
                EXPECT_EQ(result.check.status, CheckStatus::Ok);
                // A moment 10 % higher is outside.
                EXPECT_EQ(calc::CheckDesignPoint(check.curve, check.N, 1.1 * check.M).check.status,
                          CheckStatus::Fail);
                break;
            }
            case Expect::SmallGrid:
                // x is the lower end of the 0.01 m step holding the root; the
                // force equation holds at that x, so the section there carries
                // γ0·Nd exactly where the block stays within h.
                if (design.x <= design.h) {
                    const RectSection section{design.b,       design.h, design.bfPrime,
                                              design.hfPrime, design.b, 0};
                    const RectSteel steel{design.As, design.as, design.AsPrime, design.asPrime};
                    const SectionMaterials materials{design.fcd, design.fsd,   design.fsdPrime,
                                                     design.Es,  design.epsCu, design.beta,
                                                     design.xib};
                    const double sigma = design.sigmaS / 1000;
                    if (sigma >= -design.fsdPrime && sigma <= design.fsd) {
                        EXPECT_NEAR(calc::RectCapacityAt(section, steel, materials, design.x).Nu,
                                    check.N, 1e-9 * check.N);
                    }
                }
                EXPECT_GE(ratio, 1 - 1e-6);
                EXPECT_LT(ratio, 1.1);
                break;
            case Expect::Approximate:
                // The code's approximate ξ (5.3.4-7 of the 2018 edition, from
                // the 2004 edition) leaves the design up to 4 % outside.
                EXPECT_GE(ratio, 0.96);
                break;
            case Expect::Inside:
                EXPECT_GE(ratio, 0.99);
                break;
        }
        if (HasFailure()) return;
    }
    EXPECT_GT(onCurve, 0);
}

INSTANTIATE_TEST_SUITE_P(Designs, RectRoundTrip,
                         ::testing::Values(RoundTripCase{"AsymmetricRectangle", 2, 2, 1},
                                           RoundTripCase{"AsymmetricTee", 2, 2, 2},
                                           RoundTripCase{"SymmetricRectangle", 1, 2, 1},
                                           RoundTripCase{"SymmetricTee", 1, 2, 2},
                                           RoundTripCase{"GivenCompSteelRectangle", 2, 1, 1},
                                           RoundTripCase{"GivenCompSteelTee", 2, 1, 2}),
                         [](const ::testing::TestParamInfo<RoundTripCase>& info) {
                             return std::string(info.param.name);
                         });

// Tension members on the tension side of the same curve: the asymmetric
// designs solve its equations (small eccentricity: both layers at fsd, the
// pure-tension point); a minimum, the symmetric larger side or the moments
// about A′s below 2·a′s leave them inside.
TEST(SectionCapacity, TensionDesignLiesOnItsCurve) {
    std::mt19937_64 random(20260303);
    const auto uniform = [&random](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(random);
    };
    int onCurve = 0;
    for (int i = 0; i < 400; ++i) {
        calc::CTensionDesign design;
        design.h = uniform(0.3, 1.5);
        design.b = uniform(0.25, 0.8);
        design.as = uniform(0.03, 0.08);
        design.asc = uniform(0.03, 0.08);
        design.concrete = kConcretes[std::uniform_int_distribution<int>(0, 6)(random)];
        design.steel = kSteels[std::uniform_int_distribution<int>(0, 2)(random)];
        design.dt = 25;
        design.dc = 22;
        design.gamma0 = 1.1;
        design.kind = calc::CTensionDesign::kEccentric;
        design.arrangement = 1 + i % 2;
        design.givenAsc = calc::CTensionDesign::kAscDesigned;
        design.Nd = uniform(0.05, 1.0) * design.b * design.h * 5000;
        design.Md = design.Nd * design.h * std::pow(10.0, uniform(-1.7, 1.0));
        design.Design();
        ASSERT_TRUE(design.hasResult);
        const SectionMaterials materials{design.fcd, design.fsd, design.fsdc, 2e5,
                                         0.0033,     0.8,        design.xib};
        const InteractionCurve curve = calc::RectInteractionCurve(
            Rectangle(design.b, design.h), {design.As, design.as, design.Asc, design.asc},
            materials, 0);
        const double N = -design.gamma0 * design.Nd;
        const double M = design.gamma0 * design.Md;
        const auto capacity = calc::CapacityOnRay(curve, N, M);
        ASSERT_TRUE(capacity) << "case " << i;
        const double ratio = capacity->Nu / N;
        SCOPED_TRACE(::testing::Message() << "case " << i << " type " << design.type << " Nd "
                                          << design.Nd << " Md " << design.Md << " h " << design.h);
        const bool exact = design.arrangement == calc::CTensionDesign::kAsymmetric &&
                           !design.asAtMinimum && !design.ascAtMinimum &&
                           !(design.x < 2 * design.asc);
        if (exact) {
            ++onCurve;
            EXPECT_NEAR(ratio, 1, 1e-6);
        } else {
            EXPECT_GE(ratio, 1 - 1e-6);
        }
        if (HasFailure()) return;
    }
    EXPECT_GT(onCurve, 50);
}

TEST(SectionCapacity, CircularDesignLiesOnItsCurve) {
    std::mt19937_64 random(20260302);
    const auto uniform = [&random](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(random);
    };
    int onCurve = 0;
    for (int i = 0; i < 300; ++i) {
        CCircEccCompDesign design;
        design.r = uniform(0.3, 1.2);
        design.as = uniform(0.04, 0.1);
        design.l = uniform(1, 15);
        design.restraint = std::uniform_int_distribution<int>(1, 4)(random);
        design.concrete = kConcretes[std::uniform_int_distribution<int>(0, 10)(random)];
        design.steel = kSteels[std::uniform_int_distribution<int>(0, 2)(random)];
        design.d = 25;
        design.gamma0 = 1.1;
        design.N = uniform(0.05, 1.2) * kPi * design.r * design.r * 15000;
        design.M = design.N * design.r * std::pow(10.0, uniform(-1.5, 0.5));
        design.Calculate();
        if (!design.solved) continue;
        const SectionMaterials materials{design.fcd, design.fsd, design.fsdc, design.Es, 0.0033,
                                         0.8,        0};
        const CircSection circle{design.r, design.as, design.As};
        const InteractionCurve curve = calc::CircInteractionCurve(circle, materials, 0);
        const double N = design.gamma0 * design.N;
        const double M = N * design.eta * design.e0;
        const auto capacity = calc::CapacityOnRay(curve, N, M);
        ASSERT_TRUE(capacity) << "case " << i;
        const double ratio = capacity->Nu / N;
        SCOPED_TRACE(::testing::Message() << "case " << i << " ξ " << design.xi << " r " << design.r
                                          << " N " << design.N << " M " << design.M);
        if (design.minimumReinforcement) {
            EXPECT_GT(ratio, 1);
        } else {
            // The force equation holds at the ξ found.
            EXPECT_NEAR(calc::CircCapacityAt(circle, materials, design.xi).Nu, N, 1e-9 * N);
            // Within 0.005 of ξ = 0.5, where C vanishes and the force equation
            // no longer fixes ρ, the 10⁻⁵ grid of the scan leaves the moment a
            // few per cent off; elsewhere the design is on its curve.
            if (std::fabs(design.xi - 0.5) > 0.005) {
                ++onCurve;
                EXPECT_NEAR(ratio, 1, 0.005);
                EXPECT_EQ(calc::CheckDesignPoint(curve, N, 1.1 * M).check.status,
                          CheckStatus::Fail);
            }
        }
        if (HasFailure()) return;
    }
    EXPECT_GT(onCurve, 50);
}

TEST(SectionCapacity, CoefficientsAreThoseOfTheCircularScan) {
    CCircEccCompDesign scan;
    for (const double g : {0.75, 0.9, 0.97}) {
        for (const auto& [fsdPrime, fsd, Es] :
             {std::tuple{195.0, 195.0, 2.1e5}, std::tuple{280.0, 280.0, 2e5},
              std::tuple{330.0, 330.0, 2e5}, std::tuple{280.0, 330.0, 2e5}}) {
            scan.g = g;
            scan.fsdc = fsdPrime;
            scan.fsd = fsd;
            scan.Es = Es;
            for (int step = 20000; step <= 150000; step += 97) {
                const double xi = step * 0.00001;
                scan.CalcCoefficients(xi);
                const calc::CircularCoefficients c =
                    calc::CircularSectionCoefficients(xi, g, fsdPrime, fsd, Es);
                ASSERT_EQ(c.A, scan.A) << xi;
                ASSERT_EQ(c.B, scan.B) << xi;
                ASSERT_EQ(c.C, scan.C) << xi;
                ASSERT_EQ(c.D, scan.D) << xi;
            }
        }
    }
}

// The calculators' defaults with the forces of the examples: the curve's
// moment at N = γ0·Nd is γ0·Nd·η·e0 of the design.
TEST(SectionCapacity, MomentAtTheDesignForceOfTheExamples) {
    for (const int mode : {2, 1}) {
        CRectEccCompDesign design;
        design.N = 1000;
        design.M = 600;
        design.l = 3;
        design.h = 0.6;
        design.b = design.bfPrime = 0.4;
        design.hfPrime = 0.6;
        design.as = design.asPrime = 0.05;
        design.restraint = 2;
        design.concreteName = "C30";
        design.d = 20;
        design.dPrime = 18;
        design.gamma0 = 1.0;
        design.mode = mode;
        design.given = 2;
        design.shape = 1;
        design.Calculate();
        ASSERT_EQ(design.type, 2);
        const RectCheck check = CheckOf(design);
        const auto point = calc::CapacityAtAxialForce(check.curve, check.N);
        ASSERT_TRUE(point);
        EXPECT_NEAR(point->Mu, check.M, 0.01 * check.M) << "mode " << mode;
        EXPECT_EQ(calc::CheckDesignPoint(check.curve, check.N, check.M).check.status,
                  CheckStatus::Ok);
        EXPECT_EQ(calc::CheckDesignPoint(check.curve, check.N, 1.1 * check.M).check.status,
                  CheckStatus::Fail);
    }
    CCircEccCompDesign circle;
    circle.N = 3340;
    circle.M = 4000;
    circle.r = 0.8;
    circle.as = 0.0725;
    circle.l = 3;
    circle.restraint = 3;
    circle.concrete = "C30";
    circle.d = 25;
    circle.gamma0 = 1.0;
    circle.Calculate();
    ASSERT_TRUE(circle.solved);
    const SectionMaterials materials{circle.fcd, circle.fsd, circle.fsdc, circle.Es, 0.0033,
                                     0.8,        0};
    const InteractionCurve curve =
        calc::CircInteractionCurve({circle.r, circle.as, circle.As}, materials, 0);
    const double N = circle.gamma0 * circle.N;
    const double M = N * circle.eta * circle.e0;
    const auto point = calc::CapacityAtAxialForce(curve, N);
    ASSERT_TRUE(point);
    EXPECT_NEAR(point->Mu, M, 0.01 * M);
    EXPECT_EQ(calc::CheckDesignPoint(curve, N, M).check.status, CheckStatus::Ok);
    EXPECT_EQ(calc::CheckDesignPoint(curve, N, 1.1 * M).check.status, CheckStatus::Fail);
}

}  // namespace
