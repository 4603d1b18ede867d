#pragma once
// The circular eccentric compression calculator: one handler for all inputs
// that redesigns the section, and two for a reinforcement ratio or a bar
// count typed back into the results.

#include <string>
#include <vector>

#include "calc/check.h"
#include "calc/circ_ecc_design.h"
#include "calc/crack_circular.h"
#include "codedata/material_lib.h"
#include "forms/controls.h"
#include "forms/dialog.h"
#include "forms/hint_tooltip.h"

namespace dialogs {

class CCircEccCompDlg : public forms::CDialog {
public:
    explicit CCircEccCompDlg(forms::DialogHost* host);

    // The design object as the last computation left it: its inputs are those
    // read from the boxes (for checks of the scan against its reference).
    const calc::CCircEccCompDesign& Design() const { return m_design; }

protected:
    void DoDataExchange(forms::CDataExchange* pDX) override;
    bool OnInitDialog() override;
    bool OnCommand(forms::Notification code, int id) override;
    // The calculation of the results shown: the design from the inputs, and
    // after it the ratio or the bar count typed back, if that came last.
    void RunCalculation() override;

private:
    void OnInputChanged();
    void OnRatioChanged();
    void OnBarCountChanged();
    // The reinforcement of a ratio or a bar count typed back, on the section
    // of the last design.
    void TakeTypedRatio(double ratio);
    void TakeTypedBarCount(int count);
    // Reads every input, designs the section and checks the crack width;
    // the reasons for a result that cannot be given go to m_messages.
    void ComputeAll();
    // The crack width of the crack object's inputs, when they allow one.
    void CheckCrack();
    // The reason for a bar count that cannot be given.
    void CheckBarCount();
    // The messages of a typed ratio or count begin afresh, with the reason of
    // a design that gave no ξ.
    void StartTypedReinforcement();
    // The crack width with a typed ratio or count.
    void TypedReinforcementCrack();
    // A typed ratio or count that gives no steel: the reason and empty results.
    void NoTypedReinforcement(const char* key, const char* reason);
    // The checks of the reinforcement shown.
    void AddReinforcementChecks();
    // A value in the display format of its quantity.
    std::string Shown(const char* key, double value) const;
    // Formats the results into their strings; a result that the last design
    // could not give shows as empty text, except in the box typed (typedBox),
    // which keeps the user's text.
    void ShowResults(int typedBox = 0);
    // One line per entry of m_messages, in order; the texts that were
    // messages are heard as messages still.
    void RaiseMessages();

    calc::CCircEccCompDesign m_design;
    CMaterialLib m_lib;  // γ0 and Es of the crack check
    calc::CCircularCrack m_crack;
    forms::CHintToolTip m_tooltip;
    forms::CComboBox m_barDiameterList;  // 1142
    forms::CComboBox m_concreteList;     // 1140
    forms::CComboBox m_restraintList;    // 1146
    forms::CComboBox m_safetyClassList;  // 1092
    forms::CComboBox m_environmentList;  // 1200
    // Inputs.
    forms::CString m_radius;
    forms::CString m_length;
    forms::CString m_cover;
    forms::CString m_axialForce;
    forms::CString m_moment;
    forms::CString m_shortMoment;
    forms::CString m_longMoment;
    forms::CString m_shortAxialForce;
    // Results; the ratio and the bar count can also be typed.
    forms::CString m_xi;
    forms::CString m_zoneHeight;
    forms::CString m_ratio;
    forms::CString m_area;
    forms::CString m_barCount;
    forms::CString m_crackWidth;
    // The inputs describe a section (r, as, N, M, l in range); the last
    // design gave finite ξ, x, ρ and As; the crack width is finite.
    bool m_inputsValid = false;
    bool m_designed = false;
    bool m_crackChecked = false;
    std::vector<calc::Check> m_messages;
    calc::Check m_noDesignReason;  // why the last valid inputs gave no ξ
    // What gave the reinforcement shown: the design, or a ratio or a count typed back.
    enum class Entry { Design, Ratio, BarCount };
    Entry m_lastEntry = Entry::Design;
    double m_typedRatio = 0;  // the last ratio typed back, as typed
    int m_typedBarCount = 0;  // the last bar count typed back

    static const forms::MessageMap<CCircEccCompDlg> messageMap;
};

}  // namespace dialogs
