#pragma once
// The box-girder flange calculator: the structure system and the span chosen
// by radio buttons, each click reading l and b and recomputing; a small tool
// that interpolates ρ along a transition segment; and the ρs/ρf chart window.

#include "calc/box_flange.h"
#include "dialogs/rho_curve_dlg.h"
#include "forms/controls.h"
#include "forms/dialog.h"
#include "forms/hint_tooltip.h"

namespace dialogs {

class CBoxFlangeDlg : public forms::CDialog {
public:
    explicit CBoxFlangeDlg(forms::DialogHost* host);

    // The chart window that "ρ" shows (held for the dialog's lifetime).
    const CRhoCurveDlg& CurveDialog() const { return m_curveDlg; }
    CRhoCurveDlg& CurveDialog() { return m_curveDlg; }

protected:
    void DoDataExchange(forms::CDataExchange* pDX) override;
    bool OnInitDialog() override;
    bool OnCommand(forms::Notification code, int id) override;
    // The calculation of the results shown: the system, span, l and b the
    // calculation holds, and the interpolation of the tool's boxes.
    void RunCalculation() override;

private:
    void OnSimplySupported();
    void OnContinuous();
    void OnCantilever();
    void OnEndSpan();
    void OnMiddleSpan();
    // l or b typed: the results of the chosen system and span again.
    void OnChangeSpanOrWidth();
    void OnChangeInterp();
    void OnShowCurve();

    // The first steps of every radio handler: all controls into the members,
    // then l and b into the calculation.
    void TakeInputs();
    void ShowPicture(int imageId);
    // The last steps of every radio handler.
    void Recalculate();
    void ShowResults();
    void ShowInterp();
    // A result in the format of its quantity.
    std::string Show(const char* key, double value) const;

    calc::CBoxFlangeCalc m_calc;
    forms::CHintToolTip m_hint;
    CRhoCurveDlg m_curveDlg;
    forms::CStatic m_picture;
    int m_nSystem = 0;
    int m_nSpan = 0;
    forms::CString m_strA;
    forms::CString m_strB;
    forms::CString m_strC;
    forms::CString m_strPos;
    forms::CString m_strL;
    forms::CString m_strRhoF;
    forms::CString m_strRhoS;
    forms::CString m_strTotal;
    forms::CString m_strInterp;
    forms::CString m_strL1;
    forms::CString m_strL2;
    forms::CString m_strWidthMid;
    forms::CString m_strWidthSupport;

    static const forms::MessageMap<CBoxFlangeDlg> messageMap;
};

}  // namespace dialogs
