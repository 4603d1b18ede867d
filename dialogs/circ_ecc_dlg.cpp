#include "dialogs/circ_ecc_dlg.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "calc/compression_checks.h"
#include "calc/crack_exemption.h"
#include "calc/crack_limit.h"
#include "calc/grade_checks.h"
#include "codedata/code_tables.h"
#include "dialogs/section_check_mode.h"
#include "dialogs/standard_lists.h"
#include "forms/conversion.h"
#include "forms/data_exchange.h"
#include "forms/description.h"
#include "res/circ_ecc_description.h"
#include "res/circ_ecc_template.h"

#include "i18n/translate.h"

namespace dialogs {

using namespace res::circ_ecc;
using forms::Notification;
namespace text = res::circ_ecc::text;

namespace {

bool Finite(double value) { return std::isfinite(value); }

// The key of the list's entry whose text this is; an empty optional for
// typed text that matches none.
std::optional<std::string> ListEntry(const forms::CComboBox& list, const std::string& text) {
    const int index = list.FindStringExact(text);
    if (index < 0) return std::nullopt;
    return list.GetItemKey(index);
}

// The steps of the design while a ratio or a bar count typed back gives the
// reinforcement shown: the design's ρ, As and n are then what the section
// needs, no longer the results of the boxes.
class RequiredReinforcementSteps final : public calc::StepSink {
public:
    explicit RequiredReinforcementSteps(calc::StepSink& sink) : sink_(sink) {}
    void Record(calc::Step step) override {
        if (step.key == "rho" || step.key == "As" || step.key == "n") {
            step.key.clear();
            // the note in the report's language, as the report would show it
            step.note = step.note.empty()
                            ? "设计所需，下文按输入值复核"
                            : i18n::TranslateFormat("{1}；设计所需，下文按输入值复核",
                                                    {i18n::Translate(step.note)});
        }
        sink_.Record(std::move(step));
    }

private:
    calc::StepSink& sink_;
};

}  // namespace

const forms::MessageMap<CCircEccCompDlg> CCircEccCompDlg::messageMap = {
    {Notification::CBN_SELCHANGE, IDC_SAFETY_CLASS, &CCircEccCompDlg::OnInputChanged},
    {Notification::CBN_SELCHANGE, IDC_RESTRAINT, &CCircEccCompDlg::OnInputChanged},
    {Notification::CBN_SELCHANGE, IDC_CONCRETE, &CCircEccCompDlg::OnInputChanged},
    {Notification::CBN_SELCHANGE, IDC_BAR_DIAMETER, &CCircEccCompDlg::OnInputChanged},
    {Notification::CBN_SELCHANGE, IDC_ENV, &CCircEccCompDlg::OnInputChanged},
    {Notification::CBN_SELCHANGE, IDC_STEEL, &CCircEccCompDlg::OnInputChanged},
    {Notification::EN_CHANGE, IDC_CRACK_COVER, &CCircEccCompDlg::OnInputChanged},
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
    {Notification::BN_CLICKED, IDC_MODE_DESIGN, &CCircEccCompDlg::OnModeChanged},
    {Notification::BN_CLICKED, IDC_MODE_CHECK, &CCircEccCompDlg::OnModeChanged},
};

CCircEccCompDlg::CCircEccCompDlg(forms::DialogHost* host)
    : CDialog(res::circ_ecc::Template(), host, &res::circ_ecc::Description()),
      m_radius("0.8"),
      m_length("21.0"),
      m_cover("0.0725"),
      m_axialForce("3340"),
      m_moment("2170"),
      m_shortMoment("3000"),
      m_longMoment("1600"),
      m_shortAxialForce("3000"),
      m_crackCover("30"),
      m_xi(""),
      m_alpha(""),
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
    forms::DDX_Control(pDX, IDC_ENV, m_environmentList);
    forms::DDX_Control(pDX, IDC_STEEL, m_steelList);
    forms::DDX_Text(pDX, IDC_RADIUS, m_radius);
    forms::DDX_Text(pDX, IDC_LENGTH, m_length);
    forms::DDX_Text(pDX, IDC_COVER, m_cover);
    forms::DDX_Text(pDX, IDC_AXIAL_FORCE, m_axialForce);
    forms::DDX_Text(pDX, IDC_MOMENT, m_moment);
    forms::DDX_Text(pDX, IDC_SHORT_MOMENT, m_shortMoment);
    forms::DDX_Text(pDX, IDC_LONG_MOMENT, m_longMoment);
    forms::DDX_Text(pDX, IDC_SHORT_AXIAL, m_shortAxialForce);
    forms::DDX_Text(pDX, IDC_CRACK_COVER, m_crackCover);
    forms::DDX_Text(pDX, IDC_XI, m_xi);
    forms::DDX_Text(pDX, IDC_ALPHA, m_alpha);
    forms::DDX_Text(pDX, IDC_ZONE_HEIGHT, m_zoneHeight);
    forms::DDX_Text(pDX, IDC_RATIO, m_ratio);
    forms::DDX_Text(pDX, IDC_AREA, m_area);
    forms::DDX_Text(pDX, IDC_BAR_COUNT, m_barCount);
    forms::DDX_Text(pDX, IDC_CRACK_WIDTH, m_crackWidth);
    forms::DDX_Text(pDX, IDC_NU, m_capacityN);
    forms::DDX_Text(pDX, IDC_MU, m_capacityM);
    forms::DDX_Text(pDX, IDC_UTILIZATION, m_capacityRatio);
    forms::DDX_Radio(pDX, IDC_MODE_DESIGN, m_modeIndex);
}

bool CCircEccCompDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_lib = CMaterialLib(GetEdition());
    // the design's own library and its steel: HRB335 in 2004, the list's in 2018
    m_design.SetEdition(GetEdition());
    FillSafetyClasses(m_safetyClassList, GetEdition());
    m_safetyClassList.SetCurSel(1);
    FillEndRestraints(m_restraintList);
    m_restraintList.SetCurSel(2);
    FillBarDiameters(m_barDiameterList);
    m_barDiameterList.SetCurSel(9);
    FillConcreteGrades(m_concreteList, GetEdition());
    FillEnvironmentClasses(m_environmentList, GetEdition());
    m_environmentList.SetCurSel(0);  // "Ⅰ"
    if (Is2018()) {
        const codedata::CodeTables& tables = codedata::TablesOf(GetEdition());
        SelectEntry(m_concreteList, tables.defaultConcrete);
        FillRebarGrades(m_steelList, GetEdition());
        SelectEntry(m_steelList, tables.defaultRebar);
    } else {
        m_concreteList.SetCurSel(3);  // C30
    }
    ShowEditionControls();
    if (Is2018()) SetDlgItemText(IDC_CRACK_WIDTH_LABEL, "裂缝宽度 Wcr (mm)");

    m_tooltip.Create(this);
    AddSafetyClassHint(m_tooltip, *this, m_safetyClassList.GetDlgCtrlID(), GetEdition());
    for (const forms::Hint& hint : Hints()) m_tooltip.AddHint(hint.controlId, hint.text);
    m_tooltip.Activate(true);

    ComputeAll();
    CheckSection();
    ShowResults();
    UpdateData(false);
    RaiseMessages();
    return true;
}

bool CCircEccCompDlg::IsCheckMode() const {
    return IsDlgButtonChecked(IDC_MODE_CHECK);
}

void CCircEccCompDlg::ShowEditionControls() {
    const bool of2018 = Is2018();
    for (int id : {IDC_XI_LABEL, IDC_XI}) ShowWindow(id, !of2018);
    for (int id : {IDC_ALPHA_LABEL, IDC_ALPHA, IDC_STEEL_GROUP, IDC_STEEL_LABEL, IDC_STEEL,
                   IDC_CRACK_COVER_LABEL, IDC_CRACK_COVER}) {
        ShowWindow(id, of2018);
    }
}

double CCircEccCompDlg::ZoneParameter() const {
    return Is2018() ? m_design.alpha : m_design.xi;
}

void CCircEccCompDlg::SetZoneParameter(double value) {
    if (Is2018()) {
        m_design.alpha = value;
    } else {
        m_design.xi = value;
    }
}

const forms::Quantity* CCircEccCompDlg::QuantityShownIn(int id) const {
    if (id == IDC_BAR_COUNT && IsCheckMode()) {
        static const forms::Quantity count = EnteredCount(res::circ_ecc::Description(), "n");
        return &count;
    }
    return CDialog::QuantityShownIn(id);
}

bool CCircEccCompDlg::OnCommand(Notification code, int id) {
    return messageMap.Dispatch(*this, code, id);
}

void CCircEccCompDlg::ComputeAll() {
    m_messages.clear();
    // a list's typed text that matches no entry keeps the last value
    const double gamma0 = m_lib.GetGamma0(m_safetyClassList.SelectedKey());
    if (gamma0 > 0) m_design.gamma0 = gamma0;
    if (calc::StepSink* steps = Steps()) {
        // the class as shown, in the language of the steps where it is an entry
        const std::string safetyClass(i18n::Translate(GetDlgItemText(IDC_SAFETY_CLASS)));
        steps->Record(
            {"", "γ_0", "", "", m_design.gamma0, "", "JTG D60-2004 4.1.6",
             gamma0 > 0
                 ? i18n::TranslateFormat("结构重要性系数，按安全等级：{1}", {safetyClass})
                 : i18n::TranslateFormat("结构重要性系数：“{1}”不是所列安全等级，沿用上次的值",
                                         {safetyClass})});
    }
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
    if (Is2018()) {
        const std::string steel = m_steelList.SelectedKey();
        if (!steel.empty()) m_design.steel = steel;
    }
    m_inputsValid = false;
    m_designed = false;
    m_crackChecked = false;
    m_checked = false;

    // inputs for which the section has no design
    if (!(Finite(m_design.r) && m_design.r > 0)) {
        m_messages.push_back(MessageCheck("r", text::kRadius));
    } else if (!(Finite(m_design.as) && m_design.as > 0 && m_design.as < m_design.r)) {
        m_messages.push_back(MessageCheck("as", text::kCover));
    }
    if (!(Finite(m_design.N) && m_design.N > 0)) m_messages.push_back(MessageCheck("N", text::kAxialForce));
    if (!(Finite(m_design.M) && m_design.M >= 0)) m_messages.push_back(MessageCheck("M", text::kMoment));
    if (!(Finite(m_design.l) && m_design.l >= 0)) m_messages.push_back(MessageCheck("l", text::kLength));
    if (Is2018()) {
        const double cover = forms::Atof(m_crackCover);
        if (!(Finite(cover) && cover > 0)) m_messages.push_back(MessageCheck("c", text::kCrackCover));
    }
    if (!m_messages.empty()) {
        m_design.solved = false;
        m_design.hasReinforcement = false;
        m_design.minimumReinforcement = false;
        return;
    }
    m_inputsValid = true;
    // 2018: the least concrete grade of 3.1.2 for the steel chosen
    if (std::optional<calc::Check> grade =
            calc::ConcreteGradeCheck(GetEdition(), m_design.concrete, {m_design.steel})) {
        m_messages.push_back(*grade);
    }

    if (IsCheckMode()) {
        CheckEnteredBars();
        return;
    }
    m_design.Calculate();
    PrepareCrack();
    if (!m_design.solved) {
        m_messages.push_back(m_noDesignReason = Is2018()
                                                    ? MessageCheck("alpha", text::kNoRoot2018)
                                                    : MessageCheck("xi", text::kNoRoot));
        return;
    }
    if (!(Finite(m_design.x) && Finite(m_design.rho) && Finite(m_design.As))) {
        m_design.hasReinforcement = false;
        m_messages.push_back(m_noDesignReason = MessageCheck("xi", text::kNoResult));
        return;
    }
    m_designed = true;
    AddReinforcementChecks();
    CheckBarCount();
    CheckCrack();
}

void CCircEccCompDlg::PrepareCrack() {
    // the crack check's inputs, also for a ratio or a count typed back
    m_crack.As = m_design.As;
    m_crack.as = m_design.as;
    m_crack.Es = m_lib.GetRebarEs(m_design.steel);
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
    // the crack formula of the dialog's edition; 2018 reads the cover c and
    // the bars' surface of the steel chosen
    m_crack.edition = GetEdition();
    m_crack.stress.lib = CMaterialLib(GetEdition());
    if (Is2018()) {
        m_crack.c = forms::Atof(m_crackCover);
        m_crack.SelectBarSurface(m_design.steel);
    }
}

void CCircEccCompDlg::CheckEnteredBars() {
    m_checked = false;
    m_pointCheck = calc::DesignPointCheck{};
    m_design.solved = false;
    m_design.hasReinforcement = false;
    m_design.minimumReinforcement = false;
    // e0, the materials and η; a member without a value of η at e0 = 0 is
    // checked with the limit of η·e0
    m_design.PrepareScan();
    if (!(m_design.d > 0)) {
        m_messages.push_back(MessageCheck("d", text::kBarDiameter));
        return;
    }
    if (m_barCount.empty()) {
        m_messages.push_back(MessageCheck("n", text::kNoBars));
        return;
    }
    const int count = forms::Atoi(m_barCount);
    if (count <= 0) {
        m_messages.push_back(MessageCheck("n", text::kBarCount));
        return;
    }
    m_design.CalcFromBarCount(count);
    const calc::DesignPoint point = calc::DesignPointOf(m_design);
    if (!(Finite(point.N) && Finite(point.M))) {
        m_design.hasReinforcement = false;
        m_messages.push_back(MessageCheck("xi", text::kNoResult));
        return;
    }
    m_pointCheck =
        calc::CheckPoint(calc::CurveOf(m_design), point, calc::CheckTextsOf(m_design), Steps());
    if (m_pointCheck.capacity) {
        SetZoneParameter(m_pointCheck.capacity->x);
        m_design.x = calc::CircZoneHeight(m_design, ZoneParameter(), Steps());
    }
    m_checked = true;
    AddReinforcementChecks();
    PrepareCrack();
    CheckCrack();
}

bool CCircEccCompDlg::HasSection() const {
    if (!m_inputsValid) return false;
    return IsCheckMode() ? m_checked : m_design.hasReinforcement;
}

void CCircEccCompDlg::CheckSection() {
    m_combinationResults.clear();
    if (!m_combinations.Empty()) {
        if (HasSection()) {
            const calc::InteractionCurve curve = calc::CurveOf(m_design);
            m_combinationResults = m_combinations.Check(
                [&](const LoadCombination& row) { return CheckCombination(row, curve); });
        } else {
            m_combinationResults = UncheckedRows(m_combinations, text::kNoSection);
        }
    }
    if (std::optional<calc::Check> line =
            PointCheckLine(m_combinationResults, IsCheckMode() && m_checked, m_pointCheck)) {
        m_messages.insert(m_messages.begin(), *line);
    }
}

CombinationResult CCircEccCompDlg::CheckCombination(const LoadCombination& row,
                                                    const calc::InteractionCurve& curve) const {
    if (!(Finite(row.Nd) && row.Nd > 0)) return UncheckedRow(row, text::kAxialForce);
    if (!(Finite(row.Md) && row.Md >= 0)) return UncheckedRow(row, text::kMoment);
    // The calculator's own η for the row's forces, on a copy that keeps the
    // inputs and the ring shown.
    calc::CCircEccCompDesign design = m_design;
    design.steps = nullptr;
    design.N = row.Nd;
    design.M = row.Md;
    design.PrepareScan();
    const calc::DesignPoint point = calc::DesignPointOf(design);
    if (!(Finite(point.N) && Finite(point.M))) return UncheckedRow(row, text::kNoResult);
    return CheckRow(curve, point, calc::CheckTextsOf(design));
}

void CCircEccCompDlg::CheckBarCount() {
    if (!(m_design.d > 0)) {
        m_messages.push_back(MessageCheck("d", text::kBarDiameter));
    } else if (!m_design.n) {
        m_messages.push_back(MessageCheck("bar_count", text::kNoBarCount));
    }
}

void CCircEccCompDlg::CheckCrack() {
    m_crackChecked = false;
    if (!(Finite(m_crack.Ns) && m_crack.Ns > 0 && Finite(m_crack.Ms) && m_crack.Ms > 0 &&
          Finite(m_crack.Ml) && m_crack.Ml >= 0)) {
        m_messages.push_back(MessageCheck("crack", text::kCrackForces));
        return;
    }
    m_crack.Calculate();
    m_crackChecked = m_crack.HasWidth();
    // 2018: a member of small eccentricity (e0/r ≤ 0.55, e0 = Ms/Ns) needs
    // no crack check; its width is still shown, the limit not applied.
    bool waived = false;
    if (Is2018()) {
        const double e0 = m_crack.Ms / m_crack.Ns;
        waived = calc::CrackWidthWaived(GetEdition(), e0, m_crack.r);
        m_messages.push_back(calc::CircularCrackExemptionCheck(GetEdition(), e0, m_crack.r));
    }
    if (m_crack.check == calc::CrackCheck::NotComputable) {
        m_messages.push_back(MessageCheck("crack", text::kNoCrackWidth));
    } else if (m_crack.check != calc::CrackCheck::Checked) {
        m_messages.push_back(MessageCheck("crack", std::string(i18n::Translate(calc::CrackCheckNote(m_crack.check))),
                                          calc::CheckStatus::NotApplicable));
    } else if (!waived) {
        m_messages.push_back(
            calc::CrackWidthCheck(GetEdition(), m_crack.W, m_environmentList.GetCurSel()));
    }
}

void CCircEccCompDlg::ShowResults(int typedBox) {
    if (IsCheckMode()) {
        // the bar count is the user's; everything else follows from it
        for (forms::CString* text : {&m_xi, &m_alpha, &m_zoneHeight, &m_ratio, &m_area,
                                     &m_crackWidth, &m_capacityN, &m_capacityM,
                                     &m_capacityRatio}) {
            text->clear();
        }
        if (!m_checked) return;
        m_ratio = Shown("rho", m_design.rho);
        m_area = Shown("As", m_design.As);
        if (const std::optional<calc::CapacityPoint>& capacity = m_pointCheck.capacity) {
            if (Is2018()) {
                m_alpha = Shown("alpha", m_design.alpha);
            } else {
                m_xi = Shown("xi", m_design.xi);
            }
            m_zoneHeight = Shown("x", m_design.x);
            m_capacityN = Shown("Nu", capacity->Nu);
            m_capacityM = Shown("Mu", capacity->Mu);
            m_capacityRatio = Shown("ratio", m_pointCheck.ratio);
        }
        if (m_crackChecked) m_crackWidth = Shown("W", m_crack.W);
        return;
    }
    m_capacityN.clear();
    m_capacityM.clear();
    m_capacityRatio.clear();
    // without a root between ξ = 0.2 and 1.5 (2018: α in 0 … 1) nothing is shown
    m_xi.clear();
    m_alpha.clear();
    if (m_designed) {
        if (Is2018()) {
            m_alpha = Shown("alpha", m_design.alpha);
        } else {
            m_xi = Shown("xi", m_design.xi);
        }
        m_zoneHeight = Shown("x", m_design.x);
    } else {
        m_zoneHeight.clear();
    }
    if (m_design.hasReinforcement) {
        m_ratio = Shown("rho", m_design.rho);
        m_area = Shown("As", m_design.As);
        m_barCount = forms::FormatCount(m_design.n);
    } else {
        // the box being typed into keeps the user's text
        if (typedBox != IDC_RATIO) m_ratio.clear();
        if (typedBox != IDC_BAR_COUNT) m_barCount.clear();
        m_area.clear();
    }
    if (m_crackChecked) {
        m_crackWidth = Shown("W", m_crack.W);
    } else {
        m_crackWidth.clear();
    }
}

void CCircEccCompDlg::RaiseMessages() {
    // A text that was a message box is a message still; the checks that
    // are new are lines only.
    for (const calc::Check& check : m_messages) {
        const bool newCheck = check.key == "w_max" || check.key == "bar_min" ||
                              check.key == "crack_exemption" || check.key == "concrete_grade" ||
                              check.key == "rho_max" ||
                              (check.key == "nm" && !IsUncheckedPoint(check)) ||
                              (check.key == "rho_min" && check.text != text::kMinimum);
        ReportCheck(check, !newCheck);
    }
}

void CCircEccCompDlg::AddReinforcementChecks() {
    const calc::Checks checks = m_design.ReinforcementChecks();
    m_messages.insert(m_messages.end(), checks.begin(), checks.end());
}

std::string CCircEccCompDlg::Shown(const char* key, double value) const {
    return forms::FormatQuantity(*GetDescription()->Find(key), value);
}

void CCircEccCompDlg::OnInputChanged() {
    m_lastEntry = Entry::Design;
    UpdateData(true);
    ComputeAll();
    CheckSection();
    ShowResults();
    UpdateData(false);
    RaiseMessages();
}

void CCircEccCompDlg::OnRatioChanged() {
    m_lastEntry = Entry::Ratio;
    UpdateData(true);
    // the value as typed: the box then shows it in its format
    m_typedRatio = forms::Atof(m_ratio);
    TakeTypedRatio(m_typedRatio);
    CheckSection();
    ShowResults(IDC_RATIO);
    UpdateData(false);
    RaiseMessages();
}

void CCircEccCompDlg::OnBarCountChanged() {
    if (IsCheckMode()) {
        // the count entered is an input of the check
        OnInputChanged();
        return;
    }
    m_lastEntry = Entry::BarCount;
    UpdateData(true);
    m_typedBarCount = forms::Atoi(m_barCount);
    TakeTypedBarCount(m_typedBarCount);
    CheckSection();
    ShowResults(IDC_BAR_COUNT);
    UpdateData(false);
    RaiseMessages();
}

void CCircEccCompDlg::OnModeChanged() {
    // The section check starts from the bars shown, designed or typed.
    EnableWindow(IDC_RATIO, !IsCheckMode());
    OnInputChanged();
}

// --- the interaction diagram and the load combinations ------------------------

std::optional<InteractionDiagram> CCircEccCompDlg::Diagram() const {
    if (!InputsAreNumbers() || !HasSection()) return std::nullopt;
    InteractionDiagram diagram;
    diagram.curve = calc::CurveOf(m_design);
    if (!m_combinationResults.empty()) {
        diagram.designPoints = DiagramPoints(m_combinationResults);
    } else {
        // The dialog's own forces, with the η of its design.
        diagram.designPoints.push_back(OwnDesignPoint(
            diagram.curve, calc::DesignPointOf(m_design), calc::CheckTextsOf(m_design)));
    }
    if (m_crackChecked) diagram.crackPoint = CrackLoadPoint(m_crack.Ns, m_crack.Ms);
    char area[64];
    std::snprintf(area, sizeof area, "As = %.5f m²", m_design.As);
    diagram.steelNote = area;
    if (m_design.n) {
        const std::string bars = std::to_string(*m_design.n) + "Φ" +
                                 forms::Format("%d", static_cast<int>(m_design.d));
        diagram.steelNote = i18n::TranslateFormat("{1}（{2}，沿圆周均布）", {area, bars});
    }
    return diagram;
}

const std::vector<LoadCombination>& CCircEccCompDlg::Combinations() const {
    return m_combinations.Get();
}

void CCircEccCompDlg::SetCombinations(std::vector<LoadCombination> rows) {
    m_combinations.Set(std::move(rows));
    if (!IsCreated()) return;
    // As the user's action of editing the table: the computation of the
    // results shown again, with the ratio or count typed back that gave them.
    RunAsUserAction([this] {
        ComputeAll();
        if (m_lastEntry == Entry::Ratio) TakeTypedRatio(m_typedRatio);
        if (m_lastEntry == Entry::BarCount) TakeTypedBarCount(m_typedBarCount);
        CheckSection();
        ShowResults(m_lastEntry == Entry::Ratio      ? IDC_RATIO
                    : m_lastEntry == Entry::BarCount ? IDC_BAR_COUNT
                                                     : 0);
        UpdateData(false);
        RaiseMessages();
    });
}

std::vector<CombinationResult> CCircEccCompDlg::CombinationResults() const {
    return m_combinationResults;
}

void CCircEccCompDlg::TakeTypedRatio(double ratio) {
    // without a section to put the steel in, the reasons of the last
    // computation stand
    if (!m_inputsValid) return;
    StartTypedReinforcement();
    if (Finite(ratio) && ratio > 0) {
        m_design.CalcFromRatio(ratio);
        CheckBarCount();
        TypedReinforcementCrack();
    } else {
        NoTypedReinforcement("rho", text::kRatio);
    }
}

void CCircEccCompDlg::TakeTypedBarCount(int count) {
    if (!m_inputsValid) return;
    StartTypedReinforcement();
    if (!(m_design.d > 0)) {
        NoTypedReinforcement("d", text::kBarDiameter);
    } else if (count > 0) {
        m_design.CalcFromBarCount(count);
        TypedReinforcementCrack();
    } else {
        NoTypedReinforcement("n", text::kBarCount);
    }
}

void CCircEccCompDlg::RunCalculation() {
    // The design comes first in every case: ξ and x are its results. The
    // crack width is recorded once, with the reinforcement shown.
    const bool typedBack = m_lastEntry != Entry::Design;
    if (Steps() == nullptr) return;
    RequiredReinforcementSteps required(*Steps());
    m_design.steps = typedBack ? &required : Steps();
    m_crack.steps = typedBack ? nullptr : Steps();
    ComputeAll();
    m_design.steps = Steps();
    m_crack.steps = Steps();
    if (m_lastEntry == Entry::Ratio) TakeTypedRatio(m_typedRatio);
    if (m_lastEntry == Entry::BarCount) TakeTypedBarCount(m_typedBarCount);
    m_design.steps = nullptr;
    m_crack.steps = nullptr;
}

void CCircEccCompDlg::StartTypedReinforcement() {
    m_messages.clear();
    // ξ and x stay empty for the reason they were
    if (!m_designed) m_messages.push_back(m_noDesignReason);
}

void CCircEccCompDlg::TypedReinforcementCrack() {
    m_design.minimumReinforcement = false;
    AddReinforcementChecks();
    m_crack.rho = m_design.rho;
    m_crack.As = m_design.As;
    CheckCrack();
}

void CCircEccCompDlg::NoTypedReinforcement(const char* key, const char* reason) {
    m_design.hasReinforcement = false;
    m_crackChecked = false;
    m_messages.push_back(MessageCheck(key, reason));
}

}  // namespace dialogs
