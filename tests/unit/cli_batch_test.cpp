// trelvan-calc --batch: what it reads, what it refuses, what it prints.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli_support.h"

namespace {

using cli_test::Lines;
using cli_test::RunBatchOf;
using cli_test::RunCli;

struct Refusal {
    const char* what;
    std::string csv;
    const char* error;  // a part of the one line on stderr
};

TEST(CliBatch, MalformedFileIsOneErrorNamingRowAndColumnAndNoOutput) {
    const Refusal refusals[] = {
        {"unterminated quote", "R,M\n5000,2350\n\"800,1000\n5000,2350\n",
         "row 3, column 1 ('R'): the quote opened on line 3 is never closed"},
        {"row short of a cell", "R,M\n5000,2350\n800\n", "row 3, column 2 ('M'): missing"},
        {"row with a cell beyond the header", "R,M\n5000,2350,7\n",
         "row 2, column 3: the row has 3 cells, the header only 2"},
        {"text after a closing quote", "R,M\n\"50\"00,2350\n",
         "row 2, column 1 ('R'): text after the closing quote"},
        {"quote inside an unquoted cell", "R,M\n50\"00,2350\n",
         "row 2, column 1 ('R'): a quote inside an unquoted cell"},
        {"NUL byte", std::string("R,M\n5000,23") + '\0' + "50\n", "row 2, column 2 ('M'): a NUL byte"},
        // Rows are counted as lines of the file: a quoted line break and an
        // empty line count.
        {"row after a two-line cell", "R,M\n\"5000\n\",2350\n\n800\n", "row 5, column 2 ('M')"},
        {"unknown control in the header", "R,Q\n1,2\n", "row 1, column 2 ('Q'): unknown control"},
        {"one control twice", "R,1076\n1,2\n",
         "row 1, column 2 ('1076'): names the same control as column 1 ('R')"},
        {"empty file", "", "the file is empty"},
        {"only empty lines", "\n\r\n\n", "the file is empty"},
    };
    for (const Refusal& refusal : refusals) {
        const auto run = RunBatchOf("negmoment", refusal.csv);
        EXPECT_EQ(run.status, cli::kExitUsage) << refusal.what;
        EXPECT_TRUE(run.out.empty()) << refusal.what << ": " << run.out;
        EXPECT_EQ(Lines(run.err), 1) << refusal.what << ": " << run.err;
        EXPECT_NE(run.err.find(refusal.error), std::string::npos) << refusal.what << ": " << run.err;
    }
}

TEST(CliBatch, ActionFailingInALaterRowLeavesNothingOnStdout) {
    const auto run = RunBatchOf("params", "concrete\nC30\nC40\nC99\nC50\n");
    EXPECT_EQ(run.status, cli::kExitUsage);
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_EQ(Lines(run.err), 1) << run.err;
    EXPECT_NE(run.err.find("row 4, column 1 ('concrete'): no entry 'C99'"), std::string::npos)
        << run.err;
}

TEST(CliBatch, ReadsWhatSpreadsheetsWrite) {
    // "CSV UTF-8": a byte-order mark, CRLF line ends, maybe no line end at the
    // end; empty lines are skipped.
    const auto run = RunBatchOf("negmoment", "\xEF\xBB\xBFR,M\r\n5000,2350\r\n\r\n800,1000");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "R,M,b,h,Me,messages,checks\n"
              "5000,2350,0.2,0.3,2115,,\n"
              "800,1000,0.2,0.3,920,,\n");
    // A header cell may start with a character whose encoding starts as the
    // mark does (U+FF32 is EF BC B2): it is not taken for one.
    EXPECT_NE(RunBatchOf("negmoment", "\xEF\xBC\xB2\n1\n").err.find("'\xEF\xBC\xB2'"),
              std::string::npos);
}

TEST(CliBatch, HeaderNamesTheControlsByTheirKeys) {
    const auto run = RunBatchOf("negmoment", "1076,M\n5000,2350\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "R,M,b,h,Me,messages,checks\n5000,2350,0.2,0.3,2115,,\n");
}

TEST(CliBatch, EmptyAndUnreadableCellsAreTypedAsAUserWouldType) {
    const auto run = RunBatchOf("negmoment", "R,M\n\"\",2350\nabc,2350\n12abc,2350\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "R,M,b,h,Me,messages,checks\n"
              ",2350,0.2,0.3,,,\n"               // an empty box is not yet a number: no result
              "abc,2350,0.2,0.3,,,input_R\n"     // a text that is no number: no result
              "12abc,2350,0.2,0.3,,,input_R\n");  // nor one that only starts with a number
}

TEST(CliBatch, JsonPrintsOneReportPerRow) {
    const auto run = RunBatchOf("negmoment", "R\n5000\n\n800\n", {"--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream lines(run.out);
    std::vector<nlohmann::json> reports;
    for (std::string line; std::getline(lines, line);) {
        reports.push_back(nlohmann::json::parse(line, nullptr, false));
    }
    ASSERT_EQ(reports.size(), 2u) << run.out;
    EXPECT_EQ(reports[0]["row"], 2);
    EXPECT_EQ(reports[0]["calculator"], "negmoment");
    EXPECT_EQ(reports[0]["controls"]["1079"]["text"], "2115");
    EXPECT_EQ(reports[0]["controls"]["1079"]["key"], "Me");
    EXPECT_EQ(reports[1]["row"], 4);
    EXPECT_EQ(reports[1]["controls"]["1079"]["text"], "2270");
    EXPECT_TRUE(reports[1]["messages"].empty());
}

TEST(CliBatch, RefusesWhatIsNoBatchFile) {
    const std::string directory = ::testing::TempDir();
    const std::string large = cli_test::TempPath("large.csv");
    {
        std::ofstream(large) << "R\n";
        std::filesystem::resize_file(large, (64u << 20) + 1);  // sparse: quick to make
    }
    const struct {
        std::string path;
        const char* error;
    } refusals[] = {
        {directory, "is a directory"},
        {"", "--batch needs the name of a CSV file"},
        {directory + "no-such-file.csv", "No such file or directory"},
        {"/dev/zero", "a NUL byte"},
        {large, "larger than 64 MiB"},
    };
    for (const auto& refusal : refusals) {
        const auto run = RunCli({"negmoment", "--batch", refusal.path});
        EXPECT_EQ(run.status, cli::kExitUsage) << refusal.path;
        EXPECT_TRUE(run.out.empty()) << refusal.path;
        EXPECT_EQ(Lines(run.err), 1) << run.err;
        EXPECT_NE(run.err.find(refusal.error), std::string::npos) << run.err;
    }
    std::remove(large.c_str());
}

}  // namespace
