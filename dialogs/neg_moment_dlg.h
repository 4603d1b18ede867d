#pragma once
// The support-moment calculator: four inputs, one result, a handler per input
// that converts only its own box.

#include "calc/neg_moment.h"
#include "forms/dialog.h"

namespace dialogs {

class CNegMomentDlg : public forms::CDialog {
public:
    explicit CNegMomentDlg(forms::DialogHost* host);

protected:
    void DoDataExchange(forms::CDataExchange* pDX) override;
    bool OnInitDialog() override;
    bool OnCommand(forms::Notification code, int id) override;
    // The calculation of the result shown: the inputs the calculation holds.
    void RunCalculation() override;

private:
    void OnChangeMoment();
    void OnChangeSupportWidth();
    void OnChangeReaction();
    void OnChangeAxisHeight();
    // Steps 3 to 5 of every handler: calculate, format, show.
    void Recalculate();

    calc::CNegMomentCalc m_calc;
    forms::CString m_moment;
    forms::CString m_supportWidth;
    forms::CString m_reaction;
    forms::CString m_axisHeight;
    forms::CString m_reducedMoment;

    static const forms::MessageMap<CNegMomentDlg> messageMap;
};

}  // namespace dialogs
