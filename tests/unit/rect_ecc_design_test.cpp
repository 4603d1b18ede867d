#include "calc/rect_ecc_design.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using calc::CRectEccCompDesign;

constexpr double kPi = 3.14159265358979323846;
double Bars(int count, double diameter) { return count * kPi / 4 * diameter * diameter * 1e-6; }

// The dialog's defaults: rectangle 0.4 × 0.6, as = a's = 0.05, l = 8.4
// fixed-hinged, N = 2645, M = 119, "C30", γ0 = 1.0, d = 20, d' = 18.
CRectEccCompDesign Defaults() {
    CRectEccCompDesign design;
    design.N = 2645;
    design.M = 119;
    design.d = 20;
    design.dPrime = 18;
    design.h = 0.6;
    design.as = 0.05;
    design.asPrime = 0.05;
    design.l = 8.4;
    design.restraint = 2;
    design.b = 0.4;
    design.bfPrime = 0.4;
    design.hfPrime = 0.6;
    design.gamma0 = 1.0;
    design.mode = 2;
    design.concreteName = "C30";
    design.given = 2;
    design.shape = 1;
    return design;
}

CRectEccCompDesign TeeDefaults() {
    CRectEccCompDesign design = Defaults();
    design.shape = 2;
    design.bfPrime = 1.5;
    design.hfPrime = 0.4;
    return design;
}

TEST(RectEccDesign, DefaultsAreOfSmallEccentricity) {
    CRectEccCompDesign design = Defaults();
    design.Calculate();
    EXPECT_NEAR(design.e0, 0.04499, 1e-5);
    EXPECT_DOUBLE_EQ(design.l0, 5.88);
    EXPECT_NEAR(design.zeta1, 0.4209, 1e-4);
    EXPECT_EQ(design.zeta2, 1.0);  // 1.052 clamped
    EXPECT_NEAR(design.eta, 1.3529, 1e-4);
    EXPECT_NEAR(design.e, 0.31087, 1e-5);
    EXPECT_NEAR(design.rhoMin, 0.0022339, 1e-7);
    EXPECT_NEAR(design.AsPrimeMin, 0.00053614, 1e-8);
    // Large trial: A'sL above its minimum, AsL from the sum of forces is
    // negative, so the minimum is taken and the trial fails.
    EXPECT_DOUBLE_EQ(design.xib, 0.56);
    EXPECT_NEAR(design.AsPrimeL, 0.0010642, 1e-7);
    EXPECT_NEAR(design.AsL, 0.00049146, 1e-8);
    EXPECT_FALSE(design.largeValid);
    // Small trial: the far-side steel is negative, so the minimum; the cubic
    // changes sign between 0.47 and 0.48.
    EXPECT_NEAR(design.AsS, 0.00053614, 1e-8);
    EXPECT_NEAR(design.xS, 0.47, 1e-12);
    EXPECT_NEAR(design.sigmaS, -42128, 1);
    EXPECT_NEAR(design.AsPrimeS, 0.00010005, 1e-8);
    EXPECT_TRUE(design.smallValid);
    // Result.
    EXPECT_EQ(design.type, 1);
    EXPECT_NEAR(design.x, 0.47, 1e-12);
    EXPECT_DOUBLE_EQ(design.As, design.AsS);
    EXPECT_DOUBLE_EQ(design.AsPrime, design.AsPrimeS);
    EXPECT_EQ(design.n, 2);
    EXPECT_EQ(design.nPrime, 1);
    EXPECT_FALSE(design.smallEccNotice);
}

TEST(RectEccDesign, SymmetricDefaults) {
    CRectEccCompDesign design = Defaults();
    design.mode = 1;
    design.Calculate();
    // x from the sum of forces 0.479 > ξb·h0 = 0.308: small eccentricity.
    EXPECT_NEAR(design.xi, 0.802, 1e-3);
    EXPECT_NEAR(design.x, 0.44109, 1e-5);
    EXPECT_NEAR(design.As, 0.00014349, 1e-8);
    EXPECT_EQ(design.AsPrime, design.As);
    EXPECT_EQ(design.type, 1);
    EXPECT_EQ(design.n, 1);
    EXPECT_EQ(design.nPrime, 1);
}

TEST(RectEccDesign, SymmetricLargeEccentricity) {
    // x = 0.181 above 2·a's: A's from the moment about the tension steel.
    CRectEccCompDesign design = Defaults();
    design.mode = 1;
    design.N = 1000;
    design.M = 400;
    design.Calculate();
    EXPECT_EQ(design.type, 2);
    EXPECT_NEAR(design.x, 0.181159, 1e-6);
    EXPECT_NEAR(design.As, 0.00163078, 1e-8);
    EXPECT_EQ(design.AsPrime, design.As);
    EXPECT_EQ(design.n, 6);
    EXPECT_EQ(design.nPrime, 7);
}

TEST(RectEccDesign, SymmetricBelowTwiceAsPrimeTakesMomentsAboutTheCompressionSteel) {
    // N = 200, M = 300: x = 0.036 < 2·a's = 0.1.
    CRectEccCompDesign design = Defaults();
    design.mode = 1;
    design.N = 200;
    design.M = 300;
    design.Calculate();
    EXPECT_EQ(design.type, 2);
    EXPECT_NEAR(design.x, 0.0362319, 1e-7);
    const double esPrime = design.eta * design.e0 - 0.3 + 0.05;
    EXPECT_DOUBLE_EQ(design.As, 200 * esPrime / (1000 * 280 * 0.5));
    EXPECT_NEAR(design.As, 0.00183961, 1e-8);
    // The moment about the tension steel at that x would give 0.00179406.
    EXPECT_GT(design.As, 0.0017941);
    EXPECT_EQ(design.AsPrime, design.As);
    EXPECT_EQ(design.n, 6);
    EXPECT_EQ(design.nPrime, 8);
}

TEST(RectEccDesign, AsymmetricLargeEccentricity) {
    // N = 1000, M = 400: the minimum A's leaves x = 0.266 below ξb·h0.
    CRectEccCompDesign design = Defaults();
    design.N = 1000;
    design.M = 400;
    design.Calculate();
    EXPECT_TRUE(design.largeValid);
    EXPECT_FALSE(design.smallValid);
    EXPECT_EQ(design.type, 2);
    EXPECT_NEAR(design.x, 0.266243, 1e-6);
    EXPECT_NEAR(design.As, 0.00221350, 1e-8);
    EXPECT_DOUBLE_EQ(design.AsPrime, design.AsPrimeMin);
    EXPECT_EQ(design.n, 8);
    EXPECT_EQ(design.nPrime, 3);
}

TEST(RectEccDesign, TeeSectionUsesTheFlangeForms) {
    // b'f = 1.5, h'f = 0.4: neither trial holds; the larger areas and the x
    // of the small trial.
    CRectEccCompDesign design = TeeDefaults();
    design.Calculate();
    EXPECT_NEAR(design.AsPrimeMin, 0.00151907, 1e-8);  // ρmin of b·(h − h'f) + b'f·h'f
    EXPECT_FALSE(design.largeValid);
    EXPECT_NEAR(design.AsL, -0.00370126, 1e-8);
    EXPECT_FALSE(design.smallValid);
    EXPECT_NEAR(design.xS, 0.22, 1e-12);
    EXPECT_EQ(design.type, 3);
    EXPECT_NEAR(design.x, 0.22, 1e-12);
    EXPECT_DOUBLE_EQ(design.As, design.AsS);
    EXPECT_DOUBLE_EQ(design.AsPrime, design.AsPrimeL);
    EXPECT_EQ(design.n, 5);
    EXPECT_EQ(design.nPrime, 6);

    // Large eccentricity: x = 0.064 stays in the flange.
    design.N = 1000;
    design.M = 400;
    design.Calculate();
    EXPECT_EQ(design.type, 2);
    EXPECT_NEAR(design.x, 0.0641475, 1e-7);
    EXPECT_NEAR(design.As, 0.00117090, 1e-8);
    EXPECT_EQ(design.n, 4);

    // A thin flange: the trial holds with the minimum A's and x above 2·a's,
    // and the negative As of the sum of forces stands.
    design.M = 800;
    design.N = 2645;
    design.h = 0.8;
    design.as = 0.1;
    design.hfPrime = 0.2;
    design.Calculate();
    EXPECT_TRUE(design.largeValid);
    EXPECT_EQ(design.type, 2);
    EXPECT_NEAR(design.x, 0.1080977, 1e-7);
    EXPECT_NEAR(design.As, -0.00024860, 1e-8);
    EXPECT_EQ(design.n, 0);
}

TEST(RectEccDesign, FailedLargeTrialAboveTheLimitComparesWithTheMinimum) {
    // A tension force on a T with a narrow flange: the minimum A's leaves
    // the large trial at x ≥ ξb·h0 and neither trial holds. The tension
    // steel of the comparison is ρmin·b·h0, not a value of an earlier run.
    CRectEccCompDesign design = Defaults();
    design.N = 1000;
    design.M = 400;
    design.Calculate();
    ASSERT_NEAR(design.AsL, 0.0022135, 1e-7);
    design.N = -500;
    design.shape = 2;
    design.bfPrime = 0.2;
    design.hfPrime = 0.4;
    design.asPrime = 0.9;
    design.Calculate();
    EXPECT_FALSE(design.largeValid);
    EXPECT_FALSE(design.smallValid);
    EXPECT_GE(design.x, 0.0);
    EXPECT_NEAR(design.AsS, 0.00035743, 1e-8);
    EXPECT_DOUBLE_EQ(design.AsL, design.rhoMin * 0.4 * 0.55);
    EXPECT_DOUBLE_EQ(design.As, design.AsL);
    EXPECT_EQ(design.type, 3);
}

TEST(RectEccDesign, SymmetricNegativeAreaStands) {
    // The concrete alone carries N = 1500 with M = 10: no minimum steel in
    // symmetric mode, and the negative counts stand.
    CRectEccCompDesign design = Defaults();
    design.mode = 1;
    design.N = 1500;
    design.M = 10;
    design.Calculate();
    EXPECT_EQ(design.type, 2);
    EXPECT_NEAR(design.As, -0.00159303, 1e-8);
    EXPECT_EQ(design.n, -4);
    EXPECT_EQ(design.nPrime, -5);
}

TEST(RectEccDesign, EtaIsOneAtSlendernessFive) {
    CRectEccCompDesign design = Defaults();
    design.l = 3.0;
    design.restraint = 3;  // l0 = l: l0/h = 5
    design.Calculate();
    EXPECT_EQ(design.eta, 1.0);
    design.l = 3.01;
    design.Calculate();
    EXPECT_GT(design.eta, 1.0);
    // A large eccentricity clamps ζ1; a slender member takes ζ2 below 1.
    design.M = 2000;
    design.l = 20;
    design.Calculate();
    EXPECT_EQ(design.zeta1, 1.0);
    EXPECT_NEAR(design.zeta2, 1.15 - 0.01 * 20 / 0.6, 1e-12);
}

TEST(RectEccDesign, UnknownConcreteKeepsTheBlockConstants) {
    CRectEccCompDesign design = Defaults();
    design.concreteName = "C60";
    design.Calculate();
    EXPECT_DOUBLE_EQ(design.beta, 0.78);
    EXPECT_DOUBLE_EQ(design.epsCu, 0.0032);
    EXPECT_DOUBLE_EQ(design.xib, 0.54);
    design.concreteName = "c30";
    design.Calculate();
    EXPECT_DOUBLE_EQ(design.beta, 0.78);
    EXPECT_DOUBLE_EQ(design.epsCu, 0.0032);
}

struct GivenCase {
    const char* name;
    double N, M;
    int bars;  // given compression bars of 18 mm
    bool notice;
    int type;
    double x, As, AsPrime;
    int n, nPrime;
};

class RectEccGiven : public ::testing::TestWithParam<GivenCase> {};

TEST_P(RectEccGiven, DesignsTheTensionSteelForTheGivenCompressionSteel) {
    const GivenCase& c = GetParam();
    CRectEccCompDesign design = Defaults();
    design.N = c.N;
    design.M = c.M;
    design.given = 1;
    design.AsPrime = Bars(c.bars, 18);
    design.nPrime = c.bars;
    design.Calculate();
    EXPECT_EQ(design.smallEccNotice, c.notice);
    EXPECT_EQ(design.type, c.type);
    EXPECT_NEAR(design.x, c.x, 1e-7);
    EXPECT_NEAR(design.As, c.As, 1e-8);
    EXPECT_NEAR(design.AsPrime, c.AsPrime, 1e-8);
    EXPECT_EQ(design.n, c.n);
    EXPECT_EQ(design.nPrime, c.nPrime);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RectEccGiven,
    ::testing::Values(
        // η·e0 = 0.061 ≤ 0.3·h0: the small-eccentricity design replaces A's.
        GivenCase{"SmallEccentricity", 2645, 119, 3, true, 1, 0.47, 0.00053614, 0.00010005, 2, 1},
        // x = 0.226 from the given A's, above 2·a's.
        GivenCase{"SumOfForces", 1000, 400, 4, false, 2, 0.2260342, 0.00190255, Bars(4, 18), 7, 4},
        // Much A's: x = 0.059 ≤ 2·a's, designed without the compression steel.
        GivenCase{"CompressionSteelNotReached", 1000, 400, 20, false, 2, 0.3190834, 0.00271907,
                  Bars(20, 18), 9, 20},
        // x from the given A's above ξb·h0: small eccentricity after all.
        GivenCase{"LimitExceeded", 1800, 330, 1, true, 1, 0.28, 0.00053614, 0.00163072, 2, 7},
        // No compression steel: x = 0.34 above the limit as well.
        GivenCase{"NoCompressionSteel", 1000, 400, 0, true, 1, 0.18, 0.00053614, 0.00184830, 2, 8}),
    [](const ::testing::TestParamInfo<GivenCase>& info) { return std::string(info.param.name); });

TEST(RectEccDesign, GivenSteelTooSmallForTheSectionGivesNoNumber) {
    // The moment about the tension steel exceeds what the whole depth holds:
    // no real x, so no tension steel and no bar count.
    CRectEccCompDesign design = Defaults();
    design.N = 3000;
    design.M = 600;
    design.given = 1;
    design.AsPrime = Bars(1, 18);
    design.nPrime = 1;
    design.Calculate();
    EXPECT_TRUE(std::isnan(design.x));
    EXPECT_TRUE(std::isnan(design.As));
    EXPECT_EQ(design.n, std::nullopt);
    EXPECT_EQ(design.nPrime, 1);
    EXPECT_EQ(design.type, 2);
}

TEST(RectEccDesign, ZeroForceDoesNotCrash) {
    CRectEccCompDesign design = Defaults();
    design.N = 0;
    design.Calculate();
    EXPECT_FALSE(std::isfinite(design.e0));
    design.mode = 1;
    design.Calculate();
    design.given = 1;
    design.Calculate();
    design.h = std::numeric_limits<double>::infinity();
    design.given = 2;
    design.mode = 2;
    design.Calculate();  // the cubic's scan ends
    SUCCEED();
}

struct CubicCase {
    const char* name;
    double a3, a2, a1, a0, X;
    double expected;
};

class RectEccCubic : public ::testing::TestWithParam<CubicCase> {};

TEST_P(RectEccCubic, ScansInSteps) {
    const CubicCase& c = GetParam();
    EXPECT_NEAR(CRectEccCompDesign::SolveCubic(c.a3, c.a2, c.a1, c.a0, c.X), c.expected, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RectEccCubic,
    ::testing::Values(
        // (x − 0.005): change within the first step.
        CubicCase{"FirstStep", 0, 0, 1, -0.005, 1.0, 0.01},
        CubicCase{"NoChange", 0, 0, 1, 1, 1.0, 0},
        // (x − 0.105)(x − 0.305)(x − 0.505): the last change wins.
        CubicCase{"LastOfSeveral", 1, -0.915, 0.239075, -0.016172625, 1.0, 0.5},
        CubicCase{"TwoChangesTakeTheSecond", 0, 1, -0.41, 0.032025, 1.0, 0.3},
        // f exactly 0 at x = 0.01 is no sign change, nor is the step after it.
        CubicCase{"ExactZeroAtAGridPoint", 0, 0, 1, -0.01, 1.0, 0},
        CubicCase{"NonPositiveLimit", 0, 0, 1, -0.005, 0, 0},
        // A root past the limit is not seen.
        CubicCase{"BeyondTheLimit", 0, 0, 1, -0.505, 0.5, 0},
        CubicCase{"NotANumber", 0, 0, std::nan(""), 0, 1.0, 0},
        CubicCase{"HugeLimitEnds", 0, 0, 1, -0.505, 1e300, 0.5}),
    [](const ::testing::TestParamInfo<CubicCase>& info) { return std::string(info.param.name); });

TEST(RectEccDesign, CentroidDistanceOfTheCrackCheck) {
    CRectEccCompDesign design = Defaults();
    EXPECT_DOUBLE_EQ(design.CentroidToTensionSteel(), 0.25);
    design = TeeDefaults();
    // Centroid 0.23529 below the compression edge: ys = 0.55 − 0.23529.
    EXPECT_NEAR(design.CentroidToTensionSteel(), 0.3147059, 1e-7);
    design.bfPrime = design.b;  // no overhang: the rectangle again
    EXPECT_NEAR(design.CentroidToTensionSteel(), 0.25, 1e-15);
}

}  // namespace
