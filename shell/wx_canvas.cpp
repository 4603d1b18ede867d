#include "shell/wx_canvas.h"

#include <wx/brush.h>
#include <wx/graphics.h>
#include <wx/pen.h>

#include <algorithm>
#include <cmath>

#include "shell/wx_text.h"

namespace shell {
namespace {

wxColour ToWx(const report::Colour& colour) { return wxColour(colour.r, colour.g, colour.b); }

}  // namespace

WxCanvas::WxCanvas(wxGraphicsContext& gc, const wxFont& baseFont) : gc_(gc), baseFont_(baseFont) {
    gc_.SetAntialiasMode(wxANTIALIAS_DEFAULT);
    // The context's font size is the height of a line, not the em the core
    // means (and SVG's font-size is): a CJK character is one em wide, so
    // its width at a trial size gives the ratio of the two.
    constexpr double kTrialSize = 100;
    gc_.SetFont(gc_.CreateFont(kTrialSize, baseFont_.GetFaceName()));
    double width = 0, height = 0;
    gc_.GetTextExtent(FromUtf8("中"), &width, &height);
    if (width > 0) lineSizePerEm_ = kTrialSize / width;
}

void WxCanvas::Apply(const report::Stroke& stroke) {
    wxGraphicsPenInfo info(ToWx(stroke.colour), stroke.width);
    const std::vector<double> pattern = report::DashPattern(stroke.dash, stroke.width);
    if (pattern.empty()) {
        gc_.SetPen(gc_.CreatePen(info));
        return;
    }
    // wx takes dashes in units of the pen's width, as small integers.
    std::vector<wxDash> dashes;
    const double unit = std::max(stroke.width, 1.0);
    for (double length : pattern) {
        dashes.push_back(static_cast<wxDash>(std::max(1L, std::lround(length / unit))));
    }
    info.Style(wxPENSTYLE_USER_DASH).Dashes(static_cast<int>(dashes.size()), dashes.data());
    info.Cap(wxCAP_BUTT);
    gc_.SetPen(gc_.CreatePen(info));
}

void WxCanvas::Apply(const report::ShapeStyle& style) {
    if (style.stroke) {
        Apply(*style.stroke);
    } else {
        gc_.SetPen(*wxTRANSPARENT_PEN);
    }
    gc_.SetBrush(style.fill ? wxBrush(ToWx(*style.fill)) : *wxTRANSPARENT_BRUSH);
}

void WxCanvas::Line(report::Point from, report::Point to, const report::Stroke& stroke) {
    Apply(stroke);
    gc_.StrokeLine(from.x, from.y, to.x, to.y);
}

void WxCanvas::Polyline(const std::vector<report::Point>& points, const report::Stroke& stroke) {
    if (points.size() < 2) return;
    Apply(stroke);
    wxGraphicsPath path = gc_.CreatePath();
    path.MoveToPoint(points[0].x, points[0].y);
    for (size_t i = 1; i < points.size(); ++i) path.AddLineToPoint(points[i].x, points[i].y);
    gc_.StrokePath(path);
}

void WxCanvas::Polygon(const std::vector<report::Point>& points, const report::ShapeStyle& style) {
    if (points.size() < 3) return;
    Apply(style);
    wxGraphicsPath path = gc_.CreatePath();
    path.MoveToPoint(points[0].x, points[0].y);
    for (size_t i = 1; i < points.size(); ++i) path.AddLineToPoint(points[i].x, points[i].y);
    path.CloseSubpath();
    gc_.DrawPath(path);
}

void WxCanvas::Circle(report::Point centre, double radius, const report::ShapeStyle& style) {
    Apply(style);
    gc_.DrawEllipse(centre.x - radius, centre.y - radius, 2 * radius, 2 * radius);
}

void WxCanvas::Rectangle(const report::Box& box, const report::ShapeStyle& style) {
    Apply(style);
    gc_.DrawRectangle(box.left, box.top, box.Width(), box.Height());
}

wxGraphicsFont WxCanvas::FontOfSize(double size, const report::Colour& colour) const {
    // By its size in pixels: a wxFont's point size would be converted at
    // the screen's resolution and drawn by the context at its own.
    const int flags = baseFont_.GetWeight() >= wxFONTWEIGHT_BOLD ? wxFONTFLAG_BOLD : wxFONTFLAG_DEFAULT;
    return gc_.CreateFont(size * lineSizePerEm_, baseFont_.GetFaceName(), flags, ToWx(colour));
}

void WxCanvas::Text(report::Point at, const std::string& text, const report::TextStyle& style) {
    const wxString shown = FromUtf8(text);
    gc_.SetFont(FontOfSize(style.size, style.colour));
    double width = 0, height = 0, descent = 0, leading = 0;
    gc_.GetTextExtent(shown, &width, &height, &descent, &leading);
    double left = at.x;
    if (style.anchor == report::TextAnchor::Middle) left -= width / 2;
    if (style.anchor == report::TextAnchor::End) left -= width;
    // The context draws from the text's top; the core gives its baseline.
    gc_.DrawText(shown, left, at.y - (height - descent));
}

double WxCanvas::TextWidth(const std::string& text, double size) const {
    gc_.SetFont(FontOfSize(size, report::Colour{}));
    double width = 0, height = 0;
    gc_.GetTextExtent(FromUtf8(text), &width, &height);
    return width;
}

}  // namespace shell
