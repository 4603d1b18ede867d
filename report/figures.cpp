#include "report/figures.h"

namespace report {

std::vector<Figure> CalculatorFigures(const forms::CDialog&, const std::string&) { return {}; }

}  // namespace report
