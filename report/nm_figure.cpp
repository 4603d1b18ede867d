#include "report/nm_figure.h"

#include "i18n/translate.h"
#include "report/nm_diagram_drawing.h"
#include "report/svg_surface.h"

namespace report {
namespace {

// 150 mm × 105 mm, within the 160 mm of text on A4; four units to the mm,
// so that the labels' 12 units are 3 mm (about 8.5 pt), as the report's
// small print.
constexpr double kWidthMm = 150;
constexpr double kHeightMm = 105;
constexpr double kUnitsPerMm = 4;
constexpr double kTextSize = 12;

}  // namespace

Figure InteractionDiagramFigure(const dialogs::InteractionDiagram& diagram) {
    const double width = kWidthMm * kUnitsPerMm;
    const double height = kHeightMm * kUnitsPerMm;
    SvgSurface canvas(kWidthMm, kHeightMm, width, height);
    NmDiagramOptions options;
    options.textSize = kTextSize;
    DrawInteractionDiagram(canvas, diagram, width, height, options);
    return Figure{canvas.Svg(), kWidthMm, kHeightMm, std::string(i18n::Translate(kInteractionDiagramCaption))};
}

}  // namespace report
