#include "dialogs/circ_ecc_dlg.h"

#include "dialogs/standard_lists.h"
#include "forms/conversion.h"
#include "forms/data_exchange.h"
#include "res/circ_ecc_template.h"

namespace dialogs {

using namespace res::circ_ecc;
using forms::Notification;

const forms::MessageMap<CCircEccCompDlg> CCircEccCompDlg::messageMap = {
    {Notification::CBN_SELCHANGE, IDC_SAFETY_CLASS, &CCircEccCompDlg::OnInputChanged},
    {Notification::CBN_SELCHANGE, IDC_RESTRAINT, &CCircEccCompDlg::OnInputChanged},
    {Notification::CBN_SELCHANGE, IDC_CONCRETE, &CCircEccCompDlg::OnInputChanged},
    {Notification::CBN_SELCHANGE, IDC_BAR_DIAMETER, &CCircEccCompDlg::OnInputChanged},
    {Notification::EN_CHANGE, IDC_AXIAL_FORCE, &CCircEccCompDlg::OnInputChanged},
    {Notification::EN_CHANGE, IDC_MOMENT, &CCircEccCompDlg::OnInputChanged},
    {Notification::EN_CHANGE, IDC_SHORT_MOMENT, &CCircEccCompDlg::OnInputChanged},
    {Notification::EN_CHANGE, IDC_LONG_MOMENT, &CCircEccCompDlg::OnInputChanged},
    {Notification::EN_CHANGE, IDC_SHORT_AXIAL, &CCircEccCompDlg::OnInputChanged},
    {Notification::EN_CHANGE, IDC_RADIUS, &CCircEccCompDlg::OnInputChanged},
    {Notification::EN_CHANGE, IDC_LENGTH, &CCircEccCompDlg::OnInputChanged},
    {Notification::EN_CHANGE, IDC_COVER, &CCircEccCompDlg::OnInputChanged},
    {Notification::EN_CHANGE, IDC_RATIO, &CCircEccCompDlg::OnRatioChanged},
    {Notification::EN_CHANGE, IDC_BAR_COUNT, &CCircEccCompDlg::OnBarCountChanged},
};

CCircEccCompDlg::CCircEccCompDlg(forms::DialogHost* host)
    : CDialog(res::circ_ecc::Template(), host),
      m_radius("0.8"),
      m_length("21.0"),
      m_cover("0.0725"),
      m_axialForce("3340"),
      m_moment("2170"),
      m_shortMoment("3000"),
      m_longMoment("1600"),
      m_shortAxialForce("3000"),
      m_xi(""),
      m_zoneHeight("0"),
      m_ratio("0"),
      m_area("0"),
      m_barCount("0"),
      m_crackWidth("0") {}

void CCircEccCompDlg::DoDataExchange(forms::CDataExchange* pDX) {
    forms::DDX_Control(pDX, IDC_BAR_DIAMETER, m_barDiameterList);
    forms::DDX_Control(pDX, IDC_CONCRETE, m_concreteList);
    forms::DDX_Control(pDX, IDC_RESTRAINT, m_restraintList);
    forms::DDX_Control(pDX, IDC_SAFETY_CLASS, m_safetyClassList);
    forms::DDX_Text(pDX, IDC_RADIUS, m_radius);
    forms::DDX_Text(pDX, IDC_LENGTH, m_length);
    forms::DDX_Text(pDX, IDC_COVER, m_cover);
    forms::DDX_Text(pDX, IDC_AXIAL_FORCE, m_axialForce);
    forms::DDX_Text(pDX, IDC_MOMENT, m_moment);
    forms::DDX_Text(pDX, IDC_SHORT_MOMENT, m_shortMoment);
    forms::DDX_Text(pDX, IDC_LONG_MOMENT, m_longMoment);
    forms::DDX_Text(pDX, IDC_SHORT_AXIAL, m_shortAxialForce);
    forms::DDX_Text(pDX, IDC_XI, m_xi);
    forms::DDX_Text(pDX, IDC_ZONE_HEIGHT, m_zoneHeight);
    forms::DDX_Text(pDX, IDC_RATIO, m_ratio);
    forms::DDX_Text(pDX, IDC_AREA, m_area);
    forms::DDX_Text(pDX, IDC_BAR_COUNT, m_barCount);
    forms::DDX_Text(pDX, IDC_CRACK_WIDTH, m_crackWidth);
}

bool CCircEccCompDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    FillSafetyClasses(m_safetyClassList);
    m_safetyClassList.SetCurSel(1);
    FillEndRestraints(m_restraintList);
    m_restraintList.SetCurSel(2);
    FillBarDiameters(m_barDiameterList);
    m_barDiameterList.SetCurSel(9);
    FillConcreteGrades(m_concreteList);
    m_concreteList.SetCurSel(3);

    m_tooltip.Create(this);
    m_tooltip.AddHint(IDC_COVER_LABEL, "钢筋中心与边缘的距离");
    m_tooltip.Activate(true);

    ComputeAll();
    ShowResults();
    UpdateData(false);
    return true;
}

bool CCircEccCompDlg::OnCommand(Notification code, int id) {
    return messageMap.Dispatch(*this, code, id);
}

void CCircEccCompDlg::ComputeAll() {
    m_design.gamma0 = m_lib.GetGamma0(m_safetyClassList.SelectedText());
    // end restraint by its text; another text keeps the code
    if (auto code = EndRestraintCode(m_restraintList.SelectedText())) m_design.restraint = *code;
    m_design.concrete = m_concreteList.SelectedText();
    m_design.d = forms::Atoi(m_barDiameterList.SelectedText());
    m_design.as = forms::Atof(m_cover);
    m_design.r = forms::Atof(m_radius);
    m_design.l = forms::Atof(m_length);
    m_design.N = forms::Atof(m_axialForce);
    m_design.M = forms::Atof(m_moment);
    m_design.Calculate();

    // crack check under the short-term combination
    m_crack.As = m_design.As;
    m_crack.as = m_design.as;
    m_crack.Es = m_lib.GetRebarEs("HRB335");
    m_crack.rho = m_design.rho;
    m_crack.r = m_design.r;
    m_crack.l0 = m_design.l0;
    m_crack.Nd = forms::Atof(m_axialForce);
    m_crack.Md = forms::Atof(m_moment);
    m_crack.Ml = forms::Atof(m_longMoment);
    m_crack.Ms = forms::Atof(m_shortMoment);
    m_crack.Ns = forms::Atof(m_shortAxialForce);
    m_crack.d = m_design.d;
    m_crack.concrete = m_design.concrete;
    m_crack.Calculate();
}

void CCircEccCompDlg::ShowResults() {
    // without a root between ξ = 0.2 and 1.5 nothing is shown
    if (m_design.solved) {
        m_xi = forms::Format("%0.5f", m_design.xi);
        m_zoneHeight = forms::Format("%0.3f", m_design.x);
    } else {
        m_xi.clear();
        m_zoneHeight.clear();
    }
    if (m_design.hasReinforcement) {
        m_ratio = forms::Format("%0.5f", m_design.rho);
        m_area = forms::Format("%0.5f", m_design.As);
        m_barCount = forms::FormatCount(m_design.n);
        m_crackWidth = forms::Format("%0.3f", m_crack.W);
    } else {
        m_ratio.clear();
        m_area.clear();
        m_barCount.clear();
        m_crackWidth.clear();
    }
}

void CCircEccCompDlg::OnInputChanged() {
    UpdateData(true);
    ComputeAll();
    ShowResults();
    UpdateData(false);
}

void CCircEccCompDlg::OnRatioChanged() {
    UpdateData(true);
    m_design.CalcFromRatio(forms::Atof(m_ratio));
    m_crack.rho = m_design.rho;
    m_crack.Calculate();
    ShowResults();
    UpdateData(false);
}

void CCircEccCompDlg::OnBarCountChanged() {
    UpdateData(true);
    m_design.CalcFromBarCount(forms::Atoi(m_barCount));
    m_crack.rho = m_design.rho;
    m_crack.Calculate();
    ShowResults();
    UpdateData(false);
}

}  // namespace dialogs
