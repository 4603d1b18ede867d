// Search for the slowest recomputation of every calculator: opens each
// dialog model headless, applies random short sequences of user actions —
// texts from the boxes' own defaults scaled up and down, and extreme texts
// (empty, 0, huge, tiny, nan, inf, negative) —, times every action, and
// re-times the slowest candidates by repeating their last action in the
// state reached. Prints, per calculator, the slowest action found with the
// recipe that reaches it (bench/model/slowest_cases.h holds those recipes
// for the benchmarks). For the circular calculator it also checks, in every
// state it reaches, that the design's stretch scan for ξ finds what the
// step-by-step scan finds.
//
//   trelvan_slowest_inputs [TRIALS_PER_CALCULATOR] [SEED] [CALCULATOR]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "../model/action_recipe.h"
#include "calc/circ_ecc_design.h"
#include "dialogs/circ_ecc_dlg.h"
#include "dialogs/registry.h"
#include "forms/conversion.h"

namespace {

using bench_support::UserAction;
using Clock = std::chrono::steady_clock;

const char* const kExtremeTexts[] = {"",     "0",     "-0",    "1e308", "-1e308", "1e-300",
                                     "1e-320", "nan", "inf",   "-inf",  "-1",     "1e15",
                                     "1e-9", "2147483648", "-", ".", "abc"};

struct Candidate {
    double seconds = 0;
    std::vector<UserAction> recipe;
};

class Search {
public:
    Search(const dialogs::CalculatorEntry& entry, unsigned seed) : entry_(entry), random_(seed) {}

    // One trial: a fresh dialog and a few random actions, each timed.
    void Trial() {
        forms::SilentHost host;
        std::unique_ptr<forms::CDialog> dialog = Open(host);
        std::vector<UserAction> recipe;
        const int actions = std::uniform_int_distribution<int>(1, 6)(random_);
        for (int i = 0; i < actions && !dialog->IsEnded(); ++i) {
            UserAction action;
            if (!Pick(*dialog, action)) return;
            const auto start = Clock::now();
            const bool applied = bench_support::Apply(*dialog, action);
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            if (!applied) continue;
            recipe.push_back(action);
            Keep({seconds, recipe});
            CheckCircularScan(*dialog, recipe);
        }
    }

    // The candidates re-timed: the median of repeats of the last action.
    Candidate Slowest() {
        Candidate slowest;
        for (const Candidate& candidate : candidates_) {
            const double seconds = Retime(candidate.recipe);
            if (seconds > slowest.seconds) slowest = {seconds, candidate.recipe};
        }
        return slowest;
    }

    int scanMismatches = 0;
    int scansCompared = 0;

private:
    std::unique_ptr<forms::CDialog> Open(forms::DialogHost& host) {
        std::unique_ptr<forms::CDialog> dialog = entry_.create(&host);
        dialog->Create();
        if (defaults_.empty()) {
            for (const forms::ControlState& state : dialog->Controls()) {
                if (state.kind() == forms::ControlKind::Edit) defaults_.push_back(state.text);
            }
        }
        return dialog;
    }

    // A control a person can use, and what to do with it.
    bool Pick(const forms::CDialog& dialog, UserAction& action) {
        std::vector<const forms::ControlState*> usable;
        for (const forms::ControlState& state : dialog.Controls()) {
            if (!state.enabled || !state.visible || state.id() == forms::IDC_STATIC) continue;
            // OK and Cancel end the dialog
            if (state.id() == 1 || state.id() == 2) continue;
            switch (state.kind()) {
                case forms::ControlKind::Edit:
                    if (!(state.control->style & forms::kReadOnly)) usable.push_back(&state);
                    break;
                case forms::ControlKind::Combo:
                case forms::ControlKind::Radio:
                case forms::ControlKind::Check:
                case forms::ControlKind::Button:
                    usable.push_back(&state);
                    break;
                default:
                    break;
            }
        }
        if (usable.empty()) return false;
        const forms::ControlState& state =
            *usable[std::uniform_int_distribution<size_t>(0, usable.size() - 1)(random_)];
        action.id = state.id();
        if (state.kind() == forms::ControlKind::Edit) {
            action.kind = UserAction::Kind::Text;
            action.text = Text();
        } else if (state.kind() == forms::ControlKind::Combo) {
            action.kind = UserAction::Kind::Select;
            action.index = state.items.empty() ? 0
                                               : std::uniform_int_distribution<int>(
                                                     0, static_cast<int>(state.items.size()) - 1)(
                                                     random_);
        } else {
            action.kind = UserAction::Kind::Click;
        }
        return true;
    }

    // An extreme text, or a default of some box scaled by a power of ten.
    std::string Text() {
        std::uniform_int_distribution<int> coin(0, 2);
        if (coin(random_) == 0) {
            return kExtremeTexts[std::uniform_int_distribution<size_t>(
                0, sizeof kExtremeTexts / sizeof kExtremeTexts[0] - 1)(random_)];
        }
        double base = 1;
        if (!defaults_.empty()) {
            base = forms::Atof(
                defaults_[std::uniform_int_distribution<size_t>(0, defaults_.size() - 1)(random_)]);
        }
        if (base == 0) base = 1;
        const double scale = std::pow(10.0, std::uniform_real_distribution<double>(-3, 3)(random_));
        const double sign = std::uniform_int_distribution<int>(0, 9)(random_) == 0 ? -1 : 1;
        char text[64];
        std::snprintf(text, sizeof text, "%.4g", sign * base * scale);
        return text;
    }

    void Keep(Candidate candidate) {
        constexpr size_t kKept = 8;
        candidates_.push_back(std::move(candidate));
        std::sort(candidates_.begin(), candidates_.end(),
                  [](const Candidate& a, const Candidate& b) { return a.seconds > b.seconds; });
        if (candidates_.size() > kKept) candidates_.resize(kKept);
    }

    double Retime(const std::vector<UserAction>& recipe) {
        forms::SilentHost host;
        std::unique_ptr<forms::CDialog> dialog = Open(host);
        for (const UserAction& action : recipe) bench_support::Apply(*dialog, action);
        const UserAction forms[2] = {bench_support::Repeat(recipe.back()), recipe.back()};
        std::vector<double> times;
        for (int i = 0; i < 21; ++i) {
            const auto start = Clock::now();
            bench_support::Apply(*dialog, forms[i & 1]);
            times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        }
        std::nth_element(times.begin(), times.begin() + 10, times.end());
        return times[10];
    }

    // The circular calculator's two scans on the inputs its design last had.
    void CheckCircularScan(const forms::CDialog& dialog, const std::vector<UserAction>& recipe) {
        const auto* circular = dynamic_cast<const dialogs::CCircEccCompDlg*>(&dialog);
        if (circular == nullptr) return;
        calc::CCircEccCompDesign fast = circular->Design();
        calc::CCircEccCompDesign reference = fast;
        const bool fastSolved = fast.FindXi();
        const bool referenceSolved = reference.FindXiStepByStep();
        ++scansCompared;
        if (fastSolved != referenceSolved || (fastSolved && fast.xi != reference.xi)) {
            ++scanMismatches;
            std::printf("circ-ecc scans differ (%s): fast %d %.5f, step by step %d %.5f\n",
                        bench_support::Describe(recipe).c_str(), fastSolved, fast.xi,
                        referenceSolved, reference.xi);
        }
    }

    const dialogs::CalculatorEntry& entry_;
    std::mt19937_64 random_;
    std::vector<std::string> defaults_;
    std::vector<Candidate> candidates_;
};

// The circular calculator's scan alone, over design inputs from tiny to huge:
// the input whose stretch scan evaluates the most grid points (a count, free
// of timing noise), every such record and one input in 64 checked against
// the step-by-step scan.
int SearchCircularScan(int trials, unsigned seed) {
    std::mt19937_64 random(seed);
    auto uniform = [&random](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    const char* const concretes[] = {"C15", "C30", "C50", "C80"};
    const double diameters[] = {6, 25, 40};
    calc::CCircEccCompDesign most;
    int mismatches = 0;
    for (int i = 0; i < trials; ++i) {
        calc::CCircEccCompDesign design;
        design.gamma0 = 0.9 + 0.1 * static_cast<double>(random() % 3);
        design.restraint = 1 + static_cast<int>(random() % 4);
        design.concrete = concretes[random() % 4];
        design.d = diameters[random() % 3];
        design.r = std::pow(10.0, uniform(-2, 1.5));
        design.as = design.r * uniform(0.001, 1.2);
        design.l = std::pow(10.0, uniform(-1, 3));
        design.N = std::pow(10.0, uniform(-3, 7));
        design.M = design.N * design.r * std::pow(10.0, uniform(-6, 3));
        calc::CCircEccCompDesign fast = design;
        fast.FindXi();
        const bool record = fast.scanEvaluations > most.scanEvaluations;
        if (record) most = fast;
        if (record || i % 64 == 0) {
            calc::CCircEccCompDesign reference = design;
            reference.FindXiStepByStep();
            if (fast.solved != reference.solved || (fast.solved && fast.xi != reference.xi)) {
                ++mismatches;
                std::printf("circ-ecc scans differ: N=%.17g M=%.17g r=%.17g as=%.17g l=%.17g\n",
                            design.N, design.M, design.r, design.as, design.l);
            }
        }
    }
    std::printf("circ-ecc   scan with the most grid points: %d of 130001 (N=%.6g M=%.6g r=%.6g "
                "as=%.6g l=%.6g restraint %d %s d=%g γ0=%.1f, %s)\n",
                most.scanEvaluations, most.N, most.M, most.r, most.as, most.l, most.restraint,
                most.concrete.c_str(), most.d, most.gamma0, most.solved ? "root" : "no root");
    std::printf("circ-ecc   scans differing from the step-by-step scan: %d\n", mismatches);
    return mismatches;
}

std::string Milliseconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f ms", seconds * 1e3);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    const int trials = argc > 1 ? std::atoi(argv[1]) : 2000;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 1;
    const std::string only = argc > 3 ? argv[3] : "";
    int status = 0;
    for (const dialogs::CalculatorEntry& entry : dialogs::Calculators()) {
        if (!only.empty() && entry.name != only) continue;
        Search search(entry, seed);
        for (int i = 0; i < trials; ++i) search.Trial();
        const Candidate slowest = search.Slowest();
        std::printf("%-10s %12s  %s\n", entry.name.c_str(), Milliseconds(slowest.seconds).c_str(),
                    bench_support::Describe(slowest.recipe).c_str());
        if (search.scansCompared > 0) {
            std::printf("%-10s scans compared with the step-by-step scan: %d, differing: %d\n",
                        entry.name.c_str(), search.scansCompared, search.scanMismatches);
            if (search.scanMismatches > 0) status = 1;
        }
        if (entry.name == "circ-ecc" && SearchCircularScan(trials * 50, seed) > 0) status = 1;
        std::fflush(stdout);
    }
    return status;
}
