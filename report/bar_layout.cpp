#include "report/bar_layout.h"

#include <algorithm>
#include <cmath>

namespace report {
namespace {

constexpr double kPi = 3.14159265358979323846;
// The side cover the drawing never exceeds: the code's least cover of beam
// bars in the mildest environment.
constexpr double kMaxSideCover = 30.0;

// The positions of a row that is not full, taken on the grid of a full row
// from the corners inwards (as bars are placed, so that the stirrup's
// corners hold bars); an odd bar that finds no middle place of the grid
// stands in the middle.
std::vector<double> PartialRow(int count, const std::vector<double>& grid) {
    std::vector<double> xs;
    int left = 0, right = static_cast<int>(grid.size()) - 1;
    while (static_cast<int>(xs.size()) + 1 < count && left < right) {
        xs.push_back(grid[static_cast<size_t>(left++)]);
        xs.push_back(grid[static_cast<size_t>(right--)]);
    }
    if (static_cast<int>(xs.size()) < count) xs.push_back(left == right ? grid[static_cast<size_t>(left)] : 0.0);
    std::sort(xs.begin(), xs.end());
    return xs;
}

std::vector<double> Spread(int count, double span) {
    std::vector<double> xs;
    if (count == 1) return {0.0};
    for (int i = 0; i < count; ++i) xs.push_back(-span / 2 + span * i / (count - 1));
    return xs;
}

}  // namespace

double BarClearSpacing(double diameter, int rows) {
    return rows <= 3 ? std::max(30.0, diameter) : std::max(40.0, 1.25 * diameter);
}

BarRows LayBarRows(int count, double diameter, double width, double centroidDistance) {
    BarRows layout;
    const double d = diameter;
    if (count <= 0 || count > kMostBarsDrawn || !(d > 0) || !(width > 0) || !(centroidDistance > d / 2)) {
        return layout;
    }
    const double sideCover = std::min(centroidDistance - d / 2, kMaxSideCover);
    // Between the centres of the outer bars of a row.
    const double span = width - 2 * (sideCover + d / 2);
    if (span < 0) return layout;

    int rows = 1, perRow = 1;
    double pitch = d;
    for (rows = 1;; ++rows) {
        pitch = d + BarClearSpacing(d, rows);
        perRow = static_cast<int>(std::floor(span / pitch + 1e-9)) + 1;
        if (static_cast<long long>(perRow) * rows >= count) break;
    }
    std::vector<int> counts;
    for (int left = count; left > 0; left -= perRow) counts.push_back(std::min(left, perRow));

    // The rows' centroid above the first row, and the first row placed so
    // that the centroid of all falls at the distance asked for.
    double moment = 0;
    for (size_t i = 0; i < counts.size(); ++i) moment += counts[i] * pitch * static_cast<double>(i);
    const double offset = moment / count;
    const double nearest = sideCover + d / 2;
    double first = centroidDistance - offset;
    layout.keepsCentroid = first >= nearest - 1e-9;
    if (!layout.keepsCentroid) first = nearest;

    const std::vector<double> grid = Spread(counts.size() == 1 ? counts[0] : perRow, span);
    for (size_t i = 0; i < counts.size(); ++i) {
        const std::vector<double> xs =
            counts[i] == static_cast<int>(grid.size()) ? grid : PartialRow(counts[i], grid);
        for (double x : xs) layout.centres.push_back({x, first + pitch * static_cast<double>(i)});
    }
    layout.laid = true;
    layout.rows = static_cast<int>(counts.size());
    layout.centroid = first + offset;
    layout.faceCover = first - d / 2;
    layout.sideCover = sideCover;
    return layout;
}

std::vector<BarCentre> BarRing(int count, double radius) {
    std::vector<BarCentre> centres;
    if (count > kMostBarsDrawn) return centres;
    for (int k = 0; k < count; ++k) {
        const double angle = kPi / 2 - 2 * kPi * k / count;
        centres.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return centres;
}

std::vector<BarCentre> PerimeterBars(int count, double b, double h, double edgeDistance) {
    const double w = b - 2 * edgeDistance, t = h - 2 * edgeDistance;
    if (count <= 0 || count > kMostBarsDrawn || !(w > 0) || !(t > 0)) return {};
    const double left = -w / 2, right = w / 2, bottom = edgeDistance, top = h - edgeDistance;
    const std::vector<BarCentre> corners{{left, bottom}, {right, bottom}, {right, top}, {left, top}};
    if (count <= 4) return {corners.begin(), corners.begin() + count};

    // The bars between the corners, on each side about the spacing that all
    // bars spread over the perimeter would have; an odd one on the lower side.
    const int between = count - 4;
    const double spacing = 2 * (w + t) / count;
    int alongWidth = std::clamp(static_cast<int>(std::lround(w / spacing)) - 1, 0, between / 2);
    int alongHeight = (between - 2 * alongWidth) / 2;
    const int odd = between - 2 * alongWidth - 2 * alongHeight;

    std::vector<BarCentre> centres = corners;
    auto along = [&](BarCentre from, BarCentre to, int bars) {
        for (int i = 1; i <= bars; ++i) {
            const double f = static_cast<double>(i) / (bars + 1);
            centres.push_back({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
        }
    };
    along(corners[0], corners[1], alongWidth + odd);
    along(corners[3], corners[2], alongWidth);
    along(corners[0], corners[3], alongHeight);
    along(corners[1], corners[2], alongHeight);
    return centres;
}

}  // namespace report
