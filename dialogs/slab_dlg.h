#pragma once
// The one-way slab calculator: one handler converts every input and reads the
// wheel's position from the radio group; the position's radio buttons set the
// enabling and the x label, then recompute.

#include "calc/slab_width.h"
#include "forms/controls.h"
#include "forms/dialog.h"

namespace dialogs {

class CSlabWidthDlg : public forms::CDialog {
public:
    explicit CSlabWidthDlg(forms::DialogHost* host);

protected:
    void DoDataExchange(forms::CDataExchange* pDX) override;
    bool OnInitDialog() override;
    bool OnCommand(forms::Notification code, int id) override;
    // The calculation of the results shown: every input and the position
    // read again, as each change does.
    void RunCalculation() override;

private:
    void OnInputChanged();
    void OnMiddle();
    void OnSupport();
    void OnCantilever();
    // Enables the inputs that the position uses and names the x label.
    void ShowPosition(int wheelPosition);
    // Reads every input and the position, calculates and shows the results.
    void Recalculate();

    calc::CSlabWidthCalc m_calc;
    forms::CEdit m_editX;
    forms::CEdit m_editT;
    forms::CEdit m_editD;
    forms::CEdit m_editH;
    forms::CEdit m_editL;
    forms::CStatic m_labelX;
    forms::CStatic m_labelD;
    forms::CStatic m_labelT;
    forms::CStatic m_labelH;
    forms::CStatic m_labelL;
    forms::CString m_l;
    forms::CString m_h;
    forms::CString m_t;
    forms::CString m_d;
    forms::CString m_x;
    forms::CString m_b1;
    forms::CString m_a1;
    forms::CString m_b;
    forms::CString m_a;

    static const forms::MessageMap<CSlabWidthDlg> messageMap;
};

}  // namespace dialogs
