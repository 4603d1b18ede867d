#pragma once
// The T-beam flange calculator: a handler per input that converts only its
// own box; the radio groups are bound by index, and their handlers set the
// girder, support and region of the calculation and the enabling.

#include "calc/tbeam_flange.h"
#include "forms/controls.h"
#include "forms/dialog.h"
#include "forms/hint_tooltip.h"

namespace dialogs {

class CTBeamFlangeDlg : public forms::CDialog {
public:
    explicit CTBeamFlangeDlg(forms::DialogHost* host);

protected:
    void DoDataExchange(forms::CDataExchange* pDX) override;
    bool OnInitDialog() override;
    bool OnCommand(forms::Notification code, int id) override;
    // The calculation of the results shown, from the inputs and choices the
    // calculation holds (each handler converts its own box).
    void RunCalculation() override;

private:
    void OnChangeL();
    void OnChangeD();
    void OnChangeB();
    void OnChangeBh();
    void OnChangeHf();
    void OnChangeHh();
    void OnChangeW();
    void OnSimple();
    void OnContinuous();
    void OnInnerSpan();
    void OnEndSpan();
    void OnOverSupport();
    void OnInner();
    void OnOuter();
    void EnableRegions(bool enable);
    void EnableCantilever(bool enable);
    // Calculate, format, show.
    void RecalculateAndShow();
    // A result in the format of its quantity.
    std::string Show(const char* key, double value) const;

    calc::CTBeamFlangeCalc m_calc;
    forms::CHintToolTip m_tooltip;
    forms::CEdit m_editW;
    forms::CEdit m_editL;
    forms::CEdit m_editHh;
    forms::CEdit m_editHf;
    forms::CEdit m_editD;
    forms::CEdit m_editBh;
    forms::CEdit m_editB;
    forms::CString m_l;
    forms::CString m_d;
    forms::CString m_b;
    forms::CString m_bh;
    forms::CString m_hf;
    forms::CString m_hh;
    forms::CString m_w;
    int m_girder = 0;   // 0 inner, 1 outer
    int m_support = 0;  // 0 simply supported, 1 continuous
    int m_region = 0;   // 0 inner span, 1 end span, 2 over a support
    forms::CString m_result1;
    forms::CString m_result2;
    forms::CString m_result3;
    forms::CString m_final;

    static const forms::MessageMap<CTBeamFlangeDlg> messageMap;
};

}  // namespace dialogs
