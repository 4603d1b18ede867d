// Every message a calculator raises, as its dialog shows it: the text, the
// severity that colours it, and its going away once the condition that
// raised it no longer holds. The host still hears each message when raised.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "cli/actions.h"
#include "dialogs/registry.h"
#include "forms/dialog.h"
#include "unit/dialog_message_printer.h"

namespace {

using forms::DialogMessage;
using forms::MessageSeverity;
using Messages = std::vector<DialogMessage>;

const MessageSeverity kInfo = MessageSeverity::Info;
const MessageSeverity kWarning = MessageSeverity::Warning;
const MessageSeverity kError = MessageSeverity::Error;

struct Step {
    const char* action;  // as trelvan-calc takes it: KEY=TEXT or KEY (a click)
    Messages shown;      // the dialog's messages afterwards
};

struct Case {
    const char* name;
    const char* calculator;
    std::vector<Step> steps;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class CalculatorMessages : public ::testing::TestWithParam<Case> {};

// The dialog's lines that are messages, as text and severity: the plain
// lines, and the checks whose text the host heard as a message. The other
// checks (a rule that holds, a minimum of the code) stand beside them.
Messages MessageLines(const forms::CDialog& dialog, const std::vector<std::string>& heard) {
    Messages lines;
    for (const DialogMessage& line : dialog.Messages()) {
        const bool isHeard = std::find(heard.begin(), heard.end(), line.text) != heard.end();
        if (!line.IsCheck() || isHeard) lines.emplace_back(line.text, line.severity);
    }
    return lines;
}

TEST_P(CalculatorMessages, ShowWithTheirSeverityAndGoWithTheirCondition) {
    const Case& c = GetParam();
    const dialogs::CalculatorEntry* entry = dialogs::FindCalculator(c.calculator);
    ASSERT_NE(entry, nullptr);
    forms::RecordingHost host;
    std::unique_ptr<forms::CDialog> dialog = entry->create(&host);
    dialog->Create();
    ASSERT_TRUE(MessageLines(*dialog, {}).empty());
    std::vector<std::string> heard;
    for (const Step& step : c.steps) {
        const size_t before = host.messages.size();
        ASSERT_EQ(cli::ApplyAction(*dialog, cli::ParseAction(step.action)), std::nullopt)
            << step.action;
        // What the dialog shows as messages is exactly what its host heard
        // meanwhile.
        std::vector<std::string> raised;
        for (size_t i = before; i < host.messages.size(); ++i) raised.push_back(host.messages[i].text);
        EXPECT_EQ(MessageLines(*dialog, raised), step.shown) << step.action;
        std::vector<std::string> shown;
        for (const DialogMessage& message : step.shown) shown.push_back(message.text);
        EXPECT_EQ(raised, shown) << step.action;
    }
}

const char kShareTooLow[] = "不能小于60";
const char kDetailingOnly[] = "仅需按构造配置箍筋";
const char kEnlarge[] = "加大截面尺寸";
const char kTooSmall[] = "截面尺寸太小，不能满足规范5.2.9的要求！";

INSTANTIATE_TEST_SUITE_P(
    Cases, CalculatorMessages,
    ::testing::Values(
        Case{"ShearShareRefused", "shear",
             {{"xi=5", {{kShareTooLow, kError}}},
              {"xi=50", {{kShareTooLow, kError}}},
              {"xi=70", {}}}},
        // Stirrups by detailing: a minimum governs, a warning.
        Case{"ShearDetailingOnly", "shear",
             {{"Vd=150", {{kDetailingOnly, kWarning}}}, {"Vd=1500", {}}}},
        Case{"ShearSectionTooSmall", "shear",
             {{"b=1", {{kEnlarge, kError}, {kTooSmall, kError}}}, {"b=500", {}}}},
        Case{"FlexuralWebWiderThanTheFlange", "flexural",
             {{"b=1.2501", {{"不能大于受压区宽度", kError}}}, {"b=0.45", {}}}},
        Case{"FlexuralFlangeThickerThanTheSection", "flexural",
             {{"hf=0.7500001", {{"不能大于总高度", kError}}}, {"hf=0.25", {}}}},
        Case{"FlexuralSectionTooSmall", "flexural",
             {{"Md=6000", {{"截面尺寸太小", kError}}}, {"Md=1200", {}}}},
        Case{"FlexuralZoneBeyondTheLimit", "flexural",
             {{"hf=0", {}}, {"Md=1300", {{"加大截面尺寸！", kError}}}, {"Md=1200", {}}}},
        Case{"RectEccSmallEccentricity", "rect-ecc",
             {{"nc=3", {{"该构件为小偏心，受压钢筋需要计算!", kWarning}}}, {"nc=1", {}}}}),
    // the slab's cantilever limit is a check line: slab_checks_test.cpp
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace


