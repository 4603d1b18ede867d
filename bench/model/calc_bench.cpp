// The calculation objects alone, with the dialogs' default inputs.
#include <benchmark/benchmark.h>

#include "calc/neg_moment.h"

namespace {

void NegMomentCalc(benchmark::State& state) {
    calc::CNegMomentCalc calc;
    calc.moment = 2350;
    calc.supportWidth = 0.2;
    calc.reaction = 1300.0;
    calc.axisHeight = 0.3;
    for (auto _ : state) {
        benchmark::DoNotOptimize(calc.moment);
        calc.Calculate();
        benchmark::DoNotOptimize(calc.reducedMoment);
    }
}
BENCHMARK(NegMomentCalc)->Name("calc/negmoment");

}  // namespace
