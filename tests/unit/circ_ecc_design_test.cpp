#include "calc/circ_ecc_design.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace {

// The dialog's defaults: r = 0.8, as = 0.0725, l = 21 with both ends hinged,
// N = 3340, M = 2170, C30, bars of 25 mm, γ0 = 1.0.
calc::CCircEccCompDesign Defaults() {
    calc::CCircEccCompDesign design;
    design.N = 3340;
    design.M = 2170;
    design.r = 0.8;
    design.l = 21.0;
    design.concrete = "C30";
    design.restraint = 3;
    design.d = 25;
    design.as = 0.0725;
    design.gamma0 = 1.0;
    return design;
}

// A column whose root lies above the pole of the residual at ξ = 0.5.
calc::CCircEccCompDesign AboveThePole() {
    calc::CCircEccCompDesign design = Defaults();
    design.r = 0.6;
    design.as = 0.06;
    design.l = 7.5;
    design.N = 6450;
    design.M = 1330.6;
    design.concrete = "C20";
    return design;
}

TEST(CircEccDesign, DefaultsWorkedExample) {
    calc::CCircEccCompDesign design = Defaults();
    design.Calculate();
    EXPECT_EQ(design.steel, "HRB335");
    EXPECT_NEAR(design.e0, 0.649701, 1e-6);
    EXPECT_DOUBLE_EQ(design.g, 0.909375);
    EXPECT_DOUBLE_EQ(design.l0, 21.0);
    EXPECT_DOUBLE_EQ(design.zeta1, 1.0);
    EXPECT_DOUBLE_EQ(design.zeta2, 1.0);
    EXPECT_NEAR(design.eta, 1.2893, 1e-4);
    ASSERT_TRUE(design.solved);
    EXPECT_NEAR(design.xi, 0.24371, 1e-12);
    EXPECT_NEAR(design.x, 0.38994, 1e-5);
    EXPECT_NEAR(design.rho, 0.0021521, 1e-7);
    EXPECT_NEAR(design.As, 0.0043271, 1e-7);
    EXPECT_EQ(design.n, 9);
}

TEST(CircEccDesign, RootAboveThePoleIsFound) {
    // C crosses zero at ξ = 0.5 (fsd = f'sd); the residual jumps from +∞ to
    // −∞ there, which must not be taken for the root.
    calc::CCircEccCompDesign design = AboveThePole();
    design.Calculate();
    ASSERT_TRUE(design.solved);
    EXPECT_NEAR(design.xi, 0.71617, 1e-12);
    EXPECT_NEAR(design.As, 0.0027091, 1e-7);
    EXPECT_EQ(design.n, 6);

    design.CalcCoefficients(0.49999);
    EXPECT_LT(design.C, 0);
    design.CalcCoefficients(0.5);
    EXPECT_NEAR(design.C, 0, 1e-12);
    design.CalcCoefficients(0.50001);
    EXPECT_GT(design.C, 0);
}

TEST(CircEccDesign, NoRootBetweenTheBoundsLeavesNoResult) {
    // A small eccentricity: the compression zone would be larger than 1.5·2r.
    calc::CCircEccCompDesign design = Defaults();
    design.M = 100;
    design.Calculate();
    EXPECT_FALSE(design.solved);
    EXPECT_FALSE(design.hasReinforcement);
    EXPECT_TRUE(std::isnan(design.As));
    EXPECT_TRUE(std::isnan(design.rho));
    EXPECT_FALSE(design.n.has_value());
    // A and C are those of the end of the scan
    calc::CCircEccCompDesign end = Defaults();
    end.M = 100;
    end.FindXi();
    const double lastC = end.C;
    end.CalcCoefficients(1.5);
    EXPECT_DOUBLE_EQ(lastC, end.C);
}

TEST(CircEccDesign, FailedScanKeepsThePreviousXi) {
    calc::CCircEccCompDesign design = Defaults();
    design.Calculate();
    design.M = 100;
    EXPECT_FALSE(design.FindXi());
    EXPECT_NEAR(design.xi, 0.24371, 1e-12);
    design.M = 2170;
    EXPECT_TRUE(design.FindXi());
}

TEST(CircEccDesign, DegenerateInputsGiveNoRootAndNoCrash) {
    for (auto setZero : {+[](calc::CCircEccCompDesign& d) { d.N = 0; },
                         +[](calc::CCircEccCompDesign& d) { d.r = 0; },
                         +[](calc::CCircEccCompDesign& d) { d.M = 0; }}) {
        calc::CCircEccCompDesign design = Defaults();
        setZero(design);
        design.Calculate();
        EXPECT_FALSE(design.solved);
        EXPECT_FALSE(design.n.has_value());
    }
}

TEST(CircEccDesign, NoSteelNeededGivesTheCodeMinimum) {
    // a light force at a large section: the force equation gives ρ < 0
    calc::CCircEccCompDesign design = Defaults();
    design.N = 5000;
    design.M = 2000;
    design.Calculate();
    ASSERT_TRUE(design.solved);
    EXPECT_NEAR(design.xi, 0.29422, 1e-12);
    EXPECT_TRUE(design.minimumReinforcement);
    EXPECT_EQ(design.rho, 0.005);
    EXPECT_NEAR(design.As, 0.005 * 3.141592653589793 * 0.64, 1e-15);
    EXPECT_EQ(design.n, 21);  // 0.010053 / 0.00049087 + 0.99

    // a small section: 0.5 % is fewer than six bars of 32, six stand
    design.N = 800;
    design.M = 50;
    design.r = 0.3;
    design.as = 0.04;
    design.l = 3;
    design.d = 32;
    design.Calculate();
    ASSERT_TRUE(design.solved);
    EXPECT_TRUE(design.minimumReinforcement);
    EXPECT_NEAR(design.As, 0.0014137, 1e-7);
    EXPECT_EQ(design.n, 6);

    // from C50 on the minimum is 0.6 %
    design = Defaults();
    design.N = 8000;
    design.M = 3000;
    design.concrete = "C50";
    design.Calculate();
    ASSERT_TRUE(design.solved);
    EXPECT_TRUE(design.minimumReinforcement);
    EXPECT_EQ(design.rho, 0.006);
    EXPECT_EQ(design.n, 25);

    // the defaults need steel: the required area stands
    design = Defaults();
    design.Calculate();
    EXPECT_FALSE(design.minimumReinforcement);
    EXPECT_NEAR(design.rho, 0.0021521, 1e-7);
}

TEST(CircEccDesign, InputsWithoutAFiniteResidualEvaluateNoGridPoint) {
    // N = 0, M = ∞, r = 0 or tiny, as ≥ r: a residual that is no number (or
    // one infinity) everywhere; both scans answer before the first step
    struct Change {
        double calc::CCircEccCompDesign::*field;
        double value;
    };
    const Change changes[] = {
        {&calc::CCircEccCompDesign::N, 0.0},      {&calc::CCircEccCompDesign::M, INFINITY},
        {&calc::CCircEccCompDesign::N, NAN},      {&calc::CCircEccCompDesign::r, 0.0},
        {&calc::CCircEccCompDesign::r, 1e-300},   {&calc::CCircEccCompDesign::as, 0.8},
        {&calc::CCircEccCompDesign::as, 2.0},     {&calc::CCircEccCompDesign::r, 1e300},
        {&calc::CCircEccCompDesign::M, 0.0},
    };
    for (const Change& change : changes) {
        calc::CCircEccCompDesign design = Defaults();
        design.*change.field = change.value;
        EXPECT_FALSE(design.FindXi());
        EXPECT_EQ(design.scanEvaluations, 0);
        EXPECT_FALSE(design.FindXiStepByStep());
        EXPECT_EQ(design.scanEvaluations, 0);
    }
    // a scan without a root on finite values looks at a small share of the grid
    calc::CCircEccCompDesign design = Defaults();
    design.M = 100;
    EXPECT_FALSE(design.FindXi());
    EXPECT_LT(design.scanEvaluations, 5000);
    EXPECT_FALSE(design.FindXiStepByStep());
    EXPECT_EQ(design.scanEvaluations, 130001);
}

struct EtaCase {
    const char* name;
    double r;
    double l;
    int restraint;
    bool amplified;
};

void PrintTo(const EtaCase& c, std::ostream* os) { *os << c.name; }

class CircEccEta : public ::testing::TestWithParam<EtaCase> {};

TEST_P(CircEccEta, AppliesAboveSlenderness4375) {
    calc::CCircEccCompDesign design = Defaults();
    design.r = GetParam().r;
    design.as = 0.05;
    design.l = GetParam().l;
    design.restraint = GetParam().restraint;
    design.e0 = 0.5;
    design.CalcEta();
    if (GetParam().amplified) {
        EXPECT_GT(design.eta, 1.0);
    } else {
        EXPECT_EQ(design.eta, 1.0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Slenderness, CircEccEta,
    ::testing::Values(EtaCase{"Exactly4375", 0.5, 4.375, 3, false},
                      EtaCase{"JustAbove", 0.5, 4.3751, 3, true},
                      // 10.15 / (2·1.16) is 4.375000000000001 in binary: on the limit
                      EtaCase{"TypedOnTheLimit", 1.16, 10.15, 3, false},
                      EtaCase{"Below", 0.5, 4.0, 3, false},
                      // 8.75 was once taken as the limit: l0/(2r) = 6.25 is amplified
                      EtaCase{"Medium", 0.6, 7.5, 3, true},
                      EtaCase{"BothFixedHalvesL0", 0.5, 8.75, 1, false},
                      EtaCase{"FixedFreeDoublesL0", 0.5, 2.19, 4, true}),
    [](const ::testing::TestParamInfo<EtaCase>& info) { return std::string(info.param.name); });

TEST(CircEccDesign, EtaFormulaAndItsCappedFactors) {
    calc::CCircEccCompDesign design = Defaults();
    design.r = 0.6;
    design.as = 0.06;
    design.l = 7.5;
    design.e0 = 0.1;
    design.CalcEta();
    // ζ1 = 0.2 + 2.7·0.1/1.14, ζ2 = 1.15 − 0.005·7.5/0.6 capped at 1
    EXPECT_DOUBLE_EQ(design.zeta1, 0.2 + 2.7 * 0.1 / 1.14);
    EXPECT_DOUBLE_EQ(design.zeta2, 1.0);
    EXPECT_NEAR(design.eta, 1 + (1.0 / 1400) * (1.14 / 0.1) * 6.25 * 6.25 * design.zeta1, 1e-12);

    design.l = 100;  // ζ2 = 1.15 − 0.005·100/0.6 < 1
    design.e0 = 2;   // ζ1 capped at 1
    design.CalcEta();
    EXPECT_DOUBLE_EQ(design.zeta1, 1.0);
    EXPECT_DOUBLE_EQ(design.zeta2, 1.15 - 0.005 * 100 / 0.6);
}

TEST(CircEccDesign, StressBlockFactorIsContinuousAtXiOne) {
    calc::CCircEccCompDesign design = Defaults();
    design.g = 0.909375;
    design.fsd = design.fsdc = 280;
    design.Es = 200000;
    design.CalcCoefficients(1.0);
    // k = 0.8: θ1 = arccos(1 − 1.6)
    const double theta1 = std::acos(-0.6);
    EXPECT_DOUBLE_EQ(design.A, (2 * theta1 - std::sin(2 * theta1)) * 0.5);
    const double atOne = design.A;
    design.CalcCoefficients(1.0 + 1e-9);
    EXPECT_NEAR(design.A, atOne, 1e-8);
    design.CalcCoefficients(1.2);  // k = 1.067 − 0.267·1.2
    const double theta1b = std::acos(1 - 2 * (1.067 - 0.267 * 1.2) * 1.2);
    EXPECT_DOUBLE_EQ(design.A, (2 * theta1b - std::sin(2 * theta1b)) * 0.5);
    EXPECT_DOUBLE_EQ(design.B, std::pow(std::sin(theta1b), 3) * 0.6666666666666666);
}

TEST(CircEccDesign, TypedRatioAndBarCount) {
    calc::CCircEccCompDesign design = Defaults();
    design.Calculate();
    design.CalcFromRatio(0.01);
    EXPECT_NEAR(design.As, 0.020106, 1e-6);
    EXPECT_EQ(design.n, 41);
    EXPECT_NEAR(design.xi, 0.24371, 1e-12);  // ξ and x stay

    design.CalcFromBarCount(12);
    EXPECT_NEAR(design.rho, 0.0029297, 1e-7);
    EXPECT_NEAR(design.As, 0.0058905, 1e-7);
    EXPECT_EQ(design.n, 12);

    design.d = 0;  // no bar area: no count
    design.CalcFromRatio(0.01);
    EXPECT_FALSE(design.n.has_value());
}

}  // namespace
