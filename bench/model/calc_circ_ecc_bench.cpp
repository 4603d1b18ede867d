// The circular eccentric compression objects alone: the dialog's default
// recomputation (the design and its crack check), and the worst case of the
// scan for ξ, a column whose residual changes sign nowhere on the grid, once
// by the stretch scan that the design runs and once by the step-by-step
// reference scan.
#include <benchmark/benchmark.h>

#include "calc/circ_ecc_design.h"
#include "calc/crack_circular.h"
#include "codedata/material_lib.h"
#include "keep.h"

namespace {

// A moment of the defaults that leaves the scan without a root.
constexpr double kMomentWithoutRoot = 100;

// The design inputs of the dialog at opening.
void FillDefaults(calc::CCircEccCompDesign& design) {
    CMaterialLib lib;
    design.gamma0 = lib.GetGamma0("class2");
    design.restraint = 3;  // "两铰"
    design.concrete = "C30";
    design.d = 25;
    design.as = 0.0725;
    design.r = 0.8;
    design.l = 21.0;
    design.N = 3340;
    design.M = 2170;
}

void CircEccCompDesign(benchmark::State& state) {
    calc::CCircEccCompDesign design;
    FillDefaults(design);
    CMaterialLib lib;
    calc::CCircularCrack crack;
    crack.as = design.as;
    crack.Es = lib.GetRebarEs("HRB335");
    crack.r = design.r;
    crack.Nd = design.N;
    crack.Md = design.M;
    crack.Ml = 1600;
    crack.Ms = 3000;
    crack.Ns = 3000;
    crack.d = design.d;
    crack.concrete = design.concrete;

    design.Calculate();
    if (!design.solved) {
        state.SkipWithError("the defaults find no root");
        return;
    }
    for (auto _ : state) {
        bench_support::Keep(design.M);
        design.Calculate();
        crack.As = design.As;
        crack.rho = design.rho;
        crack.l0 = design.l0;
        crack.Calculate();
        bench_support::Keep(design.xi);
        bench_support::Keep(design.n);
        bench_support::Keep(crack.W);
    }
}
BENCHMARK(CircEccCompDesign)->Name("calc/circ-ecc");

// The scan over the whole grid, by one of the two scans.
void CircEccWorstScan(benchmark::State& state, bool (calc::CCircEccCompDesign::*scan)()) {
    calc::CCircEccCompDesign design;
    FillDefaults(design);
    design.M = kMomentWithoutRoot;
    if ((design.*scan)()) {
        state.SkipWithError("the moment of the worst case leaves a root");
        return;
    }
    for (auto _ : state) {
        bench_support::Keep(design.M);
        const bool solved = (design.*scan)();
        bench_support::Keep(solved);
        bench_support::Keep(design.C);
    }
}
// The input with the most grid points evaluated by the stretch scan that the
// search (bench/search) found: a slender small column of C30 whose residual
// stays near zero over many stretches.
void CircEccMostEvaluations(benchmark::State& state) {
    calc::CCircEccCompDesign design;
    design.gamma0 = 1.0;
    design.restraint = 4;
    design.concrete = "C30";
    design.d = 40;
    design.N = 10.9535;
    design.M = 0.00091573;
    design.r = 0.0411235;
    design.as = 0.0197881;
    design.l = 2.47494;
    for (auto _ : state) {
        bench_support::Keep(design.M);
        const bool solved = design.FindXi();
        bench_support::Keep(solved);
        bench_support::Keep(design.C);
    }
    state.counters["grid points"] = design.scanEvaluations;
}
BENCHMARK(CircEccMostEvaluations)->Name("calc/circ-ecc-most-evaluations");

BENCHMARK_CAPTURE(CircEccWorstScan, stretches, &calc::CCircEccCompDesign::FindXi)
    ->Name("calc/circ-ecc-worst");
BENCHMARK_CAPTURE(CircEccWorstScan, step_by_step, &calc::CCircEccCompDesign::FindXiStepByStep)
    ->Name("calc/circ-ecc-worst-step-by-step");

}  // namespace
