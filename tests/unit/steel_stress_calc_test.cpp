// Steel stresses of the crack check, one member kind per test, with values
// worked by hand from the formulas.
#include <gtest/gtest.h>

#include "calc/steel_stress_axial_tension.h"
#include "calc/steel_stress_circular.h"
#include "calc/steel_stress_ecc_compression.h"
#include "calc/steel_stress_ecc_tension.h"
#include "calc/steel_stress_flexural.h"

namespace {

constexpr double kRel = 1e-12;

TEST(SteelStress, FlexuralIsMomentOverLeverArmOfEightySevenPercent) {
    calc::CFlexuralStress stress;
    stress.M = 1000;
    stress.As = 0.006632474730978075;
    stress.h0 = 0.70;
    stress.Calculate();
    EXPECT_NEAR(stress.sigma, 1000 / (0.87 * 0.006632474730978075 * 0.70), 247575.18 * kRel);
    EXPECT_NEAR(stress.sigma, 247575.17991366677, 1e-6);  // kPa
}

TEST(SteelStress, AxialTensionIsForceOverArea) {
    calc::CAxialTensionStress stress;
    stress.N = 500;
    stress.As = 0.002;
    stress.Calculate();
    EXPECT_DOUBLE_EQ(stress.sigma, 250000.0);
}

TEST(SteelStress, EccentricTensionTakesTheMomentAboutTheFarSteel) {
    calc::CEccTensionStress stress;
    stress.N = 400;
    stress.M = 40;
    stress.As = 0.0015;
    stress.h = 0.5;
    stress.as = 0.04;
    stress.asPrime = 0.04;
    stress.Calculate();
    EXPECT_DOUBLE_EQ(stress.h0, 0.46);
    EXPECT_DOUBLE_EQ(stress.esPrime, 0.31);  // 0.1 + 0.25 − 0.04
    EXPECT_NEAR(stress.sigma, 400 * 0.31 / (0.0015 * 0.42), 196825.4 * kRel);
}

class EccCompressionStress : public ::testing::Test {
protected:
    void SetUp() override {
        stress.N = 1000;
        stress.M = 400;
        stress.As = 0.003;
        stress.h = 0.8;
        stress.as = 0.05;
        stress.ys = 0.35;
        stress.b = 0.4;
        stress.bf = 0.8;
        stress.hf = 0.1;
    }
    calc::CEccCompressionStress stress;
};

TEST_F(EccCompressionStress, WorkedExampleAboveTheSlendernessLimit) {
    stress.l0 = 12;   // l0/h = 15
    stress.hf = 0.2;  // more than 0.2·h0 = 0.15
    stress.Calculate();
    EXPECT_DOUBLE_EQ(stress.h0, 0.75);
    EXPECT_NEAR(stress.hf, 0.15, 1e-15);  // the limited flange stays in the object
    EXPECT_NEAR(stress.gammaF, 0.2, 1e-15);
    EXPECT_DOUBLE_EQ(stress.e0, 0.4);
    EXPECT_NEAR(stress.etaS, 1.10546875, 1e-14);  // 1 + 0.00025·0.75/0.4·15²
    EXPECT_NEAR(stress.es, 0.7921875, 1e-14);
    EXPECT_NEAR(stress.z, 0.5879644445222507, 1e-13);
    EXPECT_NEAR(stress.sigma, 115779.70821216937, 115779.7 * 1e-11);
}

TEST_F(EccCompressionStress, AmplifierIsOneUpToSlendernessFourteen) {
    stress.l0 = 14 * 0.8;  // exactly 14 (11.2 / 0.8 rounds to 14)
    ASSERT_EQ(stress.l0 / stress.h, 14.0);
    stress.Calculate();
    EXPECT_EQ(stress.etaS, 1.0);
    EXPECT_DOUBLE_EQ(stress.es, 0.75);

    stress.l0 = 11.21;  // just above 14
    stress.Calculate();
    EXPECT_NEAR(stress.etaS, 1.0 + 0.00025 * 0.75 / 0.4 * (11.21 / 0.8) * (11.21 / 0.8), 1e-14);
    EXPECT_GT(stress.etaS, 1.09);
}

TEST_F(EccCompressionStress, SlendernessFourteenAsTypedKeepsTheAmplifierAtOne) {
    // 8.4 / 0.6 is 14.000000000000002 in binary: still on the limit.
    stress.h = 0.6;
    stress.l0 = 8.4;
    ASSERT_GT(stress.l0 / stress.h, 14.0);
    stress.Calculate();
    EXPECT_EQ(stress.etaS, 1.0);
    stress.l0 = 8.41;
    stress.Calculate();
    EXPECT_GT(stress.etaS, 1.0);
}

TEST_F(EccCompressionStress, FlangeWithinTheLimitIsKept) {
    stress.l0 = 4;
    stress.hf = 0.15;  // exactly 0.2·h0: not replaced
    stress.Calculate();
    EXPECT_EQ(stress.hf, 0.15);
    stress.hf = 0;  // a rectangle: no flange share
    stress.Calculate();
    EXPECT_EQ(stress.gammaF, 0.0);
}

class CircularStress : public ::testing::Test {
protected:
    void SetUp() override {
        stress.Ns = 2000;
        stress.Ms = 1500;
        stress.r = 0.75;
        stress.a = 0.06;
        stress.rho = 0.01;
        stress.concrete = "C30";
    }
    calc::CCircularStress stress;
};

TEST_F(CircularStress, EccentricityAndAmplifierOfTheShortTermForce) {
    stress.l0 = 25;  // l0/2r = 16.7
    stress.Calculate();
    // e0 = Ms/Ns of the short-term combination.
    EXPECT_DOUBLE_EQ(stress.e0, 0.75);
    // ηs = 1 + h0/(4000·e0)·(l0/h)², h = 2r = 1.5, h0 = 2r − a = 1.44.
    EXPECT_NEAR(stress.etaS, 1.0 + 1.44 / (4000 * 0.75) * (25 / 1.5) * (25 / 1.5), 1e-14);
    EXPECT_NEAR(stress.etaS, 1.1333333333333333, 1e-14);
    EXPECT_EQ(stress.fcuk, 30.0);
    EXPECT_NEAR(stress.sigma, 69.4129976506804, 69.41 * 1e-11);  // MPa
}

TEST_F(CircularStress, AmplifierIsOneUpToSlendernessFourteen) {
    stress.l0 = 21;  // l0/2r = 14 exactly
    stress.Calculate();
    EXPECT_EQ(stress.etaS, 1.0);
    stress.l0 = 21.01;
    stress.Calculate();
    EXPECT_GT(stress.etaS, 1.09);
}

TEST_F(CircularStress, SlendernessFourteenAsTypedKeepsTheAmplifierAtOne) {
    stress.r = 0.3;
    stress.a = 0.05;
    stress.l0 = 8.4;  // 8.4 / 0.6 = 14.000000000000002
    ASSERT_GT(stress.l0 / (2 * stress.r), 14.0);
    stress.Calculate();
    EXPECT_EQ(stress.etaS, 1.0);
    stress.l0 = 8.41;
    stress.Calculate();
    EXPECT_GT(stress.etaS, 1.0);
}

TEST_F(CircularStress, ConcreteGradeGivesTheCubeStrength) {
    stress.l0 = 5;
    stress.concrete = "C50";
    stress.Calculate();
    EXPECT_EQ(stress.fcuk, 50.0);
    const double c50 = stress.sigma;
    stress.concrete = "c50";  // no such grade: the last one found stays
    stress.Calculate();
    EXPECT_EQ(stress.fcuk, 50.0);
    EXPECT_EQ(stress.sigma, c50);
}

}  // namespace
