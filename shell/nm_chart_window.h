#pragma once
// The chart window of an eccentric member's N–M interaction diagram, opened
// by a calculator's "N–M图": the diagram as the report draws it
// (report/nm_diagram_drawing.h), with the forces of the point under the
// pointer beside it (a marked point, or the nearest point of the curve).
// The calculator's view hands it the diagram after each user action, so it
// follows the inputs; it holds no reference to the dialog. Under the diagram
// stands the editor of the dialog's load combinations (CombinationTable),
// whose edits go to the view's callback and whose results come back with
// the diagram.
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
#include <vector>

#include "dialogs/interaction_diagram.h"
#include "dialogs/load_combinations.h"
#include "report/nm_diagram_drawing.h"
#include "shell/combination_table.h"

class wxButton;
class wxPanel;

namespace shell {

class NmChartWindow : public wxFrame {
public:
    // caption: the calculator's, for the window's title; edited: where the
    // table's edits go (no table without it).
    NmChartWindow(wxWindow* owner, const std::string& caption,
                  LongTermAction longTerm = LongTermAction::Moment,
                  CombinationTable::EditedCallback edited = nullptr);

    // The diagram to show now; none while the inputs draw none.
    void ShowDiagram(std::optional<dialogs::InteractionDiagram> diagram);
    const std::optional<dialogs::InteractionDiagram>& Diagram() const { return diagram_; }
    // The dialog's table of combinations and its results, into the editor.
    void ShowCombinations(const std::vector<dialogs::LoadCombination>& rows,
                          const std::vector<dialogs::CombinationResult>& results);
    // The editor; nullptr in a chart without a table.
    CombinationTable* Combinations() const { return combinations_; }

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
    CombinationTable* combinations_ = nullptr;
    wxButton* closeButton_ = nullptr;
};

}  // namespace shell
