// The eccentric compression design of a rectangle by section height: the
// small-eccentricity x is a root of a cubic below 2·h, and the time of one
// design must not grow with h (a scan in steps of 0.01 m took a million
// steps for h = 1e300).
#include <benchmark/benchmark.h>

#include "calc/rect_ecc_design.h"
#include "codedata/material_lib.h"
#include "keep.h"

namespace {

void RectEccByHeight(benchmark::State& state, double h) {
    CMaterialLib lib;
    calc::CRectEccCompDesign design;
    design.given = 2;
    design.mode = 2;
    design.shape = 1;
    design.gamma0 = lib.GetGamma0("class2");
    design.restraint = 2;
    design.concreteName = "C30";
    design.d = 20;
    design.dPrime = 18;
    design.b = 0.4;
    design.h = h;
    design.l = 8.4;
    design.bfPrime = design.b;
    design.hfPrime = design.h;
    design.N = 2645;
    design.M = 119;
    design.as = 0.05;
    design.asPrime = 0.05;
    for (auto _ : state) {
        bench_support::Keep(design.M);
        design.Calculate();
        bench_support::Keep(design.x);
        bench_support::Keep(design.As);
    }
}

BENCHMARK_CAPTURE(RectEccByHeight, h0_6, 0.6)->Name("calc/rect-ecc/h=0.6");
BENCHMARK_CAPTURE(RectEccByHeight, h1e4, 1e4)->Name("calc/rect-ecc/h=1e4");
BENCHMARK_CAPTURE(RectEccByHeight, h1e300, 1e300)->Name("calc/rect-ecc/h=1e300");

}  // namespace
