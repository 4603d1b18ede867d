// The deck and girder calculators' objects alone, with the dialogs' default
// inputs: one iteration runs what one recomputation of the dialog runs.
#include <benchmark/benchmark.h>

#include "calc/box_flange.h"
#include "calc/slab_width.h"
#include "calc/tbeam_flange.h"
#include "keep.h"

namespace {

void SlabWidthCalc(benchmark::State& state) {
    // Wheel in the middle of the span, the checked position at opening.
    calc::CSlabWidthCalc calc;
    calc.l = 1.5;
    calc.h = 0.2;
    calc.t = 0.15;
    calc.d = 3.0;
    calc.x = 0.5;
    calc.b1 = 0.6;
    calc.a1 = 0.2;
    calc.wheelPosition = 1;
    for (auto _ : state) {
        bench_support::Keep(calc.l);
        calc.Calculate();
        bench_support::Keep(calc.b);
        bench_support::Keep(calc.a);
        bench_support::Keep(calc.cantileverTooLong);
    }
}
BENCHMARK(SlabWidthCalc)->Name("calc/slab");

void TBeamFlangeCalc(benchmark::State& state) {
    // Simply supported inner girder.
    calc::CTBeamFlangeCalc calc;
    calc.supportType = 1;
    calc.momentRegion = 1;
    calc.flangeType = 1;
    calc.l = 16.0;
    calc.d = 2.8;
    calc.b = 0.25;
    calc.bh = 0.45;
    calc.hf = 0.15;
    calc.hh = 0.35;
    calc.w = 1.25;
    for (auto _ : state) {
        bench_support::Keep(calc.l);
        calc.Calculate();
        bench_support::Keep(calc.finalWidth);
        bench_support::Keep(calc.result3);
    }
}
BENCHMARK(TBeamFlangeCalc)->Name("calc/tbeam");

void BoxFlangeCalc(benchmark::State& state) {
    // Simply supported; a recomputation also reads ρ at the default point of
    // the transition segment.
    calc::CBoxFlangeCalc calc;
    calc.m_l = 19.4;
    calc.m_b = 2.3;
    calc.m_system = calc::CBoxFlangeCalc::kSimplySupported;
    calc.m_span = calc::CBoxFlangeCalc::kEndSpan;
    double totalLength = 2.30;
    double position = 1.0;
    for (auto _ : state) {
        bench_support::Keep(calc.m_l);
        calc.Calculate();
        bench_support::Keep(totalLength);
        bench_support::Keep(position);
        double rho = calc.InterpolateRho(totalLength, position);
        bench_support::Keep(calc.m_widthF);
        bench_support::Keep(calc.m_widthS);
        bench_support::Keep(rho);
    }
}
BENCHMARK(BoxFlangeCalc)->Name("calc/box");

}  // namespace
