// What the user sees of every dialog under a real X server: hints that show
// when the pointer rests on their control (inside group boxes too), texts
// that fit their controls and controls that keep clear of each other in
// either language and edition, and result boxes that never cut a number
// silently.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc/box_flange.h"
#include "dialogs/about_dlg.h"
#include "dialogs/registry.h"
#include "dialogs/rho_curve_dlg.h"
#include "forms/hint_tooltip.h"
#include "gui_test_support.h"
#include "i18n/translate.h"
#include "res/flexural_template.h"
#include "shell/form_view.h"
#include "shell/wx_text.h"

namespace {

using forms::ControlKind;

std::vector<std::string> CalculatorNames() {
    std::vector<std::string> names;
    for (const dialogs::CalculatorEntry& entry : dialogs::Calculators()) {
        names.push_back(entry.name);
    }
    return names;
}

std::string NameOf(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    for (char& c : name) {
        if (c == '-') c = '_';
    }
    return name;
}

// A model and its view, shown at a fixed place of the screen.
struct ShownDialog {
    explicit ShownDialog(std::unique_ptr<forms::CDialog> created) : model(std::move(created)) {
        model->Create();
        view = new shell::FormView(nullptr, *model);
        view->Move(20, 20);
        view->Show();
        view->Raise();
        gui_test::Pump(150);
    }
    ~ShownDialog() {
        view->Destroy();
        gui_test::Pump(20);
    }
    ShownDialog(const ShownDialog&) = delete;
    ShownDialog& operator=(const ShownDialog&) = delete;

    std::unique_ptr<forms::CDialog> model;
    shell::FormView* view = nullptr;
};

forms::RecordingHost& SilentHost() {
    static forms::RecordingHost host;
    return host;
}

std::unique_ptr<forms::CDialog> CreateCalculator(const std::string& name) {
    const dialogs::CalculatorEntry* entry = dialogs::FindCalculator(name);
    if (entry == nullptr) return nullptr;
    return entry->create(&SilentHost());
}

// ---------------------------------------------------------------------------
// Hints, seen on the screen

// The screen as the X server holds it (the toolkit's screen DC leaves out
// pop-up windows such as hints).
wxImage GrabScreen(const wxRect& area) {
    static const bool handlerAdded = [] {
        wxImage::AddHandler(new wxPNMHandler);
        return true;
    }();
    (void)handlerAdded;
    const std::string file = wxFileName::CreateTempFileName("viewfit").ToStdString();
    const std::string command = "import -window root -depth 8 -crop " + std::to_string(area.width) +
                                "x" + std::to_string(area.height) + "+" + std::to_string(area.x) +
                                "+" + std::to_string(area.y) + " ppm:" + file;
    wxImage image;
    if (std::system(command.c_str()) == 0) image.LoadFile(file, wxBITMAP_TYPE_PNM);
    wxRemoveFile(file);
    return image;
}

int DifferingPixels(const wxImage& a, const wxImage& b) {
    if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize()) return -1;
    int count = 0;
    const unsigned char* pa = a.GetData();
    const unsigned char* pb = b.GetData();
    const int size = a.GetWidth() * a.GetHeight() * 3;
    for (int i = 0; i < size; i += 3) {
        if (pa[i] != pb[i] || pa[i + 1] != pb[i + 1] || pa[i + 2] != pb[i + 2]) ++count;
    }
    return count;
}

// Rests the pointer on the control and tells whether a hint window came up
// below the pointer (the strip under it changes on the screen).
bool HintAppearsOver(wxWindow* widget) {
    wxUIActionSimulator pointer;
    const wxPoint parking(1590, 990);  // over the bare root window
    pointer.MouseMove(parking);
    gui_test::Pump(700);  // a hint still up goes away
    const wxRect target = widget->GetScreenRect();
    const wxPoint rest(target.x + target.width / 2, target.y + target.height / 2);
    const wxRect below =
        wxRect(rest.x - 150, rest.y + 12, 450, 70).Intersect(wxRect(0, 0, 1600, 1000));
    const wxImage before = GrabScreen(below);
    pointer.MouseMove(rest - wxPoint(2, 1));
    gui_test::Pump(30);
    pointer.MouseMove(rest);
    // Half a second of rest brings a hint; look twice before giving up.
    for (int look = 0; look < 2; ++look) {
        gui_test::Pump(look == 0 ? 900 : 1200);
        if (DifferingPixels(before, GrabScreen(below)) > 150) return true;
    }
    return false;
}

class HintHover : public ::testing::TestWithParam<std::string> {};

// Every hint of an enabled control shows when the pointer rests on it: the
// labels inside group boxes as well as those outside.
TEST_P(HintHover, EveryHintShowsWhenThePointerRestsOnItsControl) {
    ShownDialog dialog(CreateCalculator(GetParam()));
    const forms::CHintToolTip* hints = dialog.model->HintTool();
    if (hints == nullptr || !hints->IsActive() || hints->Hints().empty()) {
        GTEST_SKIP() << "no hints";
    }
    for (const forms::Hint& hint : hints->Hints()) {
        wxWindow* widget = dialog.view->Widget(hint.controlId);
        ASSERT_NE(widget, nullptr);
        if (!widget->IsShown() || !widget->IsEnabled()) continue;
        EXPECT_TRUE(HintAppearsOver(widget))
            << "control " << hint.controlId << ": \"" << hint.text << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCalculator, HintHover, ::testing::ValuesIn(CalculatorNames()),
                         NameOf);

// ---------------------------------------------------------------------------
// Texts that fit, controls that keep clear

// The room about the text of a box or list, as the view counts it.
int TextMargins(const wxControl& control) {
    // The toolkit reports no text area of its own (its size-from-text adds
    // a minimum width); these are the theme's insets, measured on GTK
    // (Adwaita) with a CJK text: a box's padding and frame on both sides,
    // and for a list the arrow button and the padding before it besides.
    return dynamic_cast<const wxComboBox*>(&control) != nullptr ? 60 : 20;
}

bool TextFitsIn(const wxControl& control, const wxString& text) {
    return control.GetTextExtent(text).x + TextMargins(control) <= control.GetSize().x;
}

// The texts of the visible controls that do not show whole.
std::vector<std::string> ClippedTexts(shell::FormView& view) {
    std::vector<std::string> clipped;
    for (const forms::ControlState& state : view.Model().Controls()) {
        wxWindow* widget = view.WidgetAt(static_cast<size_t>(&state - &view.Model().Controls()[0]));
        if (widget == nullptr || !widget->IsShown()) continue;
        const std::string where = " (control " + std::to_string(state.id()) + ")";
        if (auto* combo = dynamic_cast<wxComboBox*>(widget)) {
            for (const wxString& item : combo->GetStrings()) {
                if (!TextFitsIn(*combo, item)) clipped.push_back(shell::ToUtf8(item) + where);
            }
        } else if (auto* edit = dynamic_cast<wxTextCtrl*>(widget)) {
            if (!TextFitsIn(*edit, edit->GetValue())) {
                clipped.push_back(shell::ToUtf8(edit->GetValue()) + where);
            }
        } else if (auto* box = dynamic_cast<wxStaticBox*>(widget)) {
            // The caption sits on the frame between two short strokes.
            const int needed = box->GetTextExtent(box->GetLabel()).x + 2 * box->GetCharWidth();
            if (!box->GetLabel().empty() && needed > box->GetSize().x) {
                clipped.push_back(shell::ToUtf8(box->GetLabel()) + where);
            }
        } else if (state.kind() == ControlKind::Label || state.kind() == ControlKind::Radio ||
                   state.kind() == ControlKind::Check || state.kind() == ControlKind::Button) {
            const wxSize best = widget->GetBestSize();
            const wxSize size = widget->GetSize();
            if (size.x < best.x || size.y < best.y) {
                clipped.push_back(shell::ToUtf8(static_cast<wxControl*>(widget)->GetLabelText()) +
                                  where);
            }
        }
    }
    return clipped;
}

// Pairs of visible controls that overlap, where neither is a group box that
// holds the other. Controls that only touch (one pixel) do not count.
std::vector<std::string> Overlaps(shell::FormView& view) {
    struct Placed {
        int id;
        wxRect rect;
        bool groupBox;
    };
    std::vector<Placed> placed;
    const auto& controls = view.Model().Controls();
    for (size_t i = 0; i < controls.size(); ++i) {
        wxWindow* widget = view.WidgetAt(i);
        if (widget == nullptr || !widget->IsShown()) continue;
        placed.push_back(
            {controls[i].id(), widget->GetRect(), controls[i].kind() == ControlKind::GroupBox});
    }
    std::vector<std::string> overlaps;
    for (size_t a = 0; a < placed.size(); ++a) {
        for (size_t b = a + 1; b < placed.size(); ++b) {
            wxRect common = placed[a].rect;
            common.Intersect(placed[b].rect);
            if (common.width <= 1 || common.height <= 1) continue;
            if (placed[a].groupBox && placed[a].rect.Contains(placed[b].rect)) continue;
            if (placed[b].groupBox && placed[b].rect.Contains(placed[a].rect)) continue;
            overlaps.push_back(std::to_string(placed[a].id) + " and " +
                               std::to_string(placed[b].id));
        }
    }
    return overlaps;
}

// Every window built from a template: the calculators, the about box and
// the box girder's chart window.
struct Subject {
    std::string name;
    std::function<std::unique_ptr<forms::CDialog>()> create;
};

std::vector<Subject> Subjects() {
    std::vector<Subject> subjects;
    for (const std::string& name : CalculatorNames()) {
        subjects.push_back({name, [name] { return CreateCalculator(name); }});
    }
    // Every calculator in the 2018 edition, with its lists and inputs (the
    // tension and axial calculators' 2018 forms among them).
    for (const std::string& name : CalculatorNames()) {
        subjects.push_back({name + " 2018", [name] {
                                std::unique_ptr<forms::CDialog> dialog = CreateCalculator(name);
                                dialog->SetEdition(codedata::Edition::jtg2018);
                                return dialog;
                            }});
    }
    subjects.push_back(
        {"about", [] { return std::make_unique<dialogs::CAboutDlg>(&SilentHost()); }});
    subjects.push_back({"chart", [] {
                            static const calc::CBoxFlangeCalc curves;
                            return std::make_unique<dialogs::CRhoCurveDlg>(&SilentHost(), curves);
                        }});
    return subjects;
}

std::string Join(const std::vector<std::string>& items) {
    std::string joined;
    for (const std::string& item : items) joined += "\n  " + item;
    return joined;
}

// The calculator's own buttons under its controls: each shows its text
// whole and covers no control.
std::vector<std::string> CommandRowFaults(shell::FormView& view) {
    std::vector<std::string> faults;
    for (wxButton* button : {view.ReportButton(), view.DiagramButton(), view.SaveCaseButton(),
                             view.OpenCaseButton(), view.DefaultsButton()}) {
        if (button == nullptr) continue;
        const std::string name = shell::ToUtf8(button->GetLabelText());
        const wxSize best = button->GetBestSize();
        if (button->GetSize().x < best.x || button->GetSize().y < best.y) {
            faults.push_back(name + " (clipped)");
        }
        for (size_t i = 0; i < view.Model().Controls().size(); ++i) {
            wxWindow* widget = view.WidgetAt(i);
            if (widget == nullptr || !widget->IsShown()) continue;
            wxRect common = widget->GetRect();
            common.Intersect(button->GetRect());
            if (common.width > 1 && common.height > 1) {
                faults.push_back(name + " over control " +
                                 std::to_string(view.Model().Controls()[i].id()));
            }
        }
    }
    return faults;
}

// Every window in each language of the interface: English texts are
// longer, and the view makes room for them.
class ViewFitIn : public ::testing::TestWithParam<i18n::Language> {};

// At the defaults, in every mode that a radio button selects and with each
// check box clicked, every text shows whole and no control covers another.
TEST_P(ViewFitIn, EveryTextFitsAndNoControlsOverlapInEveryWindow) {
    std::string failure;
    const i18n::LanguageScope language(GetParam(), &failure);
    ASSERT_TRUE(language.Holds()) << failure;
    for (const Subject& subject : Subjects()) {
        SCOPED_TRACE(subject.name);
        ShownDialog dialog(subject.create());
        auto expectFit = [&](const std::string& when) {
            const std::vector<std::string> clipped = ClippedTexts(*dialog.view);
            EXPECT_TRUE(clipped.empty()) << when << ", clipped:" << Join(clipped);
            const std::vector<std::string> overlaps = Overlaps(*dialog.view);
            EXPECT_TRUE(overlaps.empty()) << when << ", overlapping:" << Join(overlaps);
            const std::vector<std::string> row = CommandRowFaults(*dialog.view);
            EXPECT_TRUE(row.empty()) << when << ", buttons:" << Join(row);
        };
        expectFit("at the defaults");
        std::vector<int> radios;
        std::vector<int> checks;
        for (const forms::ControlState& state : dialog.model->Controls()) {
            if (state.kind() == ControlKind::Radio) radios.push_back(state.id());
            if (state.kind() == ControlKind::Check) checks.push_back(state.id());
        }
        auto click = [&](int id) {
            dialog.model->UserClick(id);
            dialog.view->SyncFromModel();
            gui_test::Pump(20);
        };
        for (int radio : radios) {
            if (!dialog.model->IsDlgButtonChecked(radio)) click(radio);
            expectFit("with radio " + std::to_string(radio));
        }
        for (int check : checks) {
            if (!dialog.model->IsWindowEnabled(check)) continue;
            click(check);
            expectFit("with check box " + std::to_string(check) + " clicked");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ViewFitIn, ::testing::ValuesIn(i18n::kLanguages),
                         [](const ::testing::TestParamInfo<i18n::Language>& info) {
                             return std::string(i18n::CodeOf(info.param));
                         });

// A result too long for its box shows in exponent notation within the box,
// with the whole text as the box's tool tip; the model keeps the text that
// the calculation printed.
TEST(ViewFit, AResultTooLongForItsBoxShowsAFormThatFits) {
    ShownDialog dialog(CreateCalculator("flexural"));
    const std::string moment = "123456789012345678901234567890";
    auto* shortTerm = static_cast<wxTextCtrl*>(dialog.view->Widget(res::flexural::IDC_MS));
    shortTerm->SetValue(moment);
    gui_test::Pump(20);
    const std::string printed = dialog.model->GetDlgItemText(res::flexural::IDC_W);
    ASSERT_GT(printed.size(), 12u) << printed;
    auto* box = static_cast<wxTextCtrl*>(dialog.view->Widget(res::flexural::IDC_W));
    const wxString shown = box->GetValue();
    EXPECT_TRUE(TextFitsIn(*box, shown)) << shell::ToUtf8(shown);
    EXPECT_NE(shown.Find('e'), wxNOT_FOUND) << shell::ToUtf8(shown);
    EXPECT_NEAR(std::stod(shell::ToUtf8(shown)), std::stod(printed), 1e-3 * std::stod(printed));
    EXPECT_EQ(shell::ToUtf8(box->GetToolTipText()), printed);

    // Back to a short result: the text shows as printed, without a tool tip.
    shortTerm->SetValue("1000");
    gui_test::Pump(20);
    EXPECT_EQ(shell::ToUtf8(box->GetValue()), dialog.model->GetDlgItemText(res::flexural::IDC_W));
    EXPECT_TRUE(box->GetToolTipText().empty());
}

TEST(ViewFit, FlexuralCaptionNamesTheUnitKiloNewton) {
    ShownDialog dialog(CreateCalculator("flexural"));
    EXPECT_EQ(shell::ToUtf8(dialog.view->GetTitle()),
              "受弯构件钢筋计算及裂缝验算(单位MPa、kN、m) — JTG D62-2004");
}

}  // namespace
