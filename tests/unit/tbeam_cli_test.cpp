// The T-beam calculator as a script drives it: trelvan-calc tbeam ... --json.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/cli_app.h"
#include "dialogs/registry.h"

#include "cli_support.h"

namespace {

nlohmann::json RunJson(std::vector<std::string> actions) {
    return cli_test::RunJson("tbeam", std::move(actions));
}

std::vector<std::string> Results(const nlohmann::json& report) {
    std::vector<std::string> texts;
    for (const char* id : {"1048", "1049", "1050", "1051"}) {
        texts.push_back(report["controls"][id]["text"].get<std::string>());
    }
    return texts;
}

using Texts = std::vector<std::string>;

TEST(TBeamCli, SpanTypedAsItsDefault) {
    EXPECT_EQ(Results(RunJson({"1003=16.0"})), (Texts{"5.33", "2.80", "2.95", "2.80"}));
}

TEST(TBeamCli, ContinuousOverASupport) {
    EXPECT_EQ(Results(RunJson({"1022", "1026"})), (Texts{"2.24", "2.80", "2.95", "2.24"}));
}

TEST(TBeamCli, OuterGirderByKey) {
    EXPECT_EQ(Results(RunJson({"outer"})), (Texts{"3.02", "2.77", "", "2.77"}));
}

TEST(TBeamCli, RegionOfASimplySupportedGirderIsRefused) {
    const cli_test::CliRun run = cli_test::RunCli({"tbeam", "1026"});
    EXPECT_EQ(run.status, cli::kExitUsage);
    EXPECT_NE(run.err.find("disabled"), std::string::npos) << run.err;
}

TEST(TBeamCli, ListedAfterTheSlabWhichFollowsTheSupportMoment) {
    const auto& calculators = dialogs::Calculators();
    auto indexOf = [&calculators](const std::string& name) {
        for (size_t i = 0; i < calculators.size(); ++i) {
            if (calculators[i].name == name) return static_cast<int>(i);
        }
        return -1;
    };
    ASSERT_GE(indexOf("negmoment"), 0);
    EXPECT_EQ(indexOf("slab"), indexOf("negmoment") + 1);
    EXPECT_EQ(indexOf("tbeam"), indexOf("slab") + 1);
    EXPECT_EQ(dialogs::FindCalculatorByTemplate(134)->name, "slab");
    EXPECT_EQ(dialogs::FindCalculatorByTemplate(137)->name, "tbeam");
}

}  // namespace
