#include "dialogs/shear_dlg.h"

#include "calc/code_threshold.h"
#include "calc/grade_checks.h"
#include "calc/step_record.h"
#include "codedata/code_tables.h"
#include "codedata/tables.h"
#include "dialogs/safety_class_step.h"
#include "dialogs/standard_lists.h"
#include "forms/conversion.h"
#include "forms/data_exchange.h"
#include "forms/description.h"
#include "res/shear_description.h"
#include "res/shear_template.h"

#include "i18n/translate.h"

namespace dialogs {

using namespace res::shear;
using forms::Notification;

namespace {

// A refusal of the dialog's own about its inputs (no rule of the code, no number).
calc::Check InputCheck(const char* key, const char* text) {
    calc::Check check;
    check.key = key;
    check.status = calc::CheckStatus::Fail;
    check.text = i18n::Translate(text);
    return check;
}

calc::Check WithText(calc::Check check, const char* text) {
    check.text = i18n::Translate(text);
    return check;
}

// The safety class a list of the 2018 edition opens with: 二级.
constexpr const char kDefaultSafetyClass[] = "class2";

// The text in the interface's language with its one placeholder {1} filled by what.
std::string Filled(const char* text, const std::string& what) {
    return i18n::TranslateFormat(text, {what});
}

}  // namespace

const forms::MessageMap<CShearDlg> CShearDlg::messageMap = {
    {Notification::CBN_SELCHANGE, IDC_SAFETY_CLASS, &CShearDlg::OnInputChanged},
    {Notification::CBN_SELCHANGE, IDC_CONCRETE, &CShearDlg::OnInputChanged},
    {Notification::CBN_SELCHANGE, IDC_STIRRUP_STEEL, &CShearDlg::OnInputChanged},
    {Notification::CBN_SELCHANGE, IDC_MAIN_STEEL, &CShearDlg::OnInputChanged},
    {Notification::CBN_SELCHANGE, IDC_STIRRUP_DIAMETER, &CShearDlg::OnInputChanged},
    {Notification::CBN_SELCHANGE, IDC_MAIN_DIAMETER, &CShearDlg::OnInputChanged},
    {Notification::EN_CHANGE, IDC_SHEAR, &CShearDlg::OnInputChanged},
    {Notification::EN_CHANGE, IDC_LEGS, &CShearDlg::OnInputChanged},
    {Notification::EN_CHANGE, IDC_BEND_ANGLE, &CShearDlg::OnInputChanged},
    {Notification::EN_CHANGE, IDC_WIDTH, &CShearDlg::OnInputChanged},
    {Notification::EN_CHANGE, IDC_HEIGHT, &CShearDlg::OnInputChanged},
    {Notification::EN_CHANGE, IDC_STEEL_DEPTH, &CShearDlg::OnInputChanged},
    {Notification::EN_CHANGE, IDC_LONG_BARS, &CShearDlg::OnInputChanged},
    {Notification::EN_CHANGE, IDC_SHARE, &CShearDlg::OnChangeShare},
    {Notification::EN_CHANGE, IDC_SPACING, &CShearDlg::OnChangeSpacing},
    {Notification::BN_CLICKED, IDC_RECTANGULAR, &CShearDlg::OnClickRectangular},
    {Notification::BN_CLICKED, IDC_AT_SUPPORT, &CShearDlg::OnClickAtSupport},
};

CShearDlg::CShearDlg(forms::DialogHost* host)
    : CDialog(res::shear::Template(), host, &res::shear::Description()),
      m_shear("1100"),
      m_share("60"),
      m_legs("2"),
      m_bendAngle("45"),
      // The spacing and the bar count that the defaults give.
      m_spacing("191"),
      m_width("500"),
      m_height("1800"),
      m_steelDepth("50"),
      m_longBars("5"),
      m_bentBars("12") {}

void CShearDlg::DoDataExchange(forms::CDataExchange* pDX) {
    forms::DDX_Control(pDX, IDC_SAFETY_CLASS, m_safetyClass);
    forms::DDX_Control(pDX, IDC_CONCRETE, m_concrete);
    forms::DDX_Control(pDX, IDC_STIRRUP_STEEL, m_stirrupSteel);
    forms::DDX_Control(pDX, IDC_MAIN_STEEL, m_mainSteel);
    forms::DDX_Control(pDX, IDC_STIRRUP_DIAMETER, m_stirrupDiameter);
    forms::DDX_Control(pDX, IDC_MAIN_DIAMETER, m_mainDiameter);
    forms::DDX_Text(pDX, IDC_SHEAR, m_shear);
    forms::DDX_Text(pDX, IDC_SHARE, m_share);
    forms::DDX_Text(pDX, IDC_LEGS, m_legs);
    forms::DDX_Text(pDX, IDC_BEND_ANGLE, m_bendAngle);
    forms::DDX_Text(pDX, IDC_SPACING, m_spacing);
    forms::DDX_Text(pDX, IDC_WIDTH, m_width);
    forms::DDX_Text(pDX, IDC_HEIGHT, m_height);
    forms::DDX_Text(pDX, IDC_STEEL_DEPTH, m_steelDepth);
    forms::DDX_Text(pDX, IDC_LONG_BARS, m_longBars);
    forms::DDX_Text(pDX, IDC_BENT_BARS, m_bentBars);
    forms::DDX_Check(pDX, IDC_RECTANGULAR, m_rectangular);
    forms::DDX_Check(pDX, IDC_AT_SUPPORT, m_atSupport);
}

bool CShearDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const codedata::Edition edition = GetEdition();
    m_lib = CMaterialLib(edition);

    FillSafetyClasses(m_safetyClass, edition);
    FillConcreteGrades(m_concrete, edition);
    FillRebarGrades(m_stirrupSteel, edition);
    FillRebarGrades(m_mainSteel, edition);
    if (edition == codedata::Edition::jtg2004) {
        m_safetyClass.SetCurSel(1);   // "大中桥、重要小桥"
        m_concrete.SetCurSel(3);      // "C30"
        m_stirrupSteel.SetCurSel(0);  // "R235"
        m_mainSteel.SetCurSel(1);     // "HRB335"
    } else {
        // The lists of the other edition hold other entries: their
        // defaults go by key.
        const codedata::CodeTables& tables = codedata::TablesOf(edition);
        SelectEntry(m_safetyClass, kDefaultSafetyClass);
        SelectEntry(m_concrete, tables.defaultConcrete);
        SelectEntry(m_stirrupSteel, tables.defaultStirrup);
        SelectEntry(m_mainSteel, tables.defaultRebar);
    }
    FillBarDiameters(m_stirrupDiameter);
    FillBarDiameters(m_mainDiameter);
    m_stirrupDiameter.SetCurSel(1);  // "8"
    m_mainDiameter.SetCurSel(6);     // "18"

    m_tooltip.Create(this);
    AddSafetyClassHint(m_tooltip, *this, m_safetyClass.GetDlgCtrlID(), GetEdition());
    m_tooltip.AddHint(IDC_SHARE_LABEL, kHintShare);
    m_tooltip.AddHint(IDC_WIDTH_LABEL, kHintWidth);
    m_tooltip.AddHint(IDC_LONG_BARS_LABEL, kHintLongBars);
    m_tooltip.AddHint(IDC_RECTANGULAR, kHintRectangular);
    m_tooltip.AddHint(IDC_AT_SUPPORT, kHintAtSupport);
    m_tooltip.Activate(true);
    // The dialog opens with the results of its defaults and their checks
    // (the boxes already hold the results of the defaults).
    ComputeAll(kShareGiven);
    return true;
}

bool CShearDlg::OnCommand(Notification code, int id) {
    return messageMap.Dispatch(*this, code, id);
}

void CShearDlg::OnInputChanged() {
    UpdateData(true);
    ComputeAll(kShareGiven);
}

void CShearDlg::OnChangeShare() {
    UpdateData(true);
    m_shareHeld = false;  // the user gives the share again
    if (!ComputeAll(kShareGiven)) GotoDlgCtrl(IDC_SHARE);
}

void CShearDlg::OnChangeSpacing() {
    UpdateData(true);
    ComputeAll(kSpacingGiven);
}

void CShearDlg::OnClickRectangular() {
    // Only the stored state of the box flips; the other inputs are not read.
    m_rectangular = m_rectangular ? 0 : 1;
    ComputeAll(kShareGiven);
}

void CShearDlg::OnClickAtSupport() {
    m_atSupport = m_atSupport ? 0 : 1;
    ComputeAll(kShareGiven);
}

void CShearDlg::ClearResults(int mode) {
    if (mode == kShareGiven) {
        m_spacing.clear();
    } else {
        ClearShare();
    }
    m_bentBars.clear();
    UpdateData(false);
}

void CShearDlg::ClearShare() {
    if (!m_share.empty()) {
        m_heldShare = m_share;
        m_shareHeld = true;
    }
    m_share.clear();
}

void CShearDlg::RunCalculation() {
    // Every result comes from the inputs shown (the members hold them after
    // each computation), in the mode of the last computation.
    m_design.steps = Steps();
    ComputeAll(m_lastMode);
    m_design.steps = nullptr;
}

void CShearDlg::RecordTableValues(const std::string& stirrupSteel, const std::string& concrete) {
    calc::StepSink* steps = Steps();
    if (!steps) return;
    const calc::CShearDesign& s = m_design;
    const bool edition2018 = GetEdition() == codedata::Edition::jtg2018;
    const char* factorClause = "JTG D62-2004 5.2.7";
    steps->Record(SafetyClassStep(m_safetyClass, s.gamma0));
    // The cube strength defines the grade: 2018 3.1.1 (3.1.2 there states
    // the least grades).
    steps->Record(calc::TableStep("", "f_{cu,k}", s.fcuk, "MPa",
                                  edition2018 ? "JTG 3362-2018 3.1.1" : "JTG D62-2004 3.1.2",
                                  i18n::TranslateFormat("{1}：立方体抗压强度标准值", {concrete})));
    steps->Record(calc::TableStep("", "f_{td}", s.ftd, "MPa", "JTG D62-2004 3.1.4", concrete));
    // Stirrups take f_sd up to the cap of the edition (2018: 330 MPa, note 1
    // of table 3.2.3-1).
    const double fsdOfSteel = m_lib.GetRebarFsd(stirrupSteel);
    steps->Record(calc::TableStep(
        "", "f_{sv}", s.fsv, "MPa", "JTG D62-2004 3.2.3",
        s.fsv < fsdOfSteel
            ? i18n::TranslateFormat("{1} 箍筋：f_{sd} = {2} MPa > {3} MPa，取 {3} MPa",
                                    {stirrupSteel, calc::Num(fsdOfSteel), calc::Num(s.fsv)})
            : i18n::TranslateFormat("{1} 箍筋", {stirrupSteel})));
    steps->Record(
        calc::TableStep("", "f_{sd}", s.fsd, "MPa", "JTG D62-2004 3.2.3",
                        i18n::TranslateFormat("{1} 弯起钢筋", {m_mainSteel.SelectedKey()})));
    steps->Record(calc::TableStep("", "α_1", s.alpha1, "", factorClause,
                                  m_atSupport ? "连续梁和悬臂梁近中间支点（异号弯矩）取 0.9"
                                              : "简支梁和连续梁近边支点取 1.0"));
    steps->Record(calc::TableStep("", "α_2", s.alpha2, "", factorClause, "钢筋混凝土构件取 1.0"));
    steps->Record(calc::TableStep("", "α_3", s.alpha3, "", factorClause,
                                  m_rectangular ? "矩形截面取 1.0" : "具有受压翼缘的截面取 1.1"));
}

bool CShearDlg::ComputeAll(int mode) {
    m_lastMode = mode;
    calc::CShearDesign& s = m_design;
    s.as = forms::Atof(m_steelDepth);
    s.theta = forms::Atof(m_bendAngle);
    s.nl = forms::Atoi(m_longBars);
    s.alpha1 = m_atSupport ? 0.9 : 1.0;
    s.alpha3 = m_rectangular ? 1.0 : 1.1;

    const std::string stirrupSteel = m_stirrupSteel.SelectedKey();
    const std::string concrete = m_concrete.SelectedKey();
    s.edition = GetEdition();
    s.fsv = m_lib.GetRebarFsdCapped(stirrupSteel);
    s.fsd = m_lib.GetRebarFsd(m_mainSteel.SelectedKey());
    s.dsv = forms::Atoi(m_stirrupDiameter.SelectedText());
    s.d = forms::Atoi(m_mainDiameter.SelectedText());
    s.gamma0 = m_lib.GetGamma0(m_safetyClass.SelectedKey());
    s.fcd = m_lib.GetConcreteFcd(concrete);
    s.ftd = m_lib.GetConcreteFtd(concrete);
    s.fcuk = m_lib.GetConcreteGrade(concrete);
    RecordTableValues(stirrupSteel, concrete);
    // 2018 3.1.2: the least concrete grade with the stirrups and the main
    // bars selected (the 2004 edition checks none).
    if (const auto grade = calc::ConcreteGradeCheck(GetEdition(), concrete,
                                                    {stirrupSteel, m_mainSteel.SelectedKey()})) {
        ReportCheck(*grade);
    }

    s.b = forms::Atof(m_width);
    s.h = forms::Atof(m_height);
    s.nsv = forms::Atoi(m_legs);
    if (mode == kShareGiven) {
        // After detailing alone the share box is empty; the share given
        // before stands until the user gives another.
        if (m_shareHeld && m_share.empty()) m_share = m_heldShare;
        s.xis = forms::Atof(m_share);
        // The code's minimum share, checked for every computation that
        // takes it, not only when its own box changes.
        const calc::Check share = s.ShareCheck();
        if (share.status == calc::CheckStatus::Fail) {
            if (calc::StepSink* steps = Steps()) {
                steps->Record(calc::NoteStep(
                    "",
                    i18n::TranslateFormat(
                        "ξ_s = {1}% < 60%：混凝土和箍筋承担的剪力不得少于60%，不计算",
                        {calc::Num(s.xis)}),
                    share.clause));
            }
            ReportCheck(WithText(share, kMsgShareTooLow), true);
            ClearResults(mode);
            return false;
        }
    } else {
        s.sv = forms::Atof(m_spacing);
    }
    s.Vd = forms::Atof(m_shear);

    m_lib.SelectRebar(stirrupSteel);
    const std::string stirrupName = m_lib.m_rebar.name;
    const bool plainStirrups = stirrupName == "R235";
    const double leastRatio = LeastStirrupRatio(stirrupName);
    if (s.NeedsOnlyDetailing()) {
        ReportCheck(WithText(s.SectionLowerCheck(), kMsgDetailingOnly), true);
        // The spacing of the least ratio, unless the user gave one.
        if (mode == kShareGiven) {
            if (GetEdition() == codedata::Edition::jtg2004) {
                // The 2004 note names the grades the table's value stands for.
                s.CalcDetailingSpacing(leastRatio, plainStirrups ? i18n::TextToTranslate("R235 箍筋")
                                                                 : i18n::TextToTranslate("HRB335 及以上箍筋"));
            } else {
                s.CalcDetailingSpacing(leastRatio,
                                       i18n::TranslateFormat("{1} 箍筋", {stirrupName}));
            }
            m_spacing = Shown("sv", s.sv);
        }
        s.nb = 0;
        if (calc::StepSink* steps = Steps()) {
            steps->Record(calc::TableStep("nb", "n_b", 0, "", "JTG D62-2004 5.2.10",
                                          "仅按构造配置箍筋，不设弯起钢筋"));
        }
        // The spacing shown is the minimum's only when it was computed here.
        ReportStirrupChecks(leastRatio, mode == kShareGiven);
        // No share is designed: concrete alone carries the shear.
        ClearShare();
        m_bentBars = forms::FormatCount(s.nb);
        UpdateData(false);
        return true;
    }
    const calc::Check upper = s.SectionUpperCheck();
    if (upper.status == calc::CheckStatus::Fail) {
        ReportCheck(WithText(upper, kMsgEnlargeSection), true);
        ReportCheck(WithText(upper, GetEdition() == codedata::Edition::jtg2018
                                        ? kMsgSectionTooSmall2018
                                        : kMsgSectionTooSmall),
                    true);
        ClearResults(mode);
        return true;
    }
    if (mode == kSpacingGiven && !(s.sv > 0)) {
        if (calc::StepSink* steps = Steps())
            steps->Record(calc::NoteStep("", kMsgSpacingNotPositive));
        ReportCheck(InputCheck("sv_positive", kMsgSpacingNotPositive), true);
        ClearResults(mode);
        return true;
    }
    ReportCheck(WithText(upper, kCheckUpperHolds));
    ReportCheck(WithText(s.SectionLowerCheck(), kCheckStirrupsByCalculation));

    if (mode == kShareGiven) s.CalcStirrupSpacing();
    s.SplitShear(mode);
    if (mode == kShareGiven) {
        m_spacing = Shown("sv", s.sv);
        ReportCheck(WithText(s.ShareCheck(), kCheckShareHolds));
    } else {
        m_share = Shown("xi", s.xis);
        m_shareHeld = false;
        const calc::Check share = s.ShareCheck();
        if (share.status == calc::CheckStatus::Fail) {
            // The spacing is too wide for the code's minimum share.
            if (calc::StepSink* steps = Steps()) {
                steps->Record(calc::NoteStep(
                    "",
                    i18n::TranslateFormat("ξ_s = {1}% < 60%：箍筋间距过大，不计算弯起钢筋",
                                          {calc::Num(s.xis)}),
                    share.clause));
            }
            ReportCheck(WithText(share, kMsgShareTooLow), true);
            ReportStirrupChecks(leastRatio, false);
            m_bentBars.clear();
            UpdateData(false);
            return true;
        }
        ReportCheck(WithText(share, kCheckShareHolds));
    }
    s.CalcBentBars();
    // Bent-up bars need a bend between 0 and 90 degrees; without bars to
    // bend the angle does not matter.
    if (s.Asb != 0 && !(calc::Exceeds(s.theta, 0) && calc::AtMost(s.theta, 90))) {
        ReportCheck(InputCheck("bend_angle", kMsgAngleOutOfRange), true);
        s.nb.reset();
        if (calc::StepSink* steps = Steps())
            steps->Record(calc::NoteStep("nb", kMsgAngleOutOfRange));
    }
    ReportStirrupChecks(leastRatio, false);
    m_bentBars = forms::FormatCount(s.nb);
    UpdateData(false);
    return true;
}

double CShearDlg::LeastStirrupRatio(const std::string& stirrupSteel) const {
    // The value of the steel in the edition's table (2004 9.3.13, 2018 9.3.12).
    return m_lib.GetStirrupRhoMin(stirrupSteel);
}

void CShearDlg::ReportStirrupChecks(double leastRatio, bool byDetailing) {
    const calc::CShearDesign& s = m_design;
    calc::Check ratio = s.StirrupRatioCheck(leastRatio, byDetailing);
    switch (ratio.status) {
        case calc::CheckStatus::Ok: ratio.text = i18n::Translate(kCheckRhoSvHolds); break;
        case calc::CheckStatus::Fail:
            ratio.text = Filled(kCheckRhoSvBelow, Shown("sv", s.MinimumRatioSpacing(leastRatio)) +
                                                      " " + GetDescription()->Find("sv")->unit);
            break;
        default: ratio.text = i18n::Translate(kCheckRhoSvByDetailing); break;
    }
    ReportCheck(ratio);
    calc::Check spacing = s.StirrupSpacingCheck();
    spacing.text = i18n::Translate(spacing.status == calc::CheckStatus::Ok ? kCheckSpacingHolds
                                                                           : kCheckSpacingExceeds);
    ReportCheck(spacing);
}

std::string CShearDlg::Shown(const char* key, double value) const {
    return forms::FormatQuantity(*GetDescription()->Find(key), value);
}

}  // namespace dialogs
