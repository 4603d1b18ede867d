#include "dialogs/rect_ecc_dlg.h"

#include <cmath>

#include "calc/compression_checks.h"
#include "calc/crack_exemption.h"
#include "codedata/code_tables.h"
#include "dialogs/section_check_mode.h"
#include "dialogs/standard_lists.h"
#include "forms/conversion.h"
#include "forms/data_exchange.h"
#include "forms/description.h"
#include "res/rect_ecc_description.h"
#include "res/rect_ecc_template.h"

#include "i18n/translate.h"

namespace dialogs {

using namespace res::rect_ecc;
using forms::Notification;

namespace {

constexpr const char* kNoSection = i18n::TextToTranslate("输入未给出截面");
constexpr const char* kNoBars = i18n::TextToTranslate("截面复核须输入受拉钢筋根数和受压钢筋根数");
constexpr char kCoverRefused[] = "保护层厚度c不能为负，未计算裂缝宽度";
constexpr char kWidthWaived[] = "e0/h ≤ 0.55，可不验算裂缝宽度，计算值仅供参考";

}  // namespace


const forms::MessageMap<CRectEccCompDlg> CRectEccCompDlg::messageMap = {
    {Notification::CBN_SELCHANGE, IDC_SAFETY, &CRectEccCompDlg::OnInputChanged},
    {Notification::CBN_SELCHANGE, IDC_RESTRAINT, &CRectEccCompDlg::OnInputChanged},
    {Notification::CBN_SELCHANGE, IDC_CONCRETE, &CRectEccCompDlg::OnInputChanged},
    {Notification::CBN_SELCHANGE, IDC_D, &CRectEccCompDlg::OnInputChanged},
    {Notification::CBN_SELCHANGE, IDC_D_PRIME, &CRectEccCompDlg::OnInputChanged},
    {Notification::CBN_SELCHANGE, IDC_ENV, &CRectEccCompDlg::OnInputChanged},
    {Notification::CBN_SELCHANGE, IDC_STEEL, &CRectEccCompDlg::OnInputChanged},
    {Notification::EN_CHANGE, IDC_COVER, &CRectEccCompDlg::OnInputChanged},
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
    {Notification::BN_CLICKED, IDC_MODE_DESIGN, &CRectEccCompDlg::OnDesignMode},
    {Notification::BN_CLICKED, IDC_MODE_CHECK, &CRectEccCompDlg::OnCheckMode},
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
      m_compCover("0.05"),
      m_barCover("30") {}

const forms::DialogTemplate& CRectEccCompDlg::TemplateOf(codedata::Edition edition) const {
    return res::rect_ecc::Template(edition);
}

const forms::Description* CRectEccCompDlg::DescriptionOf(codedata::Edition edition) const {
    return &res::rect_ecc::Description(edition);
}

bool CRectEccCompDlg::HasEdition2018Inputs() const {
    return GetEdition() == codedata::Edition::jtg2018;
}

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
    if (HasEdition2018Inputs()) {
        forms::DDX_Control(pDX, IDC_STEEL, m_steel);
        forms::DDX_Text(pDX, IDC_COVER, m_barCover);
    }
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
    forms::DDX_Text(pDX, IDC_NU, m_capacityN);
    forms::DDX_Text(pDX, IDC_MU, m_capacityM);
    forms::DDX_Text(pDX, IDC_UTILIZATION, m_capacityRatio);
    forms::DDX_Radio(pDX, IDC_SYMMETRIC, m_reinforcement);
    forms::DDX_Radio(pDX, IDC_RECT, m_section);
    forms::DDX_Radio(pDX, IDC_MODE_DESIGN, m_modeIndex);
}

bool CRectEccCompDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const codedata::Edition edition = GetEdition();
    m_lib = CMaterialLib(edition);
    m_design.library = CMaterialLib(edition);

    FillSafetyClasses(m_safetyClass, edition);
    m_safetyClass.SetCurSel(1);  // "大中桥、重要小桥" (2004), "二级" (2018)
    FillEndRestraints(m_restraint);
    m_restraint.SetCurSel(1);  // "一固一铰"
    FillBarDiameters(m_tensionDiameter);
    FillBarDiameters(m_compDiameter);
    m_tensionDiameter.SetCurSel(7);  // "20"
    m_compDiameter.SetCurSel(6);     // "18"
    FillConcreteGrades(m_concrete, edition);
    FillEnvironmentClasses(m_environment, edition);
    m_environment.SetCurSel(0);  // "Ⅰ"
    if (HasEdition2018Inputs()) {
        // The lists of 2018 begin elsewhere: the defaults by key.
        const codedata::CodeTables& tables = codedata::TablesOf(edition);
        SelectEntry(m_concrete, tables.defaultConcrete);
        FillRebarGrades(m_steel, edition);
        SelectEntry(m_steel, tables.defaultRebar);
    } else {
        m_concrete.SetCurSel(3);  // "C30"
    }

    m_tooltip.Create(this);
    AddSafetyClassHint(m_tooltip, *this, m_safetyClass.GetDlgCtrlID(), GetEdition());
    for (const forms::Hint& hint : Hints(edition)) m_tooltip.AddHint(hint.controlId, hint.text);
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

bool CRectEccCompDlg::IsCheckMode() const {
    return IsDlgButtonChecked(IDC_MODE_CHECK);
}

const forms::Quantity* CRectEccCompDlg::QuantityShownIn(int id) const {
    if ((id == IDC_N_BARS || id == IDC_N_PRIME) && IsCheckMode()) {
        static const forms::Quantity tension = EnteredCount(res::rect_ecc::Description(), "n");
        static const forms::Quantity compression = EnteredCount(res::rect_ecc::Description(), "nc");
        return id == IDC_N_BARS ? &tension : &compression;
    }
    return CDialog::QuantityShownIn(id);
}

void CRectEccCompDlg::Calculate() {
    ReadInputs();
    if (IsCheckMode()) {
        CalculateCheck();
    } else {
        CalculateDesign();
    }
    CheckCombinations();
}

void CRectEccCompDlg::ReadInputs() {
    m_design.gamma0 = m_lib.GetGamma0(m_safetyClass.SelectedKey());
    if (calc::StepSink* steps = Steps()) {
        calc::Step gamma0;
        gamma0.symbol = "γ_0";
        gamma0.value = m_design.gamma0;
        gamma0.clause = "JTG D60-2004 4.1.6";
        gamma0.note = i18n::TranslateFormat("结构重要性系数，按{1}", {m_safetyClass.SelectedText()});
        steps->Record(gamma0);
    }
    if (auto code = EndRestraintCode(m_restraint.SelectedKey())) m_design.restraint = *code;
    m_design.concreteName = m_concrete.SelectedKey();
    // The 2004 form designs with HRB335 alone.
    m_design.steelName = HasEdition2018Inputs() ? m_steel.SelectedKey() : std::string("HRB335");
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
}

void CRectEccCompDlg::CalculateDesign() {
    if (m_givenCompBars) m_design.GiveCompressionBars(*m_givenCompBars);

    m_design.Calculate();
    // The typed count applies to this one computation only.
    m_design.given = 2;
    if (m_design.hasResult) {
        if (m_typedTensionBars) m_design.SetTensionBars(*m_typedTensionBars);
        CheckCrack();
    }
}

void CRectEccCompDlg::CalculateCheck() {
    m_checked = false;
    m_checkProblem.clear();
    m_pointCheck = calc::DesignPointCheck{};
    if (!m_design.PrepareSection()) {
        m_checkProblem = m_design.message;
        return;
    }
    if (m_compBars.empty() || m_tensionBars.empty()) {
        m_checkProblem = i18n::Translate(kNoBars);
        return;
    }
    const int compBars = forms::Atoi(m_compBars);
    const int tensionBars = forms::Atoi(m_tensionBars);
    if (compBars < 0 || tensionBars < 0) {
        m_checkProblem = i18n::Translate(kMsgNegativeCount);
        return;
    }
    const calc::CheckTexts texts = calc::CheckTextsOf(m_design);
    m_design.nPrime = compBars;
    m_design.n = tensionBars;
    m_design.AsPrime =
        calc::BarsArea(compBars, m_design.dPrime, "Asc", "A′_s", "n′", "d′", texts.clause, Steps());
    m_design.As =
        calc::BarsArea(tensionBars, m_design.d, "As", "A_s", "n", "d", texts.clause, Steps());
    m_pointCheck = calc::CheckPoint(calc::CurveOf(m_design), calc::DesignPointOf(m_design), texts,
                                    Steps());
    if (m_pointCheck.capacity) {
        m_design.x = m_pointCheck.capacity->x;
        m_design.type = calc::EccentricityAtCapacity(m_design, m_design.x, texts.clause, Steps());
    }
    m_checked = true;
    CheckCrack();
}

bool CRectEccCompDlg::HasSection() const {
    return IsCheckMode() ? m_checked : m_design.hasResult;
}

void CRectEccCompDlg::CheckCombinations() {
    m_combinationResults.clear();
    if (m_combinations.Empty()) return;
    if (!HasSection()) {
        m_combinationResults = UncheckedRows(m_combinations, kNoSection);
        return;
    }
    const calc::InteractionCurve curve = calc::CurveOf(m_design);
    m_combinationResults = m_combinations.Check(
        [&](const LoadCombination& row) { return CheckCombination(row, curve); });
}

CombinationResult CRectEccCompDlg::CheckCombination(const LoadCombination& row,
                                                    const calc::InteractionCurve& curve) const {
    // The calculator's own η for the row's forces, on a copy that keeps the
    // inputs and the steel shown.
    calc::CRectEccCompDesign design = m_design;
    design.steps = nullptr;
    design.N = row.Nd;
    design.M = row.Md;
    if (!design.PrepareSection()) return UncheckedRow(row, design.message);
    return CheckRow(curve, calc::DesignPointOf(design), calc::CheckTextsOf(design));
}

std::optional<calc::Check> CRectEccCompDlg::PointCheckLine() const {
    return dialogs::PointCheckLine(m_combinationResults, IsCheckMode() && m_checked, m_pointCheck);
}

calc::Checks CRectEccCompDlg::SectionCheckLines() const {
    calc::Checks checks;
    if (std::optional<calc::Check> point = PointCheckLine()) checks.push_back(*point);
    for (calc::Check check : m_design.CodeChecks()) {
        if (check.key == "xi_b") {
            // The zone at the capacity tells the kind of the member; it
            // limits nothing of a check.
            if (!m_pointCheck.capacity) continue;
            // Bars chosen for a design at the balanced zone lie close to ξb.
            check.decimals = 4;
            if (m_design.type == 0) {
                check.status = calc::CheckStatus::NotApplicable;
                check.text = i18n::Translate("规范未给出此混凝土与钢筋组合的ξb，不判别大小偏心");
            } else {
                check.status = m_design.type == 2 ? calc::CheckStatus::Ok
                                                  : calc::CheckStatus::NotApplicable;
                check.text = m_design.type == 2 ? i18n::Translate("ξ ≤ ξb，大偏心受压")
                                                : i18n::Translate("ξ > ξb，小偏心受压");
            }
        }
        checks.push_back(check);
    }
    AppendCrackChecks(checks);
    return checks;
}

void CRectEccCompDlg::ReportCalculation() {
    if (IsCheckMode()) {
        if (!m_checked) {
            const char* key = m_design.hasResult ? "bar_count_input" : "input";
            ReportCheck(MessageCheck(key, m_checkProblem), true);
            return;
        }
        for (const calc::Check& check : SectionCheckLines()) {
            // A line that says why a box stays empty is a message too.
            const bool noType = check.key == "xi_b" && m_design.type == 0;
            ReportCheck(check, IsUncheckedPoint(check) || noType);
        }
        ShowCrackNotice(Host(), m_crack);
        return;
    }
    const bool crackChecked = m_design.hasResult;
    calc::Checks checks = m_design.checks;
    if (std::optional<calc::Check> point = PointCheckLine()) checks.insert(checks.begin(), *point);
    if (crackChecked) AppendCrackChecks(checks);
    // The notices of the design, or why there is no design, and the notice
    // of the crack check: one message, each its own line among the checks.
    std::string notice = m_design.message;
    const std::string crackNote =
        !crackChecked    ? std::string()
        : m_coverRefused ? std::string(i18n::Translate(kCoverRefused))
                         : std::string(i18n::Translate(calc::CrackCheckNote(m_crack.check)));
    if (!crackNote.empty()) {
        if (!notice.empty()) notice += i18n::Translate("；");
        notice += crackNote;
    }
    for (const calc::Check& check : checks) ReportCheck(check, IsUncheckedPoint(check));
    ShowDesignNotice(Host(), notice, m_design.hasResult,
                     m_design.messageIsWarning || (!crackNote.empty() && !m_crack.HasWidth()));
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
    m_coverRefused = false;
    if (HasEdition2018Inputs()) {
        m_crack.c = forms::Atof(m_barCover);
        if (!(m_crack.c >= 0)) {
            // No width from a cover below zero: the line says why.
            m_coverRefused = true;
            m_crack.W = 0;
            m_crack.check = calc::CrackCheck::NotComputable;
            return;
        }
    }
    m_crack.Calculate();
}

void CRectEccCompDlg::AppendCrackChecks(calc::Checks& checks) const {
    if (m_coverRefused) {
        checks.push_back(MessageCheck("input_c", kCoverRefused));
        return;
    }
    calc::Checks crack = calc::CrackChecks(m_crack, m_environment.GetCurSel());
    if (GetEdition() == codedata::Edition::jtg2018 && m_crack.Ns > 0 &&
        std::isfinite(m_crack.Ms)) {
        // e0/h ≤ 0.55 of the short-term forces waives the width; it is
        // still computed and shown, its limit no longer a verdict.
        const double e0 = m_crack.Ms / m_crack.Ns;
        checks.push_back(calc::CrackExemptionCheck(GetEdition(), e0, m_design.h));
        if (calc::CrackWidthWaived(GetEdition(), e0, m_design.h)) {
            for (calc::Check& check : crack) {
                if (check.key != "w_max") continue;
                check.status = calc::CheckStatus::NotApplicable;
                check.text = i18n::Translate(kWidthWaived);
            }
        }
    }
    checks.insert(checks.end(), crack.begin(), crack.end());
}

std::string CRectEccCompDlg::Shown(const char* key, double value) const {
    return forms::FormatQuantity(*GetDescription()->Find(key), value);
}

void CRectEccCompDlg::ShowResults() {
    if (IsCheckMode()) {
        // The bar counts are the user's; everything else follows from them.
        for (forms::CString* text : {&m_x, &m_type, &m_compArea, &m_tensionArea, &m_crackWidth,
                                     &m_capacityN, &m_capacityM, &m_capacityRatio}) {
            text->clear();
        }
        if (!m_checked) return;
        m_compArea = Shown("Asc", m_design.AsPrime);
        m_tensionArea = Shown("As", m_design.As);
        if (const std::optional<calc::CapacityPoint>& capacity = m_pointCheck.capacity) {
            m_x = Shown("x", capacity->x);
            if (m_design.type != 0) m_type = i18n::Translate(calc::CRectEccCompDesign::TypeText(m_design.type));
            m_capacityN = Shown("Nu", capacity->Nu);
            m_capacityM = Shown("Mu", capacity->Mu);
            m_capacityRatio = Shown("ratio", m_pointCheck.ratio);
        }
        m_crackWidth = m_crack.HasWidth() ? Shown("W", m_crack.W) : std::string();
        return;
    }
    m_capacityN.clear();
    m_capacityM.clear();
    m_capacityRatio.clear();
    if (!m_design.hasResult) {
        for (forms::CString* text : {&m_x, &m_type, &m_compArea, &m_compBars, &m_tensionArea,
                                     &m_tensionBars, &m_crackWidth}) {
            text->clear();
        }
        return;
    }
    m_x = Shown("x", m_design.x);
    m_type = i18n::Translate(calc::CRectEccCompDesign::TypeText(m_design.type));
    m_compArea = Shown("Asc", m_design.AsPrime);
    m_compBars = forms::FormatCount(m_design.nPrime);
    m_tensionArea = Shown("As", m_design.As);
    m_tensionBars = forms::FormatCount(m_design.n);
    // A crack check that could not be made shows no width (its notice says why).
    m_crackWidth = m_crack.HasWidth() ? Shown("W", m_crack.W) : std::string();
}

void CRectEccCompDlg::ReportNegativeCount() {
    ReportCheck(MessageCheck("bar_count_input", std::string(i18n::Translate(kMsgNegativeCount))), true);
}

void CRectEccCompDlg::OnInputChanged() {
    UpdateData(true);
    ComputeAll();
    ShowResults();
    UpdateData(false);
}

void CRectEccCompDlg::OnCompBarCountChanged() {
    UpdateData(true);
    if (IsCheckMode()) {
        ComputeAll();
        ShowResults();
        UpdateData(false);
        return;
    }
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
    if (IsCheckMode()) {
        ComputeAll();
        ShowResults();
        UpdateData(false);
        return;
    }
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
    if (!m_coverRefused) m_crack.Calculate();
    CheckCombinations();
    ReportTypedTensionBars();
    ShowResults();
    UpdateData(false);
}

void CRectEccCompDlg::ReportTypedTensionBars() {
    // The checks of the steel now shown, then those of the crack.
    calc::Checks checks = m_design.CodeChecks();
    if (std::optional<calc::Check> point = PointCheckLine()) checks.insert(checks.begin(), *point);
    AppendCrackChecks(checks);
    for (const calc::Check& check : checks) {
        // The crack's notice is a message as before.
        ReportCheck(check, check.key == "crack" || IsUncheckedPoint(check));
    }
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
    ShowArrangement();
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
    ShowArrangement();
    ComputeAll();
    ShowResults();
    UpdateData(false);
}

void CRectEccCompDlg::ShowArrangement() {
    const bool design = !IsCheckMode();
    m_symmetricButton.EnableWindow(design && m_sectionShape == 1);
    EnableWindow(IDC_ASYMMETRIC, design);
}

void CRectEccCompDlg::OnDesignMode() {
    UpdateData(true);
    ShowArrangement();
    ComputeAll();
    ShowResults();
    UpdateData(false);
}

void CRectEccCompDlg::OnCheckMode() {
    // The bars shown, designed or typed, are the first ones checked.
    UpdateData(true);
    ShowArrangement();
    ComputeAll();
    ShowResults();
    UpdateData(false);
}

// --- the interaction diagram and the load combinations ------------------------

std::optional<InteractionDiagram> CRectEccCompDlg::Diagram() const {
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
    if (m_crack.HasWidth()) diagram.crackPoint = CrackLoadPoint(m_crack.Ns, m_crack.Ms);
    diagram.steelNote = i18n::TranslateFormat(
        "{1}，{2}", {SteelText("As", m_design.As, m_design.n, m_design.d),
                    SteelText("A′s", m_design.AsPrime, m_design.nPrime, m_design.dPrime)});
    return diagram;
}

const std::vector<LoadCombination>& CRectEccCompDlg::Combinations() const {
    return m_combinations.Get();
}

void CRectEccCompDlg::SetCombinations(std::vector<LoadCombination> rows) {
    m_combinations.Set(std::move(rows));
    if (!IsCreated()) return;
    // As the user's action of editing the table: the computation of the
    // results shown again (with the bars typed back that gave them), and
    // its lines as the action that gave them raised them.
    RunAsUserAction([this] {
        Calculate();
        if (m_typedTensionBars && !IsCheckMode() && m_design.hasResult) {
            ReportTypedTensionBars();
        } else {
            ReportCalculation();
        }
        ShowResults();
        UpdateData(false);
    });
}

std::vector<CombinationResult> CRectEccCompDlg::CombinationResults() const {
    return m_combinationResults;
}

}  // namespace dialogs
