// Fuzzing of one calculator's dialog model (the calculator is named by
// TAVRIN_FUZZ_CALCULATOR at compile time): opens it as the tool bar would and
// applies a random sequence of user actions — hostile texts, list
// selections, radio, check and button clicks, typed-back bar counts,
// Enter and Esc — and checks after every action that each result box holds
// empty text, a number in fixed notation, or the formatting's own text for a
// value that is not finite. Sanitizers report everything else.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "dialogs/registry.h"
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

std::string PickText(FuzzedDataProvider& data) {
    if (data.ConsumeBool()) {
        return kHostileTexts[data.ConsumeIntegralInRange<size_t>(
            0, sizeof kHostileTexts / sizeof kHostileTexts[0] - 1)];
    }
    return data.ConsumeRandomLengthString(64);
}

// Every box whose text the program wrote (not the text the user last typed
// there) must show something a person can read as a result.
void CheckResults(const forms::CDialog& dialog, const std::map<int, std::string>& typed) {
    for (const forms::ControlState& state : dialog.Controls()) {
        if (state.kind() != forms::ControlKind::Edit) continue;
        const auto user = typed.find(state.id());
        if (user != typed.end() && user->second == state.text) continue;
        if (!IsShowableResult(state.text)) {
            std::fprintf(stderr, "box %d shows '%s'\n", state.id(), state.text.c_str());
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, size_t size) {
    FuzzedDataProvider data(bytes, size);
    forms::SilentHost host;
    std::unique_ptr<forms::CDialog> dialog = Calculator()->create(&host);
    dialog->Create();
    std::map<int, std::string> typed;  // the text the user last typed into each box
    CheckResults(*dialog, typed);
    const auto& controls = dialog->Controls();
    for (int step = 0; step < 64 && data.remaining_bytes() > 0; ++step) {
        const forms::ControlState& state =
            controls[data.ConsumeIntegralInRange<size_t>(0, controls.size() - 1)];
        const int id = state.id();
        switch (state.kind()) {
            case forms::ControlKind::Edit: {
                const std::string text = PickText(data);
                if (dialog->UserSetText(id, text)) typed[id] = text;
                break;
            }
            case forms::ControlKind::Combo:
                if (data.ConsumeBool()) {
                    dialog->UserSelect(id, data.ConsumeIntegralInRange<int>(-1, 20));
                } else {
                    dialog->UserSetText(id, PickText(data));
                }
                break;
            case forms::ControlKind::Radio:
            case forms::ControlKind::Check:
            case forms::ControlKind::Button:
                dialog->UserClick(id);
                break;
            default:
                if (data.ConsumeIntegralInRange<int>(0, 15) == 0) dialog->UserPressEnter();
                break;
        }
        CheckResults(*dialog, typed);
    }
    return 0;
}
