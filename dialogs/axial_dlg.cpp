#include "dialogs/axial_dlg.h"

#include "calc/grade_checks.h"
#include "calc/step_record.h"
#include "codedata/code_tables.h"
#include "codedata/tables.h"
#include "dialogs/safety_class_step.h"
#include "dialogs/standard_lists.h"
#include "forms/conversion.h"
#include "forms/data_exchange.h"
#include "forms/description.h"
#include "res/axial_description.h"
#include "res/axial_template.h"

#include "i18n/translate.h"

namespace dialogs {

using namespace res::axial;
using forms::Notification;

const forms::MessageMap<CAxialCompDlg> CAxialCompDlg::messageMap = {
    {Notification::CBN_SELCHANGE, IDC_SAFETY_CLASS, &CAxialCompDlg::OnInputChanged},
    {Notification::CBN_SELCHANGE, IDC_RESTRAINT, &CAxialCompDlg::OnInputChanged},
    {Notification::CBN_SELCHANGE, IDC_CONCRETE, &CAxialCompDlg::OnInputChanged},
    {Notification::CBN_SELCHANGE, IDC_LONG_STEEL, &CAxialCompDlg::OnInputChanged},
    {Notification::CBN_SELCHANGE, IDC_LONG_DIAMETER, &CAxialCompDlg::OnInputChanged},
    {Notification::CBN_SELCHANGE, IDC_SPIRAL_STEEL, &CAxialCompDlg::OnInputChanged},
    {Notification::CBN_SELCHANGE, IDC_SPIRAL_DIAMETER, &CAxialCompDlg::OnInputChanged},
    {Notification::EN_CHANGE, IDC_FORCE, &CAxialCompDlg::OnInputChanged},
    {Notification::EN_CHANGE, IDC_LENGTH, &CAxialCompDlg::OnInputChanged},
    {Notification::EN_CHANGE, IDC_SHORT_SIDE, &CAxialCompDlg::OnInputChanged},
    {Notification::EN_CHANGE, IDC_LONG_SIDE, &CAxialCompDlg::OnInputChanged},
    {Notification::EN_CHANGE, IDC_COVER, &CAxialCompDlg::OnInputChanged},
    {Notification::EN_CHANGE, IDC_SPIRAL_PITCH, &CAxialCompDlg::OnInputChanged},
    {Notification::BN_CLICKED, IDC_RECT, &CAxialCompDlg::OnSectionRect},
    {Notification::BN_CLICKED, IDC_CIRCLE, &CAxialCompDlg::OnSectionCircle},
    {Notification::BN_CLICKED, IDC_CURVE, &CAxialCompDlg::OnSectionCurve},
};

CAxialCompDlg::CAxialCompDlg(forms::DialogHost* host)
    : CDialog(res::axial::Template(), host, &res::axial::Description()),
      m_cover("0.05"),
      m_shortSide("0.5"),
      // The results that the defaults give.
      m_phi("0.783"),
      m_longSide("0.9"),
      m_length("13.5"),
      m_force("6000.0"),
      m_barCount("35"),
      m_spiralPitch("0.1") {}

void CAxialCompDlg::DoDataExchange(forms::CDataExchange* pDX) {
    forms::DDX_Control(pDX, IDC_SHORT_SIDE_LABEL, m_shortSideLabel);
    forms::DDX_Control(pDX, IDC_LONG_SIDE_LABEL, m_longSideLabel);
    forms::DDX_Control(pDX, IDC_LONG_STEEL, m_longSteel);
    forms::DDX_Control(pDX, IDC_LONG_DIAMETER, m_longDiameter);
    forms::DDX_Control(pDX, IDC_RESTRAINT, m_restraint);
    forms::DDX_Control(pDX, IDC_SPIRAL_STEEL, m_spiralSteel);
    forms::DDX_Control(pDX, IDC_SPIRAL_DIAMETER, m_spiralDiameter);
    forms::DDX_Control(pDX, IDC_CONCRETE, m_concrete);
    forms::DDX_Control(pDX, IDC_SAFETY_CLASS, m_safetyClass);
    forms::DDX_Radio(pDX, IDC_RECT, m_section);
    forms::DDX_Text(pDX, IDC_COVER, m_cover);
    forms::DDX_Text(pDX, IDC_SHORT_SIDE, m_shortSide);
    forms::DDX_Text(pDX, IDC_PHI, m_phi);
    forms::DDX_Text(pDX, IDC_LONG_SIDE, m_longSide);
    forms::DDX_Text(pDX, IDC_LENGTH, m_length);
    forms::DDX_Text(pDX, IDC_FORCE, m_force);
    forms::DDX_Text(pDX, IDC_BAR_COUNT, m_barCount);
    forms::DDX_Text(pDX, IDC_SPIRAL_PITCH, m_spiralPitch);
}

bool CAxialCompDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_lib = CMaterialLib(GetEdition());
    m_design.stability = CMaterialLib(GetEdition());
    const bool edition2004 = GetEdition() == codedata::Edition::jtg2004;

    FillSafetyClasses(m_safetyClass, GetEdition());
    if (GetEdition() == codedata::Edition::jtg2018) {
        // The 2018 classes name no bridges in the list: the label's hint does.
        m_tooltip.Create(this);
        AddSafetyClassHint(m_tooltip, *this, m_safetyClass.GetDlgCtrlID(), GetEdition());
        m_tooltip.Activate(true);
    }
    FillEndRestraints(m_restraint);
    m_restraint.SetCurSel(1);  // "一固一铰"
    FillBarDiameters(m_spiralDiameter);
    FillBarDiameters(m_longDiameter);
    m_spiralDiameter.SetCurSel(1);  // "8"
    m_longDiameter.SetCurSel(6);    // "18"
    FillConcreteGrades(m_concrete, GetEdition());
    FillRebarGrades(m_spiralSteel, GetEdition());
    FillRebarGrades(m_longSteel, GetEdition());
    if (edition2004) {
        m_safetyClass.SetCurSel(1);  // "大中桥、重要小桥"
        m_concrete.SetCurSel(3);     // "C30"
        m_spiralSteel.SetCurSel(0);  // "R235"
        m_longSteel.SetCurSel(1);    // "HRB335"
    } else {
        // The defaults of the edition, by key: C30, HRB400 bars, HPB300 spirals.
        const codedata::CodeTables& tables = codedata::TablesOf(GetEdition());
        SelectEntry(m_safetyClass, "class2");
        SelectEntry(m_concrete, tables.defaultConcrete);
        SelectEntry(m_spiralSteel, tables.defaultStirrup);
        SelectEntry(m_longSteel, tables.defaultRebar);
    }

    // The cover is typed only for a circular section.
    EnableWindow(IDC_COVER_LABEL, false);
    EnableWindow(IDC_COVER, false);
    // The 2004 dialog computes nothing: its result boxes open with the
    // results of its defaults. The other edition's defaults give other
    // results, which the dialog computes as it opens.
    if (!edition2004) {
        UpdateData(true);
        ComputeAll();
        ShowResults();
        UpdateData(false);
    }
    return true;
}

bool CAxialCompDlg::OnCommand(Notification code, int id) {
    return messageMap.Dispatch(*this, code, id);
}

void CAxialCompDlg::OnInputChanged() {
    UpdateData(true);
    ComputeAll();
    ShowResults();
    UpdateData(false);
}

void CAxialCompDlg::OnSectionRect() {
    UpdateData(true);
    m_longSideLabel.SetWindowText(kLabelLongSide);
    m_shortSideLabel.SetWindowText(kLabelShortSide);
    EnableWindow(IDC_COVER_LABEL, false);
    EnableWindow(IDC_COVER, false);
    EnableWindow(IDC_LONG_SIDE_LABEL, true);
    EnableWindow(IDC_LONG_SIDE, true);
    ComputeAll();
    ShowResults();
    UpdateData(false);
}

void CAxialCompDlg::OnSectionCircle() {
    UpdateData(true);
    m_shortSideLabel.SetWindowText(kLabelRadius);
    EnableWindow(IDC_COVER_LABEL, true);
    EnableWindow(IDC_COVER, true);
    EnableWindow(IDC_LONG_SIDE_LABEL, false);
    EnableWindow(IDC_LONG_SIDE, false);
    ComputeAll();
    ShowResults();
    UpdateData(false);
}

void CAxialCompDlg::OnSectionCurve() {
    UpdateData(true);
    m_longSideLabel.SetWindowText(kLabelArea);
    m_shortSideLabel.SetWindowText(kLabelGyration);
    EnableWindow(IDC_COVER_LABEL, false);
    EnableWindow(IDC_COVER, false);
    EnableWindow(IDC_LONG_SIDE_LABEL, true);
    EnableWindow(IDC_LONG_SIDE, true);
    ComputeAll();
    ShowResults();
    UpdateData(false);
}

void CAxialCompDlg::RunCalculation() {
    m_design.steps = Steps();
    ComputeAll();
    m_design.steps = nullptr;
}

void CAxialCompDlg::ComputeAll() {
    calc::CAxialCompDesign& a = m_design;
    a.c = forms::Atof(m_cover);
    switch (GetCheckedRadioButton(IDC_RECT, IDC_CURVE)) {
        case IDC_RECT: a.sectionKind = 1; break;
        case IDC_CIRCLE: a.sectionKind = 2; break;
        case IDC_CURVE: a.sectionKind = 3; break;
        default: break;  // none checked: the kind stays
    }
    if (a.sectionKind == 1) a.b = forms::Atof(m_shortSide);
    a.gamma0 = m_lib.GetGamma0(m_safetyClass.SelectedKey());
    const std::string concrete = m_concrete.SelectedKey();
    a.fcd = m_lib.GetConcreteFcd(concrete);
    a.fsds = m_lib.GetRebarFsd(m_spiralSteel.SelectedKey());
    a.fsdc = m_lib.GetRebarFsdc(m_longSteel.SelectedKey());
    a.ds = forms::Atoi(m_spiralDiameter.SelectedText());
    a.d = forms::Atoi(m_longDiameter.SelectedText());
    if (a.sectionKind == 1) a.h = forms::Atof(m_longSide);
    // The grade number is the last two characters of the grade name.
    a.grade = forms::Atoi(concrete.size() > 2 ? concrete.substr(concrete.size() - 2) : concrete);
    if (a.sectionKind == 3) a.i = forms::Atof(m_shortSide);
    if (auto code = EndRestraintCode(m_restraint.SelectedKey())) a.restraint = *code;
    a.l = forms::Atof(m_length);
    a.N = forms::Atof(m_force);
    if (a.sectionKind == 2) a.r = forms::Atof(m_shortSide);
    a.s = forms::Atof(m_spiralPitch);
    a.A = forms::Atof(m_longSide);
    if (calc::StepSink* steps = Steps()) {
        steps->Record(SafetyClassStep(m_safetyClass, a.gamma0));
        steps->Record(calc::TableStep("", "f_{cd}", a.fcd, "MPa", "JTG D62-2004 3.1.4", concrete));
        steps->Record(calc::TableStep("", "f′_{sd}", a.fsdc, "MPa", "JTG D62-2004 3.2.3",
                                      i18n::TranslateFormat("{1} 纵向钢筋",
                                                            {m_longSteel.SelectedKey()})));
    }
    a.Calculate();
}

void CAxialCompDlg::ShowResults() {
    m_barCount = forms::FormatCount(m_design.n);
    m_phi = forms::FormatQuantity(*GetDescription()->Find("phi"), m_design.phi);
    // 2018: the least concrete grade for the bars and spirals (3.1.2).
    if (std::optional<calc::Check> grade = calc::ConcreteGradeCheck(
            GetEdition(), m_concrete.SelectedKey(),
            {m_longSteel.SelectedKey(), m_spiralSteel.SelectedKey()})) {
        ReportCheck(*grade);
    }
    // The checks of the result; a count that cannot be given says why its
    // box is empty, as a message.
    for (const calc::Check& check : m_design.checks) ReportCheck(check, check.key == "bar_count");
}

}  // namespace dialogs
