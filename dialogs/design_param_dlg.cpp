#include "dialogs/design_param_dlg.h"

#include "calc/step_record.h"
#include "codedata/code_tables.h"
#include "dialogs/standard_lists.h"
#include "forms/conversion.h"
#include "forms/data_exchange.h"
#include "i18n/translate.h"
#include "report/markup.h"
#include "res/design_param_description.h"
#include "res/design_param_template.h"

namespace dialogs {

using namespace res::design_param;
using forms::Notification;

const forms::MessageMap<CDesignParamDlg> CDesignParamDlg::messageMap = {
    {Notification::BN_CLICKED, IDC_RADIO_CONCRETE, &CDesignParamDlg::OnRadioConcrete},
    {Notification::BN_CLICKED, IDC_RADIO_STEEL, &CDesignParamDlg::OnRadioSteel},
    {Notification::BN_CLICKED, IDC_RADIO_XIB, &CDesignParamDlg::OnRadioXib},
    {Notification::CBN_SELCHANGE, IDC_CONCRETE, &CDesignParamDlg::OnSelchangeConcrete},
    {Notification::CBN_SELCHANGE, IDC_STEEL, &CDesignParamDlg::OnSelchangeSteel},
    {Notification::CBN_SELCHANGE, IDC_STRENGTH, &CDesignParamDlg::OnSelchangeStrength},
};

CDesignParamDlg::CDesignParamDlg(forms::DialogHost* host)
    : CDialog(res::design_param::Template(), host, &res::design_param::Description()) {}

void CDesignParamDlg::DoDataExchange(forms::CDataExchange* pDX) {
    forms::DDX_Control(pDX, IDC_STRENGTH, m_cbStrength);
    forms::DDX_Control(pDX, IDC_STEEL, m_cbSteel);
    forms::DDX_Control(pDX, IDC_CONCRETE, m_cbConcrete);
    forms::DDX_Radio(pDX, IDC_RADIO_CONCRETE, m_nKind);
    forms::DDX_Text(pDX, IDC_MODULUS, m_strModulus);
    forms::DDX_Text(pDX, IDC_SHEAR_MODULUS, m_strShearModulus);
    forms::DDX_Text(pDX, IDC_TENSILE_STD, m_strTensileStd);
    forms::DDX_Text(pDX, IDC_TENSILE_DESIGN, m_strTensileDesign);
    forms::DDX_Text(pDX, IDC_COMPRESS_STD, m_strCompressStd);
    forms::DDX_Text(pDX, IDC_COMPRESS_DESIGN, m_strCompressDesign);
}

bool CDesignParamDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_lib = CMaterialLib(GetEdition());
    FillConcreteGrades(m_cbConcrete, GetEdition());
    m_cbConcrete.SetCurSel(0);
    FillSteelKinds(m_cbSteel, GetEdition());
    m_cbSteel.SetCurSel(0);
    if (GetEdition() == codedata::Edition::jtg2018) {
        // The grades a 2018 design starts from; the 2004 query keeps its
        // first entries (C15, R235).
        SelectEntry(m_cbConcrete, m_lib.Tables().defaultConcrete);
        SelectEntry(m_cbSteel, m_lib.Tables().defaultRebar);
    }
    FillStrengths(kInitialStrengthTendon);
    // Concrete mode: only the concrete list can be changed; the strength
    // list waits under edit 1085 for a prestressing steel.
    m_cbSteel.EnableWindow(false);
    m_cbStrength.ShowWindow(false);
    m_nMode = kConcrete;
    ShowConcrete();
    UpdateData(false);
    return true;
}

bool CDesignParamDlg::OnCommand(Notification code, int id) {
    return messageMap.Dispatch(*this, code, id);
}

void CDesignParamDlg::EnableLabels(std::initializer_list<int> ids, bool enable) {
    for (int id : ids) EnableWindow(id, enable);
}

void CDesignParamDlg::OnRadioConcrete() {
    UpdateData(true);
    m_cbSteel.EnableWindow(false);
    m_cbStrength.ShowWindow(false);
    m_cbConcrete.EnableWindow(true);
    EnableLabels({IDC_LABEL_TENSILE_STD, IDC_LABEL_COMPRESS_STD, IDC_LABEL_TENSILE_DESIGN,
                  IDC_LABEL_COMPRESS_DESIGN, IDC_LABEL_MODULUS, IDC_LABEL_SHEAR_MODULUS},
                 true);
    SetDlgItemText(IDC_LABEL_COMPRESS_STD, LabelOf("fck"));
    ShowConcrete();
    m_nMode = kConcrete;
    UpdateData(false);
}

void CDesignParamDlg::OnRadioSteel() {
    UpdateData(true);
    m_cbSteel.EnableWindow(true);
    m_cbConcrete.EnableWindow(false);
    EnableLabels({IDC_LABEL_TENSILE_STD, IDC_LABEL_TENSILE_DESIGN, IDC_LABEL_COMPRESS_DESIGN,
                  IDC_LABEL_MODULUS},
                 true);
    EnableLabels({IDC_LABEL_COMPRESS_STD, IDC_LABEL_SHEAR_MODULUS}, false);
    SetDlgItemText(IDC_LABEL_COMPRESS_STD, LabelOf("fck"));
    ShowSteel();
    m_nMode = kSteel;
    UpdateData(false);
}

void CDesignParamDlg::OnRadioXib() {
    UpdateData(true);
    m_cbSteel.EnableWindow(true);
    m_cbStrength.ShowWindow(false);
    m_cbConcrete.EnableWindow(true);
    EnableLabels({IDC_LABEL_TENSILE_STD, IDC_LABEL_TENSILE_DESIGN, IDC_LABEL_COMPRESS_DESIGN,
                  IDC_LABEL_MODULUS, IDC_LABEL_SHEAR_MODULUS},
                 false);
    EnableWindow(IDC_LABEL_COMPRESS_STD, true);
    SetDlgItemText(IDC_LABEL_COMPRESS_STD, LabelOf("xib"));
    ShowXib();
    m_nMode = kXib;
    UpdateData(false);
}

void CDesignParamDlg::OnSelchangeConcrete() {
    UpdateData(true);
    if (m_nMode == kConcrete) {
        ShowConcrete();
    } else {
        ShowXib();
    }
    UpdateData(false);
}

void CDesignParamDlg::OnSelchangeSteel() {
    UpdateData(true);
    if (m_nMode == kSteel) {
        ShowSteel();
    } else {
        ShowXib();
    }
    UpdateData(false);
}

void CDesignParamDlg::OnSelchangeStrength() {
    UpdateData(true);
    ShowTendonFpd();
    UpdateData(false);
}

void CDesignParamDlg::RunCalculation() {
    switch (m_nMode) {
        case kConcrete:
            ShowConcrete();
            break;
        case kXib:
            ShowXib();
            break;
        default:
            if (!TendonChosen()) {
                ShowRebar(m_cbSteel.SelectedKey());
            } else {
                // Not ShowSteel: it fills the strength list again and
                // chooses its first entry.
                ShowTendon(m_cbSteel.SelectedKey());
                if (m_cbStrength.GetCurSel() >= 0) ShowTendonFpd();
            }
            break;
    }
}

void CDesignParamDlg::ShowConcrete() {
    const std::string grade = m_cbConcrete.SelectedKey();
    ShowWindow(IDC_TENSILE_STD, true);
    m_strTensileStd = LookUp(IDC_TENSILE_STD, "ftk", m_lib.GetConcreteFtk(grade), grade);
    m_strTensileDesign = LookUp(IDC_TENSILE_DESIGN, "ftd", m_lib.GetConcreteFtd(grade), grade);
    m_strCompressStd = LookUp(IDC_COMPRESS_STD, "fck", m_lib.GetConcreteFck(grade), grade);
    m_strCompressDesign = LookUp(IDC_COMPRESS_DESIGN, "fcd", m_lib.GetConcreteFcd(grade), grade);
    m_strModulus = LookUp(IDC_MODULUS, "Ec", m_lib.GetConcreteEc(grade), grade);
    m_strShearModulus = LookUp(IDC_SHEAR_MODULUS, "Gc", m_lib.GetConcreteGc(grade), grade);
}

bool CDesignParamDlg::TendonChosen() const {
    // The list holds the edition's reinforcing steels, then its tendons.
    return m_cbSteel.IsBound() &&
           m_cbSteel.GetCurSel() >= static_cast<int>(m_lib.Tables().rebar.size());
}

void CDesignParamDlg::ShowSteel() {
    const std::string steel = m_cbSteel.SelectedKey();
    if (!TendonChosen()) {
        ShowRebar(steel);
        return;
    }
    ShowTendon(steel);
    FillStrengths(steel);
    if (m_cbStrength.GetCurSel() >= 0) ShowTendonFpd();
}

void CDesignParamDlg::ShowRebar(const std::string& steel) {
    m_cbStrength.ShowWindow(false);
    ShowWindow(IDC_TENSILE_STD, true);
    m_strTensileStd = LookUp(IDC_TENSILE_STD, "fsk", m_lib.GetRebarFsk(steel), steel);
    m_strTensileDesign = LookUp(IDC_TENSILE_DESIGN, "fsd", m_lib.GetRebarFsd(steel), steel);
    m_strCompressStd.clear();
    m_strCompressDesign = LookUp(IDC_COMPRESS_DESIGN, "f'sd", m_lib.GetRebarFsdc(steel), steel);
    m_strModulus = LookUp(IDC_MODULUS, "Es", m_lib.GetRebarEs(steel), steel);
    m_strShearModulus.clear();
}

void CDesignParamDlg::ShowTendon(const std::string& steel) {
    // The strength list takes the place of edit 1085, which keeps its text.
    const std::string name = m_cbSteel.SelectedText();
    m_cbStrength.ShowWindow(true);
    ShowWindow(IDC_TENSILE_STD, false);
    m_strTensileDesign.clear();
    m_strCompressStd.clear();
    m_strCompressDesign = LookUp(IDC_COMPRESS_DESIGN, "f'pd", m_lib.GetTendonFpdc(steel), name);
    m_strModulus = LookUp(IDC_MODULUS, "Ep", m_lib.GetTendonEp(steel), name);
    m_strShearModulus.clear();
}

void CDesignParamDlg::ShowTendonFpd() {
    const std::string strength = m_cbStrength.SelectedText();
    // The steel's name in the language of the steps, whatever the dialog's.
    m_strTensileDesign = LookUp(
        IDC_TENSILE_DESIGN, "fpd", m_lib.GetTendonFpd(forms::Atoi(strength)),
        i18n::TranslateFormat("{1}，f_{pk} = {2} MPa",
                              {i18n::Translate(m_cbSteel.SelectedText()), strength}));
}

void CDesignParamDlg::ShowXib() {
    const std::string grade = m_cbConcrete.SelectedKey();
    const std::string steel = m_cbSteel.SelectedKey();
    ShowWindow(IDC_TENSILE_STD, true);
    m_cbStrength.ShowWindow(false);
    const double xib = m_lib.GetXib(steel, grade);
    const std::string pair =
        i18n::TranslateFormat("{1}、{2}", {grade, i18n::Translate(m_cbSteel.SelectedText())});
    m_strCompressStd =
        LookUp(IDC_COMPRESS_STD, "xib", xib,
               xib > 0 ? pair : i18n::TranslateFormat("{1}：规范未给出 ξ_b", {pair}));
    m_strTensileStd.clear();
    m_strTensileDesign.clear();
    m_strCompressDesign.clear();
    m_strModulus.clear();
    m_strShearModulus.clear();
}

const forms::Quantity* CDesignParamDlg::QuantityShownIn(int id) const {
    // Each value box shows a material value that depends on the mode (and,
    // for steel, on whether the chosen steel is a tendon); an emptied box
    // shows none.
    struct Shown {
        int id;
        const char* concrete;
        const char* rebar;
        const char* tendon;
        const char* xib;
    };
    static const Shown kShown[] = {
        {IDC_COMPRESS_STD, "fck", nullptr, nullptr, "xib"},
        {IDC_TENSILE_STD, "ftk", "fsk", nullptr, nullptr},
        {IDC_COMPRESS_DESIGN, "fcd", "f'sd", "f'pd", nullptr},
        {IDC_TENSILE_DESIGN, "ftd", "fsd", "fpd", nullptr},
        {IDC_MODULUS, "Ec", "Es", "Ep", nullptr},
        {IDC_SHEAR_MODULUS, "Gc", nullptr, nullptr, nullptr},
    };
    for (const Shown& shown : kShown) {
        if (shown.id != id) continue;
        const bool tendon = TendonChosen();
        const char* key = m_nMode == kConcrete ? shown.concrete
                          : m_nMode == kXib    ? shown.xib
                          : tendon             ? shown.tendon
                                               : shown.rebar;
        return key != nullptr && !GetDlgItemText(id).empty() ? GetDescription()->Find(key) : nullptr;
    }
    return CDialog::QuantityShownIn(id);
}

std::string CDesignParamDlg::Show(const char* key, double value) const {
    return forms::FormatQuantity(*GetDescription()->Find(key), value);
}

std::string CDesignParamDlg::LookUp(int box, const char* key, double value,
                                    const std::string& what) const {
    if (calc::StepSink* steps = Steps()) {
        // The step has the key of the box, which shows a quantity of each mode.
        const forms::Quantity& quantity = *GetDescription()->Find(key);
        steps->Record(calc::TableStep(State(box)->control->key,
                                      report::SymbolMarkup(quantity.symbol), value, quantity.unit,
                                      quantity.clause, what));
    }
    return Show(key, value);
}

std::string CDesignParamDlg::LabelOf(const char* key) const {
    return GetDescription()->Find(key)->label;
}

void CDesignParamDlg::FillStrengths(const std::string& tendon) {
    m_cbStrength.ResetContent();
    const TendonStrengths* list = StrengthsOf(GetEdition(), tendon);
    if (list == nullptr) return;
    for (int i = 0; i < list->count; ++i) {
        m_cbStrength.AddString(list->entries[static_cast<size_t>(i)]);
    }
    m_cbStrength.SetCurSel(0);
}

}  // namespace dialogs
