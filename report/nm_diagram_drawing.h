#pragma once
// The N–M interaction diagram of an eccentric member, drawn on a canvas:
// drawn once for the program's chart window and for the report's figure.
//
// The moment M (kN·m) runs to the right, the axial force N (kN) upwards
// with compression positive, both on "nice" ticks with labels and a light
// grid. On it: the capacity curve from pure tension to pure compression,
// its characteristic points (轴心受拉, 纯弯, 界限破坏 at ξ = ξb, 轴心受压),
// the code's cap of the axial capacity as a dashed line "0.9φN₀", the
// design points (green where they hold, red where they fail; the governing
// one larger, with its name and ratio), the crack-check load point and a
// legend. Labels are placed clear of the curve, the points and each other;
// the legend takes a free corner of the plot, or a column beside it.

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/interaction_diagram.h"
#include "report/canvas.h"

namespace report {

// The ticks of an axis: first, first + step, …, first + intervals·step.
struct AxisTicks {
    double first = 0;
    double step = 1;
    int intervals = 1;
    int decimals = 0;  // that the labels need to tell the ticks apart

    double At(int index) const { return first + step * index; }
    double Last() const { return At(intervals); }
};

// The ticks that cover [low, high] with the smallest step of 1, 2, 2.5 or
// 5 × 10ⁿ that needs no more than maxIntervals; a range of no width covers
// its value and a step to either side (0 to 1 for zero).
AxisTicks NiceTicks(double low, double high, int maxIntervals);

// The label of a tick: fixed decimals, the minus sign "−", never "−0".
std::string TickLabel(double value, int decimals);

// A force in the diagram's notation, one decimal: "−1234.5".
std::string ForceText(double value);

// What lies under the pointer: one of the diagram's points, or the point of
// the curve nearest to it.
struct DiagramHover {
    enum class Kind { Curve, Characteristic, Design, Crack };
    Kind kind = Kind::Curve;
    std::string name;  // "界限破坏（ξ = ξb）", "承载力曲线", a combination's name
    double N = 0;      // kN
    double M = 0;      // kN·m
    // Of a design or crack point: its ratio (NaN when none) and status.
    double ratio = std::numeric_limits<double>::quiet_NaN();
    calc::CheckStatus status = calc::CheckStatus::NotApplicable;
};

// The lines a hover shows: the name, "N = … kN", "M = … kN·m", and for a
// design point its ratio and status ("比值 0.87，满足").
std::vector<std::string> HoverLines(const DiagramHover& hover);

struct NmDiagramOptions {
    double textSize = 12;                // the em size of the labels, in canvas units
    std::optional<DiagramHover> hover;   // marked, with its coordinates beside it
};

// Where a diagram is drawn on its canvas and what forces it spans.
struct NmDiagramLayout {
    Box canvas;
    Box plot;          // the area inside the axes
    AxisTicks mTicks;  // horizontal, kN·m: the plot spans first to last
    AxisTicks nTicks;  // vertical, kN
    Box legend;        // empty (zero size) when there is nothing to explain
    double textSize = 12;

    Point At(double M, double N) const;
    double MAt(double x) const;
    double NAt(double y) const;
};

// The layout the diagram takes on a canvas of that size; the canvas
// measures the texts.
NmDiagramLayout LayoutInteractionDiagram(const Canvas& canvas,
                                         const dialogs::InteractionDiagram& diagram, double width,
                                         double height, double textSize = 12);

// Draws the diagram over the whole canvas (width × height from 0, 0) and
// returns the layout it was drawn in.
NmDiagramLayout DrawInteractionDiagram(Canvas& canvas, const dialogs::InteractionDiagram& diagram,
                                       double width, double height,
                                       const NmDiagramOptions& options = {});

// The point of the diagram under the pointer (canvas units): a marked point
// within reach of it, else the nearest point of the curve within reach;
// none when nothing is near.
std::optional<DiagramHover> HoverAt(const NmDiagramLayout& layout,
                                    const dialogs::InteractionDiagram& diagram, Point pointer);

}  // namespace report
