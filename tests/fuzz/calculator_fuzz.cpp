// Fuzzing of one calculator's dialog model (the calculator is named by
// TAVRIN_FUZZ_CALCULATOR at compile time): opens it as the tool bar would and
// applies a random sequence of user actions — hostile texts, list
// selections, radio, check and button clicks, typed-back bar counts,
// Enter and Esc — and checks after every action that each result box holds
// empty text, a number in fixed notation, or the formatting's own text for a
// value that is not finite. While every text typed is a plausible value (the
// box's text at opening scaled by at most four either way) and every list
// holds one of its entries, the results must also make sense: each is a
// finite number, or it is empty and the action raised a message, and no
// steel area, ratio or bar count is negative. The circular calculator's
// stretch scan for ξ must find what the step-by-step scan finds (checked at
// the end of the runs whose first byte asks for it: the reference scan is
// slow). Sanitizers report everything else.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "calc/circ_ecc_design.h"
#include "dialogs/circ_ecc_dlg.h"
#include "dialogs/registry.h"
#include "forms/conversion.h"
#include "forms/dialog.h"

namespace {

const char* const kHostileTexts[] = {
    "", "-", ".", "+", "e", "1e308", "-1e308", "1e-320", "nan", "-nan", "inf", "-inf",
    "infinity", "0", "-0", "0.0", "1", "-1", "2.", "1,5", "0x1p4", " 12", "1e", "1e+",
    "99999999999999999999999999999999999999", "0.000000000000000000000000000000001",
    "-99999999999", "2147483648", "-2147483649", "12abc", "中文", "\xff\xfe", "１２",
    "1e400", "-1e400", "3.4028236e38", "4.9e-324", "0.5", "100000", "25", "C30",
};

bool IsFixedNumber(const std::string& text) {
    size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    const size_t digitsStart = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    if (i == digitsStart) return false;
    if (i == text.size()) return true;
    if (text[i] != '.') return false;
    const size_t fractionStart = ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i == text.size() && i > fractionStart;
}

// A worded result ("大偏心") holds no digit.
bool IsWord(const std::string& text) {
    return text.find_first_of("0123456789") == std::string::npos && text != "-" && text != ".";
}

bool IsShowableResult(const std::string& text) {
    return text.empty() || IsFixedNumber(text) || text == "inf" || text == "-inf" ||
           text == "nan" || text == "-nan" || IsWord(text);
}

const dialogs::CalculatorEntry* Calculator() {
    static const dialogs::CalculatorEntry* entry = [] {
        const dialogs::CalculatorEntry* found = dialogs::FindCalculator(TAVRIN_FUZZ_CALCULATOR);
        if (found == nullptr) {
            std::fprintf(stderr, "no calculator '%s'\n", TAVRIN_FUZZ_CALCULATOR);
            std::abort();
        }
        return found;
    }();
    return entry;
}

// A host that counts the messages shown and keeps nothing else.
class CountingHost : public forms::SilentHost {
public:
    void ShowMessage(const forms::Message& message) override {
        (void)message;
        ++messages;
    }
    unsigned messages = 0;
};

struct Pick {
    std::string text;
    bool plausible = false;
};

// A hostile text, a random one, or a plausible value: the box's text at
// opening scaled by 2^(k/4), k = −8 … 8.
Pick PickText(FuzzedDataProvider& data, const std::string& opening) {
    switch (data.ConsumeIntegralInRange<int>(0, 3)) {
        case 0:
            return {kHostileTexts[data.ConsumeIntegralInRange<size_t>(
                        0, sizeof kHostileTexts / sizeof kHostileTexts[0] - 1)],
                    false};
        case 1:
            return {data.ConsumeRandomLengthString(64), false};
        default: {
            const double value = forms::Atof(opening);
            if (!IsFixedNumber(opening) || !(value > 0)) return {opening, IsFixedNumber(opening)};
            const double scale = std::exp2(data.ConsumeIntegralInRange<int>(-8, 8) / 4.0);
            char text[32];
            std::snprintf(text, sizeof text, "%.4g", value * scale);
            return {text, true};
        }
    }
}

bool IsSteelAmount(const std::string& label) {
    return label.find("面积") != std::string::npos || label.find("配筋率") != std::string::npos ||
           label.find("根数") != std::string::npos;
}

[[noreturn]] void Fail(const char* what, int id, const std::string& text) {
    std::fprintf(stderr, "%s: box %d shows '%s'\n", what, id, text.c_str());
    std::abort();
}

// Whether the dialog tells the user why a result may be empty without a
// message of its own: a failed or detailing check in its list, or an input
// box whose text is no number yet (a number being typed, marked quietly).
bool SaysWhyResultsAreEmpty(const forms::CDialog& dialog) {
    for (const forms::DialogMessage& line : dialog.Messages()) {
        const calc::CheckStatus status = line.AsCheck().status;
        if (status == calc::CheckStatus::Fail || status == calc::CheckStatus::Detailing) return true;
    }
    for (const forms::ControlState& state : dialog.Controls()) {
        const forms::InputState input = dialog.InputStateOf(state.id());
        if (input == forms::InputState::Partial || input == forms::InputState::Invalid) return true;
    }
    return false;
}

// The texts of the boxes that the program wrote.
std::map<int, std::string> Results(const forms::CDialog& dialog,
                                   const std::map<int, std::string>& typed) {
    std::map<int, std::string> results;
    for (const forms::ControlState& state : dialog.Controls()) {
        if (state.kind() != forms::ControlKind::Edit) continue;
        const auto user = typed.find(state.id());
        if (user != typed.end() && user->second == state.text) continue;
        results[state.id()] = state.text;
    }
    return results;
}

// Every box whose text the program wrote (not the text the user last typed
// there) must show something a person can read as a result; with plausible
// inputs it must also be a result that makes sense. A result that a typed
// value empties must come with a message of that action (a click or a list
// that changes the kind of member may empty a result that no longer applies:
// the T-beam's outer flange, axial tension, the query's steel).
void CheckResults(const forms::CDialog& dialog, const std::map<int, std::string>& typed,
                  bool plausible, const std::map<int, std::string>& before, bool typedValue,
                  bool messageRaised) {
    for (const forms::ControlState& state : dialog.Controls()) {
        if (state.kind() != forms::ControlKind::Edit) continue;
        const auto user = typed.find(state.id());
        if (user != typed.end() && user->second == state.text) continue;
        if (!IsShowableResult(state.text)) Fail("unreadable result", state.id(), state.text);
        if (!plausible || !state.visible) continue;
        if (state.text.empty()) {
            const auto shown = before.find(state.id());
            const bool emptied = shown != before.end() && !shown->second.empty();
            if (emptied && typedValue && !messageRaised) {
                Fail("result emptied without a message", state.id(), state.text);
            }
            continue;
        }
        if (IsWord(state.text)) continue;
        if (!IsFixedNumber(state.text)) Fail("result that is no finite number", state.id(), state.text);
        if (forms::Atof(state.text) < 0 && IsSteelAmount(dialog.LabelFor(state.id()))) {
            Fail("negative steel", state.id(), state.text);
        }
    }
}

// The circular calculator's two scans on the inputs of its last design.
void CheckCircularScan(const forms::CDialog& dialog) {
    const auto* circular = dynamic_cast<const dialogs::CCircEccCompDlg*>(&dialog);
    if (circular == nullptr) return;
    calc::CCircEccCompDesign fast = circular->Design();
    calc::CCircEccCompDesign reference = fast;
    const bool fastSolved = fast.FindXi();
    const bool referenceSolved = reference.FindXiStepByStep();
    if (fastSolved != referenceSolved || (fastSolved && fast.xi != reference.xi)) {
        std::fprintf(stderr,
                     "the scans for xi differ: N=%.17g M=%.17g r=%.17g as=%.17g l=%.17g: "
                     "stretches %d %.5f, step by step %d %.5f\n",
                     fast.N, fast.M, fast.r, fast.as, fast.l, fastSolved, fast.xi,
                     referenceSolved, reference.xi);
        std::abort();
    }
}

// FUZZ_TRACE=1 prints every action of a run (to read a reproducer).
bool Trace() {
    static const bool trace = std::getenv("FUZZ_TRACE") != nullptr;
    return trace;
}

bool IsUsable(const forms::ControlState& state) {
    if (!state.enabled || !state.visible || state.id() == forms::IDC_STATIC) return false;
    switch (state.kind()) {
        case forms::ControlKind::Edit:
            return !(state.control->style & forms::kReadOnly);
        case forms::ControlKind::Combo:
        case forms::ControlKind::Radio:
        case forms::ControlKind::Check:
        case forms::ControlKind::Button:
            return true;
        default:
            return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, size_t size) {
    FuzzedDataProvider data(bytes, size);
    CountingHost host;
    std::unique_ptr<forms::CDialog> dialog = Calculator()->create(&host);
    dialog->Create();
    std::map<int, std::string> opening;  // the text of each edit box at opening
    for (const forms::ControlState& state : dialog->Controls()) {
        if (state.kind() == forms::ControlKind::Edit) opening[state.id()] = state.text;
    }
    std::map<int, std::string> typed;  // the text the user last typed into each box
    bool plausible = true;             // every text typed and entry chosen so far plausible
    std::map<int, std::string> results = Results(*dialog, typed);
    CheckResults(*dialog, typed, plausible, results, false, false);
    // the first byte: whether this run ends with the reference scan
    const bool compareScans = data.ConsumeIntegralInRange<int>(0, 7) == 0;
    std::vector<size_t> usable;
    for (int step = 0; step < 64 && data.remaining_bytes() > 0 && !dialog->IsEnded(); ++step) {
        // one byte picks a control among those a person can use now, or Enter/Esc
        const auto& controls = dialog->Controls();
        usable.clear();
        for (size_t i = 0; i < controls.size(); ++i) {
            if (IsUsable(controls[i])) usable.push_back(i);
        }
        const size_t choice = data.ConsumeIntegralInRange<size_t>(0, usable.size());
        const unsigned messagesBefore = host.messages;
        bool typedValue = false;
        if (choice == usable.size()) {
            if (data.ConsumeBool()) {
                dialog->UserPressEnter();
            } else {
                dialog->UserPressEscape();
            }
            continue;
        }
        const forms::ControlState& state = controls[usable[choice]];
        const int id = state.id();
        switch (state.kind()) {
            case forms::ControlKind::Edit: {
                const Pick pick = PickText(data, opening[id]);
                if (dialog->UserSetText(id, pick.text)) {
                    typed[id] = pick.text;
                    plausible &= pick.plausible;
                    typedValue = true;
                }
                break;
            }
            case forms::ControlKind::Combo:
                if (data.ConsumeBool()) {
                    const int index = data.ConsumeIntegralInRange<int>(-1, 20);
                    const bool entry = index >= 0 && index < static_cast<int>(state.items.size());
                    if (dialog->UserSelect(id, index)) plausible &= entry;
                } else {
                    const Pick pick = PickText(data, state.text);
                    if (dialog->UserSetText(id, pick.text)) plausible = false;
                }
                break;
            default:
                dialog->UserClick(id);
                break;
        }
        if (Trace()) {
            std::fprintf(stderr, "step %d: control %d now '%s', plausible %d, messages %u\n", step,
                         id, dialog->State(id) ? dialog->State(id)->text.c_str() : "", plausible,
                         host.messages - messagesBefore);
        }
        CheckResults(*dialog, typed, plausible, results, typedValue,
                     host.messages > messagesBefore || SaysWhyResultsAreEmpty(*dialog));
        results = Results(*dialog, typed);
    }
    if (compareScans) CheckCircularScan(*dialog);
    return 0;
}
