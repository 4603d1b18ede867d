#pragma once
// The rectangular tension member calculator: every input recomputes the
// whole design; the member kind and the arrangement are set by their radio
// buttons only; a compression-bar count typed back designs As for that A's
// once.

#include <optional>

#include "calc/crack_axial_tension.h"
#include "calc/crack_ecc_tension.h"
#include "calc/tension_design.h"
#include "codedata/material_lib.h"
#include "forms/controls.h"
#include "forms/dialog.h"

namespace dialogs {

class CRectTensionDlg : public forms::CDialog {
public:
    explicit CRectTensionDlg(forms::DialogHost* host);

protected:
    void DoDataExchange(forms::CDataExchange* pDX) override;
    bool OnInitDialog() override;
    bool OnCommand(forms::Notification code, int id) override;
    // The computation of the results shown: the design (with the given
    // compression bars, when a count typed back gave them) and the crack
    // check of the member kind.
    void RunCalculation() override;

private:
    void OnAxial();
    void OnEccentric();
    void OnSymmetric();
    void OnAsymmetric();
    void OnInputChanged();
    void OnCompBarCountChanged();
    // Reads every input, designs the section, checks the crack width and
    // reports; givenCompBars: the compression bars of this one computation.
    void ComputeAll(std::optional<int> givenCompBars = std::nullopt);
    // The calculation of ComputeAll without its reports.
    void Calculate();
    // The crack check under the short-term combination, by member kind.
    void CheckCrack();
    // The crack calculator of the member kind.
    const calc::CCrackWidthCalc& Crack() const;
    // Formats the results into their strings.
    void FormatResults();
    // A result in the format of its quantity.
    std::string FormatResult(const char* key, double value) const;
    // The check lines of the design and of the crack check; the host hears
    // their notices as one message, as before.
    void ReportChecks();
    // The moment edit and its label, enabled in eccentric tension only.
    void EnableMoment(bool enable);

    calc::CTensionDesign m_design;
    CMaterialLib m_lib;  // γ0 and Es of the crack check
    calc::CEccTensionCrack m_eccCrack;
    calc::CAxialTensionCrack m_axialCrack;
    forms::CComboBox m_safetyClassList;      // 1092
    forms::CComboBox m_restraintList;        // 1146
    forms::CComboBox m_concreteList;         // 1140
    forms::CComboBox m_tensionDiameterList;  // 1164
    forms::CComboBox m_compDiameterList;     // 1167
    forms::CComboBox m_environmentList;      // 1200
    forms::CButton m_symmetricButton;        // 1137
    forms::CButton m_asymmetricButton;       // 1183
    forms::CEdit m_momentEdit;               // 1093
    forms::CStatic m_momentLabel;            // "组合弯矩"
    // Inputs.
    forms::CString m_width;
    forms::CString m_height;
    forms::CString m_length;
    forms::CString m_moment;
    forms::CString m_axialForce;
    forms::CString m_shortAxialForce;
    forms::CString m_longAxialForce;
    forms::CString m_shortMoment;
    forms::CString m_tensionCover;
    forms::CString m_compCover;
    // Results; the bar counts are editable.
    forms::CString m_zoneHeight;
    forms::CString m_eccentricityType;
    forms::CString m_compArea;
    forms::CString m_compBarCount;
    forms::CString m_tensionArea;
    forms::CString m_tensionBarCount;
    forms::CString m_crackWidth;
    // Radio groups, by index.
    int m_kindIndex = 1;         // 0 axial, 1 eccentric
    int m_arrangementIndex = 1;  // 0 symmetric, 1 asymmetric
    // The compression bars given for the design shown (a count typed back).
    std::optional<int> m_givenCompBars;

    static const forms::MessageMap<CRectTensionDlg> messageMap;
};

}  // namespace dialogs
