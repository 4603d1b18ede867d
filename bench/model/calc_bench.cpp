// The support-moment calculator's object alone, with the dialog's default
// inputs (the other calculators: calc_*_bench.cpp).
#include <benchmark/benchmark.h>

#include "calc/neg_moment.h"
#include "keep.h"

namespace {

void NegMomentCalc(benchmark::State& state) {
    calc::CNegMomentCalc calc;
    calc.moment = 2350;
    calc.supportWidth = 0.2;
    calc.reaction = 1300.0;
    calc.axisHeight = 0.3;
    for (auto _ : state) {
        bench_support::Keep(calc.moment);
        calc.Calculate();
        bench_support::Keep(calc.reducedMoment);
    }
}
BENCHMARK(NegMomentCalc)->Name("calc/negmoment");

}  // namespace
