#pragma once
// The slowest recomputation found of each calculator: recipes from the
// opened dialog, the last action being the slow one (found by
// bench/search, `trelvan_slowest_inputs`; rerun it after a change to a
// calculation and replace a recipe when it finds a slower one). The
// benchmark replays the recipe and then repeats its last action.

#include <map>
#include <string>
#include <vector>

#include "action_recipe.h"

namespace bench_support {

inline UserAction Type(int id, std::string text) {
    return {UserAction::Kind::Text, id, std::move(text), 0};
}
inline UserAction Choose(int id, int index) { return {UserAction::Kind::Select, id, "", index}; }
inline UserAction Click(int id) { return {UserAction::Kind::Click, id, "", 0}; }

inline const std::map<std::string, std::vector<UserAction>>& SlowestCases() {
    static const std::map<std::string, std::vector<UserAction>> cases = {
        {"negmoment", {Type(1074, "1e308")}},
        {"slab",
         {Type(1004, "-1e308"), Type(1012, "0.0005532"), Type(1012, "89.01"), Type(1003, "inf"),
          Click(1011)}},
        {"tbeam", {Click(1032), Type(1003, "-1e308")}},
        {"box",
         {Type(1003, "-1e308"), Type(1064, "0.0009814"), Type(1064, "341.2"), Click(1036),
          Click(1022)}},
        {"flexural",
         {Type(1094, "1e-300"), Type(1093, "0.004511"), Type(1097, "49.38"), Type(1185, "7754")}},
        {"shear", {Type(1121, "-1e308")}},
        {"axial", {Type(1096, "1e-320")}},
        // the scan of the small-eccentricity trial in steps of 0.01 m up to 2h
        {"rect-ecc",
         {Type(1096, "3065"), Type(1165, "1e15"), Type(1093, "1.504e+05"), Type(1095, "1e-320"),
          Click(1137), Type(1158, "0.3001")}},
        // M = 1e15 and as = 0.4839 of r = 0.8, bars of 10
        {"circ-ecc", {Type(1093, "1e15"), Type(1101, "0.4839"), Choose(1142, 2), Type(1158, "1e-9")}},
        {"tension", {Type(1139, "1e308"), Type(1105, "70.93")}},
        {"params", {Choose(1083, 11), Click(1082), Click(1080)}},
    };
    return cases;
}

}  // namespace bench_support
