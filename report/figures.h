#pragma once
// The figures of a calculator's report, drawn as SVG from what the dialog
// shows: the cross-section to scale with its bars as designed (rectangular,
// T and circular sections), the box girder's elevation with its flange
// widths. The same SVG serves the report's documents and the preview.

#include <string>
#include <vector>

#include "report/document.h"

namespace forms {
class CDialog;
}

namespace report {

// The figures of the dialog of the calculator named ("flexural"); none for a
// calculator without a section to draw, or while its inputs draw none.
std::vector<Figure> CalculatorFigures(const forms::CDialog& dialog, const std::string& calculatorName);

}  // namespace report
