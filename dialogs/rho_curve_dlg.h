#pragma once
// The chart window of the box girder's ρs and ρf curves: a modeless window
// that its box-girder dialog owns, shows from "ρ" and hides from "退出". The
// curves are drawn from the tables of the calculation object that it is
// given, so the chart and the computed values share one source.

#include "calc/box_flange.h"
#include "forms/dialog.h"

namespace dialogs {

class CRhoCurveDlg : public forms::CDialog {
public:
    // curves: the calculation object whose tables the chart draws; it must
    // outlive the window (the owning dialog holds both).
    CRhoCurveDlg(forms::DialogHost* host, const calc::CBoxFlangeCalc& curves);

    const calc::CBoxFlangeCalc& Curves() const { return *m_curves; }

protected:
    // A modeless window is hidden, not ended: "退出", Esc and Enter.
    void OnOK() override;
    void OnCancel() override;

private:
    const calc::CBoxFlangeCalc* m_curves;
};

}  // namespace dialogs
