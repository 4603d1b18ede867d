#include "report/dimension_lines.h"

#include <cmath>

#include "calc/steps.h"

namespace report {
namespace {

constexpr Stroke kThin{"#000000", 0.18, nullptr};
constexpr Stroke kTick{"#000000", 0.35, nullptr};
constexpr double kGap = 1.0;        // between the object and its extension line
constexpr double kOvershoot = 1.5;  // of an extension line beyond the dimension line
constexpr double kTickHalf = 0.9;
constexpr double kTextGap = 0.8;    // between the dimension line and its text
// A text written between the ticks keeps clear of them.
constexpr double kTextRoom = 2 * kTickHalf + 0.6;

void Tick(SvgCanvas& canvas, double x, double y) {
    canvas.Line({x - kTickHalf, y + kTickHalf}, {x + kTickHalf, y - kTickHalf}, kTick);
}

// An extension line from the object's point at `from` along one axis to
// `to`, the dimension line's position.
void Extension(SvgCanvas& canvas, bool vertical, double fixed, double from, double to) {
    const double direction = to >= from ? 1.0 : -1.0;
    if (std::fabs(to - from) <= kGap) return;
    const double start = from + direction * kGap;
    const double end = to + direction * kOvershoot;
    if (vertical) {
        canvas.Line({fixed, start}, {fixed, end}, kThin);
    } else {
        canvas.Line({start, fixed}, {end, fixed}, kThin);
    }
}

}  // namespace

bool FitsBetweenTicks(const std::string& text, double span) {
    return TextWidth(text, kDimensionTextSize) + kTextRoom <= span;
}

std::string MillimetreText(double mm) {
    const double tenths = std::round(mm * 10.0) / 10.0;
    return calc::Num(tenths);
}

void HorizontalDimension(SvgCanvas& canvas, double x1, double x2, double y, double from1, double from2,
                         const std::string& text, bool overflowRight) {
    Extension(canvas, true, x1, from1, y);
    Extension(canvas, true, x2, from2, y);
    canvas.Line({x1, y}, {x2, y}, kThin);
    Tick(canvas, x1, y);
    Tick(canvas, x2, y);
    if (FitsBetweenTicks(text, x2 - x1)) {
        canvas.Text({(x1 + x2) / 2, y - kTextGap}, text, kDimensionTextSize, TextAnchor::Middle);
    } else if (overflowRight) {
        canvas.Text({x2 + 1.6, y - kTextGap}, text, kDimensionTextSize, TextAnchor::Start);
    } else {
        canvas.Text({x1 - 1.6, y - kTextGap}, text, kDimensionTextSize, TextAnchor::End);
    }
}

void VerticalDimension(SvgCanvas& canvas, double y1, double y2, double x, double from1, double from2,
                       const std::string& text, VerticalText placement) {
    Extension(canvas, false, y1, from1, x);
    Extension(canvas, false, y2, from2, x);
    canvas.Line({x, y1}, {x, y2}, kThin);
    Tick(canvas, x, y1);
    Tick(canvas, x, y2);
    const double middle = (y1 + y2) / 2;
    // The baseline of a level text, so that its digits stand centred on the middle.
    const double levelBaseline = middle + 0.35 * kDimensionTextSize;
    switch (placement) {
        case VerticalText::Along:
        case VerticalText::AlongAbove:
            if (FitsBetweenTicks(text, y2 - y1)) {
                canvas.Text({x - kTextGap, middle}, text, kDimensionTextSize, TextAnchor::Middle, false);
            } else if (placement == VerticalText::Along) {
                // Below the lower end, still turned: it ends 1.6 mm under the tick.
                canvas.Text({x - kTextGap, y2 + 1.6}, text, kDimensionTextSize, TextAnchor::End, false);
            } else {
                // Above the upper end, starting 1.6 mm over the tick.
                canvas.Text({x - kTextGap, y1 - 1.6}, text, kDimensionTextSize, TextAnchor::Start, false);
            }
            break;
        case VerticalText::Right:
            canvas.Text({x + 1.6, levelBaseline}, text, kDimensionTextSize, TextAnchor::Start);
            break;
        case VerticalText::Left:
            canvas.Text({x - 1.6, levelBaseline}, text, kDimensionTextSize, TextAnchor::End);
            break;
    }
}

}  // namespace report
