// The crack-width family: the common formula, the reinforcement ratio and its
// limits, the long-term factor, the bar-surface factor, and one worked
// example per member kind.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "calc/crack_axial_tension.h"
#include "calc/crack_circular.h"
#include "calc/crack_ecc_compression.h"
#include "calc/crack_ecc_tension.h"
#include "calc/crack_flexural.h"

namespace {

// The flexural calculator's default section: T beam b'f 1.25, b 0.45,
// h 0.75, h'f 0.25, as 0.05, 20 mm bars of HRB335, Ml 880, Ms 1000.
calc::CFlexuralCrack DefaultFlexural(double As) {
    calc::CFlexuralCrack crack;
    crack.Es = 200000;
    crack.d = 20;
    crack.bf = 1.25;
    crack.b = 0.45;
    crack.h = 0.75;
    crack.hf = 0.25;
    crack.as = 0.05;
    crack.h0 = 0.70;
    crack.Ml = 880;
    crack.Ms = 1000;
    crack.As = As;
    return crack;
}

TEST(CrackWidth, ConstructorsSetTheFactorsOfTheirKind) {
    EXPECT_EQ(calc::CFlexuralCrack().C1, 1.0);
    EXPECT_EQ(calc::CFlexuralCrack().C3, 1.15);
    EXPECT_EQ(calc::CAxialTensionCrack().C3, 1.2);
    EXPECT_EQ(calc::CEccTensionCrack().C3, 1.1);
    EXPECT_EQ(calc::CEccCompressionCrack().C3, 0.9);
    EXPECT_EQ(calc::CCircularCrack().C1, 1.0);
    EXPECT_EQ(calc::CCircularCrack().concrete, "");
}

TEST(CrackWidth, FlexuralWorkedExample) {
    calc::CFlexuralCrack crack = DefaultFlexural(0.006632474730978075);
    crack.Calculate();
    EXPECT_NEAR(crack.sigmaSs, 247575.17991366677, 1e-6);  // kPa
    EXPECT_DOUBLE_EQ(crack.C2, 1.44);
    EXPECT_NEAR(crack.rho, 0.006632474730978075 / 0.5375, 1e-15);  // b·h + (b'f − b)·h'f
    EXPECT_NEAR(crack.W, 0.2540838515613645, 1e-13);
    // 22 bars of 20 mm.
    crack.As = 22 * 400 * 7.853981633974475e-7;
    crack.Calculate();
    EXPECT_NEAR(crack.W, 0.24072815536938028, 1e-13);
}

TEST(CrackWidth, PlainBarsCrackWiderByFortyPercent) {
    calc::CFlexuralCrack crack = DefaultFlexural(0.006632474730978075);
    crack.SelectBarSurface("R235");
    EXPECT_EQ(crack.C1, 1.4);
    crack.Calculate();
    EXPECT_NEAR(crack.W, 1.4 * 0.2540838515613645, 1e-13);
    for (const char* ribbed : {"HRB335", "HRB400", "KL400", ""}) {
        crack.SelectBarSurface(ribbed);
        EXPECT_EQ(crack.C1, 1.0) << ribbed;
    }
}

TEST(CrackWidth, SectionRatioIsClampedToItsLimits) {
    // Rectangle b 0.5 × h 0.8 (b'f = b): ρ = As / 0.4.
    struct Case {
        double As;
        double rho;
    };
    for (const Case& c : {Case{0.008, 0.02}, Case{0.0024, 0.006}, Case{0.0081, 0.02},
                          Case{0.0023, 0.006}, Case{0.004, 0.01}, Case{0.0, 0.006}}) {
        calc::CFlexuralCrack crack;
        crack.b = crack.bf = 0.5;
        crack.h = 0.8;
        crack.hf = 0.3;  // no effect when b'f = b
        crack.As = c.As;
        crack.CalcReinfRatio();
        EXPECT_NEAR(crack.rho, c.rho, 1e-17) << c.As;
    }
    // The limits themselves stand.
    EXPECT_EQ(calc::ClampCrackRatio(0.02), 0.02);
    EXPECT_EQ(calc::ClampCrackRatio(0.006), 0.006);
    EXPECT_EQ(calc::ClampCrackRatio(0.0200001), 0.02);
    EXPECT_EQ(calc::ClampCrackRatio(0.0059999), 0.006);
}

TEST(CrackWidth, LongTermFactorFromTheMomentsOrForces) {
    calc::CFlexuralCrack flexural;
    flexural.Ml = flexural.Ms = 700;
    flexural.CalcLongTermFactor();
    EXPECT_EQ(flexural.C2, 1.5);
    flexural.Ml = 0;
    flexural.CalcLongTermFactor();
    EXPECT_EQ(flexural.C2, 1.0);

    calc::CEccTensionCrack tension;
    tension.Nl = 200;
    tension.Ns = 400;
    tension.Ms = 1e6;  // moments play no part in tension members
    tension.CalcLongTermFactor();
    EXPECT_EQ(tension.C2, 1.25);
}

TEST(CrackWidth, AxialTensionWorkedExample) {
    calc::CAxialTensionCrack crack;
    crack.Es = 200000;
    crack.d = 20;
    crack.h = 0.5;
    crack.bRho = 0.4;
    crack.Nl = 300;
    crack.Ns = 500;
    crack.As = 0.002;
    crack.Calculate();
    EXPECT_EQ(crack.sigmaSs, 250000.0);
    EXPECT_DOUBLE_EQ(crack.C2, 1.3);
    EXPECT_EQ(crack.rho, 0.006);  // 0.5·0.002 / 0.2 = 0.005, below the limit
    EXPECT_NEAR(crack.W, 0.2867647058823529, 1e-14);
    crack.As = 0.02;  // 0.5·As/(bρ·h) = 0.05, above the limit
    crack.Calculate();
    EXPECT_EQ(crack.rho, 0.02);
}

TEST(CrackWidth, EccentricTensionWorkedExample) {
    calc::CEccTensionCrack crack;
    crack.Es = 200000;
    crack.d = 20;
    crack.h = 0.5;
    crack.as = 0.04;
    crack.asPrime = 0.04;
    crack.bRho = 0.3;
    crack.Ns = 400;
    crack.Nl = 200;
    crack.Ms = 40;
    crack.As = 0.0015;
    crack.Calculate();
    EXPECT_NEAR(crack.sigmaSs, 196825.3968253968, 1e-8);
    EXPECT_EQ(crack.rho, 0.006);
    EXPECT_NEAR(crack.W, 0.19899626517273572, 1e-14);
}

class EccCompressionCrack : public ::testing::Test {
protected:
    void SetUp() override {
        crack.Es = 200000;
        crack.d = 20;
        crack.b = 0.4;
        crack.bf = 0.8;
        crack.h = 0.8;
        crack.hf = 0.2;
        crack.as = 0.05;
        crack.Ns = 1000;
        crack.Ms = 400;
        crack.Ml = 300;
        crack.l0 = 12;
        crack.ys = 0.35;
        crack.As = 0.003;
    }
    calc::CEccCompressionCrack crack;
};

TEST_F(EccCompressionCrack, WorkedExample) {
    crack.Calculate();
    EXPECT_NEAR(crack.sigmaSs, 115779.70821216937, 1e-6);
    EXPECT_EQ(crack.C2, 1.375);
    // The ratio takes the whole flange; only the stress limits it to 0.2·h0.
    EXPECT_NEAR(crack.rho, 0.003 / 0.4, 1e-17);
    EXPECT_EQ(crack.hf, 0.2);
    EXPECT_NEAR(crack.stress.hf, 0.15, 1e-15);
    EXPECT_NEAR(crack.W, 0.10089956965673211, 1e-14);
}

TEST_F(EccCompressionCrack, NoTensionSteelNoCrack) {
    crack.As = 0;
    crack.Calculate();
    EXPECT_EQ(crack.W, 0.0);
    EXPECT_EQ(crack.rho, 0.006);  // the ratio step still runs
    crack.As = 1e-8;              // the smallest area that counts
    crack.Calculate();
    EXPECT_GT(crack.W, 0.0);
}

TEST(CrackWidth, CircularWorkedExample) {
    calc::CCircularCrack crack;
    crack.Es = 200000;
    crack.d = 25;
    crack.rho = 0.01;
    crack.Nd = 2600;  // the design combination plays no part
    crack.Md = 2400;
    crack.Ns = 2000;
    crack.Ms = 1500;
    crack.Ml = 1000;
    crack.r = 0.75;
    crack.as = 0.06;
    crack.l0 = 25;
    crack.concrete = "C30";
    crack.Calculate();
    EXPECT_DOUBLE_EQ(crack.stress.e0, 0.75);
    EXPECT_NEAR(crack.stress.etaS, 1.1333333333333333, 1e-14);
    EXPECT_NEAR(crack.sigmaSs, 69.4129976506804, 1e-9);  // MPa
    EXPECT_DOUBLE_EQ(crack.C2, 1.0 + 0.5 * 1000 / 1500);
    // C = 60 − 12.5 = 47.5 mm of clear cover.
    EXPECT_NEAR(crack.W, 0.07803832271257286, 1e-14);
}

TEST(CrackWidth, CircularBarsInCompressionOpenNoCrack) {
    // A small eccentricity under a light short-term force: the bracket
    // 59.42·Ns/(π·r²·fcu,k)·(2.8·ηs·e0/r − 1) − 1.65 is negative, so σss < 0.
    calc::CCircularCrack crack;
    crack.Es = 200000;
    crack.d = 25;
    crack.rho = 0.01;
    crack.Ns = 2000;
    crack.Ms = 100;  // e0 = 0.05 m
    crack.Ml = 50;
    crack.r = 0.75;
    crack.as = 0.06;
    crack.l0 = 10;
    crack.concrete = "C30";
    crack.Calculate();
    ASSERT_LT(crack.sigmaSs, 0.0);
    EXPECT_EQ(crack.check, calc::CrackCheck::SteelNotInTension);
    EXPECT_EQ(crack.W, 0.0);
    EXPECT_TRUE(crack.HasWidth());
    // The worked example's forces pull the bars again.
    crack.Ms = 1500;
    crack.Calculate();
    EXPECT_EQ(crack.check, calc::CrackCheck::Checked);
    EXPECT_GT(crack.W, 0.0);
}

TEST(CrackWidth, ZeroDivisorsGiveNonFiniteWidths) {
    calc::CFlexuralCrack crack = DefaultFlexural(0.0);
    crack.Calculate();
    EXPECT_TRUE(std::isinf(crack.W));
    // No short-term moment, no steel stress: no crack.
    crack = DefaultFlexural(0.0066);
    crack.Ms = 0;
    crack.Calculate();
    EXPECT_EQ(crack.W, 0.0);
}

namespace outcomes {

// The tension and compression kinds say why they give no width: W = 0 where
// the steel is not pulled, no width where their formula does not apply, and
// never a non-finite or negative W.
struct OutcomeCase {
    const char* name;
    std::function<void(calc::CEccCompressionCrack&, calc::CEccTensionCrack&,
                       calc::CAxialTensionCrack&)>
        change;
    calc::CrackCheck compression, tension, axial;
};

void Defaults(calc::CEccCompressionCrack& comp, calc::CEccTensionCrack& ecc,
              calc::CAxialTensionCrack& axial) {
    // The rectangle of the eccentric compression calculator's defaults.
    comp.Es = 200000;
    comp.d = 20;
    comp.b = comp.bf = 0.4;
    comp.h = comp.hf = 0.6;
    comp.as = 0.05;
    comp.Ns = 2000;
    comp.Ms = 500;
    comp.Ml = 350;
    comp.l0 = 6.72;
    comp.ys = 0.25;
    comp.As = 0.00054;
    ecc.Es = axial.Es = 200000;
    ecc.d = axial.d = 20;
    ecc.h = axial.h = 0.6;
    ecc.as = 0.05;
    ecc.asPrime = 0.05;
    ecc.bRho = axial.bRho = 0.4;
    ecc.Ns = axial.Ns = 2300;
    ecc.Nl = axial.Nl = 2000;
    ecc.Ms = 800;
    ecc.As = axial.As = 0.01285;
}

using calc::CrackCheck;
using Comp = calc::CEccCompressionCrack;
using Ecc = calc::CEccTensionCrack;
using Axial = calc::CAxialTensionCrack;

const OutcomeCase kOutcomes[] = {
    {"Defaults", [](Comp&, Ecc&, Axial&) {}, CrackCheck::Checked, CrackCheck::Checked,
     CrackCheck::Checked},
    {"NoShortTermForce", [](Comp& c, Ecc& e, Axial& a) { c.Ns = e.Ns = a.Ns = 0; },
     CrackCheck::NoShortTermForce, CrackCheck::NoShortTermForce, CrackCheck::SteelNotInTension},
    {"NoShortTermLoadAtAll",
     [](Comp& c, Ecc& e, Axial& a) { c.Ns = e.Ns = a.Ns = c.Ms = e.Ms = 0; },
     CrackCheck::NoShortTermForce, CrackCheck::SteelNotInTension, CrackCheck::SteelNotInTension},
    {"CompressiveShortTermForce", [](Comp& c, Ecc& e, Axial& a) { c.Ns = e.Ns = a.Ns = -100; },
     CrackCheck::NoShortTermForce, CrackCheck::NoShortTermForce, CrackCheck::SteelNotInTension},
    {"NoShortTermMoment", [](Comp& c, Ecc& e, Axial&) { c.Ms = e.Ms = 0; },
     CrackCheck::AxialCompression, CrackCheck::Checked, CrackCheck::Checked},
    {"NegativeShortTermMoment", [](Comp& c, Ecc& e, Axial&) { c.Ms = e.Ms = -10; },
     CrackCheck::NegativeShortTermMoment, CrackCheck::NegativeShortTermMoment,
     CrackCheck::Checked},
    {"NoTensionSteel", [](Comp& c, Ecc& e, Axial& a) { c.As = e.As = a.As = 0; },
     CrackCheck::NoTensionSteel, CrackCheck::NoTensionSteel, CrackCheck::NoTensionSteel},
    {"ShortTermMomentNotANumber", [](Comp& c, Ecc& e, Axial&) { c.Ms = e.Ms = std::nan(""); },
     CrackCheck::NotComputable, CrackCheck::NotComputable, CrackCheck::Checked},
};

class CrackOutcome : public ::testing::TestWithParam<OutcomeCase> {};

void ExpectOutcome(const calc::CCrackWidthCalc& crack, CrackCheck expected, const char* kind) {
    EXPECT_EQ(crack.check, expected) << kind;
    EXPECT_TRUE(std::isfinite(crack.W)) << kind;
    EXPECT_GE(crack.W, 0.0) << kind;
    if (expected == CrackCheck::Checked) {
        EXPECT_GT(crack.W, 0.0) << kind;
    } else {
        EXPECT_EQ(crack.W, 0.0) << kind;
        EXPECT_FALSE(calc::CrackCheckNote(expected).empty()) << kind;
    }
    const bool widthShown = expected == CrackCheck::Checked ||
                            expected == CrackCheck::NoTensionSteel ||
                            expected == CrackCheck::SteelNotInTension ||
                            expected == CrackCheck::AxialCompression;
    EXPECT_EQ(crack.HasWidth(), widthShown) << kind;
}

TEST_P(CrackOutcome, OfEachTensionAndCompressionKind) {
    Comp comp;
    Ecc ecc;
    Axial axial;
    Defaults(comp, ecc, axial);
    GetParam().change(comp, ecc, axial);
    comp.Calculate();
    ecc.Calculate();
    axial.Calculate();
    ExpectOutcome(comp, GetParam().compression, "eccentric compression");
    ExpectOutcome(ecc, GetParam().tension, "eccentric tension");
    ExpectOutcome(axial, GetParam().axial, "axial tension");
}

INSTANTIATE_TEST_SUITE_P(Cases, CrackOutcome, ::testing::ValuesIn(kOutcomes),
                         [](const ::testing::TestParamInfo<OutcomeCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(CrackOutcome, StressBelowZeroIsMeasuredNotClippedAway) {
    // The T of the calculator with a flange of 15 m: the lever arm passes the
    // eccentricity, σss < 0, and the width is 0 rather than negative.
    Comp comp;
    Ecc ecc;
    Axial axial;
    Defaults(comp, ecc, axial);
    comp.bf = 15;
    comp.hf = 0.4;
    comp.ys = 0.3;
    comp.Calculate();
    EXPECT_LT(comp.sigmaSs, 0.0);
    EXPECT_EQ(comp.check, CrackCheck::SteelNotInTension);
    EXPECT_EQ(comp.W, 0.0);
    // A later ordinary case is checked again.
    comp.bf = 0.4;
    comp.hf = 0.6;
    comp.ys = 0.25;
    comp.Calculate();
    EXPECT_EQ(comp.check, CrackCheck::Checked);
    EXPECT_GT(comp.W, 0.0);
}

TEST(CrackOutcome, NotesInTheEngineersWords) {
    EXPECT_EQ(calc::CrackCheckNote(CrackCheck::Checked), "");
    EXPECT_EQ(calc::CrackCheckNote(CrackCheck::SteelNotInTension), "钢筋不受拉，不验算裂缝宽度");
    EXPECT_EQ(calc::CrackCheckNote(CrackCheck::NoShortTermForce),
              "短期轴力须大于0，未验算裂缝宽度");
}

}  // namespace outcomes

}  // namespace
