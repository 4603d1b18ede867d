// One recomputation through each calculator's dialog model: the handler
// reads the boxes, the calculation runs, every result is formatted and
// written back.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "dialogs/registry.h"
#include "edit_input.h"
#include "res/circ_ecc_template.h"
#include "slowest_cases.h"

namespace {

// A moment of the circular calculator's defaults whose scan finds no root.
const char kMomentWithoutRoot[] = "100";

std::unique_ptr<forms::CDialog> Open(const dialogs::CalculatorEntry& entry,
                                     forms::DialogHost& host) {
    std::unique_ptr<forms::CDialog> dialog = entry.create(&host);
    dialog->Create();
    return dialog;
}

// Types the first input box's text and a text of the same value by turns.
void AlternateFirstInput(benchmark::State& state, forms::CDialog& dialog) {
    const forms::ControlState* input = bench_support::FirstInput(dialog);
    if (input == nullptr) {
        state.SkipWithError("no input box");
        return;
    }
    const int id = input->id();
    const std::string texts[2] = {input->text, bench_support::SameValueVariant(input->text)};
    size_t i = 0;
    for (auto _ : state) {
        dialog.UserSetText(id, texts[i ^= 1]);
        benchmark::DoNotOptimize(dialog.Revision());
    }
}

void ClickChecked(benchmark::State& state, forms::CDialog& dialog, int id) {
    const forms::ControlState* button = dialog.State(id);
    if (button == nullptr || !button->checked || !dialog.UserClick(id)) {
        state.SkipWithError("the radio button to click is not checked or not usable");
        return;
    }
    for (auto _ : state) {
        dialog.UserClick(id);
        benchmark::DoNotOptimize(dialog.Revision());
    }
}

void RecomputeThroughDialog(benchmark::State& state, const dialogs::CalculatorEntry* entry) {
    forms::SilentHost host;
    std::unique_ptr<forms::CDialog> dialog = Open(*entry, host);
    const auto click = bench_support::ClickInstead().find(entry->name);
    if (click != bench_support::ClickInstead().end()) {
        ClickChecked(state, *dialog, click->second);
    } else {
        AlternateFirstInput(state, *dialog);
    }
}

// The circular calculator with a moment that leaves the scan for ξ without a
// root: every edit of another box rescans the whole grid.
void CircEccWorstThroughDialog(benchmark::State& state) {
    const dialogs::CalculatorEntry* entry = dialogs::FindCalculator("circ-ecc");
    if (entry == nullptr) {
        state.SkipWithError("no circular calculator");
        return;
    }
    forms::SilentHost host;
    std::unique_ptr<forms::CDialog> dialog = Open(*entry, host);
    if (!dialog->UserSetText(res::circ_ecc::IDC_MOMENT, kMomentWithoutRoot) ||
        !dialog->GetDlgItemText(res::circ_ecc::IDC_XI).empty()) {
        state.SkipWithError("the moment of the worst case leaves a root");
        return;
    }
    AlternateFirstInput(state, *dialog);
}

// The slowest case found of a calculator: its recipe from the opened dialog,
// then its last action again and again (in a same-value form by turns).
void SlowestThroughDialog(benchmark::State& state, const dialogs::CalculatorEntry* entry) {
    const auto recipe = bench_support::SlowestCases().find(entry->name);
    if (recipe == bench_support::SlowestCases().end() || recipe->second.empty()) {
        state.SkipWithError("no slowest case recorded");
        return;
    }
    forms::SilentHost host;
    std::unique_ptr<forms::CDialog> dialog = Open(*entry, host);
    bool applied = true;
    for (const bench_support::UserAction& action : recipe->second) {
        applied = bench_support::Apply(*dialog, action);
    }
    const bench_support::UserAction forms[2] = {bench_support::Repeat(recipe->second.back()),
                                                recipe->second.back()};
    if (!applied || !bench_support::Apply(*dialog, forms[0])) {
        state.SkipWithError("the last action of the recipe cannot be made");
        return;
    }
    size_t i = 0;
    for (auto _ : state) {
        bench_support::Apply(*dialog, forms[i ^= 1]);
        benchmark::DoNotOptimize(dialog->Revision());
    }
}

// The circular calculator after a box was emptied (as everyone does when
// retyping a value): every keystroke in another box recomputes with N = 0.
void CircEccAfterAnEmptyBox(benchmark::State& state) {
    const dialogs::CalculatorEntry* entry = dialogs::FindCalculator("circ-ecc");
    if (entry == nullptr) {
        state.SkipWithError("no circular calculator");
        return;
    }
    forms::SilentHost host;
    std::unique_ptr<forms::CDialog> dialog = Open(*entry, host);
    dialog->UserSetText(res::circ_ecc::IDC_AXIAL_FORCE, "");
    const std::string texts[2] = {"2170", "2170.0"};
    size_t i = 0;
    for (auto _ : state) {
        dialog->UserSetText(res::circ_ecc::IDC_MOMENT, texts[i ^= 1]);
        benchmark::DoNotOptimize(dialog->Revision());
    }
}

const bool registered = [] {
    for (const dialogs::CalculatorEntry& entry : dialogs::Calculators()) {
        benchmark::RegisterBenchmark(("dialog/" + entry.name).c_str(), RecomputeThroughDialog,
                                     &entry);
    }
    benchmark::RegisterBenchmark("dialog/circ-ecc-worst", CircEccWorstThroughDialog);
    benchmark::RegisterBenchmark("dialog/circ-ecc-after-empty-box", CircEccAfterAnEmptyBox);
    for (const dialogs::CalculatorEntry& entry : dialogs::Calculators()) {
        benchmark::RegisterBenchmark(("dialog/" + entry.name + "-slowest").c_str(),
                                     SlowestThroughDialog, &entry);
    }
    return true;
}();

}  // namespace
