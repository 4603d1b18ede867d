#pragma once
// The N–M interaction diagram as a figure of the calculation report: the
// drawing of report/nm_diagram_drawing.h as SVG, sized for the text width
// of an A4 page.

#include "dialogs/interaction_diagram.h"
#include "report/document.h"

namespace report {

inline constexpr char kInteractionDiagramCaption[] = "N–M 相互作用图";

Figure InteractionDiagramFigure(const dialogs::InteractionDiagram& diagram);

}  // namespace report
