#include "dialogs/tension_dlg.h"

#include "dialogs/standard_lists.h"
#include "forms/conversion.h"
#include "forms/data_exchange.h"
#include "calc/crack_limit.h"
#include "res/tension_description.h"
#include "res/tension_template.h"

namespace dialogs {

using namespace res::tension;
using calc::CTensionDesign;
using forms::Notification;

const forms::MessageMap<CRectTensionDlg> CRectTensionDlg::messageMap = {
    {Notification::BN_CLICKED, IDC_AXIAL, &CRectTensionDlg::OnAxial},
    {Notification::BN_CLICKED, IDC_ECCENTRIC, &CRectTensionDlg::OnEccentric},
    {Notification::BN_CLICKED, IDC_SYMMETRIC, &CRectTensionDlg::OnSymmetric},
    {Notification::BN_CLICKED, IDC_ASYMMETRIC, &CRectTensionDlg::OnAsymmetric},
    {Notification::CBN_SELCHANGE, IDC_SAFETY_CLASS, &CRectTensionDlg::OnInputChanged},
    {Notification::CBN_SELCHANGE, IDC_RESTRAINT, &CRectTensionDlg::OnInputChanged},
    {Notification::CBN_SELCHANGE, IDC_CONCRETE, &CRectTensionDlg::OnInputChanged},
    {Notification::CBN_SELCHANGE, IDC_TENSION_DIAMETER, &CRectTensionDlg::OnInputChanged},
    {Notification::CBN_SELCHANGE, IDC_COMP_DIAMETER, &CRectTensionDlg::OnInputChanged},
    {Notification::CBN_SELCHANGE, IDC_ENVIRONMENT, &CRectTensionDlg::OnInputChanged},
    {Notification::EN_CHANGE, IDC_WIDTH, &CRectTensionDlg::OnInputChanged},
    {Notification::EN_CHANGE, IDC_HEIGHT, &CRectTensionDlg::OnInputChanged},
    {Notification::EN_CHANGE, IDC_LENGTH, &CRectTensionDlg::OnInputChanged},
    {Notification::EN_CHANGE, IDC_TENSION_COVER, &CRectTensionDlg::OnInputChanged},
    {Notification::EN_CHANGE, IDC_COMP_COVER, &CRectTensionDlg::OnInputChanged},
    {Notification::EN_CHANGE, IDC_MOMENT, &CRectTensionDlg::OnInputChanged},
    {Notification::EN_CHANGE, IDC_AXIAL_FORCE, &CRectTensionDlg::OnInputChanged},
    {Notification::EN_CHANGE, IDC_SHORT_MOMENT, &CRectTensionDlg::OnInputChanged},
    {Notification::EN_CHANGE, IDC_SHORT_AXIAL, &CRectTensionDlg::OnInputChanged},
    {Notification::EN_CHANGE, IDC_LONG_AXIAL, &CRectTensionDlg::OnInputChanged},
    {Notification::EN_CHANGE, IDC_COMP_BAR_COUNT, &CRectTensionDlg::OnCompBarCountChanged},
};

CRectTensionDlg::CRectTensionDlg(forms::DialogHost* host)
    : CDialog(res::tension::Template(), host, &res::tension::Description()),
      m_width("0.4"),
      m_height("0.6"),
      m_length("8.4"),
      m_moment("1119"),
      m_axialForce("2645"),
      m_shortAxialForce("2300"),
      m_longAxialForce("2000"),
      m_shortMoment("800"),
      m_tensionCover("0.05"),
      m_compCover("0.05") {}

void CRectTensionDlg::DoDataExchange(forms::CDataExchange* pDX) {
    forms::DDX_Control(pDX, IDC_SAFETY_CLASS, m_safetyClassList);
    forms::DDX_Control(pDX, IDC_RESTRAINT, m_restraintList);
    forms::DDX_Control(pDX, IDC_CONCRETE, m_concreteList);
    forms::DDX_Control(pDX, IDC_TENSION_DIAMETER, m_tensionDiameterList);
    forms::DDX_Control(pDX, IDC_COMP_DIAMETER, m_compDiameterList);
    forms::DDX_Control(pDX, IDC_ENVIRONMENT, m_environmentList);
    forms::DDX_Control(pDX, IDC_SYMMETRIC, m_symmetricButton);
    forms::DDX_Control(pDX, IDC_ASYMMETRIC, m_asymmetricButton);
    forms::DDX_Control(pDX, IDC_MOMENT, m_momentEdit);
    forms::DDX_Control(pDX, IDC_MOMENT_LABEL, m_momentLabel);
    forms::DDX_Text(pDX, IDC_WIDTH, m_width);
    forms::DDX_Text(pDX, IDC_HEIGHT, m_height);
    forms::DDX_Text(pDX, IDC_LENGTH, m_length);
    forms::DDX_Text(pDX, IDC_MOMENT, m_moment);
    forms::DDX_Text(pDX, IDC_AXIAL_FORCE, m_axialForce);
    forms::DDX_Text(pDX, IDC_SHORT_AXIAL, m_shortAxialForce);
    forms::DDX_Text(pDX, IDC_LONG_AXIAL, m_longAxialForce);
    forms::DDX_Text(pDX, IDC_SHORT_MOMENT, m_shortMoment);
    forms::DDX_Text(pDX, IDC_TENSION_COVER, m_tensionCover);
    forms::DDX_Text(pDX, IDC_COMP_COVER, m_compCover);
    forms::DDX_Text(pDX, IDC_ZONE_HEIGHT, m_zoneHeight);
    forms::DDX_Text(pDX, IDC_ECCENTRICITY_TYPE, m_eccentricityType);
    forms::DDX_Text(pDX, IDC_COMP_AREA, m_compArea);
    forms::DDX_Text(pDX, IDC_COMP_BAR_COUNT, m_compBarCount);
    forms::DDX_Text(pDX, IDC_TENSION_AREA, m_tensionArea);
    forms::DDX_Text(pDX, IDC_TENSION_BAR_COUNT, m_tensionBarCount);
    forms::DDX_Text(pDX, IDC_CRACK_WIDTH, m_crackWidth);
    forms::DDX_Radio(pDX, IDC_AXIAL, m_kindIndex);
    forms::DDX_Radio(pDX, IDC_SYMMETRIC, m_arrangementIndex);
}

bool CRectTensionDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    FillSafetyClasses(m_safetyClassList);
    m_safetyClassList.SetCurSel(1);
    FillEndRestraints(m_restraintList);
    m_restraintList.SetCurSel(1);
    FillConcreteGrades(m_concreteList);
    m_concreteList.SetCurSel(3);
    FillBarDiameters(m_tensionDiameterList);
    FillBarDiameters(m_compDiameterList);
    m_tensionDiameterList.SetCurSel(7);
    m_compDiameterList.SetCurSel(6);
    FillEnvironmentClasses(m_environmentList);
    m_environmentList.SetCurSel(0);

    // eccentric tension, asymmetric, A's designed: as the default buttons
    m_design.kind = CTensionDesign::kEccentric;
    m_design.arrangement = CTensionDesign::kAsymmetric;
    m_design.givenAsc = CTensionDesign::kAscDesigned;
    ComputeAll();
    FormatResults();
    UpdateData(false);
    return true;
}

bool CRectTensionDlg::OnCommand(Notification code, int id) {
    return messageMap.Dispatch(*this, code, id);
}

void CRectTensionDlg::EnableMoment(bool enable) {
    m_momentEdit.EnableWindow(enable);
    m_momentLabel.EnableWindow(enable);
}

void CRectTensionDlg::OnAxial() {
    m_design.kind = CTensionDesign::kAxial;
    UpdateData(true);
    m_symmetricButton.EnableWindow(true);
    m_asymmetricButton.EnableWindow(false);
    EnableMoment(false);
    // axial tension is designed symmetric
    CheckRadioButton(IDC_SYMMETRIC, IDC_ASYMMETRIC, IDC_SYMMETRIC);
    m_design.arrangement = CTensionDesign::kSymmetric;
    UpdateData(true);
    ComputeAll();
    FormatResults();
    UpdateData(false);
}

void CRectTensionDlg::OnEccentric() {
    m_design.kind = CTensionDesign::kEccentric;
    UpdateData(true);
    m_symmetricButton.EnableWindow(true);
    m_asymmetricButton.EnableWindow(true);
    EnableMoment(true);
    ComputeAll();
    FormatResults();
    UpdateData(false);
}

void CRectTensionDlg::OnSymmetric() {
    m_design.arrangement = CTensionDesign::kSymmetric;
    UpdateData(true);
    ComputeAll();
    FormatResults();
    UpdateData(false);
}

void CRectTensionDlg::OnAsymmetric() {
    m_design.arrangement = CTensionDesign::kAsymmetric;
    UpdateData(true);
    ComputeAll();
    FormatResults();
    UpdateData(false);
}

void CRectTensionDlg::OnInputChanged() {
    UpdateData(true);
    ComputeAll();
    FormatResults();
    UpdateData(false);
}

void CRectTensionDlg::OnCompBarCountChanged() {
    UpdateData(true);
    // a count that differs from the computed one gives A's for this computation
    const int typed = forms::Atoi(m_compBarCount);
    const bool given = !m_design.nc || *m_design.nc != typed;
    ComputeAll(given ? std::optional<int>(typed) : std::nullopt);
    FormatResults();
    UpdateData(false);
}

void CRectTensionDlg::ComputeAll(std::optional<int> givenCompBars) {
    m_givenCompBars = givenCompBars;
    Calculate();
    ReportChecks();
}

void CRectTensionDlg::RunCalculation() {
    m_design.steps = Steps();
    m_eccCrack.steps = Steps();
    m_axialCrack.steps = Steps();
    Calculate();
    m_design.steps = nullptr;
    m_eccCrack.steps = nullptr;
    m_axialCrack.steps = nullptr;
}

void CRectTensionDlg::Calculate() {
    m_design.gamma0 = m_lib.GetGamma0(m_safetyClassList.SelectedKey());
    if (calc::StepSink* steps = Steps()) {
        calc::Step gamma0;
        gamma0.symbol = "γ_0";
        gamma0.value = m_design.gamma0;
        gamma0.clause = "JTG D60-2004 4.1.6";
        gamma0.note = "结构重要性系数，按" + m_safetyClassList.SelectedText();
        steps->Record(gamma0);
    }
    // end restraint by its text; another text keeps the code
    if (auto code = EndRestraintCode(m_restraintList.SelectedKey())) m_design.restraint = *code;
    m_design.concrete = m_concreteList.SelectedKey();
    m_design.dt = forms::Atoi(m_tensionDiameterList.SelectedText());
    m_design.dc = forms::Atoi(m_compDiameterList.SelectedText());
    m_design.b = forms::Atof(m_width);
    m_design.h = forms::Atof(m_height);
    m_design.L = forms::Atof(m_length);
    m_design.Nd = forms::Atof(m_axialForce);
    m_design.Md = forms::Atof(m_moment);
    m_design.as = forms::Atof(m_tensionCover);
    m_design.asc = forms::Atof(m_compCover);
    // A count typed back gives A's for this one computation.
    m_design.givenAsc = m_givenCompBars ? CTensionDesign::kAscGiven : CTensionDesign::kAscDesigned;
    if (m_givenCompBars) m_design.SetCompBarCount(*m_givenCompBars);
    m_design.Design();
    m_design.givenAsc = CTensionDesign::kAscDesigned;
    if (m_design.hasResult) CheckCrack();
}

void CRectTensionDlg::ReportChecks() {
    // The notices of the design, or why there is no design, and the notice
    // of the crack check, in one message; each is its own check line.
    calc::Checks checks = m_design.checks;
    if (m_design.hasResult) checks.push_back(calc::CrackWidthCheck(Crack(), m_environmentList.GetCurSel()));
    std::string notice = m_design.message;
    const std::string crackNote =
        m_design.hasResult ? calc::CrackCheckNote(Crack().check) : std::string();
    if (!crackNote.empty()) notice += (notice.empty() ? "" : kNoticeSeparator) + crackNote;
    for (const calc::Check& check : checks) ReportCheck(check);
    if (!notice.empty() && Host() != nullptr) {
        const bool warning =
            m_design.messageIsWarning || (!crackNote.empty() && !Crack().HasWidth());
        const forms::MessageIcon severity = !m_design.hasResult ? forms::MessageIcon::Error
                                            : warning              ? forms::MessageIcon::Warning
                                                                   : forms::MessageIcon::Information;
        Host()->ShowMessage(forms::Message{notice, Host()->ApplicationName(), severity});
    }
}

const calc::CCrackWidthCalc& CRectTensionDlg::Crack() const {
    if (m_design.kind == CTensionDesign::kAxial) return m_axialCrack;
    return m_eccCrack;
}

void CRectTensionDlg::CheckCrack() {
    // crack check under the short-term combination, by member kind
    const double Es = m_lib.GetRebarEs("HRB335");
    if (m_design.kind == CTensionDesign::kAxial) {
        m_axialCrack.Es = Es;
        m_axialCrack.d = m_design.dt;
        m_axialCrack.As = m_design.As;
        m_axialCrack.h = m_design.h;
        m_axialCrack.Ns = forms::Atof(m_shortAxialForce);
        m_axialCrack.Nl = forms::Atof(m_longAxialForce);
        m_axialCrack.bRho = m_design.b;
        m_axialCrack.Calculate();
    } else {
        m_eccCrack.As = m_design.As;
        m_eccCrack.as = m_design.as;
        m_eccCrack.asPrime = m_design.asc;
        m_eccCrack.Es = Es;
        m_eccCrack.h = m_design.h;
        m_eccCrack.d = m_design.dt;
        m_eccCrack.Ms = forms::Atof(m_shortMoment);
        m_eccCrack.Nl = forms::Atof(m_longAxialForce);
        m_eccCrack.Ns = forms::Atof(m_shortAxialForce);
        m_eccCrack.bRho = m_design.b;
        m_eccCrack.Calculate();
    }
}

void CRectTensionDlg::FormatResults() {
    if (!m_design.hasResult) {
        for (forms::CString* text :
             {&m_zoneHeight, &m_eccentricityType, &m_compArea, &m_compBarCount, &m_tensionArea,
              &m_tensionBarCount, &m_crackWidth}) {
            text->clear();
        }
        return;
    }
    m_zoneHeight = FormatResult("x", m_design.x);
    switch (m_design.type) {
        case CTensionDesign::kSmallEccentricity:
            m_eccentricityType = kSmallEccentricityText;
            break;
        case CTensionDesign::kLargeEccentricity:
            m_eccentricityType = kLargeEccentricityText;
            break;
        default:
            m_eccentricityType.clear();
            break;
    }
    m_compArea = FormatResult("A's", m_design.Asc);
    m_compBarCount = forms::FormatCount(m_design.nc);
    m_tensionArea = FormatResult("As", m_design.As);
    m_tensionBarCount = forms::FormatCount(m_design.nt);
    // A crack check that could not be made shows no width (its notice says why).
    m_crackWidth = Crack().HasWidth() ? FormatResult("W", Crack().W) : std::string();
}

std::string CRectTensionDlg::FormatResult(const char* key, double value) const {
    return forms::FormatQuantity(*GetDescription()->Find(key), value);
}

}  // namespace dialogs
