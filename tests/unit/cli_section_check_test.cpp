// trelvan-calc --curve and --combinations: the curve of the section as
// shown passes through the design point the dialog computes, a table of
// load combinations is checked row by row with the governing one marked,
// and what cannot be read or written is one line on stderr.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli_support.h"
#include "dialogs/registry.h"
#include "forms/conversion.h"
#include "forms/dialog.h"
#include "forms/dialog_host.h"

namespace {

using cli_test::CliRun;
using cli_test::RunCli;
using cli_test::TempFile;

struct CurvePoint {
    double N;
    double M;
};

std::vector<CurvePoint> ReadCurve(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "N,M");
    std::vector<CurvePoint> points;
    while (std::getline(in, line)) {
        const size_t comma = line.find(',');
        points.push_back({forms::Atof(line.substr(0, comma)), forms::Atof(line.substr(comma + 1))});
    }
    return points;
}

// The largest moment of the curve at the axial force N, between its rows.
double MomentAt(const std::vector<CurvePoint>& curve, double N) {
    double moment = NAN;
    for (size_t i = 1; i < curve.size(); ++i) {
        const CurvePoint& a = curve[i - 1];
        const CurvePoint& b = curve[i];
        if ((N - a.N) * (N - b.N) > 0 || a.N == b.N) continue;
        const double M = a.M + (b.M - a.M) * (N - a.N) / (b.N - a.N);
        if (std::isnan(moment) || M > moment) moment = M;
    }
    return moment;
}

// The value of the first step of a symbol the calculation recorded (the
// crack check after it has an e0 of its own).
double StepValue(const std::vector<calc::Step>& steps, const std::string& symbol) {
    for (const calc::Step& step : steps) {
        if (step.symbol == symbol && step.HasValue()) return step.value;
    }
    return NAN;
}

// The design moment γ0·Nd·η·e0 as the dialog computes it: from the steps
// of its calculation, apart from the diagram.
double DesignMoment(const std::string& calculator, const std::vector<std::string>& actions,
                    double& axialForce) {
    forms::SilentHost host;
    std::unique_ptr<forms::CDialog> dialog = dialogs::FindCalculator(calculator)->create(&host);
    dialog->Create();
    for (const std::string& action : actions) {
        const size_t equals = action.find('=');
        if (equals == std::string::npos) {
            EXPECT_TRUE(dialog->UserClick(std::stoi(action)));
        } else {
            EXPECT_TRUE(dialog->UserSetText(std::stoi(action.substr(0, equals)),
                                            action.substr(equals + 1)));
        }
    }
    const std::vector<calc::Step> steps = dialog->RecordSteps();
    const double gamma0 = StepValue(steps, "γ_0");
    axialForce = gamma0 * forms::Atof(dialog->GetDlgItemText(1139));
    const double etaE0 = calculator == "circ-ecc"
                             ? StepValue(steps, "η") * StepValue(steps, "e_0")
                             : StepValue(steps, "ηe_0");
    return axialForce * etaE0;
}

TEST(CliCurve, TheCurveOfTheDesignPassesThroughItsDesignPoint) {
    const struct {
        const char* calculator;
        std::vector<std::string> actions;
    } cases[] = {
        {"rect-ecc", {"1139=1000", "1093=600", "1147=3"}},
        {"rect-ecc", {"1135", "1139=1000", "1093=600", "1147=3"}},  // symmetric
        {"circ-ecc", {"1147=3", "1093=4000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.calculator) + " " + c.actions.front());
        const std::string path = cli_test::TempPath("curve.csv");
        std::vector<std::string> args = {c.calculator};
        args.insert(args.end(), c.actions.begin(), c.actions.end());
        args.insert(args.end(), {"--curve", path});
        const CliRun run = RunCli(args);
        ASSERT_EQ(run.status, cli::kExitOk) << run.err;
        EXPECT_NE(run.out.find("1139\tN\t"), std::string::npos) << "the output is as without it";
        const std::vector<CurvePoint> curve = ReadCurve(path);
        std::remove(path.c_str());
        ASSERT_GT(curve.size(), 20u);
        EXPECT_LT(curve.front().N, 0) << "from tension";
        EXPECT_GT(curve.back().N, 0) << "to compression";

        double N = 0;
        const double M = DesignMoment(c.calculator, c.actions, N);
        ASSERT_GT(M, 0);
        EXPECT_NEAR(MomentAt(curve, N), M, 0.01 * M) << "N = " << N;
    }
}

TEST(CliCombinations, EveryRowIsCheckedAndTheGoverningOneMarked) {
    const TempFile loads("loads.csv",
                         "name,Nd,Md\n"
                         "基本组合1,1000,600\n"
                         "\"组合,2\",1200,500\n"
                         "基本组合3,800,700\n");
    const CliRun run =
        RunCli({"rect-ecc", "N=1000", "M=600", "l=3", "--combinations", loads.path()});
    ASSERT_EQ(run.status, cli::kExitOk) << run.err;
    std::istringstream lines(run.out);
    std::string line;
    std::vector<std::vector<std::string>> rows;
    while (std::getline(lines, line)) {
        std::vector<std::string> cells;
        if (line.front() == '"') {  // the name with its comma
            const size_t end = line.find('"', 1);
            cells.push_back(line.substr(1, end - 1));
            line = line.substr(end + 2);
        }
        std::istringstream split(line);
        for (std::string cell; std::getline(split, cell, ',');) cells.push_back(cell);
        rows.push_back(cells);
    }
    ASSERT_EQ(rows.size(), 4u) << run.out;
    EXPECT_EQ(rows[0], (std::vector<std::string>{"name", "Nd", "Md", "Nu", "Mu", "ratio", "status",
                                                 "governing"}));
    // The design's own forces lie on the curve of its steel.
    EXPECT_EQ(rows[1], (std::vector<std::string>{"基本组合1", "1000.000", "600.000", "1000.000",
                                                 "600.000", "1.000", "ok", "no"}));
    EXPECT_EQ(rows[2][0], "组合,2");
    EXPECT_EQ(rows[2][6], "ok");
    EXPECT_EQ(rows[2][7], "no");
    EXPECT_LT(forms::Atof(rows[2][5]), 1.0);
    EXPECT_EQ(rows[3][6], "fail");
    EXPECT_EQ(rows[3][7], "yes");
    // The capacity lies on the row's own ray.
    EXPECT_NEAR(forms::Atof(rows[3][4]) / forms::Atof(rows[3][3]), 700.0 / 800.0, 1e-3);

    // As JSON: the report with the rows, and the governing row's check.
    const CliRun json = RunCli(
        {"rect-ecc", "N=1000", "M=600", "l=3", "--combinations", loads.path(), "--json"});
    ASSERT_EQ(json.status, cli::kExitOk) << json.err;
    const nlohmann::json report = json.Json();
    ASSERT_EQ(report["combinations"].size(), 3u);
    EXPECT_EQ(report["combinations"][2]["governing"], true);
    EXPECT_EQ(report["combinations"][1]["name"], "组合,2");
    EXPECT_EQ(report["checks"][0]["key"], "nm");
    EXPECT_EQ(report["checks"][0]["status"], "fail");
    EXPECT_NE(report["checks"][0]["text"].get<std::string>().find("基本组合3"), std::string::npos);
}

// The crack columns may be left empty; the table goes into a case and back.
TEST(CliCombinations, TheTableIsSavedWithTheCase) {
    const TempFile loads("loads.csv", "Md,Nd,name,Ns,Ms,Ml\n450,3000,A,,,\n700,2645,B,2000,500,350\n");
    const std::string casePath = cli_test::TempPath("pier.tavrin");
    const CliRun saved = RunCli(
        {"circ-ecc", "check", "--combinations", loads.path(), "--save", casePath});
    ASSERT_EQ(saved.status, cli::kExitOk) << saved.err;
    const CliRun reopened = RunCli({"--open", casePath, "--json"});
    std::remove(casePath.c_str());
    ASSERT_EQ(reopened.status, cli::kExitOk) << reopened.err;
    const nlohmann::json report = reopened.Json();
    ASSERT_EQ(report["combinations"].size(), 2u);
    EXPECT_EQ(report["combinations"][1]["name"], "B");
    EXPECT_EQ(report["combinations"][1]["Nd"], 2645.0);
    EXPECT_EQ(report["controls"]["1187"]["checked"], true);
}

TEST(CliCombinations, WhatCannotBeReadOrWrittenIsOneLine) {
    const TempFile noMoment("a.csv", "name,Nd\nA,1\n");
    const TempFile unknown("b.csv", "name,Nd,Md,Mq\nA,1,2,3\n");
    const TempFile twice("c.csv", "name,Nd,Md,Nd\nA,1,2,3\n");
    const TempFile badNumber("d.csv", "name,Nd,Md\nA,1e3,2\nB,1,abc\n");
    const TempFile noName("e.csv", "name,Nd,Md\n,1,2\n");
    const TempFile noRows("f.csv", "name,Nd,Md\n");
    const TempFile shortRow("g.csv", "name,Nd,Md\nA,1\n");
    const TempFile good("h.csv", "name,Nd,Md\nA,1000,100\n");
    const struct {
        std::vector<std::string> args;
        int status;
        const char* says;
    } cases[] = {
        {{"rect-ecc", "--combinations", "/nonexistent/loads.csv"}, cli::kExitUsage, "cannot read"},
        {{"rect-ecc", "--combinations", noMoment.path()}, cli::kExitUsage, "no column Md"},
        {{"rect-ecc", "--combinations", unknown.path()}, cli::kExitUsage,
         "row 1, column 4: unknown column 'Mq'"},
        {{"rect-ecc", "--combinations", twice.path()}, cli::kExitUsage, "given twice"},
        {{"rect-ecc", "--combinations", badNumber.path()}, cli::kExitUsage,
         "row 3, column 3: 'abc' is not a number"},
        {{"rect-ecc", "--combinations", noName.path()}, cli::kExitUsage, "row 2, column 1: no name"},
        {{"rect-ecc", "--combinations", noRows.path()}, cli::kExitUsage, "no combination"},
        {{"rect-ecc", "--combinations", shortRow.path()}, cli::kExitUsage, "the row has 2 cells"},
        {{"negmoment", "--combinations", good.path()}, cli::kExitUsage,
         "rect-ecc, circ-ecc, tension"},
        {{"negmoment", "--curve", "c.csv"}, cli::kExitUsage, "rect-ecc, circ-ecc, tension"},
        {{"rect-ecc", "--batch", good.path(), "--curve", "c.csv"}, cli::kExitUsage,
         "takes one case"},
        {{"--list", "--curve", "c.csv"}, cli::kExitUsage, "takes no other arguments"},
        {{"rect-ecc", "N=0", "--curve", "c.csv"}, cli::kExitUsage, "no section to draw"},
        {{"tension", "--curve", "/nonexistent/c.csv"}, cli::kExitWriteFailed,
         "cannot write the curve"},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.status, c.status) << c.says << ": " << run.err;
        EXPECT_EQ(run.out, "") << c.says;
        EXPECT_EQ(cli_test::Lines(run.err), 1) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
}

}  // namespace
