#include "dialogs/tbeam_dlg.h"

#include "forms/conversion.h"
#include "forms/data_exchange.h"
#include "res/tbeam_description.h"
#include "res/tbeam_template.h"

namespace dialogs {

using namespace res::tbeam;
using forms::Notification;

const forms::MessageMap<CTBeamFlangeDlg> CTBeamFlangeDlg::messageMap = {
    {Notification::EN_CHANGE, IDC_L, &CTBeamFlangeDlg::OnChangeL},
    {Notification::EN_CHANGE, IDC_D, &CTBeamFlangeDlg::OnChangeD},
    {Notification::EN_CHANGE, IDC_B, &CTBeamFlangeDlg::OnChangeB},
    {Notification::EN_CHANGE, IDC_BH, &CTBeamFlangeDlg::OnChangeBh},
    {Notification::EN_CHANGE, IDC_HF, &CTBeamFlangeDlg::OnChangeHf},
    {Notification::EN_CHANGE, IDC_HH, &CTBeamFlangeDlg::OnChangeHh},
    {Notification::EN_CHANGE, IDC_W, &CTBeamFlangeDlg::OnChangeW},
    {Notification::BN_CLICKED, IDC_SIMPLE, &CTBeamFlangeDlg::OnSimple},
    {Notification::BN_CLICKED, IDC_CONTINUOUS, &CTBeamFlangeDlg::OnContinuous},
    {Notification::BN_CLICKED, IDC_INNER_SPAN, &CTBeamFlangeDlg::OnInnerSpan},
    {Notification::BN_CLICKED, IDC_END_SPAN, &CTBeamFlangeDlg::OnEndSpan},
    {Notification::BN_CLICKED, IDC_OVER_SUPPORT, &CTBeamFlangeDlg::OnOverSupport},
    {Notification::BN_CLICKED, IDC_INNER, &CTBeamFlangeDlg::OnInner},
    {Notification::BN_CLICKED, IDC_OUTER, &CTBeamFlangeDlg::OnOuter},
};

CTBeamFlangeDlg::CTBeamFlangeDlg(forms::DialogHost* host)
    : CDialog(res::tbeam::Template(), host, &res::tbeam::Description()),
      m_l("16.0"),
      m_d("2.8"),
      m_b("0.25"),
      m_bh("0.45"),
      m_hf("0.15"),
      m_hh("0.35"),
      m_w("1.25"),
      m_result1("5.33"),
      m_result2("2.80"),
      m_result3("2.95"),
      m_final("2.80") {}

void CTBeamFlangeDlg::DoDataExchange(forms::CDataExchange* pDX) {
    forms::DDX_Control(pDX, IDC_W, m_editW);
    forms::DDX_Control(pDX, IDC_L, m_editL);
    forms::DDX_Control(pDX, IDC_HH, m_editHh);
    forms::DDX_Control(pDX, IDC_HF, m_editHf);
    forms::DDX_Control(pDX, IDC_D, m_editD);
    forms::DDX_Control(pDX, IDC_BH, m_editBh);
    forms::DDX_Control(pDX, IDC_B, m_editB);
    forms::DDX_Text(pDX, IDC_L, m_l);
    forms::DDX_Text(pDX, IDC_D, m_d);
    forms::DDX_Text(pDX, IDC_B, m_b);
    forms::DDX_Text(pDX, IDC_BH, m_bh);
    forms::DDX_Text(pDX, IDC_HF, m_hf);
    forms::DDX_Text(pDX, IDC_HH, m_hh);
    forms::DDX_Text(pDX, IDC_W, m_w);
    forms::DDX_Radio(pDX, IDC_INNER, m_girder);
    forms::DDX_Radio(pDX, IDC_SIMPLE, m_support);
    forms::DDX_Radio(pDX, IDC_INNER_SPAN, m_region);
    forms::DDX_Text(pDX, IDC_RESULT1, m_result1);
    forms::DDX_Text(pDX, IDC_RESULT2, m_result2);
    forms::DDX_Text(pDX, IDC_RESULT3, m_result3);
    forms::DDX_Text(pDX, IDC_FINAL, m_final);
}

bool CTBeamFlangeDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    EnableRegions(false);
    EnableCantilever(false);
    m_calc.supportType = 1;
    m_calc.momentRegion = 1;
    m_calc.flangeType = 1;
    m_tooltip.Create(this);
    m_tooltip.AddHint(IDC_LABEL_L, kHintSpan);
    m_tooltip.Activate(true);
    // The defaults are parsed, not computed: their results are the default
    // texts of the result boxes.
    m_calc.l = forms::Atof(m_l);
    m_calc.d = forms::Atof(m_d);
    m_calc.b = forms::Atof(m_b);
    m_calc.bh = forms::Atof(m_bh);
    m_calc.hf = forms::Atof(m_hf);
    m_calc.hh = forms::Atof(m_hh);
    m_calc.w = forms::Atof(m_w);
    return true;
}

bool CTBeamFlangeDlg::OnCommand(Notification code, int id) {
    return messageMap.Dispatch(*this, code, id);
}

void CTBeamFlangeDlg::OnChangeL() {
    UpdateData(true);
    m_calc.l = forms::Atof(m_l);
    RecalculateAndShow();
}

void CTBeamFlangeDlg::OnChangeD() {
    UpdateData(true);
    m_calc.d = forms::Atof(m_d);
    RecalculateAndShow();
}

void CTBeamFlangeDlg::OnChangeB() {
    UpdateData(true);
    m_calc.b = forms::Atof(m_b);
    RecalculateAndShow();
}

void CTBeamFlangeDlg::OnChangeBh() {
    UpdateData(true);
    m_calc.bh = forms::Atof(m_bh);
    RecalculateAndShow();
}

void CTBeamFlangeDlg::OnChangeHf() {
    UpdateData(true);
    m_calc.hf = forms::Atof(m_hf);
    RecalculateAndShow();
}

void CTBeamFlangeDlg::OnChangeHh() {
    UpdateData(true);
    m_calc.hh = forms::Atof(m_hh);
    RecalculateAndShow();
}

void CTBeamFlangeDlg::OnChangeW() {
    UpdateData(true);
    m_calc.w = forms::Atof(m_w);
    RecalculateAndShow();
}

void CTBeamFlangeDlg::OnSimple() {
    UpdateData(true);
    EnableRegions(false);
    m_calc.supportType = 1;
    RecalculateAndShow();
}

void CTBeamFlangeDlg::OnContinuous() {
    UpdateData(true);
    EnableRegions(true);
    m_calc.supportType = 2;
    RecalculateAndShow();
}

void CTBeamFlangeDlg::OnInnerSpan() {
    UpdateData(true);
    m_calc.momentRegion = 1;
    RecalculateAndShow();
}

void CTBeamFlangeDlg::OnEndSpan() {
    UpdateData(true);
    m_calc.momentRegion = 2;
    RecalculateAndShow();
}

void CTBeamFlangeDlg::OnOverSupport() {
    UpdateData(true);
    m_calc.momentRegion = 3;
    RecalculateAndShow();
}

void CTBeamFlangeDlg::OnInner() {
    UpdateData(true);
    m_calc.flangeType = 1;
    EnableCantilever(false);
    RecalculateAndShow();
}

void CTBeamFlangeDlg::OnOuter() {
    UpdateData(true);
    m_calc.flangeType = 2;
    EnableCantilever(true);
    RecalculateAndShow();
}

void CTBeamFlangeDlg::EnableRegions(bool enable) {
    EnableWindow(IDC_INNER_SPAN, enable);
    EnableWindow(IDC_END_SPAN, enable);
    EnableWindow(IDC_OVER_SUPPORT, enable);
}

void CTBeamFlangeDlg::EnableCantilever(bool enable) {
    m_editW.EnableWindow(enable);
    EnableWindow(IDC_LABEL_W, enable);
}

std::string CTBeamFlangeDlg::Show(const char* key, double value) const {
    return forms::FormatQuantity(*GetDescription()->Find(key), value);
}

void CTBeamFlangeDlg::RunCalculation() {
    m_calc.steps = Steps();
    RecalculateAndShow();
    m_calc.steps = nullptr;
}

void CTBeamFlangeDlg::RecalculateAndShow() {
    m_calc.Calculate();
    m_result1 = Show("r1", m_calc.result1);
    m_result2 = Show("r2", m_calc.result2);
    // An outer girder has no third candidate.
    m_result3 = m_calc.flangeType == 1 ? Show("r3", m_calc.result3) : forms::CString();
    m_final = Show("final", m_calc.finalWidth);
    UpdateData(false);
}

}  // namespace dialogs
