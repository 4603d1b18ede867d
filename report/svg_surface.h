#pragma once
// The drawing surface of report/canvas.h as an SVG document of a fixed
// size (the N–M diagram; the section figures draw on the growing sheet of
// report/svg_canvas.h), portable to every renderer the
// report meets (browsers, the PDF writer, the picture for Word): width and
// height in mm with a viewBox in the surface's units, and nothing but
// rect, line, circle, polyline, polygon and text elements with their
// presentation attributes written out on each (no style sheet, no classes,
// no groups or transforms, no text spans).

#include <string>

#include "report/canvas.h"
#include "report/figure_font.h"
#include "report/svg_markup.h"

namespace report {

class SvgSurface : public Canvas {
public:
    // A figure of widthMm × heightMm on paper, drawn in units of which
    // width × height fill it.
    SvgSurface(double widthMm, double heightMm, double width, double height);

    void Line(Point from, Point to, const Stroke& stroke) override;
    void Polyline(const std::vector<Point>& points, const Stroke& stroke) override;
    void Polygon(const std::vector<Point>& points, const ShapeStyle& style) override;
    void Circle(Point centre, double radius, const ShapeStyle& style) override;
    void Rectangle(const Box& box, const ShapeStyle& style) override;
    void Text(Point at, const std::string& text, const TextStyle& style) override;

    // The whole document, with its XML declaration.
    std::string Svg() const;

private:
    double widthMm_;
    double heightMm_;
    double width_;
    double height_;
    std::string elements_;
};

}  // namespace report
