// The calculation report and the case files as a user reaches them in a
// calculator's window: the row of buttons under its controls in every
// calculator; the report's preview (modal, its HTML view with the title
// block and the figures' pictures, saved in every format, closed by Esc,
// the close box or "关闭"); cases saved, opened, and refused with the reason.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/filesys.h>
#include <wx/html/htmlwin.h>
#include <wx/image.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <stdlib.h>

#include <array>
#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "calc/box_flange.h"
#include "dialogs/about_dlg.h"
#include "dialogs/registry.h"
#include "dialogs/rho_curve_dlg.h"
#include "forms/dialog_state.h"
#include "gui_test_support.h"
#include "i18n/script.h"
#include "i18n/translate.h"
#include "res/flexural_template.h"
#include "shell/form_view.h"
#include "shell/report_preview.h"
#include "shell/title_block_memory.h"
#include "shell/wx_text.h"

namespace {

namespace fs = std::filesystem;
using shell::FromUtf8;
using shell::ToUtf8;
using shell::TitleField;

forms::RecordingHost& SilentHost() {
    static forms::RecordingHost host;
    return host;
}

std::unique_ptr<forms::CDialog> CreateCalculator(const std::string& name) {
    return dialogs::FindCalculator(name)->create(&SilentHost());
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

// A folder of the test's own, removed with everything in it afterwards.
class TempFolder {
public:
    TempFolder() {
        char pattern[] = "/tmp/tavrin-report-test-XXXXXX";
        if (mkdtemp(pattern) != nullptr) path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    fs::path operator/(const std::string& name) const { return path_ / fs::u8path(name); }

private:
    fs::path path_;
};

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Text(shell::FormView& view, int id) {
    return ToUtf8(static_cast<wxTextCtrl*>(view.Widget(id))->GetValue());
}

// Types a text into a box as the user does (the box raises its change).
void Type(shell::FormView& view, int id, const std::string& text) {
    static_cast<wxTextCtrl*>(view.Widget(id))->SetValue(FromUtf8(text));
    gui_test::Pump(20);
}

// A real pointer click in the middle of a widget.
void ClickOn(wxWindow* widget) {
    wxUIActionSimulator input;
    input.MouseMove(widget->GetScreenRect().GetPosition() + widget->GetSize() / 2);
    gui_test::Pump(60);
    input.MouseClick();
    gui_test::Pump(60);
}

// A button pressed as its click would press it, without the pointer (for
// handlers whose file dialogs and boxes the test intercepts).
void Press(wxButton* button) {
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->ProcessWindowEvent(event);
}

shell::ReportPreview* ShownPreview() {
    for (wxWindow* window : wxTopLevelWindows) {
        auto* preview = dynamic_cast<shell::ReportPreview*>(window);
        if (preview != nullptr && preview->IsShown() && preview->IsModal()) return preview;
    }
    return nullptr;
}

// Acts on the report's preview once "计算书" (clicked by `open`) has brought
// it up modally; the preview is closed afterwards when the act left it
// open. False when no preview came up.
bool WithPreview(const std::function<void()>& open,
                 const std::function<void(shell::ReportPreview&)>& act) {
    bool seen = false;
    bool done = false;
    const auto start = std::chrono::steady_clock::now();
    wxTimer poll;
    poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (done) return;
        shell::ReportPreview* preview = ShownPreview();
        if (preview == nullptr) {
            done = std::chrono::steady_clock::now() - start > std::chrono::seconds(5);
            return;
        }
        // The preview runs its own loop: the act runs inside it.
        done = seen = true;
        poll.Stop();
        gui_test::Pump(100);
        act(*preview);
        if (preview->IsModal()) preview->EndModal(wxID_CANCEL);
    });
    poll.Start(30);
    open();
    gui_test::PumpUntil([&] { return done; }, 8000);
    poll.Stop();
    gui_test::Pump(50);
    return seen;
}

bool WithPreviewOf(shell::FormView& view, const std::function<void(shell::ReportPreview&)>& act) {
    return WithPreview([&] { ClickOn(view.ReportButton()); }, act);
}

// What a message box showed, when it did (it is answered OK).
struct SeenBox {
    bool shown = false;
    std::string message;
    std::string caption;
    long style = 0;
};

class ExpectBox : public wxExpectModalBase<wxMessageDialog, ExpectBox> {
public:
    explicit ExpectBox(SeenBox& seen) : seen_(&seen) {}

protected:
    int OnInvoked(wxMessageDialog* box) const override {
        *seen_ = {true, ToUtf8(box->GetMessage()), ToUtf8(box->GetCaption()),
                  box->GetMessageDialogStyle()};
        return wxID_OK;
    }

private:
    SeenBox* seen_;
};

// What a file dialog asked, when it came up (it is answered with the path).
struct SeenFileDialog {
    bool shown = false;
    std::string message;
    std::string wildcard;
    std::string suggested;
};

class ExpectFileDialog : public wxExpectModalBase<wxFileDialog, ExpectFileDialog> {
public:
    ExpectFileDialog(SeenFileDialog& seen, const fs::path& answer) : seen_(&seen), answer_(answer) {}

protected:
    int OnInvoked(wxFileDialog* dialog) const override {
        *seen_ = {true, ToUtf8(dialog->GetMessage()), ToUtf8(dialog->GetWildcard()),
                  ToUtf8(dialog->GetFilename())};
        dialog->SetPath(FromUtf8(answer_.u8string()));
        return wxID_OK;
    }

private:
    SeenFileDialog* seen_;
    fs::path answer_;
};

// The labels of the window's texts and buttons, in the order they were made.
void CollectLabels(wxWindow& window, std::vector<std::string>& labels) {
    for (wxWindow* child : window.GetChildren()) {
        if (dynamic_cast<wxStaticText*>(child) != nullptr || dynamic_cast<wxButton*>(child) != nullptr)
            labels.push_back(ToUtf8(child->GetLabel()));
        CollectLabels(*child, labels);
    }
}

report::TitleBlock SampleTitleBlock() {
    return {"沪宁高速某大桥", "3号T梁", "张三", "李四", "王五", "2026年12月"};
}

// The text of a title block's field, in the order of TitleField.
std::string FieldOf(const report::TitleBlock& block, size_t index) {
    const std::array<std::string, shell::kTitleFieldCount> fields = {
        block.project, block.member, block.designer, block.checker, block.approver, block.date};
    return fields[index];
}

class ReportAndCases : public ::testing::Test {
protected:
    void SetUp() override {
        for (const dialogs::CalculatorEntry& entry : dialogs::Calculators()) {
            shell::RememberedTitleBlock(entry.name) = {};
        }
    }
    TempFolder folder;
};

// ---------------------------------------------------------------------------
// The buttons

// Every calculator shows "计算书", "保存算例…", "打开算例…" and "默认值" in one
// row of equal buttons, whole, inside the window and clear of every other
// control; the about box and the chart window have none.
TEST_F(ReportAndCases, EveryCalculatorHasItsButtonsInATidyRowThatFits) {
    const std::array<std::string, 4> labels = {"计算书", "保存算例…", "打开算例…", "默认值"};
    for (const dialogs::CalculatorEntry& entry : dialogs::Calculators()) {
        SCOPED_TRACE(entry.name);
        ShownDialog dialog(CreateCalculator(entry.name));
        shell::FormView& view = *dialog.view;
        const std::array<wxButton*, 4> row = {view.ReportButton(), view.SaveCaseButton(),
                                              view.OpenCaseButton(), view.DefaultsButton()};
        const wxRect client(wxPoint(0, 0), view.GetClientSize());
        for (size_t i = 0; i < row.size(); ++i) {
            ASSERT_NE(row[i], nullptr) << labels[i];
            EXPECT_EQ(ToUtf8(row[i]->GetLabel()), labels[i]);
            EXPECT_TRUE(row[i]->IsShown()) << labels[i];
            const wxRect rect = row[i]->GetRect();
            const wxSize best = row[i]->GetBestSize();
            EXPECT_TRUE(rect.width >= best.x && rect.height >= best.y)
                << labels[i] << " is clipped: " << rect.width << "x" << rect.height << " < "
                << best.x << "x" << best.y;
            EXPECT_TRUE(client.Contains(rect)) << labels[i] << " runs out of the window";
            if (i > 0) {
                const wxRect before = row[i - 1]->GetRect();
                EXPECT_EQ(rect.y, before.y) << labels[i];
                EXPECT_EQ(rect.GetSize(), before.GetSize()) << labels[i];
                EXPECT_GT(rect.x, before.GetRight() + 1) << labels[i] << " touches its neighbour";
            }
            for (wxWindow* other : view.GetChildren()) {
                if (other == row[i] || !other->IsShown()) continue;
                wxRect common = rect;
                common.Intersect(other->GetRect());
                EXPECT_FALSE(common.width > 1 && common.height > 1)
                    << labels[i] << " overlaps a " << other->GetClassInfo()->GetClassName()
                    << " \"" << ToUtf8(other->GetLabel()) << "\"";
            }
        }
    }
    static const calc::CBoxFlangeCalc curves;
    std::vector<std::unique_ptr<forms::CDialog>> others;
    others.push_back(std::make_unique<dialogs::CAboutDlg>(&SilentHost()));
    others.push_back(std::make_unique<dialogs::CRhoCurveDlg>(&SilentHost(), curves));
    for (auto& model : others) {
        ShownDialog dialog(std::move(model));
        EXPECT_EQ(dialog.view->ReportButton(), nullptr);
        EXPECT_EQ(dialog.view->SaveCaseButton(), nullptr);
        EXPECT_EQ(dialog.view->OpenCaseButton(), nullptr);
        EXPECT_EQ(dialog.view->DefaultsButton(), nullptr);
    }
}

// ---------------------------------------------------------------------------
// The preview

// "计算书" brings the preview up modally over the calculator, with empty
// fields and the report in its HTML view; Esc, the close box and "关闭"
// close it, and the calculator is as it was.
TEST_F(ReportAndCases, ThePreviewOpensModallyShowsTheReportAndCloses) {
    ShownDialog dialog(CreateCalculator("flexural"));
    shell::FormView& view = *dialog.view;
    Type(view, res::flexural::IDC_MD, "1500");
    const forms::DialogState before = forms::CaptureState(*dialog.model);
    const std::string area = Text(view, res::flexural::IDC_AREA);

    enum class Close { Escape, CloseBox, CloseButton };
    for (const Close how : {Close::Escape, Close::CloseBox, Close::CloseButton}) {
        SCOPED_TRACE(static_cast<int>(how));
        bool closed = false;
        const bool seen = WithPreviewOf(view, [&](shell::ReportPreview& preview) {
            EXPECT_FALSE(view.IsEnabled()) << "the calculator takes input under its preview";
            for (size_t i = 0; i < shell::kTitleFieldCount; ++i) {
                EXPECT_TRUE(preview.Field(static_cast<TitleField>(i))->IsEmpty()) << i;
            }
            EXPECT_FALSE(preview.ShownHtml().empty());
            EXPECT_FALSE(preview.HtmlView()->ToText().Trim().empty());
            EXPECT_NE(preview.HtmlView()->GetInternalRepresentation(), nullptr);
            wxWindow* field = preview.Field(TitleField::Project);
            switch (how) {
                case Close::Escape: {
                    preview.Raise();
                    field->SetFocus();
                    gui_test::Pump(60);
                    wxUIActionSimulator keys;
                    keys.Char(WXK_ESCAPE);
                    break;
                }
                case Close::CloseBox: preview.Close(); break;
                case Close::CloseButton:
                    ClickOn(preview.FindWindow(wxID_CANCEL));
                    EXPECT_EQ(ToUtf8(preview.FindWindow(wxID_CANCEL)->GetLabel()), "关闭");
                    break;
            }
            closed = gui_test::PumpUntil([&] { return !preview.IsModal(); }, 2000);
        });
        ASSERT_TRUE(seen) << "\"计算书\" showed no preview";
        EXPECT_TRUE(closed);
        EXPECT_EQ(ShownPreview(), nullptr);
        EXPECT_TRUE(view.IsEnabled());
        EXPECT_EQ(forms::CaptureState(*dialog.model), before);
        EXPECT_EQ(Text(view, res::flexural::IDC_AREA), area);
    }
}

// What is typed into a field shows in the report at once and stays the
// calculator's title block while the program runs: the next preview of the
// same calculator shows it, another calculator's has its own.
TEST_F(ReportAndCases, TheTitleBlockShowsInTheReportAndStaysTheCalculators) {
    const report::TitleBlock typed = SampleTitleBlock();
    {
        ShownDialog dialog(CreateCalculator("flexural"));
        ASSERT_TRUE(WithPreviewOf(*dialog.view, [&](shell::ReportPreview& preview) {
            for (size_t i = 0; i < shell::kTitleFieldCount; ++i) {
                const std::string text = FieldOf(typed, i);
                preview.Field(static_cast<TitleField>(i))->SetValue(FromUtf8(text));
                gui_test::Pump(20);
                EXPECT_NE(preview.ShownHtml().find(text), std::string::npos) << text;
                EXPECT_NE(preview.HtmlView()->ToText().Find(FromUtf8(text)), wxNOT_FOUND) << text;
            }
        }));
    }
    EXPECT_EQ(shell::RememberedTitleBlock("flexural"), typed);
    ShownDialog again(CreateCalculator("flexural"));
    ASSERT_TRUE(WithPreviewOf(*again.view, [&](shell::ReportPreview& preview) {
        for (size_t i = 0; i < shell::kTitleFieldCount; ++i) {
            EXPECT_EQ(ToUtf8(preview.Field(static_cast<TitleField>(i))->GetValue()), FieldOf(typed, i));
        }
    }));
    ShownDialog other(CreateCalculator("shear"));
    ASSERT_TRUE(WithPreviewOf(*other.view, [&](shell::ReportPreview& preview) {
        EXPECT_TRUE(preview.Field(TitleField::Project)->IsEmpty());
    }));
}

// Every picture the HTML names is a figure's PNG in the memory file system
// while the preview is open, and gone when it closes; the flexural member's
// section is drawn.
TEST_F(ReportAndCases, TheFiguresArePicturesOfTheMemoryFileSystemWhileThePreviewIsOpen) {
    ShownDialog dialog(CreateCalculator("flexural"));
    std::vector<std::string> names;
    ASSERT_TRUE(WithPreviewOf(*dialog.view, [&](shell::ReportPreview& preview) {
        names = preview.FigureNames();
        EXPECT_FALSE(names.empty()) << "no figure in the flexural member's report";
        const std::string& html = preview.ShownHtml();
        const std::regex source("<img[^>]*src=\"([^\"]+)\"");
        int images = 0;
        for (auto it = std::sregex_iterator(html.begin(), html.end(), source);
             it != std::sregex_iterator(); ++it) {
            ++images;
            const std::string name = (*it)[1];
            wxFileSystem files;
            std::unique_ptr<wxFSFile> file(files.OpenFile(FromUtf8(name)));
            ASSERT_NE(file, nullptr) << name << " is not in the memory file system";
            wxImage picture(*file->GetStream(), wxBITMAP_TYPE_PNG);
            EXPECT_TRUE(picture.IsOk()) << name;
        }
        EXPECT_EQ(static_cast<size_t>(images), names.size());
    }));
    for (const std::string& name : names) {
        wxFileSystem files;
        std::unique_ptr<wxFSFile> file(files.OpenFile(FromUtf8(name)));
        EXPECT_EQ(file, nullptr) << name << " stays after the preview closed";
    }
}

// The report is written in the format of the file's extension, with the
// title block as the fields show it; a file that cannot be written gives
// the reason.
TEST_F(ReportAndCases, TheReportIsSavedInTheFormatOfItsExtension) {
    struct Format {
        std::string extension;
        std::string signature;  // how the file begins
    };
    const std::vector<Format> formats = {
        {"pdf", "%PDF-"}, {"docx", std::string("PK\x03\x04", 4)}, {"html", ""}, {"md", ""}};
    ShownDialog dialog(CreateCalculator("flexural"));
    ASSERT_TRUE(WithPreviewOf(*dialog.view, [&](shell::ReportPreview& preview) {
        preview.Field(TitleField::Project)->SetValue(FromUtf8("沪宁高速某大桥"));
        for (const Format& format : formats) {
            SCOPED_TRACE(format.extension);
            const fs::path path = folder / ("计算书." + format.extension);
            const std::optional<std::string> reason = preview.SaveReportTo(path.u8string());
            EXPECT_EQ(reason, std::nullopt) << *reason;
            const std::string written = ReadAll(path);
            EXPECT_EQ(written.substr(0, format.signature.size()), format.signature);
            if (format.extension == "html" || format.extension == "md") {
                EXPECT_NE(written.find("沪宁高速某大桥"), std::string::npos);
            }
        }
        const std::optional<std::string> refused =
            preview.SaveReportTo((folder / "missing" / "计算书.pdf").u8string());
        ASSERT_TRUE(refused.has_value());
        EXPECT_FALSE(refused->empty());
    }));
}

// "保存…" asks for the file: a name without an extension becomes a Word
// document; a file that cannot be written is told in a box with its name
// and the reason.
TEST_F(ReportAndCases, TheSaveButtonAsksForTheFileAndTellsWhyItWasNotWritten) {
    ShownDialog dialog(CreateCalculator("flexural"));
    ASSERT_TRUE(WithPreviewOf(*dialog.view, [&](shell::ReportPreview& preview) {
        SeenBox unexpected;
        wxTEST_DIALOG(preview.SaveWithDialog(),
                      wxExpectModal<wxFileDialog>(FromUtf8((folder / "受弯").u8string())),
                      ExpectBox(unexpected).Optional());
        EXPECT_TRUE(fs::exists(folder / "受弯.docx"));
        EXPECT_FALSE(unexpected.shown) << unexpected.message;

        SeenBox box;
        wxTEST_DIALOG(preview.SaveWithDialog(),
                      wxExpectModal<wxFileDialog>(
                          FromUtf8((folder / "missing" / "受弯.pdf").u8string())),
                      ExpectBox(box));
        EXPECT_EQ(box.caption, "Tavrin");
        EXPECT_TRUE(box.style & wxICON_WARNING);
        EXPECT_NE(box.message.find("受弯.pdf"), std::string::npos) << box.message;
        EXPECT_FALSE(fs::exists(folder / "missing"));
    }));
}

// ---------------------------------------------------------------------------
// Case files

// A case saved from one window opens into a fresh one: its inputs, hence
// its results, and its title block, which the next preview shows.
TEST_F(ReportAndCases, ASavedCaseOpensWithItsInputsResultsAndTitleBlock) {
    const fs::path path = folder / "梁A.tavrin";
    forms::DialogState saved;
    std::string savedArea;
    {
        ShownDialog dialog(CreateCalculator("flexural"));
        Type(*dialog.view, res::flexural::IDC_MD, "1500");
        Type(*dialog.view, res::flexural::IDC_H, "0.9");
        dialog.model->UserSelect(res::flexural::IDC_CONCRETE, 3);
        dialog.view->SyncFromModel();
        shell::RememberedTitleBlock("flexural") = SampleTitleBlock();
        saved = forms::CaptureState(*dialog.model);
        savedArea = Text(*dialog.view, res::flexural::IDC_AREA);
        const std::optional<std::string> reason = dialog.view->SaveCaseTo(path.u8string());
        ASSERT_EQ(reason, std::nullopt) << *reason;
        ASSERT_TRUE(fs::exists(path));
    }
    shell::RememberedTitleBlock("flexural") = {};
    ShownDialog fresh(CreateCalculator("flexural"));
    ASSERT_NE(Text(*fresh.view, res::flexural::IDC_MD), "1500");
    const std::optional<std::string> reason = fresh.view->OpenCase(path.u8string());
    ASSERT_EQ(reason, std::nullopt) << *reason;
    EXPECT_EQ(Text(*fresh.view, res::flexural::IDC_MD), "1500");
    EXPECT_EQ(Text(*fresh.view, res::flexural::IDC_H), "0.9");
    EXPECT_EQ(Text(*fresh.view, res::flexural::IDC_AREA), savedArea);
    EXPECT_EQ(forms::CaptureState(*fresh.model), saved);
    EXPECT_EQ(shell::RememberedTitleBlock("flexural"), SampleTitleBlock());
    ASSERT_TRUE(WithPreviewOf(*fresh.view, [&](shell::ReportPreview& preview) {
        EXPECT_EQ(ToUtf8(preview.Field(TitleField::Project)->GetValue()), SampleTitleBlock().project);
        EXPECT_EQ(ToUtf8(preview.Field(TitleField::Date)->GetValue()), SampleTitleBlock().date);
    }));

    // The case of another calculator is refused, and changes nothing.
    ShownDialog shear(CreateCalculator("shear"));
    const forms::DialogState shearBefore = forms::CaptureState(*shear.model);
    const std::optional<std::string> refused = shear.view->OpenCase(path.u8string());
    ASSERT_TRUE(refused.has_value());
    EXPECT_FALSE(refused->empty());
    EXPECT_EQ(forms::CaptureState(*shear.model), shearBefore);
    EXPECT_EQ(shell::RememberedTitleBlock("shear"), report::TitleBlock{});
}

// "保存算例…" asks for the file and adds the extension to a bare name.
TEST_F(ReportAndCases, TheSaveCaseButtonWritesTheFileItAskedFor) {
    ShownDialog dialog(CreateCalculator("flexural"));
    SeenBox unexpected;
    wxTEST_DIALOG(Press(dialog.view->SaveCaseButton()),
                  wxExpectModal<wxFileDialog>(FromUtf8((folder / "梁B").u8string())),
                  ExpectBox(unexpected).Optional());
    EXPECT_TRUE(fs::exists(folder / "梁B.tavrin"));
    EXPECT_FALSE(unexpected.shown) << unexpected.message;
}

// A file that is no case, through "打开算例…": a warning box captioned
// Tavrin names the file and the reason; the dialog and its title block
// stay as they were.
TEST_F(ReportAndCases, AFileThatIsNoCaseIsToldAndChangesNothing) {
    ShownDialog dialog(CreateCalculator("flexural"));
    Type(*dialog.view, res::flexural::IDC_MD, "1500");
    shell::RememberedTitleBlock("flexural") = SampleTitleBlock();
    const forms::DialogState before = forms::CaptureState(*dialog.model);
    const std::vector<std::pair<std::string, std::string>> files = {
        {"乱码.tavrin", "\x01\x02 no case at all"},
        {"半个.tavrin", "{\"calculator\": \"flexural\", \"inputs\": {"},
        {"空的.tavrin", ""},
    };
    for (const auto& [name, content] : files) {
        SCOPED_TRACE(name);
        std::ofstream(folder / name, std::ios::binary) << content;
        SeenBox box;
        wxTEST_DIALOG(Press(dialog.view->OpenCaseButton()),
                      wxExpectModal<wxFileDialog>(FromUtf8((folder / name).u8string())),
                      ExpectBox(box));
        EXPECT_EQ(box.caption, "Tavrin");
        EXPECT_TRUE(box.style & wxICON_WARNING);
        EXPECT_NE(box.message.find(name), std::string::npos) << box.message;
        EXPECT_GT(box.message.size(), name.size() + 20) << "no reason: " << box.message;
        EXPECT_EQ(forms::CaptureState(*dialog.model), before);
        EXPECT_EQ(Text(*dialog.view, res::flexural::IDC_MD), "1500");
        EXPECT_EQ(shell::RememberedTitleBlock("flexural"), SampleTitleBlock());
    }
}

}  // namespace

// The list beside the buttons shows the report in Chinese, English or both;
// the calculator stays as it was.
TEST_F(ReportAndCases, ThePreviewShowsTheReportInTheLanguageChosen) {
    ShownDialog dialog(CreateCalculator("flexural"));
    shell::FormView& view = *dialog.view;
    const forms::DialogState before = forms::CaptureState(*dialog.model);
    const bool seen = WithPreviewOf(view, [&](shell::ReportPreview& preview) {
        ASSERT_NE(preview.LanguageChoice(), nullptr);
        EXPECT_EQ(preview.LanguageChoice()->GetCount(), 3u);
        EXPECT_EQ(preview.LanguageChoice()->GetSelection(), 0);
        EXPECT_NE(preview.ShownHtml().find("一、设计资料"), std::string::npos);
        EXPECT_EQ(preview.PrintFooter(),
                  "<p align=\"center\"><font size=\"2\">第 @PAGENUM@ 页 共 @PAGESCNT@ 页</font></p>");
        preview.ShowInLanguage(report::ReportLanguage::English);
        EXPECT_EQ(preview.LanguageChoice()->GetSelection(), 1);
        EXPECT_NE(preview.ShownHtml().find("1. Design data"), std::string::npos);
        EXPECT_EQ(preview.ShownHtml().find("一、设计资料"), std::string::npos);
        // The report's own words follow it; the window's stay Chinese.
        EXPECT_EQ(preview.PrintFooter(),
                  "<p align=\"center\"><font size=\"2\">Page @PAGENUM@ of @PAGESCNT@</font></p>");
        EXPECT_EQ(ToUtf8(preview.GetTitle()).rfind("计算书预览 - Flexural", 0), 0u)
            << ToUtf8(preview.GetTitle());
        preview.ShowInLanguage(report::ReportLanguage::Bilingual);
        EXPECT_NE(preview.ShownHtml().find("一、设计资料"), std::string::npos);
        EXPECT_NE(preview.ShownHtml().find("1. Design data"), std::string::npos);
        if (const char* shot = std::getenv("TAVRIN_PREVIEW_SHOT")) {
            gui_test::Pump(300);
            wxSystem(wxString::Format("import -window root %s", shot));
        }
    });
    ASSERT_TRUE(seen);
    EXPECT_EQ(forms::CaptureState(*dialog.model), before);
}

// In the English interface the preview opens on the English report, its
// title, fields, buttons, file dialog, warnings and printed footer in
// English; the Chinese report shown in it brings the Chinese footer, and
// the window stays English.
TEST_F(ReportAndCases, InTheEnglishInterfaceThePreviewIsInEnglish) {
    std::string failure;
    const i18n::LanguageScope english(i18n::Language::English, &failure);
    ASSERT_TRUE(english.Holds()) << failure;
    ShownDialog dialog(CreateCalculator("flexural"));
    const bool seen = WithPreviewOf(*dialog.view, [&](shell::ReportPreview& preview) {
        ASSERT_NE(preview.LanguageChoice(), nullptr);
        EXPECT_EQ(preview.LanguageChoice()->GetSelection(), 1);
        const std::string title = ToUtf8(preview.GetTitle());
        EXPECT_EQ(title.rfind("Report preview - Flexural", 0), 0u) << title;
        EXPECT_FALSE(i18n::HasCjk(title)) << title;
        std::vector<std::string> labels;
        CollectLabels(preview, labels);
        const std::vector<std::string> expected = {
            "Project", "Member", "Calculated by", "Checked by", "Approved by", "Date",
            "Save…",   "Print…", "Close"};
        EXPECT_EQ(labels, expected);
        EXPECT_EQ(preview.PrintFooter(),
                  "<p align=\"center\"><font size=\"2\">Page @PAGENUM@ of @PAGESCNT@</font></p>");

        SeenFileDialog asked;
        SeenBox box;
        wxTEST_DIALOG(preview.SaveWithDialog(),
                      ExpectFileDialog(asked, folder / "missing" / "report.pdf"), ExpectBox(box));
        ASSERT_TRUE(asked.shown);
        EXPECT_EQ(asked.message, "Save report");
        EXPECT_EQ(asked.wildcard.rfind("Word document (*.docx)|*.docx|Web page (*.html)|*.html|", 0),
                  0u)
            << asked.wildcard;
        EXPECT_FALSE(i18n::HasCjk(asked.wildcard)) << asked.wildcard;
        EXPECT_EQ(asked.suggested.rfind("Flexural", 0), 0u) << asked.suggested;
        ASSERT_TRUE(box.shown);
        EXPECT_EQ(box.message.rfind("Could not save the report “report.pdf”:\n", 0), 0u)
            << box.message;
        EXPECT_FALSE(i18n::HasCjk(box.message)) << box.message;

        preview.ShowInLanguage(report::ReportLanguage::Chinese);
        EXPECT_EQ(preview.PrintFooter(),
                  "<p align=\"center\"><font size=\"2\">第 @PAGENUM@ 页 共 @PAGESCNT@ 页</font></p>");
        EXPECT_EQ(ToUtf8(preview.GetTitle()).rfind("Report preview - 受弯", 0), 0u)
            << ToUtf8(preview.GetTitle());
        labels.clear();
        CollectLabels(preview, labels);
        EXPECT_EQ(labels, expected);
        if (const char* shot = std::getenv("TAVRIN_PREVIEW_SHOT_EN")) {
            preview.ShowInLanguage(report::ReportLanguage::English);
            gui_test::Pump(300);
            wxSystem(wxString::Format("import -window root %s", shot));
        }
    });
    ASSERT_TRUE(seen);
}
