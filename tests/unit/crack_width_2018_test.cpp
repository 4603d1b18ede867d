// The crack widths of JTG 3362-2018 6.4.3–6.4.5: one worked case per member
// kind and per threshold of the formula, computed by hand in the comments
// (Es 200000 MPa, ribbed bars C1 = 1.0 unless said otherwise, c 30 mm):
//   Wcr = C1·C2·C3·σss/Es·(c + d)/(0.36 + 1.7·ρte),
// then the flexural calculator's defaults as the engineer checks them, and
// the 2004 form after a 2018 calculation on the same object.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "calc/crack_axial_tension.h"
#include "dialogs/registry.h"
#include "res/tension_template.h"
#include "forms/dialog_host.h"
#include "calc/crack_circular.h"
#include "calc/crack_ecc_compression.h"
#include "calc/crack_ecc_tension.h"
#include "calc/crack_flexural.h"
#include "calc/crack_width_2018.h"
#include "calc/flexural_design.h"

namespace {

using codedata::Edition;

constexpr double kPi = 3.14159265358979323846;
// 18 bars of 20 mm: 18·π·20²/4 = 5654.87 mm².
const double kEighteenBarsOf20 = 18 * kPi * 0.02 * 0.02 / 4;

// The flexural calculator's default T beam: b'f 1.25, b 0.45, h 0.75,
// h'f 0.25, as 0.05 (h0 0.70), 20 mm bars, Ml 880, Ms 1000.
std::unique_ptr<calc::CFlexuralCrack> Flexural(double As) {
    auto crack = std::make_unique<calc::CFlexuralCrack>();
    crack->edition = Edition::jtg2018;
    crack->Es = 200000;
    crack->d = 20;
    crack->bf = 1.25;
    crack->b = 0.45;
    crack->h = 0.75;
    crack->hf = 0.25;
    crack->as = 0.05;
    crack->h0 = 0.70;
    crack->Ml = 880;
    crack->Ms = 1000;
    crack->As = As;
    return crack;
}

std::unique_ptr<calc::CAxialTensionCrack> AxialTension(double As) {
    auto crack = std::make_unique<calc::CAxialTensionCrack>();
    crack->edition = Edition::jtg2018;
    crack->Es = 200000;
    crack->d = 20;
    crack->h = 0.5;
    crack->bRho = 0.4;
    crack->Nl = 300;
    crack->Ns = 500;
    crack->As = As;
    return crack;
}

std::unique_ptr<calc::CEccTensionCrack> EccTension() {
    auto crack = std::make_unique<calc::CEccTensionCrack>();
    crack->edition = Edition::jtg2018;
    crack->Es = 200000;
    crack->d = 20;
    crack->h = 0.5;
    crack->as = crack->asPrime = 0.04;
    crack->bRho = 0.3;
    crack->Ns = 400;
    crack->Nl = 200;
    crack->Ms = 40;
    crack->As = 0.0015;
    return crack;
}

// A T section, l0/h = 15, whose flange the stress limits to 0.2·h0.
std::unique_ptr<calc::CEccCompressionCrack> EccCompression() {
    auto crack = std::make_unique<calc::CEccCompressionCrack>();
    crack->edition = Edition::jtg2018;
    crack->Es = 200000;
    crack->d = 20;
    crack->b = 0.4;
    crack->bf = 0.8;
    crack->h = 0.8;
    crack->hf = 0.2;
    crack->as = 0.05;
    crack->Ns = 1000;
    crack->Ms = 400;
    crack->Ml = 300;
    crack->l0 = 12;
    crack->ys = 0.35;
    crack->As = 0.003;
    return crack;
}

// A rectangle 0.4 × 0.6 under a flange 15 m wide and 0.4 m thick: γ'f far
// above 1, so the lever arm of the formula passes 0.87·h0.
std::unique_ptr<calc::CEccCompressionCrack> WideFlangeCompression() {
    auto crack = std::make_unique<calc::CEccCompressionCrack>();
    crack->edition = Edition::jtg2018;
    crack->Es = 200000;
    crack->d = 20;
    crack->b = 0.4;
    crack->bf = 15;
    crack->h = 0.6;
    crack->hf = 0.4;
    crack->as = 0.05;
    crack->Ns = 2000;
    crack->Ms = 500;
    crack->Ml = 350;
    crack->l0 = 6.72;
    crack->ys = 0.3;
    crack->As = 0.00054;
    return crack;
}

// A column of radius 0.75 m, bars of 25 mm at as 0.06 m, ρ = 1 %.
std::unique_ptr<calc::CCircularCrack> Circular() {
    auto crack = std::make_unique<calc::CCircularCrack>();
    crack->edition = Edition::jtg2018;
    crack->Es = 200000;
    crack->d = 25;
    crack->c = 47.5;  // 60 − 25/2
    crack->As = 0.01 * kPi * 0.75 * 0.75;
    crack->Ns = 2000;
    crack->Ms = 1500;
    crack->Ml = 1000;
    crack->r = 0.75;
    crack->as = 0.06;
    crack->l0 = 25;
    return crack;
}

template <class Crack>
std::function<std::unique_ptr<calc::CCrackWidthCalc>()> With(
    std::function<std::unique_ptr<Crack>()> make, std::function<void(Crack&)> change = nullptr) {
    return [make, change]() -> std::unique_ptr<calc::CCrackWidthCalc> {
        std::unique_ptr<Crack> crack = make();
        if (change) change(*crack);
        return crack;
    };
}

double MemberFactor(const calc::CCrackWidthCalc& crack) {
    if (auto* section = dynamic_cast<const calc::CSectionCrackWidth*>(&crack)) return section->C3;
    return dynamic_cast<const calc::CCircularCrack&>(crack).C3;
}

double EffectiveRatio(const calc::CCrackWidthCalc& crack) {
    if (auto* circle = dynamic_cast<const calc::CCircularCrack*>(&crack)) return circle->rhoTe;
    return crack.rho;
}

struct WorkedCase {
    const char* name;
    std::function<std::unique_ptr<calc::CCrackWidthCalc>()> make;
    double sigmaMpa;  // σss
    double C1, C2, C3;
    double rhoTe;  // as the formula takes it
    double W;      // mm
};

const WorkedCase kWorked[] = {
    // Flexural, other member: σss = 1000/(0.87·0.00565487·0.70) = 290.376 MPa;
    // C2 = 1 + 0.5·880/1000 = 1.44; C3 = 1.0;
    // ρte = 0.00565487/(2·0.05·0.45) = 0.1257 > 0.1 → 0.1;
    // W = 1.44·290.376/200000·(30 + 20)/(0.36 + 0.17) = 0.19724.
    {"FlexuralOtherMember", With<calc::CFlexuralCrack>([] { return Flexural(kEighteenBarsOf20); }),
     290.37573999616, 1.0, 1.44, 1.0, 0.1, 0.19723635169550488},
    // Slab-type: C3 = 1.15, W = 1.15·0.19724 = 0.22682.
    {"FlexuralSlab",
     With<calc::CFlexuralCrack>([] { return Flexural(kEighteenBarsOf20); },
                                [](calc::CFlexuralCrack& c) { c.slabMember = true; }),
     290.37573999616, 1.0, 1.44, 1.15, 0.1, 0.22682180444983063},
    // HPB300, a plain round bar: C1 = 1.4, W = 1.4·0.19724 = 0.27613.
    {"FlexuralPlainBarsHPB300",
     With<calc::CFlexuralCrack>([] { return Flexural(kEighteenBarsOf20); },
                                [](calc::CFlexuralCrack& c) { c.SelectBarSurface("HPB300"); }),
     290.37573999616, 1.4, 1.44, 1.0, 0.1, 0.27613089237370686},
    // c = 45: W = 0.19724·(45 + 20)/(30 + 20) = 0.25641.
    {"FlexuralCoverBelowTheLimit",
     With<calc::CFlexuralCrack>([] { return Flexural(kEighteenBarsOf20); },
                                [](calc::CFlexuralCrack& c) { c.c = 45; }),
     290.37573999616, 1.0, 1.44, 1.0, 0.1, 0.25640725720415636},
    // c = 50, the limit itself: W = 0.19724·70/50 = 0.27613.
    {"FlexuralCoverAtTheLimit",
     With<calc::CFlexuralCrack>([] { return Flexural(kEighteenBarsOf20); },
                                [](calc::CFlexuralCrack& c) { c.c = 50; }),
     290.37573999616, 1.0, 1.44, 1.0, 0.1, 0.27613089237370686},
    // c = 65 > 50 is taken as 50: the same 0.27613.
    {"FlexuralCoverAboveTheLimit",
     With<calc::CFlexuralCrack>([] { return Flexural(kEighteenBarsOf20); },
                                [](calc::CFlexuralCrack& c) { c.c = 65; }),
     290.37573999616, 1.0, 1.44, 1.0, 0.1, 0.27613089237370686},
    // Axial tension: σss = 500/0.002 = 250 MPa; C2 = 1 + 0.5·300/500 = 1.3;
    // C3 = 1.2; ρte = 0.002/(0.4·0.5) = 0.01, on the lower limit;
    // W = 1.3·1.2·250/200000·50/(0.36 + 0.017) = 0.25862.
    {"AxialTensionRatioAtTheLowerLimit",
     With<calc::CAxialTensionCrack>([] { return AxialTension(0.002); }), 250, 1.0, 1.3, 1.2, 0.01,
     0.2586206896551724},
    // As 0.0015: σss = 333.333 MPa; ρte = 0.0075 < 0.01 → 0.01;
    // W = 1.56·333.333/200000·50/0.377 = 0.34483.
    {"AxialTensionRatioBelowTheLowerLimit",
     With<calc::CAxialTensionCrack>([] { return AxialTension(0.0015); }), 333.3333333333333, 1.0,
     1.3, 1.2, 0.01, 0.3448275862068966},
    // As 0.02: σss = 25 MPa; ρte = 0.02/0.2 = 0.1, on the upper limit;
    // W = 1.56·25/200000·50/(0.36 + 0.17) = 0.018396.
    {"AxialTensionRatioAtTheUpperLimit",
     With<calc::CAxialTensionCrack>([] { return AxialTension(0.02); }), 25, 1.0, 1.3, 1.2, 0.1,
     0.01839622641509434},
    // As 0.025: σss = 20 MPa; ρte = 0.125 > 0.1 → 0.1;
    // W = 1.56·20/200000·50/0.53 = 0.014717.
    {"AxialTensionRatioAboveTheUpperLimit",
     With<calc::CAxialTensionCrack>([] { return AxialTension(0.025); }), 20, 1.0, 1.3, 1.2, 0.1,
     0.014716981132075474},
    // Eccentric tension: e's = 40/400 + 0.25 − 0.04 = 0.31;
    // σss = 400·0.31/(0.0015·(0.46 − 0.04)) = 196.825 MPa; C2 = 1.25; C3 = 1.1;
    // ρte = 0.0015/(2·0.04·0.3) = 0.0625;
    // W = 1.25·1.1·196.825/200000·50/(0.36 + 0.10625) = 0.14511.
    {"EccentricTension", With<calc::CEccTensionCrack>(EccTension), 196.8253968253968, 1.0, 1.25,
     1.1, 0.0625, 0.1451125579811907},
    // Eccentric compression: h0 0.75, h'f → 0.15, γ'f = 0.4·0.15/(0.4·0.75) = 0.2,
    // e0 = 0.4, ηs = 1 + 0.75/(4000·0.4)·15² = 1.10547, es = 0.79219,
    // z = [0.87 − 0.12·0.8·(0.75/0.79219)²]·0.75 = 0.58796 (< 0.87·h0),
    // σss = 1000·(0.79219 − 0.58796)/(0.003·0.58796) = 115.780 MPa;
    // C2 = 1 + 0.5·300/400 = 1.375; C3 = 0.9; ρte = 0.003/(2·0.05·0.4) = 0.075;
    // W = 1.375·0.9·115.780/200000·50/(0.36 + 0.1275) = 0.073476.
    {"EccentricCompression", With<calc::CEccCompressionCrack>(EccCompression), 115.77970821216937,
     1.0, 1.375, 0.9, 0.075, 0.07347558405772288},
    // The wide flange: h0 0.55, h'f → 0.11, γ'f = 14.6·0.11/(0.4·0.55) = 7.3,
    // e0 = 0.25, ηs = 1 (l0/h = 11.2), es = 0.55,
    // z = [0.87 + 0.12·6.3·1]·0.55 = 0.8943 > 0.87·0.55 = 0.4785 → 0.4785,
    // σss = 2000·(0.55 − 0.4785)/(0.00054·0.4785) = 553.427 MPa (the
    // formula's lever arm would give −1425.9, a compressed bar);
    // C2 = 1.35; ρte = 0.00054/(2·0.05·0.4) = 0.0135;
    // W = 1.35·0.9·553.427/200000·50/(0.36 + 0.02295) = 0.43897.
    {"EccentricCompressionLeverArmAtItsLimit",
     With<calc::CEccCompressionCrack>(WideFlangeCompression), 553.4269902085995, 1.0, 1.35, 0.9,
     0.0135, 0.4389697043370208},
    // Circular: As = 0.01·π·0.75² = 0.0176715; e0 = 0.75;
    // ηs = 1 + 1.44/(4000·0.75)·(25/1.5)² = 1.13333 (l0/2r = 16.7 > 14);
    // ηs·e0/r = 1.13333, rs = 0.69;
    // σss = 0.6·1.03333³/[(0.45 + 0.26·0.92)·1.33333²]·2000/0.0176715·10⁻³ = 61.152 MPa;
    // C2 = 1 + 0.5·1000/1500 = 1.33333; C3 = 0.75;
    // ρ = 0.01, β = (0.4 + 0.025)·(1 + 0.353/1.13333²) = 0.54180,
    // r1 = 0.75 − 0.12 = 0.63, ρte = 0.54180·0.0176715/[π·(0.5625 − 0.3969)] = 0.018404;
    // W = 1.33333·0.75·61.152/200000·(47.5 + 25)/(0.36 + 0.031286) = 0.056653.
    {"Circular", With<calc::CCircularCrack>(Circular), 61.15154329851877, 1.0,
     1.0 + 0.5 * 1000 / 1500, 0.75, 0.018403582560741694, 0.056652753553544044},
};

class CrackWidth2018 : public ::testing::TestWithParam<WorkedCase> {};

TEST_P(CrackWidth2018, WorkedByHand) {
    const WorkedCase& expected = GetParam();
    std::unique_ptr<calc::CCrackWidthCalc> crack = expected.make();
    crack->Calculate();
    ASSERT_EQ(crack->check, calc::CrackCheck::Checked);
    // The section kinds give σss in kPa, the circular one in MPa.
    const bool circular = dynamic_cast<calc::CCircularCrack*>(crack.get()) != nullptr;
    const double sigmaMpa = circular ? crack->sigmaSs : crack->sigmaSs * 0.001;
    EXPECT_NEAR(sigmaMpa, expected.sigmaMpa, expected.sigmaMpa * 1e-12);
    EXPECT_EQ(crack->C1, expected.C1);
    EXPECT_NEAR(crack->C2, expected.C2, 1e-15);
    EXPECT_EQ(MemberFactor(*crack), expected.C3);
    EXPECT_NEAR(EffectiveRatio(*crack), expected.rhoTe, 1e-15);
    EXPECT_NEAR(crack->W, expected.W, expected.W * 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, CrackWidth2018, ::testing::ValuesIn(kWorked),
                         [](const ::testing::TestParamInfo<WorkedCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(CrackWidth2018Formula, LimitsOfTheCoverAndTheRatioStand) {
    EXPECT_EQ(calc::CrackFormulaCover(50), 50.0);
    EXPECT_EQ(calc::CrackFormulaCover(50.0001), 50.0);
    EXPECT_EQ(calc::CrackFormulaCover(49.9), 49.9);
    EXPECT_EQ(calc::ClampEffectiveRatio(0.01), 0.01);
    EXPECT_EQ(calc::ClampEffectiveRatio(0.1), 0.1);
    EXPECT_EQ(calc::ClampEffectiveRatio(0.0099999), 0.01);
    EXPECT_EQ(calc::ClampEffectiveRatio(0.1000001), 0.1);
    EXPECT_EQ(calc::ClampEffectiveRatio(0.05), 0.05);
    // The published denominator 0.36 + 1.7·ρte: at ρte = 0.1 it is 0.53.
    EXPECT_NEAR(calc::CrackWidth2018(1, 1, 1, 200, 200000, 30, 23, 0.1), 0.001 * 53 / 0.53, 1e-15);
}

TEST(CrackWidth2018Flexural, TheCalculatorsDefaultsCheckAsTheEngineerDoes) {
    // Md 1200 kN·m, 二级 γ0 1.0, C30 fcd 13.8, HRB400 fsd 330 Es 200000.
    calc::CFlexuralDesign design;
    design.Md = 1200;
    design.gamma0 = 1.0;
    design.fcd = 13.8;
    design.fsd = 330;
    design.bf = 1.25;
    design.b = 0.45;
    design.h = 0.75;
    design.hf = 0.25;
    design.as = 0.05;
    design.d = 20;
    design.CalcZoneHeight();
    design.CalcSteelArea();
    design.CalcBarCount();
    EXPECT_NEAR(design.x, 0.108, 0.0005);
    EXPECT_NEAR(design.As, 0.005628, 0.0000005);
    EXPECT_EQ(design.n, 18);

    // The flexural dialog checks the designed area, and a typed count of 18
    // bars their area: both show 0.20 mm for another flexural member, and
    // 0.23 mm for a slab-type one.
    for (double As : {design.As, kEighteenBarsOf20}) {
        std::unique_ptr<calc::CFlexuralCrack> crack = Flexural(As);
        crack->h0 = design.h0;
        crack->SelectBarSurface("HRB400");
        crack->Calculate();
        EXPECT_EQ(crack->C3, 1.0);
        EXPECT_EQ(crack->rho, 0.1);
        EXPECT_EQ(std::round(crack->W * 100) / 100, 0.20) << As << ": " << crack->W;
        crack->slabMember = true;
        crack->Calculate();
        EXPECT_EQ(std::round(crack->W * 100) / 100, 0.23) << As << ": " << crack->W;
    }
}

TEST(CrackWidth2018Flexural, TheTwoThousandFourFormStaysAfterATwoThousandEighteenOne) {
    // C3 and ρ are set by each calculation in its edition: a 2004 run on an
    // object that ran in 2018 gives the 2004 numbers (C3 1.15, ρ on the whole
    // section), and slabMember plays no part in 2004.
    std::unique_ptr<calc::CFlexuralCrack> crack = Flexural(0.006632474730978075);
    crack->Calculate();
    EXPECT_EQ(crack->C3, 1.0);
    crack->edition = Edition::jtg2004;
    crack->Calculate();
    EXPECT_EQ(crack->C3, 1.15);
    EXPECT_NEAR(crack->rho, 0.006632474730978075 / 0.5375, 1e-15);
    EXPECT_NEAR(crack->W, 0.2540838515613645, 1e-13);
    crack->slabMember = true;
    crack->c = 50;
    crack->Calculate();
    EXPECT_NEAR(crack->W, 0.2540838515613645, 1e-13);
}

TEST(CrackWidth2018Circular, TheTwoThousandFourInputsPlayNoPartAndStay) {
    // 2018 reads As, not the ratio or the concrete of the 2004 stress; the
    // 2004 ratio input is left as it was.
    std::unique_ptr<calc::CCircularCrack> crack = Circular();
    crack->rho = 0.5;
    crack->concrete = "C80";
    crack->Calculate();
    EXPECT_NEAR(crack->W, 0.056652753553544044, 1e-15);
    EXPECT_EQ(crack->rho, 0.5);
    EXPECT_NEAR(crack->rhoSection, 0.01, 1e-17);
    EXPECT_NEAR(crack->beta, 0.5418014705882354, 1e-15);
    EXPECT_NEAR(crack->r1, 0.63, 1e-15);
    EXPECT_NEAR(crack->stress.rs, 0.69, 1e-15);
    // The same object in 2004 is the 2004 worked example (ρ 0.01, C30).
    crack->edition = Edition::jtg2004;
    crack->rho = 0.01;
    crack->concrete = "C30";
    crack->Calculate();
    EXPECT_NEAR(crack->W, 0.07803832271257286, 1e-14);
}

TEST(CrackWidth2018Circular, BarsAreNotPulledUpToARelativeEccentricityOfOneTenth) {
    // ηs = 1 (l0/2r = 10/1.5 ≤ 14): ηs·e0/r = Ms/(Ns·r). Below 0.1 the stress
    // of 6.4.4-9 is negative: no crack opens; at 0.1 it vanishes; above it
    // the bars are pulled.
    std::unique_ptr<calc::CCircularCrack> crack = Circular();
    crack->l0 = 10;
    crack->Ms = 100;  // 0.0667
    crack->Ml = 50;
    crack->Calculate();
    EXPECT_EQ(crack->check, calc::CrackCheck::SteelNotInTension);
    EXPECT_EQ(crack->W, 0.0);
    EXPECT_TRUE(crack->HasWidth());
    crack->Ms = 150;  // 0.1 (to the rounding of the quotient)
    crack->Calculate();
    EXPECT_NEAR(crack->sigmaSs, 0.0, 1e-12);
    EXPECT_NEAR(crack->W, 0.0, 1e-15);
    EXPECT_TRUE(crack->HasWidth());
    // Ms 160: ηs·e0/r = 0.10667, σss = 0.6·0.00667³/[0.6892·0.30667²]·2000/As·10⁻³.
    crack->Ms = 160;
    crack->Calculate();
    EXPECT_EQ(crack->check, calc::CrackCheck::Checked);
    const double relative = 160.0 / 2000 / 0.75;
    EXPECT_NEAR(crack->sigmaSs,
                0.6 * std::pow(relative - 0.1, 3) /
                    ((0.45 + 0.26 * 0.69 / 0.75) * (relative + 0.2) * (relative + 0.2)) * 2000 /
                    crack->As * 0.001,
                1e-12);
    EXPECT_GT(crack->W, 0.0);
}

TEST(CrackWidth2018Outcomes, TheGuardsOfTheTwoThousandFourFormHold) {
    // No steel, no short-term force, a negative moment: the same outcomes in
    // 2018, and never a non-finite or negative width.
    std::unique_ptr<calc::CEccCompressionCrack> comp = EccCompression();
    std::unique_ptr<calc::CEccTensionCrack> tension = EccTension();
    std::unique_ptr<calc::CAxialTensionCrack> axial = AxialTension(0.002);
    comp->As = tension->As = axial->As = 0;
    for (calc::CCrackWidthCalc* crack :
         std::initializer_list<calc::CCrackWidthCalc*>{comp.get(), tension.get(), axial.get()}) {
        crack->Calculate();
        EXPECT_EQ(crack->check, calc::CrackCheck::NoTensionSteel);
        EXPECT_EQ(crack->W, 0.0);
    }
    comp = EccCompression();
    comp->Ms = 0;
    comp->Calculate();
    EXPECT_EQ(comp->check, calc::CrackCheck::AxialCompression);
    tension = EccTension();
    tension->Ms = -10;
    tension->Calculate();
    EXPECT_EQ(tension->check, calc::CrackCheck::NegativeShortTermMoment);
    std::unique_ptr<calc::CCircularCrack> circle = Circular();
    circle->As = 0;
    circle->Calculate();
    EXPECT_EQ(circle->check, calc::CrackCheck::NotComputable);
    EXPECT_FALSE(circle->HasWidth());
}

}  // namespace

// A cover the dialog refuses (0 or negative) is no cover above 50 mm: the
// report says nothing of the limit then.
TEST(CrackWidth2018Steps, NoCoverLimitNoteForACoverThatIsRefused) {
    forms::SilentHost host;
    const dialogs::CalculatorEntry* tension = dialogs::FindCalculator("tension");
    ASSERT_NE(tension, nullptr);
    for (const char* cover : {"0", "-1"}) {
        std::unique_ptr<forms::CDialog> dialog = tension->Make(&host, codedata::Edition::jtg2018);
        dialog->Create();
        ASSERT_TRUE(dialog->UserSetText(res::tension::IDC_CRACK_COVER, cover));
        for (const calc::Step& step : dialog->RecordSteps()) {
            EXPECT_EQ(step.note.find("> 50 mm"), std::string::npos) << cover << ": " << step.note;
        }
    }
}
