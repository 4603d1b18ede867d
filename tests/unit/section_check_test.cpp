// The section check of the eccentric members (rect-ecc, circ-ecc, tension):
// a design lies inside or on the curve of its own section, the check of the
// bars entered (截面复核) finds the design point inside and a moment 10 %
// larger outside, its steps are the numbers it shows, and a table of load
// combinations marks its governing row in the check list and the diagram.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/interaction_diagram.h"
#include "dialogs/load_combinations.h"
#include "dialogs/registry.h"
#include "forms/conversion.h"
#include "forms/dialog.h"
#include "forms/dialog_host.h"
#include "report_steps_support.h"

namespace {

using dialogs::CombinationResult;
using dialogs::LoadCombination;

// A user's action as trelvan-calc names it: "KEY=TEXT" types or picks an
// entry, "KEY" clicks.
void Apply(forms::CDialog& dialog, const std::vector<std::string>& actions) {
    for (const std::string& action : actions) {
        const size_t equals = action.find('=');
        const std::string key = action.substr(0, equals);
        const forms::ControlState* state = nullptr;
        for (const forms::ControlState& control : dialog.Controls()) {
            if (control.control->key == key || std::to_string(control.id()) == key) state = &control;
        }
        ASSERT_NE(state, nullptr) << action;
        const int id = state->id();
        bool done = false;
        if (equals == std::string::npos) {
            done = dialog.UserClick(id);
        } else if (state->kind() == forms::ControlKind::Combo) {
            done = dialog.UserSelectText(id, action.substr(equals + 1));
        } else {
            done = dialog.UserSetText(id, action.substr(equals + 1));
        }
        ASSERT_TRUE(done) << action;
    }
}

std::unique_ptr<forms::CDialog> Open(const std::string& name, forms::DialogHost& host,
                                     const std::vector<std::string>& actions = {}) {
    std::unique_ptr<forms::CDialog> dialog = dialogs::FindCalculator(name)->create(&host);
    dialog->Create();
    Apply(*dialog, actions);
    return dialog;
}

std::optional<dialogs::InteractionDiagram> DiagramOf(const forms::CDialog& dialog) {
    const auto* source = dynamic_cast<const dialogs::InteractionDiagramSource*>(&dialog);
    return source != nullptr ? source->Diagram() : std::nullopt;
}

dialogs::LoadCombinationTable& TableOf(forms::CDialog& dialog) {
    return dynamic_cast<dialogs::LoadCombinationTable&>(dialog);
}

const forms::DialogMessage* LineOf(const forms::CDialog& dialog, const std::string& key) {
    for (const forms::DialogMessage& line : dialog.Messages()) {
        if (line.check.key == key) return &line;
    }
    return nullptr;
}

std::string Text(const forms::CDialog& dialog, const std::string& key) {
    for (const forms::ControlState& state : dialog.Controls()) {
        if (state.control->key == key) return state.text;
    }
    return "<none>";
}

struct Design {
    const char* calculator;
    std::vector<std::string> actions;
    const char* why;
};

// Designs of every branch, among them those whose steel a minimum of the
// code raised (their point lies well inside), and those of the code's
// approximations (the symmetric small eccentricity, the cubic of the
// asymmetric one on its 0.01 m grid, the ξ grid of the circle), which may
// lie a little outside.
const std::vector<Design>& Designs() {
    static const std::vector<Design> designs = {
        {"rect-ecc", {}, "defaults: small eccentricity, As at its minimum"},
        {"rect-ecc", {"N=1000", "M=600", "l=3"}, "large eccentricity"},
        {"rect-ecc", {"N=1000", "M=400"}, "large, A's at its minimum"},
        {"rect-ecc", {"N=1200", "M=100"}, "both trials hold"},
        {"rect-ecc", {"N=400", "M=50"}, "neither trial holds: minima"},
        {"rect-ecc", {"N=1400", "M=0"}, "no moment"},
        {"rect-ecc", {"symmetric"}, "symmetric small eccentricity"},
        {"rect-ecc", {"symmetric", "concrete=C40"}, "symmetric, both sides at their minimum"},
        {"rect-ecc", {"symmetric", "N=1000", "M=600", "l=3"}, "symmetric large eccentricity"},
        {"rect-ecc", {"symmetric", "N=200", "M=300"}, "symmetric, x below 2a's"},
        {"rect-ecc", {"symmetric", "concrete=C60", "N=4000", "M=1000", "l=3"},
         "symmetric small eccentricity by the approximate ξ"},
        {"rect-ecc", {"tee", "N=1000", "M=600"}, "T section"},
        {"rect-ecc", {"tee", "concrete=C25", "N=8000", "M=1000"}, "T section, zone in the web"},
        {"rect-ecc", {"N=1000", "M=600", "nc=6"}, "compression bars given"},
        {"circ-ecc", {}, "defaults"},
        {"circ-ecc", {"l=3", "M=4000"}, "short, a large moment"},
        {"circ-ecc", {"N=5000", "M=2000"}, "the minimum of the code"},
        {"circ-ecc", {"r=0.3", "as=0.04", "l=3", "N=800", "M=50", "d=32"}, "six bars at the least"},
        {"circ-ecc", {"concrete=C50", "r=0.5", "N=8000", "M=4000"}, "a heavy ring"},
        {"tension", {}, "defaults: large eccentricity"},
        {"tension", {"Md=300"}, "small eccentricity"},
        {"tension", {"Md=50", "Nd=100"}, "minima"},
        {"tension", {"symmetric", "Md=2000"}, "symmetric large eccentricity"},
        {"tension", {"axial"}, "axial tension"},
    };
    return designs;
}

TEST(SectionCheck, EveryDesignLiesInsideOrOnTheCurveOfItsSection) {
    for (const Design& design : Designs()) {
        forms::SilentHost host;
        const auto dialog = Open(design.calculator, host, design.actions);
        const auto diagram = DiagramOf(*dialog);
        ASSERT_TRUE(diagram) << design.calculator << ": " << design.why;
        ASSERT_EQ(diagram->designPoints.size(), 1u);
        const dialogs::DiagramPoint& point = diagram->designPoints.front();
        EXPECT_EQ(point.name, "设计荷载");
        EXPECT_LE(point.ratio, 1.01) << design.calculator << ": " << design.why;
        EXPECT_GT(point.ratio, 0.1) << design.calculator << ": " << design.why;
        // The diagram draws no combination line in the design: its lines are
        // those of the design alone.
        EXPECT_EQ(LineOf(*dialog, "nm"), nullptr) << design.why;
    }
}

struct CheckCase {
    const char* calculator;
    std::vector<std::string> design;  // before the mode changes
    const char* momentKey;
    std::vector<const char*> shownKeys;  // results the check shows
};

const std::vector<CheckCase>& CheckCases() {
    static const std::vector<CheckCase> cases = {
        {"rect-ecc", {"N=1000", "M=600", "l=3"}, "M", {"x", "type", "Asc", "As", "W", "Nu", "Mu", "ratio"}},
        {"rect-ecc", {"symmetric", "N=1000", "M=600", "l=3"}, "M", {"x", "Nu", "Mu", "ratio"}},
        {"rect-ecc", {"tee", "N=1000", "M=600"}, "M", {"x", "Nu", "Mu", "ratio"}},
        {"circ-ecc", {"l=3", "M=4000"}, "M", {"xi", "x", "rho", "As", "W", "Nu", "Mu", "ratio"}},
        {"tension", {}, "Md", {"x", "type", "A's", "As", "W", "Nu", "Mu", "ratio"}},
        {"tension", {"Md=300"}, "Md", {"x", "Nu", "Mu", "ratio"}},
    };
    return cases;
}

// The bars the design shows are checked as entered: the design point lies
// inside (the counts are rounded up), a moment 10 % larger outside.
TEST(SectionCheck, TheBarsOfTheDesignHoldItsForcesAndNotTenPercentMoreMoment) {
    for (const CheckCase& c : CheckCases()) {
        SCOPED_TRACE(std::string(c.calculator) + " " + (c.design.empty() ? "" : c.design.front()));
        forms::RecordingHost host;
        const auto dialog = Open(c.calculator, host, c.design);
        Apply(*dialog, {"check"});
        const forms::DialogMessage* nm = LineOf(*dialog, "nm");
        ASSERT_NE(nm, nullptr);
        EXPECT_EQ(nm->check.status, calc::CheckStatus::Ok) << nm->text;
        EXPECT_LE(nm->check.value, 1.0);
        EXPECT_GT(nm->check.value, 0.9);
        EXPECT_EQ(dialog->Messages().front().check.key, "nm") << "the capacity heads the lines";
        for (const char* key : c.shownKeys) EXPECT_NE(Text(*dialog, key), "") << key;
        EXPECT_EQ(Text(*dialog, "ratio"), forms::FormatFixed(nm->check.value, 3));

        const double moment = forms::Atof(Text(*dialog, c.momentKey));
        Apply(*dialog, {std::string(c.momentKey) + "=" + forms::FormatFixed(moment * 1.1, 3)});
        nm = LineOf(*dialog, "nm");
        ASSERT_NE(nm, nullptr);
        EXPECT_EQ(nm->check.status, calc::CheckStatus::Fail) << nm->text;
        EXPECT_GT(nm->check.value, 1.0);
        tavrin_test::ExpectStepsMatchResults(*dialog);

        // Back in the design, the dialog designs again and draws no line of its own.
        Apply(*dialog, {"design"});
        EXPECT_EQ(LineOf(*dialog, "nm"), nullptr);
        EXPECT_EQ(Text(*dialog, "Nu"), "");
    }
}

// The steps of a check are the numbers the dialog shows (the counts are the
// user's now), and they carry the capacity with its clause.
TEST(SectionCheck, StepsOfTheCheckAreWhatTheDialogShows) {
    const std::vector<std::pair<const char*, std::vector<std::string>>> cases = {
        {"rect-ecc", {"check", "nc=4", "n=10"}},
        {"rect-ecc", {"tee", "check", "n=8", "nc=3", "concrete=C80"}},
        {"circ-ecc", {"check", "n=30"}},
        {"circ-ecc", {"check", "M=0"}},
        {"tension", {"check", "nc=4", "nt=30"}},
        {"tension", {"axial", "check", "nc=8", "nt=8"}},
    };
    for (const auto& [calculator, actions] : cases) {
        SCOPED_TRACE(std::string(calculator) + " " + actions.back());
        forms::SilentHost host;
        const auto dialog = Open(calculator, host, actions);
        ASSERT_NE(Text(*dialog, "Nu"), "");
        const std::vector<calc::Step> steps = tavrin_test::ExpectStepsMatchResults(*dialog);
        int capacitySteps = 0;
        for (const calc::Step& step : steps) {
            if (step.key == "Nu" || step.key == "Mu" || step.key == "ratio") {
                ++capacitySteps;
                EXPECT_FALSE(step.clause.empty()) << step.key;
            }
        }
        EXPECT_EQ(capacitySteps, 3);
    }
}

TEST(SectionCheck, BarsThatAreNoCheckSayWhy) {
    const struct {
        const char* calculator;
        std::vector<std::string> actions;
        const char* key;
    } cases[] = {
        {"rect-ecc", {"check", "n=-1"}, "bar_count_input"},
        {"rect-ecc", {"check", "N=0"}, "input"},
        {"tension", {"check", "nc=-2"}, "bar_count_input"},
        {"circ-ecc", {"check", "n=0"}, "n"},
    };
    for (const auto& c : cases) {
        forms::RecordingHost host;
        const auto dialog = Open(c.calculator, host, c.actions);
        ASSERT_NE(LineOf(*dialog, c.key), nullptr) << c.calculator << " " << c.actions.back();
        EXPECT_EQ(LineOf(*dialog, c.key)->check.status, calc::CheckStatus::Fail);
        EXPECT_EQ(Text(*dialog, "Nu"), "");
        EXPECT_FALSE(DiagramOf(*dialog)) << "no section, no diagram";
        EXPECT_FALSE(host.messages.empty()) << "the boxes empty with a message";
    }
}

// In the check the counts are inputs: one typed as no number is named and
// empties the results, as every input box does.
TEST(SectionCheck, ACountThatIsNoNumberIsMarked) {
    forms::SilentHost host;
    const auto dialog = Open("tension", host, {"check", "nt=abc"});
    ASSERT_EQ(dialog->Messages().size(), 1u);
    EXPECT_EQ(dialog->Messages()[0].check.key, "input_nt");
    EXPECT_EQ(Text(*dialog, "Nu"), "");
    Apply(*dialog, {"nt=40"});
    EXPECT_NE(Text(*dialog, "Nu"), "");
}

TEST(LoadCombinations, EachRowIsCheckedAndTheLargestRatioGoverns) {
    forms::SilentHost host;
    const auto dialog = Open("rect-ecc", host, {"N=1000", "M=600", "l=3"});
    const auto before = dialog->Messages();
    dialogs::LoadCombinationTable& table = TableOf(*dialog);
    table.SetCombinations({{"基本组合1", 1000, 600, {}, {}, {}},
                           {"基本组合2", 1200, 500, 1000.0, 300.0, 200.0},
                           {"基本组合3", 800, 700, {}, {}, {}}});
    const std::vector<CombinationResult> results = table.CombinationResults();
    ASSERT_EQ(results.size(), 3u);
    EXPECT_NEAR(results[0].ratio, 1.0, 0.005) << "the design's own forces lie on its curve";
    EXPECT_LT(results[1].ratio, 1.0);
    EXPECT_GT(results[2].ratio, 1.0);
    EXPECT_FALSE(results[0].governing);
    EXPECT_FALSE(results[1].governing);
    EXPECT_TRUE(results[2].governing);
    EXPECT_EQ(results[2].check.status, calc::CheckStatus::Fail);
    // η of each row's forces, the calculator's: the short member has none.
    EXPECT_DOUBLE_EQ(results[1].eta, 1.0);
    EXPECT_DOUBLE_EQ(results[1].N, 1200.0);
    EXPECT_DOUBLE_EQ(results[1].M, 500.0);

    // One line for the table, of the governing row, ahead of the design's.
    const forms::DialogMessage* nm = LineOf(*dialog, "nm");
    ASSERT_NE(nm, nullptr);
    EXPECT_EQ(dialog->Messages().front().check.key, "nm");
    EXPECT_NE(nm->text.find("基本组合3"), std::string::npos) << nm->text;
    EXPECT_EQ(nm->check.status, calc::CheckStatus::Fail);
    EXPECT_EQ(dialog->Messages().size(), before.size() + 1);

    const auto diagram = DiagramOf(*dialog);
    ASSERT_TRUE(diagram);
    ASSERT_EQ(diagram->designPoints.size(), 3u);
    EXPECT_TRUE(diagram->designPoints[2].governing);
    EXPECT_EQ(diagram->designPoints[1].name, "基本组合2");

    // The table stays through the user's actions: the section shown is checked.
    Apply(*dialog, {"check", "n=14"});
    ASSERT_EQ(TableOf(*dialog).CombinationResults().size(), 3u);
    EXPECT_LT(TableOf(*dialog).CombinationResults()[2].ratio, results[2].ratio);

    // Without a table the design's lines are as before.
    Apply(*dialog, {"design"});
    table.SetCombinations({});
    EXPECT_EQ(dialog->Messages(), before);
}

TEST(LoadCombinations, ARowTheCalculatorCannotCheckGoverns) {
    const struct {
        const char* calculator;
        LoadCombination row;
    } cases[] = {
        {"rect-ecc", {"拉力", -100, 50, {}, {}, {}}},
        {"circ-ecc", {"负弯矩", 3000, -10, {}, {}, {}}},
        {"tension", {"压力", -200, 100, {}, {}, {}}},
    };
    for (const auto& c : cases) {
        forms::RecordingHost host;
        const auto dialog = Open(c.calculator, host);
        TableOf(*dialog).SetCombinations({{"正常", 100, 10, {}, {}, {}}, c.row});
        const auto results = TableOf(*dialog).CombinationResults();
        ASSERT_EQ(results.size(), 2u);
        EXPECT_TRUE(std::isnan(results[1].ratio)) << c.calculator;
        EXPECT_TRUE(results[1].governing) << c.calculator;
        const forms::DialogMessage* nm = LineOf(*dialog, "nm");
        ASSERT_NE(nm, nullptr);
        EXPECT_EQ(nm->check.status, calc::CheckStatus::Fail);
        EXPECT_NE(nm->text.find("无法验算"), std::string::npos) << nm->text;
        // The diagram draws the rows it could check.
        EXPECT_EQ(DiagramOf(*dialog)->designPoints.size(), 1u);
    }
}

// The tension member states its capacity as the tension it carries, as its
// 组合轴力 does; the diagram keeps the signs of the curve.
TEST(LoadCombinations, ATensionMemberCountsTensionsPositive) {
    forms::SilentHost host;
    const auto dialog = Open("tension", host);
    TableOf(*dialog).SetCombinations({{"偏拉", 2645, 1119, {}, {}, {}}});
    const CombinationResult result = TableOf(*dialog).CombinationResults().at(0);
    EXPECT_GT(result.Nu, 2645 * 0.99);
    EXPECT_LT(result.N, 0);
    EXPECT_NEAR(result.ratio, 1.0, 0.01);
    const auto diagram = DiagramOf(*dialog);
    EXPECT_LT(diagram->designPoints.at(0).N, 0);
    EXPECT_LT(diagram->curve.points.front().Nu, 0) << "from tension to compression";
    ASSERT_TRUE(diagram->crackPoint);
    EXPECT_DOUBLE_EQ(diagram->crackPoint->N, -2300);
}

}  // namespace
