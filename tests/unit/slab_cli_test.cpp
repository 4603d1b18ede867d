// The slab calculator as a script drives it: trelvan-calc slab ... --json.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/cli_app.h"

#include "cli_support.h"

namespace {

nlohmann::json RunJson(std::vector<std::string> actions) {
    return cli_test::RunJson("slab", std::move(actions));
}

std::string Text(const nlohmann::json& report, const char* id) {
    return report["controls"][id]["text"].get<std::string>();
}

TEST(SlabCli, SpanTypedAsItsDefault) {
    const auto report = RunJson({"1003=1.5"});
    EXPECT_EQ(Text(report, "1007"), "1.00");
    EXPECT_EQ(Text(report, "1008"), "4.10");
    EXPECT_TRUE(report["messages"].empty());
}

TEST(SlabCli, WheelAtTheSupport) {
    const auto report = RunJson({"1002"});
    EXPECT_EQ(Text(report, "1008"), "1.75");
    EXPECT_FALSE(report["controls"]["1003"]["enabled"].get<bool>());
    EXPECT_TRUE(report["controls"]["1009"]["enabled"].get<bool>());
}

TEST(SlabCli, CantileverBeyondTheLimitWarnsOnce) {
    const auto report = RunJson({"1011", "1009=2.3"});
    EXPECT_EQ(report["messages"], nlohmann::json::array({"C值已超过2.5m!"}));
    EXPECT_EQ(Text(report, "1008"), "5.80");
    EXPECT_EQ(report["controls"]["1009"]["label"].get<std::string>(), "距底板边距 x (m)");
}

TEST(SlabCli, CantileverOnTheLimitAsTypedIsSilent) {
    // c = a1/2 + x + h = 0.1 + 2.2 + 0.2 comes out a little above 2.5 in binary.
    const auto onLimit = RunJson({"1011", "1009=2.2"});
    EXPECT_TRUE(onLimit["messages"].empty()) << onLimit["messages"];
    EXPECT_EQ(Text(onLimit, "1008"), "5.60");
    const auto above = RunJson({"1011", "1009=2.201"});
    EXPECT_EQ(above["messages"], nlohmann::json::array({"C值已超过2.5m!"}));
}

TEST(SlabCli, DisabledBoxIsRefused) {
    const cli_test::CliRun run = cli_test::RunCli({"slab", "1009=1"});
    EXPECT_EQ(run.status, cli::kExitUsage);
    EXPECT_NE(run.err.find("disabled"), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty());
}

}  // namespace
