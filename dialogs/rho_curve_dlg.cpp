#include "dialogs/rho_curve_dlg.h"

#include "res/box_rho_curve_template.h"

namespace dialogs {

CRhoCurveDlg::CRhoCurveDlg(forms::DialogHost* host, const calc::CBoxFlangeCalc& curves)
    : CDialog(res::rho_curve::Template(), host), m_curves(&curves) {}

void CRhoCurveDlg::OnOK() { ShowModeless(false); }

void CRhoCurveDlg::OnCancel() { ShowModeless(false); }

}  // namespace dialogs
