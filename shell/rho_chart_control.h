#pragma once
// The chart of the box girder's ρs and ρf curves, drawn from the tables of
// the calculation object itself (so the chart never disagrees with the
// computed coefficients): the widget behind the template's "rho-chart"
// control of the chart window.

#include <wx/gdicmn.h>

class wxWindow;

namespace forms {
class CDialog;
}

namespace shell {

// Creates the chart as a child of parent at rect (pixels), with the id
// controlId. The tables come from model when it is the chart window's
// dialog (dialogs::CRhoCurveDlg::Curves()), else from a calculation object
// of the chart's own.
wxWindow* CreateRhoChartControl(wxWindow* parent, forms::CDialog& model, int controlId,
                                const wxRect& rect);

}  // namespace shell
