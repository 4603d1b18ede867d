#include "report/figures.h"

#include "dialogs/interaction_diagram.h"
#include "forms/dialog.h"
#include "report/nm_figure.h"

namespace report {

std::vector<Figure> CalculatorFigures(const forms::CDialog& dialog, const std::string&) {
    std::vector<Figure> figures;
    // The eccentric members' dialogs have an N–M diagram, after their section.
    if (const auto* source = dynamic_cast<const dialogs::InteractionDiagramSource*>(&dialog)) {
        if (const std::optional<dialogs::InteractionDiagram> diagram = source->Diagram()) {
            figures.push_back(InteractionDiagramFigure(*diagram));
        }
    }
    return figures;
}

}  // namespace report
