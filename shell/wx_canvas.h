#pragma once
// The core's drawing surface (report/canvas.h) on a wx graphics context,
// so that a chart window draws the very figure the report prints. Units
// are the context's pixels; a text's size is its em in pixels, as in SVG, set in
// the window's own font face.

#include <wx/font.h>

#include "report/canvas.h"

class wxGraphicsContext;
class wxGraphicsFont;

namespace shell {

class WxCanvas : public report::Canvas {
public:
    // baseFont: the face (and weight) of every text; its size is set per text.
    WxCanvas(wxGraphicsContext& gc, const wxFont& baseFont);

    void Line(report::Point from, report::Point to, const report::Stroke& stroke) override;
    void Polyline(const std::vector<report::Point>& points, const report::Stroke& stroke) override;
    void Polygon(const std::vector<report::Point>& points, const report::ShapeStyle& style) override;
    void Circle(report::Point centre, double radius, const report::ShapeStyle& style) override;
    void Rectangle(const report::Box& box, const report::ShapeStyle& style) override;
    void Text(report::Point at, const std::string& text, const report::TextStyle& style) override;
    double TextWidth(const std::string& text, double size) const override;

private:
    void Apply(const report::ShapeStyle& style);
    void Apply(const report::Stroke& stroke);
    wxGraphicsFont FontOfSize(double size, const report::Colour& colour) const;

    wxGraphicsContext& gc_;
    wxFont baseFont_;
    double lineSizePerEm_ = 1;  // the context's font size for a text one em high
};

}  // namespace shell
