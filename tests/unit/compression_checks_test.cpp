// The checks of the compression calculators as their dialogs list them:
// the code's minimum and maximum of the longitudinal steel, the fewest bars
// of a circle, ξ against ξb and the crack width against the limit of the
// environment class, each with its clause and its numbers.
#include <gtest/gtest.h>

#include "unit/dialog_checks_support.h"

#include <memory>
#include <string>
#include <vector>

#include "calc/check.h"
#include "cli/actions.h"
#include "dialogs/registry.h"
#include "forms/check_text.h"
#include "forms/description.h"
#include "forms/dialog_template.h"
#include "forms/dialog.h"

namespace {

using calc::CheckStatus;

// A calculator opened and driven as trelvan-calc drives it.
// The id of the control of a key; 0 without one.
int IdOfKey(const forms::DialogTemplate& dialog, const std::string& key) {
    for (const forms::ControlTemplate& control : dialog.controls) {
        if (control.key == key) return control.id;
    }
    return 0;
}

class Calculator {
public:
    explicit Calculator(const char* name) {
        const dialogs::CalculatorEntry* entry = dialogs::FindCalculator(name);
        EXPECT_NE(entry, nullptr);
        dialog_ = entry->create(&host_);
        dialog_->Create();
    }
    void Apply(const std::string& action) {
        ASSERT_EQ(cli::ApplyAction(*dialog_, cli::ParseAction(action)), std::nullopt) << action;
    }
    std::vector<calc::Check> Checks() const { return checks_test::ChecksOf(*dialog_); }
    // The check of a key; a check without key when there is none.
    calc::Check Find(const std::string& key) const {
        for (const calc::Check& check : Checks()) {
            if (check.key == key) return check;
        }
        return {};
    }
    std::string Keys() const {
        std::string keys;
        for (const calc::Check& check : Checks()) keys += (keys.empty() ? "" : " ") + check.key;
        return keys;
    }
    std::vector<std::string> Heard() const {
        std::vector<std::string> texts;
        for (const forms::Message& message : host_.messages) texts.push_back(message.text);
        return texts;
    }
    forms::CDialog& Dialog() { return *dialog_; }

private:
    forms::RecordingHost host_;
    std::unique_ptr<forms::CDialog> dialog_;
};

struct Expected {
    const char* key;
    CheckStatus status;
    const char* text;
    const char* numbers;  // forms::ValueAgainstLimit
    const char* clause;
};

struct Case {
    const char* name;
    const char* calculator;
    std::vector<std::string> actions;
    std::vector<Expected> checks;  // every line, in order
    std::vector<std::string> heard;  // the messages of the last action
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class CompressionChecks : public ::testing::TestWithParam<Case> {};

TEST_P(CompressionChecks, ListEveryCheckWithItsNumbersAndClause) {
    const Case& c = GetParam();
    Calculator calculator(c.calculator);
    size_t heardBefore = 0;
    for (const std::string& action : c.actions) {
        heardBefore = calculator.Heard().size();
        calculator.Apply(action);
    }
    const std::vector<calc::Check> checks = calculator.Checks();
    ASSERT_EQ(checks.size(), c.checks.size()) << calculator.Keys();
    for (size_t i = 0; i < checks.size(); ++i) {
        SCOPED_TRACE(c.checks[i].key);
        EXPECT_EQ(checks[i].key, c.checks[i].key);
        EXPECT_EQ(checks[i].status, c.checks[i].status);
        EXPECT_EQ(checks[i].text, c.checks[i].text);
        EXPECT_EQ(forms::ValueAgainstLimit(checks[i]), c.checks[i].numbers);
        EXPECT_EQ(checks[i].clause, c.checks[i].clause);
    }
    const std::vector<std::string> all = calculator.Heard();
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(heardBefore), all.end()),
              c.heard);
}

constexpr CheckStatus kOk = CheckStatus::Ok;
constexpr CheckStatus kFail = CheckStatus::Fail;
constexpr CheckStatus kDetailing = CheckStatus::Detailing;
constexpr CheckStatus kNa = CheckStatus::NotApplicable;
const char kMin[] = "JTG D62-2004 9.1.12";
const char kMax[] = "JTG D62-2004 9.6.1";
const char kCrack[] = "JTG D62-2004 6.4.2";
const Expected kMaxOkAxial{"rho_max", kOk, "全部纵筋配筋率不超过5%", "ρ = 1.924% ≤ 5.000%", kMax};

INSTANTIATE_TEST_SUITE_P(
    Cases, CompressionChecks,
    ::testing::Values(
        Case{"AxialDefaults", "axial", {"N=6000"},
             {{"rho_min", kOk, "全部纵筋配筋率满足最小配筋率", "ρ = 1.924% ≥ 0.500%", kMin},
              kMaxOkAxial},
             {}},
        // The concrete alone carries N: the minimum governs, shown as an area;
        // from C50 on it is 0.6 %.
        Case{"AxialConcreteCarriesTheForce", "axial", {"b=2", "h=2"},
             {{"rho_min", kDetailing, "全部纵筋按构造配筋，最小面积 0.02000 m²",
               "ρ = 0.000% < 0.500%", kMin}},
             {}},
        Case{"AxialMinimumFromC50", "axial", {"b=2", "h=2", "concrete=C50"},
             {{"rho_min", kDetailing, "全部纵筋按构造配筋，最小面积 0.02400 m²",
               "ρ = 0.000% < 0.600%", kMin}},
             {}},
        Case{"AxialAboveTheUpperLimit", "axial", {"b=0.3", "h=0.3"},
             {{"rho_min", kOk, "全部纵筋配筋率满足最小配筋率", "ρ = 51.605% ≥ 0.500%", kMin},
              {"rho_max", kFail, "全部纵筋配筋率超过5%", "ρ = 51.605% > 5.000%", kMax}},
             {}},
        Case{"AxialNoBarCount", "axial", {"b=0"},
             {{"bar_count", kFail, "无法计算钢筋根数：截面尺寸为0、长细比过大或轴力过大", "",
               "JTG D62-2004 5.3.1"}},
             {"无法计算钢筋根数：截面尺寸为0、长细比过大或轴力过大"}},
        // The defaults: small eccentricity, A's positive but below its
        // minimum, the crack wider than 0.20 mm.
        Case{"RectDefaults", "rect-ecc", {"N=2645"},
             {{"xi_b", kNa, "ξ > ξb，按小偏心受压设计", "ξ = 0.855 > 0.560", "JTG D62-2004 5.3.5"},
              {"rho_min", kFail, "全部纵筋面积 0.00064 m² 小于最小面积 0.00120 m²",
               "ρ = 0.265% < 0.500%", kMin},
              {"as_min", kOk, "一侧纵筋 As 满足最小配筋率", "ρ(As) = 0.223% ≥ 0.200%", kMin},
              {"asc_min", kFail, "一侧纵筋 A's = 0.00010 m² 小于最小面积 0.00048 m²",
               "ρ(A's) = 0.042% < 0.200%", kMin},
              {"rho_max", kOk, "全部纵筋配筋率不超过5%", "ρ = 0.265% ≤ 5.000%", kMax},
              {"w_max", kFail, "裂缝宽度超过限值", "Wfk = 0.847 mm > 0.200 mm", kCrack}},
             {}},
        // Two notices: one message joined by "；" as before, one line each.
        Case{"RectTeeDetailingAndNoCrack", "rect-ecc",
             {"tee", "M=800", "h=0.8", "as=0.1", "hf=0.2", "Ms=0"},
             {{"as_min", kFail, "受拉钢筋按构造配筋", "ρ(As) = 0.116% < 0.200%", kMin},
              {"xi_b", kOk, "ξ ≤ ξb，按大偏心受压设计", "ξ = 0.154 ≤ 0.560", "JTG D62-2004 5.3.5"},
              {"rho_min", kFail, "全部纵筋面积 0.00183 m² 小于最小面积 0.00270 m²",
               "ρ = 0.339% < 0.500%", kMin},
              {"asc_min", kOk, "一侧纵筋 A's 满足最小配筋率", "ρ(A's) = 0.223% ≥ 0.200%", kMin},
              {"rho_max", kOk, "全部纵筋配筋率不超过5%", "ρ = 0.339% ≤ 5.000%", kMax},
              {"crack", kNa, "短期弯矩为0，全截面受压，不验算裂缝宽度", "", "JTG D62-2004 6.4"}},
             {"受拉钢筋按构造配筋；短期弯矩为0，全截面受压，不验算裂缝宽度"}},
        // No ξb for C80 with HRB335; environment Ⅲ limits the width to 0.15 mm.
        Case{"RectC80InEnvironmentIII", "rect-ecc", {"concrete=C80", "env=Ⅲ"},
             {{"asc_min", kDetailing, "受压钢筋按构造配筋", "ρ(A's) = 0.344% ≥ 0.200%", kMin},
              {"xi_b", kFail, "规范未给出此混凝土与钢筋组合的ξb", "", "JTG D62-2004 5.2.1"},
              {"rho_min", kOk, "全部纵筋配筋率满足最小配筋率", "ρ = 0.688% ≥ 0.600%", kMin},
              {"as_min", kOk, "一侧纵筋 As 满足最小配筋率", "ρ(As) = 0.344% ≥ 0.200%", kMin},
              {"rho_max", kOk, "全部纵筋配筋率不超过5%", "ρ = 0.688% ≤ 5.000%", kMax},
              {"w_max", kFail, "裂缝宽度超过限值", "Wfk = 0.550 mm > 0.150 mm", kCrack}},
             {"受压钢筋按构造配筋"}},
        Case{"CircDefaults", "circ-ecc", {"N=3340"},
             {{"rho_min", kFail, "全部纵筋面积 0.00433 m² 小于最小面积 0.01005 m²",
               "ρ = 0.215% < 0.500%", kMin},
              {"bar_min", kOk, "纵筋根数不少于6根", "n = 9 ≥ 6", "JTG D62-2004 9.6"},
              {"rho_max", kOk, "全部纵筋配筋率不超过5%", "ρ = 0.215% ≤ 5.000%", kMax},
              {"w_max", kFail, "裂缝宽度超过限值", "Wfk = 0.338 mm > 0.200 mm", kCrack}},
             {}},
        // The force equation needs no steel: the minimum, heard as before;
        // the width now holds.
        Case{"CircMinimumGoverns", "circ-ecc", {"N=5000", "M=2000"},
             {{"rho_min", kDetailing, "按构造配筋", "ρ = 0.500% ≥ 0.500%", kMin},
              {"bar_min", kOk, "纵筋根数不少于6根", "n = 21 ≥ 6", "JTG D62-2004 9.6"},
              {"rho_max", kOk, "全部纵筋配筋率不超过5%", "ρ = 0.500% ≤ 5.000%", kMax},
              {"w_max", kOk, "裂缝宽度满足限值", "Wfk = 0.176 mm ≤ 0.200 mm", kCrack}},
             {"按构造配筋"}},
        Case{"CircTypedFourBars", "circ-ecc", {"N=5000", "M=2000", "n=4"},
             {{"rho_min", kFail, "全部纵筋面积 0.00196 m² 小于最小面积 0.01005 m²",
               "ρ = 0.098% < 0.500%", kMin},
              {"bar_min", kFail, "圆形截面纵筋不应少于6根", "n = 4 < 6", "JTG D62-2004 9.6"},
              {"rho_max", kOk, "全部纵筋配筋率不超过5%", "ρ = 0.098% ≤ 5.000%", kMax},
              {"w_max", kFail, "裂缝宽度超过限值", "Wfk = 0.753 mm > 0.200 mm", kCrack}},
             {}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A typed tension bar count reruns only the crack check: the checks follow
// the steel of that count, and the width its limit.
TEST(RectEccChecks, TypedTensionBarsCheckTheirSteelAndWidth) {
    Calculator calculator("rect-ecc");
    calculator.Apply("Ms=100");
    calculator.Apply("n=10");
    EXPECT_EQ(calculator.Keys(), "xi_b rho_min as_min asc_min rho_max w_max");
    EXPECT_EQ(forms::ValueAgainstLimit(calculator.Find("as_min")), "ρ(As) = 1.309% ≥ 0.200%");
    EXPECT_EQ(calculator.Find("w_max").status, CheckStatus::Ok);
}

// The environment list: Ⅰ … Ⅳ, Ⅰ chosen; the description names it.
TEST(CompressionChecks, EnvironmentListOfEveryCrackCalculator) {
    for (const char* name : {"rect-ecc", "circ-ecc"}) {
        Calculator calculator(name);
        SCOPED_TRACE(name);
        const forms::CDialog& dialog = calculator.Dialog();
        const int id = IdOfKey(dialog.GetTemplate(), "env");
        ASSERT_GT(id, 0);
        EXPECT_EQ(dialog.GetDlgItemText(id), "Ⅰ");
        ASSERT_NE(dialog.GetDescription()->Find("env"), nullptr);
        EXPECT_EQ(dialog.GetDescription()->Find("env")->clause, "JTG D62-2004 6.4.2");
    }
}

// Every keyed control of the three templates has its quantity, and every
// quantity a control.
TEST(CompressionDescriptions, CoverEveryKeyedInputAndResult) {
    for (const char* name : {"axial", "rect-ecc", "circ-ecc"}) {
        Calculator calculator(name);
        SCOPED_TRACE(name);
        const forms::CDialog& dialog = calculator.Dialog();
        const forms::Description& description = *dialog.GetDescription();
        for (const forms::ControlTemplate& control : dialog.GetTemplate().controls) {
            const bool input = control.kind == forms::ControlKind::Edit ||
                               control.kind == forms::ControlKind::Combo;
            if (control.key.empty() || !input) continue;
            const forms::Quantity* quantity = description.Find(control.key);
            ASSERT_NE(quantity, nullptr) << control.key;
            EXPECT_FALSE(quantity->unit.empty() && quantity->unitNote.empty()) << control.key;
        }
        for (const forms::Quantity& quantity : description.quantities) {
            EXPECT_GT(IdOfKey(dialog.GetTemplate(), quantity.key), 0) << quantity.key;
        }
    }
}

}  // namespace
