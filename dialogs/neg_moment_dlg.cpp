#include "dialogs/neg_moment_dlg.h"

#include "forms/conversion.h"
#include "forms/data_exchange.h"
#include "res/neg_moment_description.h"
#include "res/neg_moment_template.h"

namespace dialogs {

using namespace res::neg_moment;
using forms::Notification;

const forms::MessageMap<CNegMomentDlg> CNegMomentDlg::messageMap = {
    {Notification::EN_CHANGE, IDC_MOMENT, &CNegMomentDlg::OnChangeMoment},
    {Notification::EN_CHANGE, IDC_SUPPORT_WIDTH, &CNegMomentDlg::OnChangeSupportWidth},
    {Notification::EN_CHANGE, IDC_REACTION, &CNegMomentDlg::OnChangeReaction},
    {Notification::EN_CHANGE, IDC_AXIS_HEIGHT, &CNegMomentDlg::OnChangeAxisHeight},
};

CNegMomentDlg::CNegMomentDlg(forms::DialogHost* host)
    : CDialog(res::neg_moment::Template(), host, &res::neg_moment::Description()),
      m_moment("2350"),
      m_supportWidth("0.2"),
      m_reaction("1300.0"),
      m_axisHeight("0.3"),
      m_reducedMoment("2220") {}

void CNegMomentDlg::DoDataExchange(forms::CDataExchange* pDX) {
    forms::DDX_Text(pDX, IDC_MOMENT, m_moment);
    forms::DDX_Text(pDX, IDC_SUPPORT_WIDTH, m_supportWidth);
    forms::DDX_Text(pDX, IDC_REACTION, m_reaction);
    forms::DDX_Text(pDX, IDC_AXIS_HEIGHT, m_axisHeight);
    forms::DDX_Text(pDX, IDC_REDUCED_MOMENT, m_reducedMoment);
}

bool CNegMomentDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The defaults are parsed, not computed: the first edit recomputes.
    m_calc.moment = forms::Atof(m_moment);
    m_calc.supportWidth = forms::Atof(m_supportWidth);
    m_calc.reaction = forms::Atof(m_reaction);
    m_calc.axisHeight = forms::Atof(m_axisHeight);
    return true;
}

bool CNegMomentDlg::OnCommand(Notification code, int id) {
    return messageMap.Dispatch(*this, code, id);
}

void CNegMomentDlg::OnChangeMoment() {
    UpdateData(true);
    m_calc.moment = forms::Atof(m_moment);
    Recalculate();
}

void CNegMomentDlg::OnChangeSupportWidth() {
    UpdateData(true);
    m_calc.supportWidth = forms::Atof(m_supportWidth);
    Recalculate();
}

void CNegMomentDlg::OnChangeReaction() {
    UpdateData(true);
    m_calc.reaction = forms::Atof(m_reaction);
    Recalculate();
}

void CNegMomentDlg::OnChangeAxisHeight() {
    UpdateData(true);
    m_calc.axisHeight = forms::Atof(m_axisHeight);
    Recalculate();
}

void CNegMomentDlg::RunCalculation() {
    m_calc.steps = Steps();
    Recalculate();
    m_calc.steps = nullptr;
}

void CNegMomentDlg::Recalculate() {
    m_calc.Calculate();
    m_reducedMoment = forms::FormatQuantity(*GetDescription()->Find("Me"), m_calc.reducedMoment);
    UpdateData(false);
}

}  // namespace dialogs
