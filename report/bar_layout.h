#pragma once
// Where the bars of a designed section go, for its drawing: rows of bars
// along a face (beams), a ring (circular sections), bars along the whole
// perimeter (tied columns). Lengths in mm. The calculators give a count,
// a diameter and the distance of the steel's centroid from the face; the
// layout keeps to that distance when the bars can, and says so when not.

#include <vector>

namespace report {

// More bars than this are not drawn (a count typed by mistake would take
// the memory of its circles): the layouts leave them out.
inline constexpr int kMostBarsDrawn = 1000;

struct BarCentre {
    double x = 0;
    double y = 0;
};

// The clear spacing of bars in a row and of rows of a beam: 30 mm and d for
// up to three rows, 40 mm and 1.25·d for more.
double BarClearSpacing(double diameter, int rows);

struct BarRows {
    bool laid = false;  // false: not one bar fits across the width with its cover
    // x from the middle of the width, y from the face, inwards.
    std::vector<BarCentre> centres;
    int rows = 0;
    double centroid = 0;     // distance of the bars' centroid from the face
    double faceCover = 0;    // clear cover of the row nearest the face
    double sideCover = 0;    // clear cover of the outer bars at the sides
    // Whether the centroid is the distance asked for; otherwise the rows could
    // not come close enough to the face, and the centroid lies farther in.
    bool keepsCentroid = false;
};

// count bars of the diameter in rows along a face of the width, their
// centroid at centroidDistance from the face where the rows allow. The
// clear cover at the sides is that of one row at the centroid distance
// (as − d/2), at most 30 mm; rows are filled from the face, each as full as
// the clear spacing allows, the bars of a row spread over the width.
BarRows LayBarRows(int count, double diameter, double width, double centroidDistance);

// count bars evenly on a circle of the radius about (0, 0), the first at the top.
std::vector<BarCentre> BarRing(int count, double radius);

// count bars along the sides of a b × h rectangle (x from its vertical axis,
// y up from its lower side), their centres edgeDistance in from the faces:
// one in each corner, the rest spread along the sides by their lengths.
// Empty when the bars' rectangle has no size.
std::vector<BarCentre> PerimeterBars(int count, double b, double h, double edgeDistance);

}  // namespace report
