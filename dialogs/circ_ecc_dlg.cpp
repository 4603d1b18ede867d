#include "dialogs/circ_ecc_dlg.h"

#include <cmath>

#include "dialogs/standard_lists.h"
#include "forms/conversion.h"
#include "forms/data_exchange.h"
#include "res/circ_ecc_template.h"

namespace dialogs {

using namespace res::circ_ecc;
using forms::Notification;

namespace {

// The force equation needs no steel: the code's minimum is shown.
const char kMsgMinimum[] = "按构造配筋";
const char kMsgRadius[] = "截面半径应大于0";
const char kMsgCover[] = "钢筋位置应大于0且小于截面半径";
const char kMsgAxialForce[] = "组合轴力应大于0";
const char kMsgMoment[] = "组合弯矩不能为负";
const char kMsgLength[] = "构件长度不能为负";
const char kMsgBarDiameter[] = "钢筋直径应大于0";
const char kMsgNoRoot[] = "受压高度系数在0.2～1.5之间无解，请检查内力与截面尺寸";
const char kMsgNoResult[] = "计算结果不是有限数，请检查输入";
const char kMsgNoBarCount[] = "钢筋根数超出范围";
const char kMsgCrackForces[] = "裂缝短期轴力和短期弯矩应大于0，长期弯矩不能为负";
const char kMsgNoCrackWidth[] = "裂缝宽度无法计算，请检查输入";
const char kMsgRatio[] = "配筋率应大于0";
const char kMsgBarCount[] = "钢筋根数应大于0";

bool Finite(double value) { return std::isfinite(value); }

// The key of the list's entry whose text this is; an empty optional for
// typed text that matches none.
std::optional<std::string> ListEntry(const forms::CComboBox& list, const std::string& text) {
    const int index = list.FindStringExact(text);
    if (index < 0) return std::nullopt;
    return list.GetItemKey(index);
}

}  // namespace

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
    m_messages.clear();
    // a list's typed text that matches no entry keeps the last value
    const double gamma0 = m_lib.GetGamma0(m_safetyClassList.SelectedKey());
    if (gamma0 > 0) m_design.gamma0 = gamma0;
    if (auto code = EndRestraintCode(m_restraintList.SelectedKey())) m_design.restraint = *code;
    if (auto grade = ListEntry(m_concreteList, GetDlgItemText(IDC_CONCRETE))) {
        m_design.concrete = *grade;
    }
    m_design.d = forms::Atoi(GetDlgItemText(IDC_BAR_DIAMETER));
    m_design.as = forms::Atof(m_cover);
    m_design.r = forms::Atof(m_radius);
    m_design.l = forms::Atof(m_length);
    m_design.N = forms::Atof(m_axialForce);
    m_design.M = forms::Atof(m_moment);
    m_inputsValid = false;
    m_designed = false;
    m_crackChecked = false;

    // inputs for which the section has no design
    if (!(Finite(m_design.r) && m_design.r > 0)) {
        m_messages.push_back(kMsgRadius);
    } else if (!(Finite(m_design.as) && m_design.as > 0 && m_design.as < m_design.r)) {
        m_messages.push_back(kMsgCover);
    }
    if (!(Finite(m_design.N) && m_design.N > 0)) m_messages.push_back(kMsgAxialForce);
    if (!(Finite(m_design.M) && m_design.M >= 0)) m_messages.push_back(kMsgMoment);
    if (!(Finite(m_design.l) && m_design.l >= 0)) m_messages.push_back(kMsgLength);
    if (!m_messages.empty()) {
        m_design.solved = false;
        m_design.hasReinforcement = false;
        m_design.minimumReinforcement = false;
        return;
    }
    m_inputsValid = true;

    m_design.Calculate();
    // the crack check's inputs, also for a ratio or a count typed back
    m_crack.As = m_design.As;
    m_crack.as = m_design.as;
    m_crack.Es = m_lib.GetRebarEs("HRB335");
    m_crack.rho = m_design.rho;
    m_crack.r = m_design.r;
    m_crack.l0 = m_design.l0;
    m_crack.Nd = m_design.N;
    m_crack.Md = m_design.M;
    m_crack.Ml = forms::Atof(m_longMoment);
    m_crack.Ms = forms::Atof(m_shortMoment);
    m_crack.Ns = forms::Atof(m_shortAxialForce);
    m_crack.d = m_design.d;
    m_crack.concrete = m_design.concrete;
    if (!m_design.solved) {
        m_messages.push_back(m_noDesignReason = kMsgNoRoot);
        return;
    }
    if (!(Finite(m_design.x) && Finite(m_design.rho) && Finite(m_design.As))) {
        m_design.hasReinforcement = false;
        m_messages.push_back(m_noDesignReason = kMsgNoResult);
        return;
    }
    m_designed = true;
    if (m_design.minimumReinforcement) m_messages.push_back(kMsgMinimum);
    CheckBarCount();
    CheckCrack();
}

void CCircEccCompDlg::CheckBarCount() {
    if (!(m_design.d > 0)) {
        m_messages.push_back(kMsgBarDiameter);
    } else if (!m_design.n) {
        m_messages.push_back(kMsgNoBarCount);
    }
}

void CCircEccCompDlg::CheckCrack() {
    m_crackChecked = false;
    if (!(Finite(m_crack.Ns) && m_crack.Ns > 0 && Finite(m_crack.Ms) && m_crack.Ms > 0 &&
          Finite(m_crack.Ml) && m_crack.Ml >= 0)) {
        m_messages.push_back(kMsgCrackForces);
        return;
    }
    m_crack.Calculate();
    m_crackChecked = m_crack.HasWidth();
    if (m_crack.check == calc::CrackCheck::NotComputable) {
        m_messages.push_back(kMsgNoCrackWidth);
    } else if (m_crack.check != calc::CrackCheck::Checked) {
        m_messages.push_back(calc::CrackCheckNote(m_crack.check));
    }
}

void CCircEccCompDlg::ShowResults(int typedBox) {
    // without a root between ξ = 0.2 and 1.5 nothing is shown
    if (m_designed) {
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
    } else {
        // the box being typed into keeps the user's text
        if (typedBox != IDC_RATIO) m_ratio.clear();
        if (typedBox != IDC_BAR_COUNT) m_barCount.clear();
        m_area.clear();
    }
    if (m_crackChecked) {
        m_crackWidth = forms::Format("%0.3f", m_crack.W);
    } else {
        m_crackWidth.clear();
    }
}

void CCircEccCompDlg::RaiseMessages() {
    for (const std::string& text : m_messages) MessageBox(text, forms::MessageIcon::Information);
}

void CCircEccCompDlg::OnInputChanged() {
    UpdateData(true);
    ComputeAll();
    ShowResults();
    UpdateData(false);
    RaiseMessages();
}

void CCircEccCompDlg::OnRatioChanged() {
    UpdateData(true);
    const double ratio = forms::Atof(m_ratio);
    // without a section to put the steel in, the reasons of the last
    // computation stand
    if (m_inputsValid) {
        StartTypedReinforcement();
        if (Finite(ratio) && ratio > 0) {
            m_design.CalcFromRatio(ratio);
            CheckBarCount();
            TypedReinforcementCrack();
        } else {
            NoTypedReinforcement(kMsgRatio);
        }
    }
    ShowResults(IDC_RATIO);
    UpdateData(false);
    RaiseMessages();
}

void CCircEccCompDlg::OnBarCountChanged() {
    UpdateData(true);
    const int count = forms::Atoi(m_barCount);
    if (m_inputsValid) {
        StartTypedReinforcement();
        if (!(m_design.d > 0)) {
            NoTypedReinforcement(kMsgBarDiameter);
        } else if (count > 0) {
            m_design.CalcFromBarCount(count);
            TypedReinforcementCrack();
        } else {
            NoTypedReinforcement(kMsgBarCount);
        }
    }
    ShowResults(IDC_BAR_COUNT);
    UpdateData(false);
    RaiseMessages();
}

void CCircEccCompDlg::StartTypedReinforcement() {
    m_messages.clear();
    // ξ and x stay empty for the reason they were
    if (!m_designed) m_messages.push_back(m_noDesignReason);
}

void CCircEccCompDlg::TypedReinforcementCrack() {
    m_design.minimumReinforcement = false;
    m_crack.rho = m_design.rho;
    m_crack.As = m_design.As;
    CheckCrack();
}

void CCircEccCompDlg::NoTypedReinforcement(const char* reason) {
    m_design.hasReinforcement = false;
    m_crackChecked = false;
    m_messages.push_back(reason);
}

}  // namespace dialogs
