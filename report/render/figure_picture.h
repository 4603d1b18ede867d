#pragma once
// The report's figures drawn from their SVG with librsvg: as vectors into a
// cairo context (the PDF) or as a PNG picture (Word, the program's preview).

#if !defined(TAVRIN_WITHOUT_CAIRO)
#include <cairo.h>
#endif

#include <optional>
#include <string>

#include "report/document.h"

namespace report::detail {

struct FigureSizeMm {
    double width = 0;
    double height = 0;
};

// The size the figure is set at: its widthMm × heightMm, or where those are
// missing the SVG's own width and height; nullopt when the SVG cannot be read.
std::optional<FigureSizeMm> FigureSize(const Figure& figure, std::string* reason = nullptr);

#if !defined(TAVRIN_WITHOUT_CAIRO)
// Draws the figure into the rectangle (in the context's units); nullopt
// when drawn, otherwise librsvg's reason.
std::optional<std::string> DrawFigure(cairo_t* cr, const Figure& figure, double x, double y,
                                      double width, double height);
#endif

// The figure as a PNG picture on white, pixelsPerMm pixels to its millimetre;
// nullopt when made, otherwise the reason.
std::optional<std::string> FigurePicture(const Figure& figure, double pixelsPerMm,
                                         std::string& png);

}  // namespace report::detail
