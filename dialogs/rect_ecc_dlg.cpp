#include "dialogs/rect_ecc_dlg.h"

#include "calc/compression_checks.h"
#include "dialogs/standard_lists.h"
#include "forms/conversion.h"
#include "forms/data_exchange.h"
#include "forms/description.h"
#include "res/rect_ecc_description.h"
#include "res/rect_ecc_template.h"

namespace dialogs {

using namespace res::rect_ecc;
using forms::Notification;


const forms::MessageMap<CRectEccCompDlg> CRectEccCompDlg::messageMap = {
    {Notification::CBN_SELCHANGE, IDC_SAFETY, &CRectEccCompDlg::OnInputChanged},
    {Notification::CBN_SELCHANGE, IDC_RESTRAINT, &CRectEccCompDlg::OnInputChanged},
    {Notification::CBN_SELCHANGE, IDC_CONCRETE, &CRectEccCompDlg::OnInputChanged},
    {Notification::CBN_SELCHANGE, IDC_D, &CRectEccCompDlg::OnInputChanged},
    {Notification::CBN_SELCHANGE, IDC_D_PRIME, &CRectEccCompDlg::OnInputChanged},
    {Notification::CBN_SELCHANGE, IDC_ENV, &CRectEccCompDlg::OnInputChanged},
    {Notification::EN_CHANGE, IDC_BF, &CRectEccCompDlg::OnInputChanged},
    {Notification::EN_CHANGE, IDC_B, &CRectEccCompDlg::OnInputChanged},
    {Notification::EN_CHANGE, IDC_H, &CRectEccCompDlg::OnInputChanged},
    {Notification::EN_CHANGE, IDC_HF, &CRectEccCompDlg::OnInputChanged},
    {Notification::EN_CHANGE, IDC_LENGTH, &CRectEccCompDlg::OnInputChanged},
    {Notification::EN_CHANGE, IDC_NS, &CRectEccCompDlg::OnInputChanged},
    {Notification::EN_CHANGE, IDC_MS, &CRectEccCompDlg::OnInputChanged},
    {Notification::EN_CHANGE, IDC_AS, &CRectEccCompDlg::OnInputChanged},
    {Notification::EN_CHANGE, IDC_AS_PRIME, &CRectEccCompDlg::OnInputChanged},
    {Notification::EN_CHANGE, IDC_M, &CRectEccCompDlg::OnInputChanged},
    {Notification::EN_CHANGE, IDC_N, &CRectEccCompDlg::OnInputChanged},
    {Notification::EN_CHANGE, IDC_ML, &CRectEccCompDlg::OnInputChanged},
    {Notification::EN_CHANGE, IDC_N_PRIME, &CRectEccCompDlg::OnCompBarCountChanged},
    {Notification::EN_CHANGE, IDC_N_BARS, &CRectEccCompDlg::OnTensionBarCountChanged},
    {Notification::BN_CLICKED, IDC_SYMMETRIC, &CRectEccCompDlg::OnSymmetric},
    {Notification::BN_CLICKED, IDC_ASYMMETRIC, &CRectEccCompDlg::OnAsymmetric},
    {Notification::BN_CLICKED, IDC_RECT, &CRectEccCompDlg::OnRectSection},
    {Notification::BN_CLICKED, IDC_NON_RECT, &CRectEccCompDlg::OnNonRectSection},
};

CRectEccCompDlg::CRectEccCompDlg(forms::DialogHost* host)
    : CDialog(res::rect_ecc::Template(), host, &res::rect_ecc::Description()),
      m_axialForce("2645"),
      m_moment("119"),
      m_shortMoment("500"),
      m_longMoment("350"),
      m_shortAxialForce("2000"),
      m_flangeWidth("1.5"),
      m_webWidth("0.4"),
      m_height("0.6"),
      m_flangeDepth("0.4"),
      m_length("8.4"),
      m_tensionCover("0.05"),
      m_compCover("0.05") {}

void CRectEccCompDlg::DoDataExchange(forms::CDataExchange* pDX) {
    forms::DDX_Control(pDX, IDC_SYMMETRIC, m_symmetricButton);
    forms::DDX_Control(pDX, IDC_LABEL_HF, m_flangeDepthLabel);
    forms::DDX_Control(pDX, IDC_LABEL_H, m_heightLabel);
    forms::DDX_Control(pDX, IDC_LABEL_B, m_webWidthLabel);
    forms::DDX_Control(pDX, IDC_LABEL_BF, m_flangeWidthLabel);
    forms::DDX_Control(pDX, IDC_SAFETY, m_safetyClass);
    forms::DDX_Control(pDX, IDC_D_PRIME, m_compDiameter);
    forms::DDX_Control(pDX, IDC_D, m_tensionDiameter);
    forms::DDX_Control(pDX, IDC_CONCRETE, m_concrete);
    forms::DDX_Control(pDX, IDC_RESTRAINT, m_restraint);
    forms::DDX_Control(pDX, IDC_ENV, m_environment);
    forms::DDX_Text(pDX, IDC_N, m_axialForce);
    forms::DDX_Text(pDX, IDC_M, m_moment);
    forms::DDX_Text(pDX, IDC_MS, m_shortMoment);
    forms::DDX_Text(pDX, IDC_ML, m_longMoment);
    forms::DDX_Text(pDX, IDC_NS, m_shortAxialForce);
    forms::DDX_Text(pDX, IDC_BF, m_flangeWidth);
    forms::DDX_Text(pDX, IDC_B, m_webWidth);
    forms::DDX_Text(pDX, IDC_H, m_height);
    forms::DDX_Text(pDX, IDC_HF, m_flangeDepth);
    forms::DDX_Text(pDX, IDC_LENGTH, m_length);
    forms::DDX_Text(pDX, IDC_AS, m_tensionCover);
    forms::DDX_Text(pDX, IDC_AS_PRIME, m_compCover);
    forms::DDX_Text(pDX, IDC_X, m_x);
    forms::DDX_Text(pDX, IDC_TYPE, m_type);
    forms::DDX_Text(pDX, IDC_AS_PRIME_AREA, m_compArea);
    forms::DDX_Text(pDX, IDC_N_PRIME, m_compBars);
    forms::DDX_Text(pDX, IDC_AS_AREA, m_tensionArea);
    forms::DDX_Text(pDX, IDC_N_BARS, m_tensionBars);
    forms::DDX_Text(pDX, IDC_W, m_crackWidth);
    forms::DDX_Radio(pDX, IDC_SYMMETRIC, m_reinforcement);
    forms::DDX_Radio(pDX, IDC_RECT, m_section);
}

bool CRectEccCompDlg::OnInitDialog() {
    CDialog::OnInitDialog();

    FillSafetyClasses(m_safetyClass);
    m_safetyClass.SetCurSel(1);  // "大中桥、重要小桥"
    FillEndRestraints(m_restraint);
    m_restraint.SetCurSel(1);  // "一固一铰"
    FillBarDiameters(m_tensionDiameter);
    FillBarDiameters(m_compDiameter);
    m_tensionDiameter.SetCurSel(7);  // "20"
    m_compDiameter.SetCurSel(6);     // "18"
    FillConcreteGrades(m_concrete);
    m_concrete.SetCurSel(3);  // "C30"
    FillEnvironmentClasses(m_environment);
    m_environment.SetCurSel(0);  // "Ⅰ"

    m_tooltip.Create(this);
    for (const forms::Hint& hint : Hints()) m_tooltip.AddHint(hint.controlId, hint.text);
    m_tooltip.Activate(true);

    m_sectionShape = 1;
    ShowSectionShape();
    m_design.given = 2;
    m_design.mode = 2;
    m_design.shape = 1;

    ComputeAll();
    ShowResults();
    UpdateData(false);
    return true;
}

bool CRectEccCompDlg::OnCommand(Notification code, int id) {
    return messageMap.Dispatch(*this, code, id);
}

void CRectEccCompDlg::ShowSectionShape() {
    const bool tee = m_sectionShape == 2;
    m_webWidthLabel.SetWindowText(tee ? kLabelWebTee : kLabelWebRect);
    m_heightLabel.SetWindowText(tee ? kLabelHeightTee : kLabelHeightRect);
    m_flangeWidthLabel.EnableWindow(tee);
    m_flangeDepthLabel.EnableWindow(tee);
    EnableWindow(IDC_BF, tee);
    EnableWindow(IDC_HF, tee);
}

void CRectEccCompDlg::ComputeAll(std::optional<int> givenCompBars) {
    m_givenCompBars = givenCompBars;
    m_typedTensionBars.reset();
    Calculate();
    ReportCalculation();
}

void CRectEccCompDlg::Calculate() {
    m_design.gamma0 = m_lib.GetGamma0(m_safetyClass.SelectedKey());
    if (calc::StepSink* steps = Steps()) {
        calc::Step gamma0;
        gamma0.symbol = "γ_0";
        gamma0.value = m_design.gamma0;
        gamma0.clause = "JTG D60-2004 4.1.6";
        gamma0.note = "结构重要性系数，按" + m_safetyClass.SelectedText();
        steps->Record(gamma0);
    }
    if (auto code = EndRestraintCode(m_restraint.SelectedKey())) m_design.restraint = *code;
    m_design.concreteName = m_concrete.SelectedKey();
    m_design.d = forms::Atoi(m_tensionDiameter.SelectedText());
    m_design.dPrime = forms::Atoi(m_compDiameter.SelectedText());
    m_design.b = forms::Atof(m_webWidth);
    m_design.h = forms::Atof(m_height);
    m_design.l = forms::Atof(m_length);
    if (m_sectionShape == 2) {
        m_design.bfPrime = forms::Atof(m_flangeWidth);
        m_design.hfPrime = forms::Atof(m_flangeDepth);
    } else {
        m_design.bfPrime = m_design.b;
        m_design.hfPrime = m_design.h;
    }
    m_design.N = forms::Atof(m_axialForce);
    m_design.M = forms::Atof(m_moment);
    m_design.as = forms::Atof(m_tensionCover);
    m_design.asPrime = forms::Atof(m_compCover);
    if (m_givenCompBars) m_design.GiveCompressionBars(*m_givenCompBars);

    m_design.Calculate();
    // The typed count applies to this one computation only.
    m_design.given = 2;
    if (m_design.hasResult) {
        if (m_typedTensionBars) m_design.SetTensionBars(*m_typedTensionBars);
        CheckCrack();
    }
}

void CRectEccCompDlg::ReportCalculation() {
    const bool crackChecked = m_design.hasResult;
    calc::Checks checks = m_design.checks;
    if (crackChecked) AppendCrackChecks(checks);
    // The notices of the design, or why there is no design, and the notice
    // of the crack check: one message, each its own line among the checks.
    std::string notice = m_design.message;
    const std::string crackNote = crackChecked ? calc::CrackCheckNote(m_crack.check) : std::string();
    if (!crackNote.empty()) notice += (notice.empty() ? "" : "；") + crackNote;
    for (const calc::Check& check : checks) ReportCheck(check);
    if (!notice.empty()) {
        const bool warning =
            m_design.messageIsWarning || (!crackNote.empty() && !m_crack.HasWidth());
        const forms::MessageIcon severity = !m_design.hasResult ? forms::MessageIcon::Error
                                            : warning              ? forms::MessageIcon::Warning
                                                                   : forms::MessageIcon::Information;
        if (Host() != nullptr) {
            Host()->ShowMessage(forms::Message{notice, Host()->ApplicationName(), severity});
        }
    }
}

void CRectEccCompDlg::RunCalculation() {
    m_design.steps = Steps();
    m_crack.steps = Steps();
    Calculate();
    m_design.steps = nullptr;
    m_crack.steps = nullptr;
}

void CRectEccCompDlg::CheckCrack() {
    // Crack check under the short-term combination with the designed As.
    m_design.PrepareCrackCheck(m_crack, forms::Atof(m_shortMoment), forms::Atof(m_longMoment),
                               forms::Atof(m_shortAxialForce));
    m_crack.Calculate();
}

void CRectEccCompDlg::AppendCrackChecks(calc::Checks& checks) const {
    const calc::Checks crack = calc::CrackChecks(m_crack, m_environment.GetCurSel());
    checks.insert(checks.end(), crack.begin(), crack.end());
}

std::string CRectEccCompDlg::Shown(const char* key, double value) const {
    return forms::FormatQuantity(*GetDescription()->Find(key), value);
}

void CRectEccCompDlg::ShowResults() {
    if (!m_design.hasResult) {
        for (forms::CString* text : {&m_x, &m_type, &m_compArea, &m_compBars, &m_tensionArea,
                                     &m_tensionBars, &m_crackWidth}) {
            text->clear();
        }
        return;
    }
    m_x = Shown("x", m_design.x);
    m_type = calc::CRectEccCompDesign::TypeText(m_design.type);
    m_compArea = Shown("Asc", m_design.AsPrime);
    m_compBars = forms::FormatCount(m_design.nPrime);
    m_tensionArea = Shown("As", m_design.As);
    m_tensionBars = forms::FormatCount(m_design.n);
    // A crack check that could not be made shows no width (its notice says why).
    m_crackWidth = m_crack.HasWidth() ? Shown("W", m_crack.W) : std::string();
}

void CRectEccCompDlg::ReportNegativeCount() {
    calc::Check refused;
    refused.key = "bar_count_input";
    refused.status = calc::CheckStatus::Fail;
    refused.text = kMsgNegativeCount;
    ReportCheck(refused, true);
}

void CRectEccCompDlg::OnInputChanged() {
    UpdateData(true);
    ComputeAll();
    ShowResults();
    UpdateData(false);
}

void CRectEccCompDlg::OnCompBarCountChanged() {
    UpdateData(true);
    const int count = forms::Atoi(m_compBars);
    if (count < 0) {
        ReportNegativeCount();
        ShowResults();  // the computed count returns
        UpdateData(false);
        return;
    }
    // The count shown: an ordinary recomputation; another count gives the
    // compression steel of this one computation.
    ComputeAll(m_design.nPrime == count ? std::nullopt : std::optional<int>(count));
    ShowResults();
    UpdateData(false);
}

void CRectEccCompDlg::OnTensionBarCountChanged() {
    UpdateData(true);
    const int count = forms::Atoi(m_tensionBars);
    if (!m_design.hasResult || count < 0) {
        // No design to count bars for, or a count that is no count.
        if (count < 0) ReportNegativeCount();
        ShowResults();
        UpdateData(false);
        return;
    }
    // The steel of that many bars; the design itself is not rerun.
    m_typedTensionBars = count;
    m_design.SetTensionBars(count);
    m_crack.As = m_design.As;
    m_crack.Calculate();
    // The checks of the steel now shown, then those of the crack.
    calc::Checks checks = m_design.CodeChecks();
    AppendCrackChecks(checks);
    for (const calc::Check& check : checks) {
        // The crack's notice is a message as before.
        ReportCheck(check, check.key == "crack");
    }
    ShowResults();
    UpdateData(false);
}

void CRectEccCompDlg::OnSymmetric() {
    UpdateData(true);
    m_design.mode = 1;
    ComputeAll();
    ShowResults();
    UpdateData(false);
}

void CRectEccCompDlg::OnAsymmetric() {
    UpdateData(true);
    m_design.mode = 2;
    ComputeAll();
    ShowResults();
    UpdateData(false);
}

void CRectEccCompDlg::OnRectSection() {
    UpdateData(true);
    m_sectionShape = 1;
    m_design.shape = 1;
    ShowSectionShape();
    m_symmetricButton.EnableWindow(true);
    ComputeAll();
    ShowResults();
    UpdateData(false);
}

void CRectEccCompDlg::OnNonRectSection() {
    UpdateData(true);
    m_sectionShape = 2;
    m_design.shape = 2;
    m_webWidthLabel.SetWindowText(kLabelWebTee);
    m_heightLabel.SetWindowText(kLabelHeightTee);
    m_flangeWidthLabel.EnableWindow(true);
    m_flangeDepthLabel.EnableWindow(true);
    // A T section is designed with asymmetric reinforcement only.
    CheckRadioButton(IDC_SYMMETRIC, IDC_ASYMMETRIC, IDC_ASYMMETRIC);
    UpdateData(true);
    m_design.mode = 2;
    EnableWindow(IDC_BF, true);
    EnableWindow(IDC_HF, true);
    m_symmetricButton.EnableWindow(false);
    ComputeAll();
    ShowResults();
    UpdateData(false);
}

}  // namespace dialogs
