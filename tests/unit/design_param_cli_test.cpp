// The design-parameter query through trelvan-calc, as a script runs it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_support.h"

namespace {

using cli_test::RunJson;

std::string Text(const nlohmann::json& report, int id) {
    return report["controls"][std::to_string(id)]["text"].get<std::string>();
}

TEST(DesignParamCli, OpensWithC15) {
    const nlohmann::json report = RunJson("params");
    EXPECT_EQ(Text(report, 1086), "10.0");
    EXPECT_EQ(Text(report, 1088), "6.9");
    EXPECT_EQ(Text(report, 1085), "1.27");
    EXPECT_EQ(Text(report, 1087), "0.88");
    EXPECT_EQ(Text(report, 1089), "22000");
    EXPECT_EQ(Text(report, 1090), "8800");
    EXPECT_EQ(report["caption"], "查询设计参数");
}

TEST(DesignParamCli, ModesAndLists) {
    EXPECT_EQ(Text(RunJson("params", {"1081", "1084=钢绞线", "1091=1860"}), 1087), "1260");
    EXPECT_EQ(Text(RunJson("params", {"1082", "1083=C80", "1084=HRB400"}), 1086), "0.00");
    EXPECT_EQ(Text(RunJson("params", {"1083=C80"}), 1085), "3.10");
    // Keys name the same controls.
    EXPECT_EQ(Text(RunJson("params", {"steelMode", "steel=HRB335"}), 1085), "335");
}

TEST(DesignParamCli, ListOfAnotherModeCannotBeChosen) {
    // The steel list is disabled in concrete mode, the strength list hidden
    // until a prestressing steel is shown.
    EXPECT_EQ(cli_test::RunCli({"params", "1084=HRB335"}).status, cli::kExitUsage);
    EXPECT_EQ(cli_test::RunCli({"params", "1081", "1091=1860"}).status, cli::kExitUsage);
}

}  // namespace
