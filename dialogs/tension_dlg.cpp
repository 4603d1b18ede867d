#include "dialogs/tension_dlg.h"

#include <cmath>

#include "dialogs/section_check_mode.h"
#include "dialogs/standard_lists.h"
#include "forms/conversion.h"
#include "forms/data_exchange.h"
#include "calc/crack_limit.h"
#include "calc/grade_checks.h"
#include "codedata/code_tables.h"
#include "res/tension_description.h"
#include "res/tension_template.h"

#include "i18n/translate.h"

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
    {Notification::CBN_SELCHANGE, IDC_STEEL, &CRectTensionDlg::OnInputChanged},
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
    {Notification::EN_CHANGE, IDC_CRACK_COVER, &CRectTensionDlg::OnInputChanged},
    {Notification::EN_CHANGE, IDC_COMP_BAR_COUNT, &CRectTensionDlg::OnCompBarCountChanged},
    {Notification::EN_CHANGE, IDC_TENSION_BAR_COUNT, &CRectTensionDlg::OnTensionBarCountChanged},
    {Notification::BN_CLICKED, IDC_MODE_DESIGN, &CRectTensionDlg::OnModeChanged},
    {Notification::BN_CLICKED, IDC_MODE_CHECK, &CRectTensionDlg::OnModeChanged},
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
      m_compCover("0.05"),
      m_crackCover("30") {}

const forms::DialogTemplate& CRectTensionDlg::TemplateOf(codedata::Edition edition) const {
    // The 2018 dialog has the steel list and the cover c of its crack width.
    return edition == codedata::Edition::jtg2018 ? res::tension::Template2018()
                                                 : res::tension::Template();
}

const forms::Description* CRectTensionDlg::DescriptionOf(codedata::Edition edition) const {
    return edition == codedata::Edition::jtg2018 ? &res::tension::Description2018()
                                                 : &res::tension::Description();
}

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
    if (HasSteelChoice()) {
        forms::DDX_Control(pDX, IDC_STEEL, m_steelList);
        forms::DDX_Text(pDX, IDC_CRACK_COVER, m_crackCover);
    }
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
    forms::DDX_Text(pDX, IDC_NU, m_capacityN);
    forms::DDX_Text(pDX, IDC_MU, m_capacityM);
    forms::DDX_Text(pDX, IDC_UTILIZATION, m_capacityRatio);
    forms::DDX_Radio(pDX, IDC_AXIAL, m_kindIndex);
    forms::DDX_Radio(pDX, IDC_SYMMETRIC, m_arrangementIndex);
    forms::DDX_Radio(pDX, IDC_MODE_DESIGN, m_modeIndex);
}

bool CRectTensionDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_lib = CMaterialLib(GetEdition());
    m_design.library = CMaterialLib(GetEdition());
    FillSafetyClasses(m_safetyClassList, GetEdition());
    if (GetEdition() == codedata::Edition::jtg2018) {
        // The 2018 classes name no bridges in the list: the label's hint does.
        m_tooltip.Create(this);
        AddSafetyClassHint(m_tooltip, *this, m_safetyClassList.GetDlgCtrlID(), GetEdition());
        m_tooltip.Activate(true);
    }
    FillEndRestraints(m_restraintList);
    m_restraintList.SetCurSel(1);
    FillConcreteGrades(m_concreteList, GetEdition());
    if (HasSteelChoice()) {
        // The lists of the edition open at its defaults, by key.
        const codedata::CodeTables& tables = codedata::TablesOf(GetEdition());
        SelectEntry(m_safetyClassList, "class2");
        SelectEntry(m_concreteList, tables.defaultConcrete);
        FillRebarGrades(m_steelList, GetEdition());
        SelectEntry(m_steelList, tables.defaultRebar);
    } else {
        m_safetyClassList.SetCurSel(1);
        m_concreteList.SetCurSel(3);
    }
    FillBarDiameters(m_tensionDiameterList);
    FillBarDiameters(m_compDiameterList);
    m_tensionDiameterList.SetCurSel(7);
    m_compDiameterList.SetCurSel(6);
    FillEnvironmentClasses(m_environmentList, GetEdition());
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
    // The tension bar count is an input of the section check only; in the
    // design its box has no handler, as before.
    if (code == Notification::EN_CHANGE && id == IDC_TENSION_BAR_COUNT && !IsCheckMode()) {
        return false;
    }
    return messageMap.Dispatch(*this, code, id);
}

bool CRectTensionDlg::HasSteelChoice() const {
    return GetEdition() == codedata::Edition::jtg2018;
}

bool CRectTensionDlg::IsCheckMode() const {
    return IsDlgButtonChecked(IDC_MODE_CHECK);
}

const forms::Quantity* CRectTensionDlg::QuantityShownIn(int id) const {
    if ((id == IDC_TENSION_BAR_COUNT || id == IDC_COMP_BAR_COUNT) && IsCheckMode()) {
        static const forms::Quantity tension = EnteredCount(res::tension::Description(), "nt");
        static const forms::Quantity compression = EnteredCount(res::tension::Description(), "nc");
        return id == IDC_TENSION_BAR_COUNT ? &tension : &compression;
    }
    return CDialog::QuantityShownIn(id);
}

void CRectTensionDlg::ShowArrangement() {
    const bool design = !IsCheckMode();
    m_symmetricButton.EnableWindow(design);
    m_asymmetricButton.EnableWindow(design && m_design.kind != CTensionDesign::kAxial);
}

void CRectTensionDlg::EnableMoment(bool enable) {
    m_momentEdit.EnableWindow(enable);
    m_momentLabel.EnableWindow(enable);
}

void CRectTensionDlg::OnAxial() {
    m_design.kind = CTensionDesign::kAxial;
    UpdateData(true);
    ShowArrangement();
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
    ShowArrangement();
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
    if (IsCheckMode()) {
        OnInputChanged();  // a count of the bars entered
        return;
    }
    UpdateData(true);
    // a count that differs from the computed one gives A's for this computation
    const int typed = forms::Atoi(m_compBarCount);
    const bool given = !m_design.nc || *m_design.nc != typed;
    ComputeAll(given ? std::optional<int>(typed) : std::nullopt);
    FormatResults();
    UpdateData(false);
}

void CRectTensionDlg::OnTensionBarCountChanged() {
    OnInputChanged();  // a count of the bars entered (the handler runs in the check only)
}

void CRectTensionDlg::OnModeChanged() {
    // The section check starts from the bars shown, designed or typed.
    UpdateData(true);
    ShowArrangement();
    ComputeAll();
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
        gamma0.note = i18n::TranslateFormat("结构重要性系数，按{1}", {SafetyClassInStepLanguage()});
        steps->Record(gamma0);
    }
    // end restraint by its text; another text keeps the code
    if (auto code = EndRestraintCode(m_restraintList.SelectedKey())) m_design.restraint = *code;
    m_design.concrete = m_concreteList.SelectedKey();
    // The 2004 dialog keeps the design's HRB335.
    if (HasSteelChoice()) m_design.steel = m_steelList.SelectedKey();
    m_design.dt = forms::Atoi(m_tensionDiameterList.SelectedText());
    m_design.dc = forms::Atoi(m_compDiameterList.SelectedText());
    m_design.b = forms::Atof(m_width);
    m_design.h = forms::Atof(m_height);
    m_design.L = forms::Atof(m_length);
    m_design.Nd = forms::Atof(m_axialForce);
    m_design.Md = forms::Atof(m_moment);
    m_design.as = forms::Atof(m_tensionCover);
    m_design.asc = forms::Atof(m_compCover);
    if (IsCheckMode()) {
        CalculateCheck();
        CheckCombinations();
        return;
    }
    // A count typed back gives A's for this one computation.
    m_design.givenAsc = m_givenCompBars ? CTensionDesign::kAscGiven : CTensionDesign::kAscDesigned;
    if (m_givenCompBars) m_design.SetCompBarCount(*m_givenCompBars);
    m_design.Design();
    m_design.givenAsc = CTensionDesign::kAscDesigned;
    if (m_design.hasResult) CheckCrack(m_design.As);
    CheckCombinations();
}

std::string CRectTensionDlg::SafetyClassInStepLanguage() const {
    // The entry's text as the edition's table writes it, in the language the
    // steps are recorded in (a report may be in another language than the
    // dialog); the text shown where the table has no such key.
    const std::string key = m_safetyClassList.SelectedKey();
    for (const codedata::SafetyClass& safetyClass : codedata::TablesOf(GetEdition()).safetyClasses) {
        if (key == safetyClass.key) return std::string(i18n::Translate(safetyClass.text));
    }
    return m_safetyClassList.SelectedText();
}

void CRectTensionDlg::CalculateCheck() {
    m_checked = false;
    m_checkProblem.clear();
    m_pointCheck = calc::DesignPointCheck{};
    if (!m_design.PrepareSection()) {
        m_checkProblem = m_design.message;
        return;
    }
    if (m_compBarCount.empty() || m_tensionBarCount.empty()) {
        m_checkProblem = i18n::Translate(kNoBars);
        return;
    }
    const int compBars = forms::Atoi(m_compBarCount);
    const int tensionBars = forms::Atoi(m_tensionBarCount);
    if (compBars < 0 || tensionBars < 0) {
        m_checkProblem = i18n::Translate(kNegativeBars);
        return;
    }
    const calc::CheckTexts texts = calc::CheckTextsOf(m_design);
    m_design.nc = compBars;
    m_design.nt = tensionBars;
    m_design.Asc =
        calc::BarsArea(compBars, m_design.dc, "A's", "A′_s", "n′", "d′", texts.clause, Steps());
    m_design.As =
        calc::BarsArea(tensionBars, m_design.dt, "As", "A_s", "n", "d", texts.clause, Steps());
    m_pointCheck = calc::CheckPoint(calc::CurveOf(m_design, false), calc::DesignPointOf(m_design),
                                    texts, Steps());
    if (m_pointCheck.capacity) m_design.x = m_pointCheck.capacity->x;
    m_checked = true;
    // Axial tension is carried by all the steel, as its crack check counts it.
    CheckCrack(m_design.kind == CTensionDesign::kAxial ? m_design.As + m_design.Asc : m_design.As);
}

bool CRectTensionDlg::HasSection() const {
    return IsCheckMode() ? m_checked : m_design.hasResult;
}

calc::RectSteel CRectTensionDlg::ShownSteel() const {
    return calc::SteelOf(m_design, !IsCheckMode() && m_design.kind == CTensionDesign::kAxial);
}

void CRectTensionDlg::CheckCombinations() {
    m_combinationResults.clear();
    if (m_combinations.Empty()) return;
    if (!HasSection()) {
        m_combinationResults = UncheckedRows(m_combinations, kNoSection);
        return;
    }
    const calc::InteractionCurve curve = calc::RectInteractionCurve(
        calc::SectionOf(m_design), ShownSteel(), calc::MaterialsOf(m_design), calc::kNoValue);
    m_combinationResults = m_combinations.Check(
        [&](const LoadCombination& row) { return CheckCombination(row, curve); });
}

CombinationResult CRectTensionDlg::CheckCombination(const LoadCombination& row,
                                                    const calc::InteractionCurve& curve) const {
    // The row's forces on a copy that keeps the inputs and the steel shown.
    CTensionDesign design = m_design;
    design.steps = nullptr;
    design.Nd = row.Nd;
    design.Md = row.Md;
    if (!design.PrepareSection()) return UncheckedRow(row, design.message);
    // Nu as the dialog's 组合轴力: the tension carried. A row of another
    // kind whose steel takes another f_sd (the 2018 cap of axial and
    // small-eccentricity tension) is checked against the curve of its f_sd.
    if (design.fsd != m_design.fsd) {
        const calc::InteractionCurve own = calc::RectInteractionCurve(
            calc::SectionOf(design), ShownSteel(), calc::MaterialsOf(design), calc::kNoValue);
        return CheckRow(own, calc::DesignPointOf(design), calc::CheckTextsOf(design));
    }
    return CheckRow(curve, calc::DesignPointOf(design), calc::CheckTextsOf(design));
}

std::optional<calc::Check> CRectTensionDlg::PointCheckLine() const {
    return dialogs::PointCheckLine(m_combinationResults, IsCheckMode() && m_checked, m_pointCheck);
}

void CRectTensionDlg::ReportChecks() {
    if (IsCheckMode()) {
        if (!m_checked) {
            const char* key = m_design.hasResult ? "bar_count_input" : "input";
            ReportCheck(MessageCheck(key, m_checkProblem), true);
            return;
        }
        calc::Checks checks;
        if (std::optional<calc::Check> point = PointCheckLine()) checks.push_back(*point);
        if (std::optional<calc::Check> grade = GradeCheck()) checks.push_back(*grade);
        if (m_design.kind != CTensionDesign::kAxial) checks.push_back(m_design.CompSteelCheck());
        // Axial tension: all the steel, as the design counts it.
        CTensionDesign steel = m_design;
        if (steel.kind == CTensionDesign::kAxial) steel.As += steel.Asc;
        checks.push_back(steel.TensionSteelCheck());
        if (std::optional<calc::Check> cover = CoverCheck()) checks.push_back(*cover);
        checks.push_back(calc::CrackWidthCheck(Crack(), m_environmentList.GetCurSel()));
        for (const calc::Check& check : checks) ReportCheck(check, IsUncheckedPoint(check));
        ShowCrackNotice(Host(), Crack());
        return;
    }
    // The notices of the design, or why there is no design, and the notice
    // of the crack check, in one message; each is its own check line.
    calc::Checks checks = m_design.checks;
    if (m_design.hasResult) {
        if (std::optional<calc::Check> grade = GradeCheck()) checks.insert(checks.begin(), *grade);
    }
    if (std::optional<calc::Check> point = PointCheckLine()) checks.insert(checks.begin(), *point);
    if (m_design.hasResult) {
        if (std::optional<calc::Check> cover = CoverCheck()) checks.push_back(*cover);
        checks.push_back(calc::CrackWidthCheck(Crack(), m_environmentList.GetCurSel()));
    }
    std::string notice = m_design.message;
    const std::string crackNote =
        m_design.hasResult ? std::string(i18n::Translate(calc::CrackCheckNote(Crack().check)))
                           : std::string();
    if (!crackNote.empty()) {
        if (!notice.empty()) notice += i18n::Translate(kNoticeSeparator);
        notice += crackNote;
    }
    for (const calc::Check& check : checks) ReportCheck(check, IsUncheckedPoint(check));
    ShowDesignNotice(Host(), notice, m_design.hasResult,
                     m_design.messageIsWarning || (!crackNote.empty() && !Crack().HasWidth()));
}

std::optional<calc::Check> CRectTensionDlg::GradeCheck() const {
    return calc::ConcreteGradeCheck(GetEdition(), m_design.concrete, {m_design.steel});
}

std::optional<calc::Check> CRectTensionDlg::CoverCheck() const {
    if (!HasSteelChoice() || forms::Atof(m_crackCover) > 0) return std::nullopt;
    calc::Check check = MessageCheck("crack_cover", kNoCover);
    check.clause = "JTG 3362-2018 6.4.3";
    return check;
}

const calc::CCrackWidthCalc& CRectTensionDlg::Crack() const {
    if (m_design.kind == CTensionDesign::kAxial) return m_axialCrack;
    return m_eccCrack;
}

void CRectTensionDlg::CheckCrack(double As) {
    // crack check under the short-term combination, by member kind, in the
    // dialog's edition, with the modulus and the bar surface of the steel
    const double Es = m_lib.GetRebarEs(m_design.steel);
    // c is a term of the 2018 formula only; the 2004 dialog leaves it at 30.
    // A cover that is no thickness leaves the formula without a width.
    const double cover = CoverCheck() ? std::nan("") : forms::Atof(m_crackCover);
    if (m_design.kind == CTensionDesign::kAxial) {
        m_axialCrack.edition = GetEdition();
        m_axialCrack.c = cover;
        m_axialCrack.SelectBarSurface(m_design.steel);
        m_axialCrack.Es = Es;
        m_axialCrack.d = m_design.dt;
        m_axialCrack.As = As;
        m_axialCrack.h = m_design.h;
        m_axialCrack.Ns = forms::Atof(m_shortAxialForce);
        m_axialCrack.Nl = forms::Atof(m_longAxialForce);
        m_axialCrack.bRho = m_design.b;
        m_axialCrack.Calculate();
    } else {
        m_eccCrack.edition = GetEdition();
        m_eccCrack.c = cover;
        m_eccCrack.SelectBarSurface(m_design.steel);
        m_eccCrack.As = As;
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
    if (IsCheckMode()) {
        // The bar counts are the user's; everything else follows from them.
        for (forms::CString* text : {&m_zoneHeight, &m_eccentricityType, &m_compArea,
                                     &m_tensionArea, &m_crackWidth, &m_capacityN, &m_capacityM,
                                     &m_capacityRatio}) {
            text->clear();
        }
        if (!m_checked) return;
        m_compArea = FormatResult("A's", m_design.Asc);
        m_tensionArea = FormatResult("As", m_design.As);
        if (m_design.type == CTensionDesign::kSmallEccentricity) {
            m_eccentricityType = i18n::Translate(kSmallEccentricityText);
        } else if (m_design.type == CTensionDesign::kLargeEccentricity) {
            m_eccentricityType = i18n::Translate(kLargeEccentricityText);
        }
        if (const std::optional<calc::CapacityPoint>& capacity = m_pointCheck.capacity) {
            m_zoneHeight = FormatResult("x", capacity->x);
            m_capacityN = FormatResult("Nu", -capacity->Nu);
            m_capacityM = FormatResult("Mu", capacity->Mu);
            m_capacityRatio = FormatResult("ratio", m_pointCheck.ratio);
        }
        m_crackWidth = Crack().HasWidth() ? FormatResult("W", Crack().W) : std::string();
        return;
    }
    m_capacityN.clear();
    m_capacityM.clear();
    m_capacityRatio.clear();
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
            m_eccentricityType = i18n::Translate(kSmallEccentricityText);
            break;
        case CTensionDesign::kLargeEccentricity:
            m_eccentricityType = i18n::Translate(kLargeEccentricityText);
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

namespace dialogs {

// --- the interaction diagram and the load combinations ------------------------

std::optional<InteractionDiagram> CRectTensionDlg::Diagram() const {
    if (!InputsAreNumbers() || !HasSection()) return std::nullopt;
    InteractionDiagram diagram;
    const calc::RectSteel steel = ShownSteel();
    diagram.curve = calc::RectInteractionCurve(calc::SectionOf(m_design), steel,
                                               calc::MaterialsOf(m_design), calc::kNoValue);
    if (!m_combinationResults.empty()) {
        diagram.designPoints = DiagramPoints(m_combinationResults);
    } else {
        diagram.designPoints.push_back(OwnDesignPoint(
            diagram.curve, calc::DesignPointOf(m_design), calc::CheckTextsOf(m_design)));
    }
    if (Crack().HasWidth()) {
        // The short-term tension, and its moment in eccentric tension.
        diagram.crackPoint = m_design.kind == CTensionDesign::kAxial
                                 ? CrackLoadPoint(-m_axialCrack.Ns, 0)
                                 : CrackLoadPoint(-m_eccCrack.Ns, m_eccCrack.Ms);
    }
    const bool designedAxial = !IsCheckMode() && m_design.kind == CTensionDesign::kAxial;
    diagram.steelNote =
        designedAxial
            ? i18n::TranslateFormat("{1}（两侧各半）",
                                    {SteelText("As", m_design.As, m_design.nt, m_design.dt)})
            : i18n::TranslateFormat("{1}，{2}",
                                    {SteelText("As", steel.As, m_design.nt, m_design.dt),
                                     SteelText("A′s", steel.AsPrime, m_design.nc, m_design.dc)});
    return diagram;
}

const std::vector<LoadCombination>& CRectTensionDlg::Combinations() const {
    return m_combinations.Get();
}

void CRectTensionDlg::SetCombinations(std::vector<LoadCombination> rows) {
    m_combinations.Set(std::move(rows));
    if (!IsCreated()) return;
    // As the user's action of editing the table: the computation of the
    // results shown again (with the compression bars typed back that gave
    // them), and its lines.
    RunAsUserAction([this] {
        Calculate();
        ReportChecks();
        FormatResults();
        UpdateData(false);
    });
}

std::vector<CombinationResult> CRectTensionDlg::CombinationResults() const {
    return m_combinationResults;
}

}  // namespace dialogs
