// One edit notification through each calculator's dialog model: the handler
// reads the boxes, the calculation runs, every result is formatted and
// written back.
#include <benchmark/benchmark.h>

#include "dialogs/registry.h"
#include "edit_input.h"

namespace {

void RecomputeThroughDialog(benchmark::State& state, const dialogs::CalculatorEntry* entry) {
    bench_support::SilentHost host;
    std::unique_ptr<forms::CDialog> dialog = entry->create(&host);
    dialog->Create();
    const forms::ControlState* input = bench_support::FirstInput(*dialog);
    if (input == nullptr) {
        state.SkipWithError("no input box");
        return;
    }
    const int id = input->id();
    const std::string texts[2] = {input->text, bench_support::SameValueVariant(input->text)};
    size_t i = 0;
    for (auto _ : state) {
        dialog->UserSetText(id, texts[i ^= 1]);
        benchmark::DoNotOptimize(dialog->Revision());
    }
}

const bool registered = [] {
    for (const dialogs::CalculatorEntry& entry : dialogs::Calculators()) {
        benchmark::RegisterBenchmark(("dialog/" + entry.name).c_str(), RecomputeThroughDialog,
                                     &entry);
    }
    return true;
}();

}  // namespace
