// The member design calculators' objects alone, with the dialogs' default
// inputs: one iteration runs the calculation steps of one recomputation of
// the dialog, in its order, and hands the design's results to the crack
// check as the dialog does. The material values are looked up once, as the
// dialog's defaults select them.
#include <benchmark/benchmark.h>

#include "calc/axial_design.h"
#include "calc/crack_ecc_compression.h"
#include "calc/crack_ecc_tension.h"
#include "calc/crack_flexural.h"
#include "calc/flexural_design.h"
#include "calc/rect_ecc_design.h"
#include "calc/shear_design.h"
#include "calc/tension_design.h"
#include "codedata/material_lib.h"
#include "keep.h"

namespace {

// The selections of the dialogs at opening.
const char kSafetyClass[] = "class2";  // 大中桥、重要小桥
const char kConcrete[] = "C30";
const char kMainSteel[] = "HRB335";
const char kStirrupSteel[] = "R235";
constexpr int kFixedHinged = 2;  // "一固一铰"

void FlexuralDesign(benchmark::State& state) {
    CMaterialLib lib;
    calc::CFlexuralDesign design;
    design.as = 0.05;
    design.fsd = lib.GetRebarFsd(kMainSteel);
    design.fcd = lib.GetConcreteFcd(kConcrete);
    design.gamma0 = lib.GetGamma0(kSafetyClass);
    design.d = 20;
    design.h = 0.75;
    design.hf = 0.25;
    design.Md = 1200;
    design.b = 0.45;
    design.bf = 1.25;
    const double xib = lib.GetXib(kMainSteel, kConcrete);

    calc::CFlexuralCrack crack;
    crack.as = design.as;
    crack.Es = lib.GetRebarEs(kMainSteel);
    crack.SelectBarSurface(kMainSteel);
    crack.d = design.d;
    crack.h = design.h;
    crack.hf = design.hf;
    crack.Ml = 880;
    crack.Ms = 1000;
    crack.b = design.b;
    crack.bf = design.bf;

    design.CalcZoneHeight();
    if (!(xib * design.h0 >= design.x)) {
        state.SkipWithError("the defaults exceed the limit of the compression zone");
        return;
    }
    for (auto _ : state) {
        bench_support::Keep(design.Md);
        design.CalcZoneHeight();
        crack.h0 = design.h0;
        // Limit of the relative height of the compression zone.
        if (xib * design.h0 >= design.x) {
            design.CalcSteelArea();
            design.CalcBarCount();
            crack.As = design.As;
            crack.Calculate();
        }
        bench_support::Keep(design.n);
        bench_support::Keep(crack.W);
    }
}
BENCHMARK(FlexuralDesign)->Name("calc/flexural");

void ShearDesign(benchmark::State& state) {
    CMaterialLib lib;
    calc::CShearDesign s;
    s.as = 50;
    s.theta = 45;
    s.nl = 5;
    s.alpha1 = 1.0;  // not at an intermediate support
    s.alpha3 = 1.1;  // not rectangular
    s.fsv = lib.GetRebarFsd(kStirrupSteel);
    s.fsd = lib.GetRebarFsd(kMainSteel);
    s.dsv = 8;
    s.d = 18;
    s.gamma0 = lib.GetGamma0(kSafetyClass);
    s.fcd = lib.GetConcreteFcd(kConcrete);
    s.ftd = lib.GetConcreteFtd(kConcrete);
    s.fcuk = lib.GetConcreteGrade(kConcrete);
    s.b = 500;
    s.h = 1800;
    s.nsv = 2;
    s.xis = 60;
    s.Vd = 1100;
    constexpr int kShareGiven = 1;

    if (s.NeedsOnlyDetailing() || !s.CheckSectionSize()) {
        state.SkipWithError("the defaults do not design the stirrups and bent-up bars");
        return;
    }
    for (auto _ : state) {
        bench_support::Keep(s.Vd);
        if (!s.NeedsOnlyDetailing() && s.CheckSectionSize()) {
            s.CalcStirrupSpacing();
            s.SplitShear(kShareGiven);
            s.CalcBentBars();
        }
        bench_support::Keep(s.sv);
        bench_support::Keep(s.nb);
    }
}
BENCHMARK(ShearDesign)->Name("calc/shear");

void AxialCompDesign(benchmark::State& state) {
    CMaterialLib lib;
    calc::CAxialCompDesign a;
    a.c = 0.05;
    a.sectionKind = 1;  // rectangular
    a.b = 0.5;
    a.h = 0.9;
    a.A = 0.9;  // the long-side box, replaced by b·h for a rectangle
    a.gamma0 = lib.GetGamma0(kSafetyClass);
    a.fcd = lib.GetConcreteFcd(kConcrete);
    a.fsds = lib.GetRebarFsd(kStirrupSteel);
    a.fsdc = lib.GetRebarFsdc(kMainSteel);
    a.ds = 8;
    a.d = 18;
    a.grade = 30;
    a.restraint = kFixedHinged;
    a.l = 13.5;
    a.N = 6000;
    a.s = 0.1;
    for (auto _ : state) {
        bench_support::Keep(a.N);
        a.Calculate();
        bench_support::Keep(a.phi);
        bench_support::Keep(a.n);
    }
}
BENCHMARK(AxialCompDesign)->Name("calc/axial");

void RectEccCompDesign(benchmark::State& state) {
    CMaterialLib lib;
    calc::CRectEccCompDesign design;
    design.given = 2;  // A's designed
    design.mode = 2;   // asymmetric
    design.shape = 1;  // rectangular
    design.gamma0 = lib.GetGamma0(kSafetyClass);
    design.restraint = kFixedHinged;
    design.concreteName = kConcrete;
    design.d = 20;
    design.dPrime = 18;
    design.b = 0.4;
    design.h = 0.6;
    design.l = 8.4;
    design.bfPrime = design.b;
    design.hfPrime = design.h;
    design.N = 2645;
    design.M = 119;
    design.as = 0.05;
    design.asPrime = 0.05;

    calc::CEccCompressionCrack crack;
    crack.as = design.as;
    crack.Es = lib.GetRebarEs(kMainSteel);
    crack.d = design.d;
    crack.h = design.h;
    crack.hf = design.hfPrime;
    crack.Ms = 500;
    crack.Ml = 350;
    crack.Ns = 2000;
    crack.b = design.b;
    crack.bf = design.bfPrime;
    for (auto _ : state) {
        bench_support::Keep(design.M);
        design.Calculate();
        crack.As = design.As;
        crack.l0 = design.l0;
        crack.ys = design.CentroidToTensionSteel();
        crack.Calculate();
        bench_support::Keep(design.n);
        bench_support::Keep(design.nPrime);
        bench_support::Keep(crack.W);
    }
}
BENCHMARK(RectEccCompDesign)->Name("calc/rect-ecc");

void TensionDesign(benchmark::State& state) {
    CMaterialLib lib;
    calc::CTensionDesign design;
    design.kind = calc::CTensionDesign::kEccentric;
    design.arrangement = calc::CTensionDesign::kAsymmetric;
    design.givenAsc = calc::CTensionDesign::kAscDesigned;
    design.gamma0 = lib.GetGamma0(kSafetyClass);
    design.restraint = kFixedHinged;
    design.concrete = kConcrete;
    design.dt = 20;
    design.dc = 18;
    design.b = 0.4;
    design.h = 0.6;
    design.L = 8.4;
    design.Nd = 2645;
    design.Md = 1119;
    design.as = 0.05;
    design.asc = 0.05;

    // Eccentric tension: the crack check of the eccentric member.
    calc::CEccTensionCrack crack;
    crack.as = design.as;
    crack.asPrime = design.asc;
    crack.Es = lib.GetRebarEs(kMainSteel);
    crack.h = design.h;
    crack.d = design.dt;
    crack.Ms = 800;
    crack.Nl = 2000;
    crack.Ns = 2300;
    crack.bRho = design.b;
    for (auto _ : state) {
        bench_support::Keep(design.Md);
        design.Design();
        crack.As = design.As;
        crack.Calculate();
        bench_support::Keep(design.nt);
        bench_support::Keep(design.nc);
        bench_support::Keep(crack.W);
    }
}
BENCHMARK(TensionDesign)->Name("calc/tension");

}  // namespace
