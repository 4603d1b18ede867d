#include "shell/custom_controls.h"

#include <utility>
#include <vector>

#include "shell/rho_chart_control.h"

namespace shell {

CustomControlFactory FindCustomControl(const std::string& className) {
    // One line per custom-drawn control class.
    static const std::vector<std::pair<std::string, CustomControlFactory>> factories = {
        {"rho-chart", &CreateRhoChartControl},
    };
    for (const auto& [name, factory] : factories) {
        if (name == className) return factory;
    }
    return nullptr;
}

}  // namespace shell
