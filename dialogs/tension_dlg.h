#pragma once
// The rectangular tension member calculator: every input recomputes the
// whole design; the member kind and the arrangement are set by their radio
// buttons only; a compression-bar count typed back designs As for that A's
// once.
//
// In the section check (截面复核) the two bar counts and their diameters
// are the steel of the section: the dialog shows its capacity at the
// design eccentricity, the check of the design point against the curve,
// the minima of the steel entered and its crack width. In either mode the
// section as shown is checked against a table of load combinations, when
// the dialog has one, and draws its interaction diagram.
//
// The 2004 dialog's steel is HRB335 throughout. The 2018 dialog (its own
// template and table of quantities) adds the steel list, whose f_sd the
// design caps at 330 MPa in axial and small-eccentricity tension, and the
// cover c of the 2018 crack width; its crack width is Wcr against the
// limits of the edition's seven environment classes.

#include <optional>
#include <string>
#include <vector>

#include "calc/crack_axial_tension.h"
#include "calc/crack_ecc_tension.h"
#include "calc/section_check.h"
#include "calc/tension_design.h"
#include "codedata/material_lib.h"
#include "dialogs/interaction_diagram.h"
#include "dialogs/load_combinations.h"
#include "forms/controls.h"
#include "forms/description.h"
#include "forms/dialog.h"
#include "forms/hint_tooltip.h"

namespace dialogs {

class CRectTensionDlg : public forms::CDialog,
                        public InteractionDiagramSource,
                        public LoadCombinationTable {
public:
    explicit CRectTensionDlg(forms::DialogHost* host);

    // In the section check the bar counts are inputs.
    const forms::Quantity* QuantityShownIn(int id) const override;

    std::optional<InteractionDiagram> Diagram() const override;

    const std::vector<LoadCombination>& Combinations() const override;
    void SetCombinations(std::vector<LoadCombination> rows) override;
    std::vector<CombinationResult> CombinationResults() const override;

protected:
    // The form of 2004, or of 2018 with its steel list and crack cover.
    const forms::DialogTemplate& TemplateOf(codedata::Edition edition) const override;
    const forms::Description* DescriptionOf(codedata::Edition edition) const override;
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
    void OnTensionBarCountChanged();
    void OnModeChanged();

    bool IsCheckMode() const;
    // The 2018 dialog: the steel is the user's (list 1201), and the crack
    // width takes the cover c (box 1202); the 2004 dialog has HRB335.
    bool HasSteelChoice() const;
    // The section check of the bars entered, after the inputs were read.
    void CalculateCheck();
    // The section as shown: designed, or the bars entered.
    bool HasSection() const;
    // The steel of the section shown; the design of axial tension holds all
    // its steel in As.
    calc::RectSteel ShownSteel() const;
    void CheckCombinations();
    CombinationResult CheckCombination(const LoadCombination& row,
                                       const calc::InteractionCurve& curve) const;
    // The line of the design point, or of the governing combination, that
    // heads the check list; none in the design without a table.
    std::optional<calc::Check> PointCheckLine() const;
    // The arrangement pair: the section check has no arrangement; axial
    // tension is symmetric.
    void ShowArrangement();
    // Reads every input, designs the section, checks the crack width and
    // reports; givenCompBars: the compression bars of this one computation.
    void ComputeAll(std::optional<int> givenCompBars = std::nullopt);
    // The calculation of ComputeAll without its reports.
    void Calculate();
    // The safety class chosen, named for the γ0 step of the report.
    std::string SafetyClassInStepLanguage() const;
    // The crack check under the short-term combination, by member kind,
    // with the tension steel As of the section shown.
    void CheckCrack(double As);
    // 2018: the least concrete grade for the steel (3.1.2); none in 2004.
    std::optional<calc::Check> GradeCheck() const;
    // 2018: the cover c of the crack width that is no thickness (0 or
    // less), as a failed line; none otherwise.
    std::optional<calc::Check> CoverCheck() const;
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
    CMaterialLib m_lib;  // γ0 and Es of the crack check, in the dialog's edition
    calc::CEccTensionCrack m_eccCrack;
    calc::CAxialTensionCrack m_axialCrack;
    forms::CComboBox m_safetyClassList;
    forms::CHintToolTip m_tooltip;  // the bridges of each 2018 safety class      // 1092
    forms::CComboBox m_restraintList;        // 1146
    forms::CComboBox m_concreteList;         // 1140
    forms::CComboBox m_tensionDiameterList;  // 1164
    forms::CComboBox m_compDiameterList;     // 1167
    forms::CComboBox m_environmentList;      // 1200
    forms::CComboBox m_steelList;            // 1201, 2018 only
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
    forms::CString m_crackCover;  // c, mm (2018 only)
    // Results; the bar counts are editable.
    forms::CString m_zoneHeight;
    forms::CString m_eccentricityType;
    forms::CString m_compArea;
    forms::CString m_compBarCount;
    forms::CString m_tensionArea;
    forms::CString m_tensionBarCount;
    forms::CString m_crackWidth;
    forms::CString m_capacityN;
    forms::CString m_capacityM;
    forms::CString m_capacityRatio;
    // Radio groups, by index.
    int m_kindIndex = 1;         // 0 axial, 1 eccentric
    int m_arrangementIndex = 1;  // 0 symmetric, 1 asymmetric
    int m_modeIndex = 0;         // 0 design, 1 section check
    // The compression bars given for the design shown (a count typed back).
    std::optional<int> m_givenCompBars;
    // The section check: why the bars entered give no check (empty when they
    // do), and the design point against the curve.
    std::string m_checkProblem;
    bool m_checked = false;
    calc::DesignPointCheck m_pointCheck;
    LoadCombinations m_combinations;
    std::vector<CombinationResult> m_combinationResults;

    static const forms::MessageMap<CRectTensionDlg> messageMap;
};

}  // namespace dialogs
