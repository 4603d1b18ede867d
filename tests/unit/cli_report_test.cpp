// trelvan-calc's files besides its output: the case it saves (--save) and
// starts from (--open), the calculation report (--report, one per row in a
// batch) and the title block of both.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli_support.h"
#include "report/render/document_files.h"

namespace {

namespace fs = std::filesystem;
using cli_test::Lines;
using cli_test::RunCli;
using cli_test::TempFile;
using cli_test::TempPath;

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

std::string Read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A folder of the test's own, removed at the end of the scope.
class TempFolder {
public:
    TempFolder() : path_(TempPath("folder")) {
        fs::remove_all(path_);
        fs::create_directory(path_);
    }
    ~TempFolder() { fs::remove_all(path_); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    fs::path operator/(const std::string& name) const { return path_ / name; }
    // The names in the folder, sorted, for a check that nothing was left.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(path_))
            names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    fs::path path_;
};

// The Word and PDF writers are built apart from the command line; until
// they are, WriteReport says "not written" and the tests of the files they
// write have nothing to look at.
bool ReportWritersBuilt() {
    const std::string path = TempPath("probe.md");
    const auto failure = report::WriteReport(report::Document{}, path);
    std::remove(path.c_str());
    return failure != std::optional<std::string>("not written");
}

TEST(CliCase, ReopensWithTheControlsOfItsActionsAndTakesMoreOnTop) {
    const TempFolder folder;
    const std::string file = folder / "pier.tavrin";
    const auto saved = RunCli({"rect-ecc", "M=500", "--save", file});
    ASSERT_EQ(saved.status, 0) << saved.err;
    // Saving changes nothing of the output.
    EXPECT_EQ(saved.out, RunCli({"rect-ecc", "M=500"}).out);

    const auto reopened = RunCli({"--open", file, "--json"});
    ASSERT_EQ(reopened.status, 0) << reopened.err;
    EXPECT_EQ(reopened.out, RunCli({"rect-ecc", "M=500", "--json"}).out);
    // The calculator may be named; the actions after the case apply on top.
    EXPECT_EQ(RunCli({"rect-ecc", "--open", file, "N=3000"}).out,
              RunCli({"rect-ecc", "M=500", "N=3000"}).out);
    EXPECT_EQ(RunCli({"--open", file, "N=3000", "symmetric", "--json"}).out,
              RunCli({"rect-ecc", "M=500", "N=3000", "symmetric", "--json"}).out);
}

TEST(CliCase, EveryCalculatorReopensWithTheControlsItWasSavedWith) {
    const std::vector<std::vector<std::string>> sessions = {
        {"negmoment", "M=2000", "b=0.3", "R=1500"},
        {"slab", "support", "b1=0.5", "t=0.18", "x=0.4"},
        {"tbeam", "outer", "continuous", "end-span", "l=20"},
        {"box", "continuous", "middle", "l=25", "pos=1.5"},
        {"flexural", "class=class1", "concrete=C40", "steel=HRB400", "Md=1500", "n=25"},
        {"shear", "concrete=C40", "rect", "Vd=1500", "sv=150"},
        {"axial", "circle", "concrete=C40", "N=8000"},
        {"rect-ecc", "symmetric", "tee", "M=500", "concrete=C35", "bf=1.2"},
        {"circ-ecc", "r=1.0", "concrete=C35", "n=12"},
        {"tension", "axial", "concrete=C40", "Nd=3000"},
        {"params", "steelMode", "steel=HRB400"},
    };
    const TempFolder folder;
    for (const auto& session : sessions) {
        const std::string& calculator = session.front();
        const std::string file = folder / (calculator + ".tavrin");
        const auto saved = RunCli(With(session, {"--json", "--save", file}));
        ASSERT_EQ(saved.status, 0) << calculator << ": " << saved.err;
        ASSERT_NE(saved.Json()["controls"], cli_test::RunJson(calculator)["controls"])
            << calculator << ": the actions change nothing";
        const auto reopened = RunCli({"--open", file, "--json"});
        ASSERT_EQ(reopened.status, 0) << calculator << ": " << reopened.err;
        EXPECT_EQ(reopened.Json()["controls"], saved.Json()["controls"]) << calculator;
        EXPECT_EQ(reopened.Json()["checks"], saved.Json()["checks"]) << calculator;
    }
}

TEST(CliCase, TitleBlockIsSavedReadBackAndReplacedFieldByField) {
    const TempFolder folder;
    const std::string first = folder / "first.tavrin";
    const std::string second = folder / "second.tavrin";
    ASSERT_EQ(RunCli({"negmoment", "--save", first, "--project", "G15 某大桥", "--member", "3# 墩",
                      "--designer", "张三", "--checker", "李四", "--approver", "王五", "--date",
                      "2026-12-22"})
                  .status,
              0);
    const nlohmann::json title = {{"project", "G15 某大桥"}, {"member", "3# 墩"},
                                  {"designer", "张三"},      {"checker", "李四"},
                                  {"approver", "王五"},      {"date", "2026-12-22"}};
    EXPECT_EQ(nlohmann::json::parse(Read(first))["title"], title);

    // Reopened, saved again with one field given anew (an empty one too).
    ASSERT_EQ(RunCli({"--open", first, "--checker", "赵六", "--date", "", "--save", second}).status,
              0);
    nlohmann::json changed = title;
    changed["checker"] = "赵六";
    changed["date"] = "";
    EXPECT_EQ(nlohmann::json::parse(Read(second))["title"], changed);
}

TEST(CliCase, ACorruptForeignOrMismatchedCaseIsOneErrorLineAndNothingOnStdout) {
    const TempFolder folder;
    const std::string rect = folder / "rect.tavrin";
    ASSERT_EQ(RunCli({"rect-ecc", "M=500", "--save", rect}).status, 0);
    const TempFile corrupt("corrupt.tavrin", Read(rect).substr(0, 100));
    const TempFile foreign("foreign.tavrin",
                           R"({"format": 2, "calculator": "rect-ecc", "controls": []})");
    const TempFile unknown(
        "unknown.tavrin",
        R"({"format": "tavrin-case", "version": 1, "calculator": "rect-ecc", "inputs": {"Mq": "5"}})");
    const TempFile pile("pile.tavrin",
                        R"({"format": "tavrin-case", "calculator": "pile", "inputs": {}})");
    const struct {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--open", corrupt.path()}, "不是 Tavrin 算例文件：内容不是有效的 JSON"},
        {{"--open", foreign.path()}, "不是 Tavrin 算例文件"},
        {{"--open", unknown.path()}, "“Mq” 不是本计算器的输入"},
        {{"--open", pile.path()}, "a case of the unknown calculator 'pile'"},
        {{"--open", folder / "missing.tavrin"}, "无法读取算例文件"},
        {{"flexural", "--open", rect}, "这是计算器 “rect-ecc”"},
        {{"flexural", "--open", rect, "--batch", "cases.csv"}, "这是计算器 “rect-ecc”"},
        {{"--open", rect, "concrete=C99"}, "no entry 'C99'"},
        // A first argument that names a calculator is taken for its name.
        {{"--open", rect, "tension"}, "不是 “tension”"},
    };
    for (const auto& c : cases) {
        const auto run = RunCli(With(c.args, {"--json"}));
        EXPECT_EQ(run.status, cli::kExitUsage) << c.args.back();
        EXPECT_TRUE(run.out.empty()) << run.out;
        EXPECT_EQ(Lines(run.err), 1) << run.err;
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
    }
    // The radio button "axial" of tension shares the name of a calculator:
    // the line says how to click it.
    const std::string tension = folder / "tension.tavrin";
    ASSERT_EQ(RunCli({"tension", "--save", tension}).status, 0);
    EXPECT_NE(RunCli({"--open", tension, "axial"})
                  .err.find("name the calculator first: trelvan-calc tension"),
              std::string::npos);
    EXPECT_EQ(RunCli({"tension", "--open", tension, "axial", "--json"}).out,
              RunCli({"tension", "axial", "--json"}).out);
}

TEST(CliCase, AFileThatCannotBeWrittenExitsOneAndNothingIsHalfWritten) {
    const TempFolder folder;
    fs::create_directory(folder / "taken.tavrin");
    fs::create_directory(folder / "taken.html");
    std::ofstream(folder / "plain") << "a file, not a folder";
    const std::vector<std::vector<std::string>> cases = {
        {"--save", folder / "missing" / "c.tavrin"}, {"--save", folder / "taken.tavrin"},
        {"--report", folder / "missing" / "r.html"}, {"--report", folder / "taken.html"},
        {"--report", folder / "plain" / "r.pdf"},
    };
    const std::vector<std::string> before = folder.Names();
    for (const auto& options : cases) {
        const auto run = RunCli(With({"rect-ecc", "M=500"}, options));
        EXPECT_EQ(run.status, cli::kExitWriteFailed) << options.back();
        EXPECT_TRUE(run.out.empty()) << run.out;
        EXPECT_EQ(Lines(run.err), 1) << run.err;
        EXPECT_NE(run.err.find("cannot write the " +
                               std::string(options[0] == "--save" ? "case" : "report")),
                  std::string::npos)
            << run.err;
        EXPECT_EQ(folder.Names(), before) << "a file was left by " << options.back();
        EXPECT_TRUE(fs::is_empty(folder / "taken.tavrin"));
        EXPECT_TRUE(fs::is_empty(folder / "taken.html"));
    }
    // A batch's report folder where a file stands.
    const auto batch =
        cli_test::RunBatchOf("negmoment", "R\n5000\n", {"--report", folder / "plain"});
    EXPECT_EQ(batch.status, cli::kExitWriteFailed);
    EXPECT_TRUE(batch.out.empty()) << batch.out;
    EXPECT_NE(batch.err.find("negmoment-0002.html"), std::string::npos) << batch.err;
    EXPECT_EQ(Read(folder / "plain"), "a file, not a folder");
}

TEST(CliReport, MistakesInTheOptionsOfFilesExitTwoBeforeAnythingRuns) {
    const TempFolder folder;
    const struct {
        std::vector<std::string> args;
        const char* error;
    } mistakes[] = {
        {{"rect-ecc", "--save", folder / "c.json"}, "--save writes a case: name it *.tavrin"},
        {{"rect-ecc", "--save", folder / "c.tavrin", "--batch", "cases.csv"},
         "--save takes one case"},
        {{"rect-ecc", "--report", folder / "r.txt"}, "the extension names the format"},
        {{"rect-ecc", "--report", folder / "report"}, "the extension names the format"},
        {{"rect-ecc", "--report", ""}, "--report needs a file"},
        {{"rect-ecc", "--report", folder / "r.pdf", "--report-format", "pdf"},
         "--report-format goes with --batch and --report DIR"},
        {{"rect-ecc", "--batch", "cases.csv", "--report-format", "pdf"},
         "--report-format goes with"},
        {{"rect-ecc", "--batch", "cases.csv", "--report", folder / "out", "--report-format", "odt"},
         "--report-format 'odt' names no format; valid: docx, html, pdf, md"},
        {{"--list", "--project", "x"}, "--list takes no other arguments"},
        {{"--project", "x"}, "name a calculator"},
    };
    for (const auto& mistake : mistakes) {
        const auto run = RunCli(mistake.args);
        EXPECT_EQ(run.status, cli::kExitUsage) << mistake.error;
        EXPECT_TRUE(run.out.empty()) << run.out;
        EXPECT_EQ(Lines(run.err), 1) << run.err;
        EXPECT_NE(run.err.find(mistake.error), std::string::npos) << run.err;
    }
    EXPECT_TRUE(folder.Names().empty()) << "a mistake wrote " << folder.Names().front();
}

TEST(CliCase, EveryBatchRowStartsFromTheOpenedCase) {
    const TempFolder folder;
    const std::string file = folder / "pier.tavrin";
    ASSERT_EQ(RunCli({"rect-ecc", "M=500", "symmetric", "--save", file}).status, 0);
    const auto batch =
        cli_test::RunBatchOf("rect-ecc", "N\n3000\n2000\n", {"--open", file, "--json"});
    ASSERT_EQ(batch.status, 0) << batch.err;
    const std::string second = batch.out.substr(batch.out.find('\n') + 1);
    EXPECT_EQ(nlohmann::json::parse(second)["controls"],
              cli_test::RunJson("rect-ecc", {"M=500", "symmetric", "N=2000"})["controls"]);
    // Without a name, the case's calculator runs the batch.
    const TempFile csv("cases.csv", "N\n3000\n2000\n");
    EXPECT_EQ(RunCli({"--open", file, "--batch", csv.path(), "--json"}).out, batch.out);
}

// --- the report files: these need the Word and PDF writers --------------------

TEST(CliReport, WritesTheReportInTheFormatOfItsExtensionWithTheTitleBlock) {
    if (!ReportWritersBuilt()) GTEST_SKIP() << "the report's writers are not built yet";
    const TempFolder folder;
    const struct {
        const char* name;
        const char* start;  // the first bytes of such a file
    } formats[] = {{"r.md", ""}, {"r.html", ""}, {"R.PDF", "%PDF"}, {"r.docx", "PK"}};
    const std::string output = RunCli({"rect-ecc", "M=500"}).out;
    for (const auto& format : formats) {
        const fs::path path = folder / format.name;
        const auto run = RunCli({"rect-ecc", "M=500", "--report", path, "--project", "G15 某大桥"});
        ASSERT_EQ(run.status, 0) << format.name << ": " << run.err;
        EXPECT_EQ(run.out, output) << "the report changes nothing of the output";
        const std::string written = Read(path);
        ASSERT_FALSE(written.empty()) << format.name;
        EXPECT_EQ(written.rfind(format.start, 0), 0u) << format.name;
        if (format.start[0] == '\0') {
            EXPECT_NE(written.find("G15 某大桥"), std::string::npos) << format.name;
        }
    }
}

TEST(CliReport, BatchWritesOneReportPerRowIntoItsFolder) {
    if (!ReportWritersBuilt()) GTEST_SKIP() << "the report's writers are not built yet";
    const TempFolder folder;
    const std::string csv = "R,M\n5000,2350\n\n800,1000\n";
    const auto plain = cli_test::RunBatchOf("negmoment", csv);
    // A folder that is missing is made, its parents too; html by default.
    const auto run = cli_test::RunBatchOf("negmoment", csv, {"--report", folder / "out" / "html"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, plain.out);
    const auto md = cli_test::RunBatchOf(
        "negmoment", csv,
        {"--report", folder / "out" / "md", "--report-format", "md", "--member", "支点"});
    ASSERT_EQ(md.status, 0) << md.err;
    // Files named by the rows of the batch file, the header being row 1.
    EXPECT_TRUE(fs::is_regular_file(folder / "out" / "html" / "negmoment-0002.html"));
    EXPECT_TRUE(fs::is_regular_file(folder / "out" / "html" / "negmoment-0004.html"));
    const std::string fourth = Read(folder / "out" / "md" / "negmoment-0004.md");
    EXPECT_NE(fourth.find("支点"), std::string::npos);
    EXPECT_NE(fourth.find("920"), std::string::npos) << "the row's result";
    EXPECT_EQ(
        std::distance(fs::directory_iterator(folder / "out" / "md"), fs::directory_iterator()), 2);
}

}  // namespace
