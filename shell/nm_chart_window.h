#pragma once
// The chart window of an eccentric member's N–M interaction diagram, opened
// by a calculator's "N–M图": the diagram as the report draws it
// (report/nm_diagram_drawing.h), with the forces of the point under the
// pointer beside it (a marked point, or the nearest point of the curve).
// The calculator's view hands it the diagram after each user action, so it
// follows the inputs; it holds no reference to the dialog.
//
// It is a top-level window owned by the calculator's view: the view hides
// it when the calculator ends and deletes it with itself (wx would destroy
// a child window with its parent; the view deletes it first and only while
// it exists, so it is never destroyed twice). The close box, Esc and "关闭"
// hide it; the view shows it again. Its events go no further than itself:
// an Esc or Enter meant for the chart never reaches the calculator.

#include <wx/frame.h>

#include <optional>
#include <string>

#include "dialogs/interaction_diagram.h"
#include "report/nm_diagram_drawing.h"

class wxButton;
class wxPanel;

namespace shell {

class NmChartWindow : public wxFrame {
public:
    // caption: the calculator's, for the window's title.
    NmChartWindow(wxWindow* owner, const std::string& caption);

    // The diagram to show now; none while the inputs draw none.
    void ShowDiagram(std::optional<dialogs::InteractionDiagram> diagram);
    const std::optional<dialogs::InteractionDiagram>& Diagram() const { return diagram_; }

    // What the pointer shows now, its lines joined by newlines; empty when
    // the pointer is over nothing.
    std::string HoverText() const;
    // The chart's area, and where a force lies on it as last drawn (client
    // pixels of the area); nullopt before the first paint or without a diagram.
    wxWindow* ChartArea() const;
    std::optional<wxPoint> AreaPointOf(double M, double N) const;
    wxButton* CloseButton() const { return closeButton_; }

private:
    class Area;
    void OnCharHook(wxKeyEvent& event);
    void OnClose(wxCloseEvent& event);

    std::optional<dialogs::InteractionDiagram> diagram_;
    Area* area_ = nullptr;
    wxButton* closeButton_ = nullptr;
};

}  // namespace shell
