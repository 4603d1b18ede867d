#pragma once
// Dimension lines as drawings of the design offices draw them: extension
// lines from the object, a thin dimension line with a short 45° tick at
// each end, and the size written along it. A size that does not fit
// between the ticks is written beyond one end.

#include <string>

#include "report/svg_canvas.h"

namespace report {

inline constexpr double kDimensionTextSize = 2.6;  // mm on paper, about 7.5 pt

// A horizontal dimension from x1 to x2 on the line at y, its extension lines
// coming from the object's points at heights from1 and from2. The text is
// written above the line; when it does not fit, beyond x2 (or before x1
// when overflowRight is false).
void HorizontalDimension(SvgCanvas& canvas, double x1, double x2, double y, double from1, double from2,
                         const std::string& text, bool overflowRight = true);

enum class VerticalText {
    Along,       // turned, left of the line (reading upwards); beyond the lower end when too long
    AlongAbove,  // the same, beyond the upper end when too long
    Right,       // level, right of the line, at its middle
    Left,        // level, left of the line, at its middle
};

// A vertical dimension from y1 to y2 (paper, y1 above y2) on the line at x,
// its extension lines coming from the object's points at from1 and from2.
void VerticalDimension(SvgCanvas& canvas, double y1, double y2, double x, double from1, double from2,
                       const std::string& text, VerticalText placement);

// Whether the text of a dimension fits between its ticks on a line of the span (mm).
bool FitsBetweenTicks(const std::string& text, double span);

// A size in mm as a drawing writes it: whole millimetres, or one decimal
// when the size has one ("72.5").
std::string MillimetreText(double mm);

}  // namespace report
