// The design-parameter query through trelvan-calc, as a script runs it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_app.h"

namespace {

std::string RunParams(const std::vector<std::string>& args, int expectedStatus = cli::kExitOk) {
    std::vector<std::string> argv = {"trelvan-calc"};
    argv.insert(argv.end(), args.begin(), args.end());
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(cli::RunCalculatorCli(argv, out, err), expectedStatus) << err.str();
    return out.str();
}

// The text of a control in the JSON report.
::testing::AssertionResult Shows(const std::string& json, int id, const std::string& text) {
    const std::string head = "\"" + std::to_string(id) + "\": {";
    const size_t start = json.find(head);
    if (start == std::string::npos) return ::testing::AssertionFailure() << "no control " << id;
    const size_t end = json.find('}', start);
    const std::string block = json.substr(start, end - start);
    if (block.find("\"text\": \"" + text + "\"") == std::string::npos) {
        return ::testing::AssertionFailure() << "control " << id << ": " << block;
    }
    return ::testing::AssertionSuccess();
}

TEST(DesignParamCli, OpensWithC15) {
    const std::string json = RunParams({"params", "--json"});
    EXPECT_TRUE(Shows(json, 1086, "10.0"));
    EXPECT_TRUE(Shows(json, 1088, "6.9"));
    EXPECT_TRUE(Shows(json, 1085, "1.27"));
    EXPECT_TRUE(Shows(json, 1087, "0.88"));
    EXPECT_TRUE(Shows(json, 1089, "22000"));
    EXPECT_TRUE(Shows(json, 1090, "8800"));
    EXPECT_NE(json.find("\"caption\": \"查询设计参数\""), std::string::npos);
}

TEST(DesignParamCli, ModesAndLists) {
    EXPECT_TRUE(Shows(RunParams({"params", "--json", "1081", "1084=钢绞线", "1091=1860"}), 1087, "1260"));
    EXPECT_TRUE(Shows(RunParams({"params", "--json", "1082", "1083=C80", "1084=HRB400"}), 1086, "0.00"));
    EXPECT_TRUE(Shows(RunParams({"params", "--json", "1083=C80"}), 1085, "3.10"));
    // Keys name the same controls.
    EXPECT_TRUE(Shows(RunParams({"params", "--json", "steelMode", "steel=HRB335"}), 1085, "335"));
}

TEST(DesignParamCli, ListOfAnotherModeCannotBeChosen) {
    // The steel list is disabled in concrete mode, the strength list hidden
    // until a prestressing steel is shown.
    RunParams({"params", "1084=HRB335"}, cli::kExitUsage);
    RunParams({"params", "1081", "1091=1860"}, cli::kExitUsage);
}

}  // namespace
