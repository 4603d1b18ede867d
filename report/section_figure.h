#pragma once
// The drawing of a cross-section with its reinforcement, from plain
// geometry in mm: the concrete in light grey, the bars black and to scale,
// the stirrup or spiral, the centroid lines of the steel with their
// distances from the faces, the sizes on dimension lines and, under it, a
// legend of the bars and the scale. The scale is one of the usual ones
// (1:10, 1:15, 1:20, …), the largest at which the figure fits the text
// width of an A4 page.

#include <optional>
#include <string>
#include <vector>

#include "report/document.h"

namespace report {

enum class SectionShape {
    Rectangle,  // b × h
    Tee,        // a web b and a top flange b′f × h′f, h overall
    IBeam,      // a T with a bottom flange bf × hf as well
    Circle,     // the diameter D
};

struct SectionOutline {
    SectionShape shape = SectionShape::Rectangle;
    double b = 0;  // width of a rectangle, web of a T or I
    double h = 0;  // overall height
    double flangeWidth = 0;            // T and I: b′f
    double flangeThickness = 0;        // T and I: h′f
    double bottomFlangeWidth = 0;      // I: bf
    double bottomFlangeThickness = 0;  // I: hf
    double diameter = 0;               // circle: D
};

// A bar: its centre, x from the section's vertical axis, y up from the
// lower face (a circle: from its centre), and its diameter.
struct SectionBar {
    double x = 0;
    double y = 0;
    double diameter = 0;
};

// The centroid of a group of bars: a dash-dot line across the section at
// its distance from the lower or upper face, dimensioned on the right
// ("as=50").
struct SteelLevel {
    std::string symbol;  // "as", "a′s"
    double distance = 0;
    bool fromTop = false;
};

// A closed stirrup of a rectangular section, its centre line centreDistance
// in from every face; legs beyond two stand between the sides.
struct StirrupLoop {
    double centreDistance = 0;
    double diameter = 0;
    int legs = 2;
};

// A circle of steel in a circular section: a spiral drawn as a line of its
// diameter, or the dash-dot circle through the centres of a ring of bars;
// either with its distance from the face dimensioned ("as=72.5", "c=50").
struct SteelCircle {
    double radius = 0;        // of the spiral's or the bars' centre line
    double spiralDiameter = 0;  // 0: the ring's centre line, not a spiral
    std::string symbol;       // of the distance dimensioned; empty: none
    double distance = 0;      // from the face to the centre line (or to the spiral's outside)
};

struct SectionDrawing {
    SectionOutline outline;
    std::vector<SectionBar> bars;
    std::vector<SteelLevel> levels;
    std::optional<StirrupLoop> stirrup;
    std::vector<SteelCircle> circles;
    // Lines under the drawing ("As：22Φ20（3层）"); the scale is added to them.
    std::vector<std::string> legend;
};

// The usual scales of drawings, by their denominators (10 for 1:10): the
// largest at which widthMm × heightMm fits into maxWidthMm × maxHeightMm
// of paper; and the one after a scale (1:15 after 1:10).
int DrawingScale(double widthMm, double heightMm, double maxWidthMm, double maxHeightMm);
int NextDrawingScale(int denominator);

// The section drawn; nullopt when its outline has no size.
std::optional<Figure> DrawSection(const SectionDrawing& drawing, const std::string& caption);

// The widest a figure may be: the text width of an A4 page.
inline constexpr double kMaxFigureWidthMm = 160.0;

}  // namespace report
